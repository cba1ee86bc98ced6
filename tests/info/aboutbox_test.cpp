// SPDX-License-Identifier: MIT
// The information dialog: pages, keys, the system page, links.
#include "info/aboutbox.h"
#include "info/infoadds.h"
#include "info/infosettings.h"
#include "info/system.h"
#include "info/timestamp.h"
#include "info/versionreader.h"
#include "platform/vcl/application.h"
#include "platform/vcl/gauge.h"
#include "platform/vcl/label.h"
#include "platform/vcl/notebook.h"
#include "platform/vcl/panel.h"
#include "platform/vcl/qtprint.h"
#include "platform/vcl/scroller.h"
#include "platform/vcl/shell.h"
#include "support/eventually.h"

#include <QAccessible>
#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <vector>

using namespace kv;

// googletest finds PrintTo by argument-dependent lookup, so it has to stand in QColor's own
// namespace, which these macros open if Qt was built with one. Without it a failed colour
// comparison would print raw bytes. The alpha value isn't printed, so two colours that differ only
// there look the same in a message.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QColor &c, std::ostream *os)
{
    *os << "QColor(" << c.red() << ", " << c.green() << ", " << c.blue() << ')';
}
QT_END_NAMESPACE

namespace {

const QString kTitle = QStringLiteral("Kolvex Font-Viewer");

// Sets the surroundings of each dialog test: addresses the dialog opens land in opened instead of
// a browser, and reported exception messages land in errors. A test reads opened itself; errors is
// checked for it at the end.
class AboutBoxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Has to be set before a TAboutBox is built, as the tests expect the name in its product
        // label and in the subject of its mail link.
        QGuiApplication::setApplicationDisplayName(kTitle);
        m_opener.emplace([this](const QUrl &url) { opened.push_back(url); });
        m_sink.emplace([this](const QString &message) { errors << message; });
    }
    void TearDown() override
    {
        // Both hold lambdas that point to this fixture, so they go before it does.
        m_opener.reset();
        m_sink.reset();
        // Makes an unexpected message fail the test even where its body never looks at errors.
        EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
    }

    static void ClickRightArrow(TAboutBox &box)
    {
        // The scroller is 23 by 13 pixels, so x = 18 lies in its right half, x = 4 below in its
        // left half, and y = 6 at mid-height.
        QTest::mouseClick(box.Scroller, Qt::LeftButton, {}, QPoint(18, 6));
    }
    static void ClickLeftArrow(TAboutBox &box)
    {
        QTest::mouseClick(box.Scroller, Qt::LeftButton, {}, QPoint(4, 6));
    }
    // A point close to the corner hits a label even when its text is short.
    static void Click(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(2, 2)); }

    std::vector<QUrl> opened;
    QStringList errors;

private:
    std::optional<ScopedUrlOpener> m_opener;
    std::optional<ScopedExceptionSink> m_sink;
};

// Three notes give five pages, with the icon page and the system page before them.
const QStringList kNotes = {QStringLiteral("Erste Notiz."), QStringLiteral("Zweite Notiz."),
                            QStringLiteral("Dritte Notiz.")};

TEST_F(AboutBoxTest, FormAndComponentsAreLaidOutAsDesigned)
{
    TAboutBox box;
    EXPECT_EQ(box.windowTitle(), QStringLiteral("Infos"));
    EXPECT_EQ(box.size(), QSize(339, 274));
    EXPECT_EQ(box.minimumSize(), box.maximumSize()) << "not sizeable";
    EXPECT_EQ(box.font().pixelSize(), 13);

    // Geometry is relative to the parent, so a place means something only together with the parent
    // in the same row. ProgramIcon at 0, 0, for instance, fills the notebook's first page, not a
    // corner of the form.
    const struct
    {
        QWidget *widget;
        QRect place;
        QWidget *parent;
    } places[] = {
        {box.Panel, {8, 8, 321, 225}, &box},
        {box.ProductName, {152, 8, 161, 65}, box.Panel},
        {box.Copyright, {160, 112, 152, 33}, box.Panel},
        {box.TimeStamp, {192, 98, 91, 12}, box.Panel},
        {box.Scroller, {64, 152, 23, 13}, box.Panel},
        {box.Notebook, {8, 8, 137, 137}, box.Panel},
        {box.ProgramIcon, {0, 0, 137, 137}, box.Notebook->Page(0)},
        {box.LoadMemGauge, {48, 26, 81, 12}, box.Notebook->Page(1)},
        {box.SysGauge, {8, 82, 81, 12}, box.Notebook->Page(1)},
        {box.UserGauge, {8, 98, 81, 12}, box.Notebook->Page(1)},
        {box.GDIGauge, {8, 114, 81, 12}, box.Notebook->Page(1)},
        {box.OKButton, {136, 240, 77, 27}, &box},
    };
    for (const auto &p : places) {
        EXPECT_EQ(p.widget->geometry(), p.place) << p.widget->metaObject()->className();
        EXPECT_EQ(p.widget->parentWidget(), p.parent) << p.widget->metaObject()->className();
    }

    EXPECT_EQ(box.ProductName->Caption(), kTitle);
    EXPECT_EQ(box.ProductName->font().pixelSize(), 27);
    EXPECT_TRUE(box.ProductName->font().bold());
    EXPECT_TRUE(box.ProductName->font().italic());
    EXPECT_EQ(box.ProductName->font().family(), QStringLiteral("Times New Roman"));
    EXPECT_EQ(box.Copyright->font().pixelSize(), 11);
    EXPECT_EQ(box.TimeStamp->font().pixelSize(), 9);
    EXPECT_EQ(box.Label7->Caption(), QStringLiteral("URL : "));
    EXPECT_EQ(box.Label8->Caption(), QStringLiteral("Mail : "));
    EXPECT_EQ(box.Label1->Caption(), QStringLiteral("Systeminformationen"));
    EXPECT_EQ(box.Label6->Caption(), QStringLiteral("Gefüllt:"));
    EXPECT_EQ(box.FreeLabel->Caption(), QStringLiteral("Frei: "));
    // The captions "234" here and "0" for the clock rate are placeholders that stay until the
    // timer reads real figures; the timer's test below relies on them to tell whether it has.
    EXPECT_EQ(box.FreeMemLabel->Caption(), QStringLiteral("234"));
    EXPECT_EQ(box.MhzLbLabel->Caption(), QStringLiteral("Mhz:"));
    EXPECT_EQ(box.MhzLabel->Caption(), QStringLiteral("0"));
    EXPECT_EQ(box.SystemLabel->Caption(), QStringLiteral("System"));
    EXPECT_EQ(box.UserLabel->Caption(), QStringLiteral("User"));
    EXPECT_EQ(box.GDILabel->Caption(), QStringLiteral("GDI"));
    EXPECT_EQ(box.FreeMemLabel->font().pixelSize(), 11);
    EXPECT_EQ(box.LinkLabel->Caption(), QLatin1String(KV_WEBSITE));
    EXPECT_EQ(box.LinkLabel->FontColor(), QColor(Qt::blue));
    EXPECT_TRUE(box.LinkLabel->font().underline());
    EXPECT_TRUE(box.MailLabel->font().underline());
    EXPECT_EQ(box.LinkLabel->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(box.MailLabel->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(box.LoadMemGauge->ForeColor(), QColor(Qt::blue));
    for (TGauge *gauge : {box.LoadMemGauge, box.SysGauge, box.UserGauge, box.GDIGauge}) {
        EXPECT_EQ(gauge->Progress(), 0);
        EXPECT_EQ(gauge->BackColor(), QColor(Qt::white));
        EXPECT_EQ(gauge->font().pixelSize(), 11);
    }
    EXPECT_TRUE(box.OKButton->isDefault());
    EXPECT_EQ(box.focusWidget(), box.OKButton);
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        // Halving odd and even sizes rounds differently, so the two centres may lie a pixel apart
        // in each direction: 1 + 1 = 2.
        EXPECT_LE((box.geometry().center() - screen->geometry().center()).manhattanLength(), 2);
    }
    // The dialog isn't shown in this test, so isVisible() would be false for each of its children.
    // isHidden() tells whether the label itself was hidden.
    EXPECT_TRUE(box.TimeStamp->isHidden());
    EXPECT_EQ(box.AboutTimer->interval(), 100);
    EXPECT_TRUE(box.AboutTimer->isActive());
    EXPECT_FALSE(box.SystemCheck->Hide());
    EXPECT_TRUE(box.SystemCheck->Hooked());
}

TEST_F(AboutBoxTest, VersionAndCopyrightComeFromTheVersionResource)
{
    TAboutBox box;
    EXPECT_EQ(box.Version->Caption(), QStringLiteral("Version 1.2.2.0 (1) 16-Bit"));
    const QString copyright = OwnVersionString(QString(), QStringLiteral("LegalCopyright"));
    // Without this check the comparison below would also pass if both texts were empty.
    EXPECT_FALSE(copyright.isEmpty());
    EXPECT_EQ(box.Copyright->Caption(), copyright);
    EXPECT_GT(box.Version->width(), 44) << "the label sizes itself to its text";
}

TEST_F(AboutBoxTest, IconPageShowsTheProgramIconBlownUp)
{
    TAboutBox box;
    const QImage image = box.ProgramIcon->pixmap().toImage();
    ASSERT_EQ(image.size(), QSize(137, 137));
    const QColor face = box.palette().color(QPalette::Window);
    EXPECT_EQ(image.pixelColor(1, 1), face) << "transparent parts keep the form's colour";
    int blue = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Counts a pixel as blue only if blue leads red by more than 60 and green by more than
            // 30: (0, 0, 128) counts, a grey never does.
            if (c.blue() > c.red() + 60 && c.blue() > c.green() + 30)
                ++blue;
        }
    // 137 * 137 / 20 is 938 in whole numbers, so at least 939 pixels, about a twentieth of the
    // square, must be blue.
    EXPECT_GT(blue, 137 * 137 / 20) << "the blue capital fills a good part of the square";
}

TEST_F(AboutBoxTest, PagesTurnWithTheArrowsAndThePageKeys)
{
    TAboutBox box;
    AddNotes(kNotes, box);
    box.show();
    ASSERT_EQ(box.Notebook->PageCount(), 5);
    // Positions count from 0, so five pages end at 4.
    EXPECT_EQ(box.Scroller->Max(), 4);
    EXPECT_EQ(box.Notebook->PageIndex(), 0);
    EXPECT_EQ(box.Notebook->ActivePage(), QStringLiteral("Icon"));

    // The keys go now to the OK button, which has the focus when the dialog opens, and now to the
    // dialog itself, as both ways have to turn the page.
    QTest::keyClick(box.OKButton, Qt::Key_PageUp);
    EXPECT_EQ(box.Notebook->PageIndex(), 0) << "Page Up on the icon page changes nothing";
    EXPECT_FALSE(box.Scroller->LeftArrowEnabled());

    ClickRightArrow(box);
    EXPECT_EQ(box.Notebook->ActivePage(), QStringLiteral("System"));
    ClickRightArrow(box);
    EXPECT_EQ(box.Notebook->ActivePage(), QStringLiteral("2"));
    // The first two pages have names; a note's page is called by its index, so the first note is
    // on "2".
    EXPECT_EQ(box.Notebook->Pages(),
              QStringList({QStringLiteral("Icon"), QStringLiteral("System"), QStringLiteral("2"),
                           QStringLiteral("3"), QStringLiteral("4")}));

    // A key the button doesn't use travels on to its parents. If it were handled on more than one
    // of these stops, the index would go from 2 past 3.
    QTest::keyClick(box.OKButton, Qt::Key_PageDown);
    EXPECT_EQ(box.Notebook->PageIndex(), 3) << "one key, one page";
    QTest::keyClick(&box, Qt::Key_PageDown);
    EXPECT_EQ(box.Notebook->PageIndex(), 4);
    EXPECT_FALSE(box.Scroller->RightArrowEnabled());
    // On the last page neither the key nor the arrow may move on or wrap round to the icon.
    QTest::keyClick(box.OKButton, Qt::Key_PageDown);
    ClickRightArrow(box);
    EXPECT_EQ(box.Notebook->PageIndex(), 4);
    EXPECT_EQ(box.Scroller->Position(), 4);

    ClickLeftArrow(box);
    EXPECT_EQ(box.Notebook->PageIndex(), 3);
    QTest::keyClick(box.OKButton, Qt::Key_PageUp);
    EXPECT_EQ(box.Notebook->PageIndex(), 2);
    EXPECT_TRUE(box.isVisible()) << "no key closed the dialog";
}

TEST_F(AboutBoxTest, AnEmptyNotesListLeavesTwoPages)
{
    TAboutBox box;
    AddNotes({}, box);
    box.show();
    EXPECT_EQ(box.Notebook->PageCount(), 2);
    EXPECT_EQ(box.Scroller->Min(), 0);
    EXPECT_EQ(box.Scroller->Max(), 1);
    EXPECT_TRUE(box.Scroller->isVisible());
    // The first key goes from the icon to the system page; the second has nowhere to go and must
    // leave it there.
    QTest::keyClick(&box, Qt::Key_PageDown);
    QTest::keyClick(&box, Qt::Key_PageDown);
    EXPECT_EQ(box.Notebook->ActivePage(), QStringLiteral("System"));
}

TEST_F(AboutBoxTest, NoteLabelsFillTheirPagesAndOnlyTheHostNoteLinks)
{
    TAboutBox box;
    // The host comes from the build's definition, so the note is put together here to match
    // whatever it is set to.
    const QString host = QLatin1String(KV_NOTES_HOST);
    std::vector<TLabel *> labels;
    const QStringList notes = {QStringLiteral("Eine Notiz."),
                               QStringLiteral("Mehr unter ") + host + QStringLiteral("."),
                               QStringLiteral("Noch eine.")};
    for (const QString &text : notes)
        labels.push_back(box.AddNoteLabel(text));
    box.show();
    // Page "3" has index 3 and holds labels[1], since note i lies on page i + 2. It must be the
    // active page for its label to be visible and take the click below.
    box.Notebook->SetActivePage(QStringLiteral("3"));

    ASSERT_EQ(labels.size(), 3u);
    for (size_t i = 0; i < labels.size(); ++i) {
        EXPECT_EQ(labels[i]->parentWidget(), box.Notebook->Page(int(i) + 2));
        EXPECT_TRUE(labels[i]->wordWrap());
    }
    EXPECT_EQ(labels[1]->geometry(), labels[1]->parentWidget()->rect()) << "client-aligned";
    EXPECT_EQ(labels[1]->Hint(), NotesSiteAddress());
    EXPECT_EQ(NotesSiteAddress(), QStringLiteral("http://") + host + QLatin1Char('/'));
    EXPECT_EQ(labels[1]->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(labels[0]->Hint().isEmpty());
    EXPECT_NE(labels[0]->cursor().shape(), Qt::PointingHandCursor);

    Click(labels[1]);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], QUrl(NotesSiteAddress()));
    // Each of the other notes is brought to the front before its click; a click on a page that
    // isn't showing would prove nothing.
    box.Notebook->SetActivePage(QStringLiteral("2"));
    Click(labels[0]);
    box.Notebook->SetActivePage(QStringLiteral("4"));
    Click(labels[2]);
    EXPECT_EQ(opened.size(), 1u) << "the other notes open nothing";
}

TEST_F(AboutBoxTest, TheLetterITogglesTheTimeStamp)
{
    TAboutBox box;
    box.show();
    EXPECT_FALSE(box.TimeStamp->isVisible());
    QTest::keyClick(box.OKButton, Qt::Key_I, Qt::ShiftModifier);
    EXPECT_TRUE(box.TimeStamp->isVisible());
    QTest::keyClick(box.OKButton, Qt::Key_I);
    EXPECT_FALSE(box.TimeStamp->isVisible());
    QTest::keyClick(&box, Qt::Key_I);
    EXPECT_TRUE(box.TimeStamp->isVisible());
    QTest::keyClick(&box, Qt::Key_J);
    EXPECT_TRUE(box.TimeStamp->isVisible());
}

TEST_F(AboutBoxTest, TheTimerReadsTheFiguresOnlyOnTheSystemPage)
{
    TAboutBox box;
    box.show();
    ASSERT_EQ(box.Notebook->ActivePage(), QStringLiteral("Icon"));
    // Called directly, so that the check doesn't depend on the 100 ms timer having fired. On the
    // icon page the placeholders must survive it.
    box.AboutTimerTimer();
    EXPECT_EQ(box.FreeMemLabel->Caption(), QStringLiteral("234"));
    EXPECT_EQ(box.MhzLabel->Caption(), QStringLiteral("0"));

    box.Notebook->SetActivePage(QStringLiteral("System"));
    // This time the running timer does the work. A real figure ends in " Mb", so it can't be
    // mistaken for the placeholder "234".
    KV_ASSERT_EVENTUALLY(box.FreeMemLabel->Caption() != QStringLiteral("234"));
    static const QRegularExpression memText(QStringLiteral("^\\d+\\.\\d\\d Mb$"));
    EXPECT_TRUE(memText.match(box.FreeMemLabel->Caption()).hasMatch())
        << box.FreeMemLabel->Caption().toStdString();
    EXPECT_NEAR(box.LoadMemGauge->Progress(), box.SystemCheck->MemoryLoad(), 3) << "memory moves a little";
    EXPECT_GT(box.LoadMemGauge->Progress(), 0);
    // No clock rate is given, so the figure is emptied and the label before it hidden.
    EXPECT_EQ(box.MhzLabel->Caption(), QString());
    EXPECT_FALSE(box.MhzLbLabel->isVisible());
    EXPECT_GT(box.SysGauge->Progress(), 0);
    // The colour is worked out from the value the gauge shows, as the machine's real load can't be
    // known beforehand.
    EXPECT_EQ(box.SysGauge->ForeColor(), GaugeBarColor(box.SysGauge->Progress()));
}

TEST_F(AboutBoxTest, ShowResourceColoursTheGaugeAndGreysUnknownFigures)
{
    TAboutBox box;
    // Taken from a label that ShowResource isn't called for, as the colour GDILabel must return
    // to.
    const QColor textColour = box.FreeLabel->FontColor();
    // -1 stands for an unknown figure: the bar is empty, its ground takes the page's colour and
    // the label turns grey.
    box.ShowResource(box.GDIGauge, -1, box.GDILabel);
    EXPECT_EQ(box.GDIGauge->Progress(), 0);
    EXPECT_EQ(box.GDILabel->FontColor(), QColor(128, 128, 128));
    EXPECT_EQ(box.GDIGauge->BackColor(), box.Notebook->Page(1)->palette().color(QPalette::Window));

    // Comes after the unknown figure on purpose: a known one has to undo the grey label and the
    // page-coloured ground, not only set the bar.
    box.ShowResource(box.GDIGauge, 76, box.GDILabel);
    EXPECT_EQ(box.GDIGauge->Progress(), 76);
    EXPECT_EQ(box.GDILabel->FontColor(), textColour);
    EXPECT_EQ(box.GDIGauge->BackColor(), QColor(Qt::white));
    EXPECT_EQ(box.GDIGauge->ForeColor(), QColor(0, 128, 0));

    // Values above 100 are cut to 100, and the colour is that of a full bar.
    box.ShowResource(box.GDIGauge, 140, box.GDILabel);
    EXPECT_EQ(box.GDIGauge->Progress(), 100);
    EXPECT_EQ(box.GDIGauge->ForeColor(), QColor(0, 128, 0));
}

TEST(AboutBoxRules, GaugeBarColourThresholds)
{
    // Each limit belongs to the lower band: 76 is still dark green but 75 light green, and
    // likewise 51 and 50, 26 and 25, 11 and 10. The table holds both sides of each step, so a >
    // turned into >= shows up.
    const struct
    {
        int progress;
        QColor colour;
    } cases[] = {
        {100, QColor(0, 128, 0)},  {76, QColor(0, 128, 0)},   {75, QColor(0, 255, 0)},
        {51, QColor(0, 255, 0)},   {50, QColor(127, 255, 0)}, {26, QColor(127, 255, 0)},
        {25, QColor(255, 255, 0)}, {11, QColor(255, 255, 0)}, {10, QColor(255, 0, 0)},
        {0, QColor(255, 0, 0)},
    };
    for (const auto &c : cases)
        EXPECT_EQ(GaugeBarColor(c.progress), c.colour) << c.progress;
}

TEST(AboutBoxRules, FreeMemoryTextHasTwoDecimalsAndAPointWhateverTheLocale)
{
    // A default-constructed QLocale holds the current default, which is process-wide and has to be
    // put back for later tests. The loop uses EXPECT, not ASSERT, so that a failing case doesn't
    // return before that happens.
    const QLocale saved;
    // German writes a decimal comma, so a text formatted by the default locale would come out as
    // "11,77 Mb".
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // A megabyte is 1048576 bytes: 12345678 / 1048576 = 11.7738, shown as 11.77. The last two
    // cases lie on either side of a rounding step: half a hundredth is 5242.88 bytes, so 5000
    // above 1.5 Mb stays 1.50 and 5243 becomes 1.51. The 5 GB case needs more than 32 bits.
    const struct
    {
        qint64 bytes;
        const char *text;
    } cases[] = {
        {12345678, "11.77 Mb"},      {0, "0.00 Mb"},
        {1048576, "1.00 Mb"},        {5LL * 1024 * 1024 * 1024, "5120.00 Mb"},
        {1572864 + 5000, "1.50 Mb"}, {1572864 + 5243, "1.51 Mb"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FreeMemText(c.bytes), QLatin1String(c.text)) << c.bytes;
    QLocale::setDefault(saved);
}

TEST(AboutBoxRules, LinkHintPrefix)
{
    const struct
    {
        const char *text, *hint;
    } cases[] = {
        {"HTTP://WWW.KOLVEX.EXAMPLE", "HTTP://WWW.KOLVEX.EXAMPLE"},
        {"http://www.kolvex.example/", "http://www.kolvex.example/"},
        {"www.kolvex.example", "http://www.kolvex.example"},
        {"https://www.kolvex.example", "http://https://www.kolvex.example"},
        {"", "http://"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(LinkHint(QLatin1String(c.text)), QLatin1String(c.hint)) << c.text;
}

TEST_F(AboutBoxTest, LinkLabelOpensItsHint)
{
    {
        // The inner scope frees this dialog before the second one is built.
        TAboutBox box;
        box.show();
        EXPECT_EQ(box.LinkLabel->Hint(), QStringLiteral("http://") + QLatin1String(KV_WEBSITE));
        Click(box.LinkLabel);
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].toString(), box.LinkLabel->Hint());
    }
    TAboutBox box;
    box.LinkLabel->SetCaption(QStringLiteral("HTTP://WWW.KOLVEX.EXAMPLE/Seite"));
    box.show();
    EXPECT_EQ(box.LinkLabel->Hint(), QStringLiteral("HTTP://WWW.KOLVEX.EXAMPLE/Seite"));
}

TEST_F(AboutBoxTest, MailLinkCarriesTheSubjectUnencoded)
{
    TAboutBox box;
    box.MailLabel->SetCaption(QStringLiteral("support@kolvex.example"));
    box.show();
    Click(box.MailLabel);
    // An ASSERT, as the next line would index an empty vector if the click had opened nothing.
    ASSERT_EQ(opened.size(), 1u);
    const QUrl &url = opened[0];
    EXPECT_EQ(url.scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(url.toString(),
              QStringLiteral("mailto:support@kolvex.example?subject=Kolvex Font-Viewer: Version 1.2.2.0"));
    // Only the blanks are escaped, as no address may hold them; the colon stays.
    EXPECT_EQ(url.toEncoded(),
              QByteArray("mailto:support@kolvex.example?subject=Kolvex%20Font-Viewer:%20Version%201.2.2.0"));
}

TEST_F(AboutBoxTest, ShowAboutBoxBuildsAFreshDialogEveryTime)
{
    std::vector<int> pageCounts;
    QStringList linkingPages;
    // A QPointer turns null when its object is deleted, which is how the checks after ShowAboutBox
    // see that the dialog is gone.
    QPointer<TAboutBox> last;
    std::optional<ScopedAboutBoxShowHook> hook;
    // The hook is handed each dialog that ShowAboutBox builds, so the test can look inside while
    // it exists; what it learns is kept in the locals above.
    hook.emplace([&](TAboutBox &box) {
        last = &box;
        box.show();
        pageCounts.push_back(box.Notebook->PageCount());
        EXPECT_EQ(box.Scroller->Max(), box.Notebook->PageCount() - 1);
        // Only a label that links has a hint. Its parent is the notebook page, whose index gives
        // the page's caption.
        for (TLabel *label : box.Notebook->findChildren<TLabel *>())
            if (!label->Hint().isEmpty())
                linkingPages << box.Notebook->PageCaption(box.Notebook->indexOf(label->parentWidget()));
        EXPECT_EQ(box.MailLabel->Caption(), QLatin1String(KV_SUPPORT_MAIL));
        EXPECT_EQ(box.Notebook->PageIndex(), 0);
        // Leaves the dialog on the system page. Were it used again on the second call, the check
        // for page 0 above would fail.
        QTest::keyClick(&box, Qt::Key_PageDown);
        EXPECT_EQ(box.Notebook->ActivePage(), QStringLiteral("System"));
    });
    const TInfoAddsHolder notes;
    QWidget owner;
    ShowAboutBox(&owner);
    EXPECT_TRUE(last.isNull()) << "freed when it closes";
    ShowAboutBox(&owner);
    EXPECT_TRUE(last.isNull());
    hook.reset();
    ASSERT_EQ(pageCounts.size(), 2u);
    EXPECT_EQ(pageCounts[0], 29) << "icon, system and the 27 notes";
    EXPECT_EQ(pageCounts[1], 29);
    // One entry for each of the two dialogs. The 26th note has index 25, and with the two fixed
    // pages before it lies on page 27.
    EXPECT_EQ(linkingPages, QStringList({QStringLiteral("27"), QStringLiteral("27")}))
        << "the 26th note names the notes site";
}

TEST_F(AboutBoxTest, TheDialogCollectsDroppedFilesAndUnhooksWhenFreed)
{
    int previousCalls = 0;
    // Installed before the dialog exists, so the dialog's own hook comes on top of it and has to
    // give it back when freed.
    SetApplicationOnMessage([&](QObject *, QEvent *, bool &) { ++previousCalls; });
    {
        TAboutBox box;
        QStringList dropped;
        // The files are dropped on the panel, a child of the dialog, and still have to arrive
        // here, as local paths rather than as URLs.
        box.SystemCheck->OnDragDrop = [&](QStringList &files) { dropped = files; };
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/eins.ttf")),
                      QUrl::fromLocalFile(QStringLiteral("/tmp/zwei.ttf"))});
        // The drag enters before it drops, as in a real one. Both events only point to mime, so it
        // has to outlive them.
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, {});
        QCoreApplication::sendEvent(box.Panel, &enter);
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, {});
        QCoreApplication::sendEvent(box.Panel, &drop);
        EXPECT_EQ(dropped, QStringList({QStringLiteral("/tmp/eins.ttf"), QStringLiteral("/tmp/zwei.ttf")}));
    }
    // Events during the dialog's life may have reached the handler too; only the one sent below is
    // to count.
    previousCalls = 0;
    QEvent event(QEvent::User);
    QCoreApplication::sendEvent(qApp, &event);
    // 0 would mean that the earlier handler was lost with the dialog, more than 1 that it is
    // called more than once for an event.
    EXPECT_EQ(previousCalls, 1);
    // The handler refers to the local previousCalls, so it must not outlast this test.
    SetApplicationOnMessage({});
}

} // namespace

TEST_F(AboutBoxTest, AScreenReaderFindsTheFiguresAsValuesThePageArrowsAndTheLinksByTab)
{
    TAboutBox box;
    AddNotes(kNotes, box);
    box.MailLabel->SetCaption(QStringLiteral("support@kolvex.example"));
    box.show();
    // Keyboard focus, which the Tab steps further down depend on, is given only within an active
    // window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    QAccessibleInterface *dialog = QAccessible::queryAccessibleInterface(&box);
    EXPECT_EQ(dialog->role(), QAccessible::Dialog);

    // The system page: each gauge a progress bar named by its label, the
    // free memory and the clock rate figures with names that stay.
    box.Scroller->SetPosition(1);
    ASSERT_EQ(box.Notebook->ActivePage(), QStringLiteral("System"));
    // Fills in the figures right away, so the checks below compare real ones and not the
    // placeholders.
    box.AboutTimerTimer();
    const std::pair<TGauge *, const char *> gauges[] = {{box.LoadMemGauge, "Gefüllt"},
                                                        {box.SysGauge, "System"},
                                                        {box.UserGauge, "User"},
                                                        {box.GDIGauge, "GDI"}};
    // The names are the labels' captions without their colon, "Gefüllt" for "Gefüllt:". The value
    // interface is asserted before use, as a null one would crash the whole run instead of failing
    // one test.
    for (const auto &[gauge, name] : gauges) {
        SCOPED_TRACE(name);
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(gauge);
        EXPECT_EQ(iface->role(), QAccessible::ProgressBar);
        EXPECT_EQ(iface->text(QAccessible::Name), QString::fromUtf8(name));
        ASSERT_NE(iface->valueInterface(), nullptr);
        EXPECT_EQ(iface->valueInterface()->currentValue().toInt(), gauge->Progress());
        EXPECT_EQ(iface->valueInterface()->maximumValue().toInt(), 100);
        EXPECT_EQ(iface->text(QAccessible::Value), gauge->Text());
    }
    QAccessibleInterface *free = QAccessible::queryAccessibleInterface(box.FreeMemLabel);
    EXPECT_EQ(free->role(), QAccessible::StaticText);
    EXPECT_EQ(free->text(QAccessible::Name), QStringLiteral("Frei"));
    ASSERT_NE(free->valueInterface(), nullptr);
    ASSERT_NE(free->textInterface(), nullptr);
    const QString caption = box.FreeMemLabel->Caption();
    ASSERT_TRUE(caption.endsWith(QStringLiteral(" Mb"))) << caption.toStdString();
    EXPECT_DOUBLE_EQ(free->valueInterface()->currentValue().toDouble(),
                     caption.section(QLatin1Char(' '), 0, 0).toDouble());
    EXPECT_EQ(free->textInterface()->text(0, free->textInterface()->characterCount()), caption);
    // A new figure changes the value and the text, not the name.
    box.FreeMemLabel->SetCaption(FreeMemText(1024 * 1024 * 3));
    EXPECT_EQ(free->text(QAccessible::Name), QStringLiteral("Frei"));
    EXPECT_DOUBLE_EQ(free->valueInterface()->currentValue().toDouble(), 3.0);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(box.MhzLabel)->text(QAccessible::Name),
              QStringLiteral("Mhz"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(box.ProgramIcon)->text(QAccessible::Name),
              QStringLiteral("Programmsymbol"));

    // The page arrows: a spin button named for the pages, counted from 1,
    // reached by Tab, stepped by the arrow keys, set by a screen reader.
    QAccessibleInterface *pages = QAccessible::queryAccessibleInterface(box.Scroller);
    EXPECT_EQ(pages->role(), QAccessible::SpinBox);
    EXPECT_EQ(pages->text(QAccessible::Name), QStringLiteral("Seite"));
    ASSERT_NE(pages->valueInterface(), nullptr);
    // Position 1 is reported as 2, since a listener counts pages from 1; so the maximum is the
    // page count, 5, while the scroller's own Max() is 4. Setting 1 therefore leads back to index
    // 0.
    EXPECT_EQ(pages->valueInterface()->currentValue().toInt(), 2);
    EXPECT_EQ(pages->valueInterface()->maximumValue().toInt(), box.Notebook->PageCount());
    pages->valueInterface()->setCurrentValue(1);
    EXPECT_EQ(box.Notebook->PageIndex(), 0);

    // Tab from OK: the web link, the mail link, the page arrows.
    ASSERT_TRUE(QTest::qWaitFor([&] { return box.OKButton->hasFocus(); }));
    // Each Tab is sent to the widget that the check before it found focused, so the steps follow
    // the real tab order and have to stay in this sequence.
    QTest::keyClick(box.OKButton, Qt::Key_Tab);
    EXPECT_TRUE(box.LinkLabel->hasFocus());
    QAccessibleInterface *link = QAccessible::queryAccessibleInterface(box.LinkLabel);
    EXPECT_EQ(link->role(), QAccessible::Link);
    EXPECT_EQ(link->text(QAccessible::Name), box.LinkLabel->Caption());
    EXPECT_TRUE(link->state().focused);
    // Enter opens it as a click does, Space too.
    QTest::keyClick(box.LinkLabel, Qt::Key_Return);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened.back().toString(), LinkHint(box.LinkLabel->Caption()));
    EXPECT_TRUE(box.isVisible()); // Enter on the link is no OK
    QTest::keyClick(box.LinkLabel, Qt::Key_Tab);
    EXPECT_TRUE(box.MailLabel->hasFocus());
    QTest::keyClick(box.MailLabel, Qt::Key_Space);
    // The count grows by one for each way of opening: Enter on the web link, Space on the mail
    // link and, at the end, the link's accessible action. A step that opened twice or not at all
    // shows at the next check.
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened.back().scheme(), QStringLiteral("mailto"));
    QTest::keyClick(box.MailLabel, Qt::Key_Tab);
    EXPECT_TRUE(box.Scroller->hasFocus());
    // The arrow keys move by one page and End and Home jump to the last and the first: 0 to 1,
    // then 4, then 0.
    QTest::keyClick(box.Scroller, Qt::Key_Right);
    EXPECT_EQ(box.Notebook->PageIndex(), 1);
    QTest::keyClick(box.Scroller, Qt::Key_End);
    EXPECT_EQ(box.Notebook->PageIndex(), box.Notebook->PageCount() - 1);
    QTest::keyClick(box.Scroller, Qt::Key_Home);
    EXPECT_EQ(box.Notebook->PageIndex(), 0);
    // The link's action opens it too.
    link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(opened.size(), 3u);
}
