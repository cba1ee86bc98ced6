// SPDX-License-Identifier: MIT
#include "app/mainform.h"
#include "platform/profile/profileformat.h"
#include "platform/vcl/application.h"
#include "platform/vcl/combobox.h"
#include "platform/vcl/drawgrid.h"
#include "platform/vcl/label.h"
#include "platform/vcl/memo.h"
#include "platform/vcl/panel.h"
#include "platform/vcl/speedbutton.h"
#include "platform/vcl/spinedit.h"
#include "support/scratchdir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

using namespace kv;

namespace {

// Each test starts in an empty directory of its own; the error box is a list.
class Settings : public InScratchDirectory
{
protected:
    // The base class must run first, since it sets up the directory that `iniPath` resolves
    // against. The sink is created here rather than as a plain member, so that it lives from this
    // call to `TearDown`.
    void SetUp() override
    {
        InScratchDirectory::SetUp();
        m_sink.emplace([this](const QString &message) { m_errors << message; });
    }
    void TearDown() override
    {
        // The sink's callback holds `this` and appends to `m_errors`, so it ends before the
        // scratch directory and the fixture go.
        m_sink.reset();
        InScratchDirectory::TearDown();
    }

    // The settings file of a start in the current directory.
    static QString iniPath()
    {
        // Worked out anew at each call, so the result follows `QDir::setCurrent`. A test that
        // needs the path of an earlier directory has to keep a copy before it changes over.
        // `baseName` cuts the program's name at its first dot.
        return QDir::currentPath() + QLatin1Char('/') +
               QFileInfo(QCoreApplication::applicationFilePath()).baseName() + QStringLiteral(".ini");
    }

    QStringList m_errors;
    // Declared after `m_errors` because members are destroyed in reverse order: the list outlives
    // the callback that writes to it.
    std::optional<ScopedExceptionSink> m_sink;
};

std::unique_ptr<TMainForm> showMainForm()
{
    // A settings file that the form is to read must be in place before this call.
    auto form = std::make_unique<TMainForm>();
    form->show();
    // An `EXPECT`, as the fatal `ASSERT` macros can be used only in functions that return void.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    return form;
}

// Closes as the window manager's close button does.
void closeForm(TMainForm &form)
{
    // The form is hidden here but not destroyed. The save belongs to the close, so the file can be
    // read afterwards, and the caller's pointer stays valid for questions such as
    // `settingsFileName`.
    form.Close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form.isVisible(); }));
}

void click(QWidget *button)
{
    // Sends a real press and release, so that the button toggles and its handler runs as for a
    // user.
    QTest::mouseClick(button, Qt::LeftButton);
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    // A missing file and an empty one give the same empty array. Callers that must tell them apart
    // need a check of their own.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The file's lines, each of which must end in CR LF; UTF-8 after the byte
// order mark, else code page 1252.
QStringList readLines(const QString &path)
{
    QByteArray bytes = readBytes(path);
    QString text;
    // The UTF-8 mark is three bytes long and is cut off, so that the first line begins with its
    // own text.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        text = QString::fromUtf8(bytes.mid(3));
    else
        text = Cp1252ToString(bytes.constData(), bytes.size());
    EXPECT_TRUE(text.isEmpty() || text.endsWith(QStringLiteral("\r\n")));
    // Text that ends in CR LF leaves an empty last element: "a\r\nb\r\n" splits into "a", "b" and
    // "". Only that one is dropped, so blank lines inside the file stay in the result.
    QStringList lines = text.split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    // The split used up the proper line ends, so a CR or LF still present is a stray one:
    // "a\nb\r\n" would arrive here as the single line "a\nb".
    for (const QString &line : lines)
        EXPECT_FALSE(line.contains(QLatin1Char('\n')) || line.contains(QLatin1Char('\r')))
            << line.toStdString();
    return lines;
}

// Writes the bytes as given, without translating line ends, and replaces what the file held
// before. A failed `ASSERT` leaves only this helper; the calling test runs on. The file is closed
// when `file` goes out of scope, so the content is there on return.
void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// The names of the sections in file order.
QStringList sections(const QStringList &lines)
{
    QStringList out;
    for (const QString &line : lines)
        if (line.startsWith(QLatin1Char('[')))
            out << line;
    // The headers keep their brackets, so callers compare with "[TMainForm]", not "TMainForm".
    return out;
}

// The lines of one section, without its header.
QStringList sectionLines(const QStringList &lines, const QString &name)
{
    QStringList out;
    // Starts false, so lines ahead of the first header belong to no section.
    bool inside = false;
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1Char('['))) {
            // Each header sets the flag anew, so a section ends at the next header. The comparison
            // is exact, including case. If the name occurred twice, the lines of both sections
            // would be joined. Blank lines are passed on, which is why several callers remove
            // them.
            inside = line == QLatin1Char('[') + name + QLatin1Char(']');
            continue;
        }
        if (inside)
            out << line;
    }
    return out;
}

QStringList keysOf(const QStringList &lines)
{
    QStringList out;
    // Takes the text before the first "=", so "MinMaxPos(800x600)=1,2,3,4" gives
    // "MinMaxPos(800x600)". A blank line gives an empty string, which callers strip with
    // `removeAll(QString())`.
    for (const QString &line : lines)
        out << line.section(QLatin1Char('='), 0, 0);
    return out;
}

QString sizeText()
{
    // The screen size is part of two key names in the file, for instance "(800x600)", so it is
    // taken from the screen the test runs on instead of being fixed. The brackets need escaping
    // wherever the text goes into a regular expression.
    const QSize size = QGuiApplication::primaryScreen()->size();
    return QStringLiteral("(%1x%2)").arg(size.width()).arg(size.height());
}

// The order is that of the boxes in `boxTexts`; the two lists are compared position by position.
const QStringList kBoxDefaults = {QStringLiteral("DEFAULT_CHARSET"),    QStringLiteral("DEFAULT_QUALITY"),
                                  QStringLiteral("OUT_DEFAULT_PRECIS"), QStringLiteral("CLIP_DEFAULT_PRECIS"),
                                  QStringLiteral("DEFAULT_PITCH"),      QStringLiteral("FF_DONTCARE")};

QStringList boxTexts(const TMainForm &form)
{
    QStringList out;
    // This order must match `kBoxDefaults` and the other expected lists.
    for (const TComboBox *box :
         {form.CharsetBox, form.QualityBox, form.OutPrecBox, form.ClipPrecBox, form.PitchBox, form.FamilyBox})
        out << box->Text();
    return out;
}

} // namespace

TEST_F(Settings, FileNameIsTheCurrentDirectoryAndTheProgramName)
{
    TMainForm form;
    EXPECT_EQ(form.settingsFileName(), iniPath());
    EXPECT_TRUE(form.settingsFileName().endsWith(QStringLiteral("/test_app_settings.ini")));
    // The current directory is reported with symbolic links resolved, while the temporary
    // directory's path may lead through one, so the expected side is made canonical first.
    EXPECT_EQ(QFileInfo(form.settingsFileName()).absolutePath(), QFileInfo(m_dir.path()).canonicalFilePath());
}

// These are the values of a plain start-up. The later tests rely on them to tell a value that was
// read from one left alone, such as 10 for the size.
TEST_F(Settings, FirstStartWithoutAFileGivesTheDefaults)
{
    auto form = showMainForm();
    EXPECT_EQ(form->SampleMemo->Text(), QStringLiteral("Dies ist ein Beispiel-Text!"));
    EXPECT_EQ(boxTexts(*form), kBoxDefaults);
    EXPECT_EQ(form->SizeEdit->Value(), 10);
    EXPECT_EQ(form->BoldEdit->Value(), 400);
    EXPECT_EQ(form->AngleEdit->Value(), 0);
    EXPECT_EQ(form->OrientEdit->Value(), 0);
    for (const TSpeedButton *button :
         {form->CursivBtn, form->UnderlineBtn, form->StrikeOutBtn, form->MoreBtn})
        EXPECT_FALSE(button->Down());
    EXPECT_TRUE(form->TrueTypeBtn->Down());
    EXPECT_TRUE(form->OtherBtn->Down());
    EXPECT_EQ(form->size(), QSize(585, 336));
    EXPECT_FALSE(form->isMinimized() || form->isMaximized());
    // Has to be checked while the form is still open, because closing it writes the file.
    EXPECT_FALSE(QFile::exists(iniPath())); // reading creates nothing
    EXPECT_TRUE(m_errors.isEmpty());
}

// Checks the whole layout of a new file line by line: the order of sections and keys, and the way
// each kind of value is written.
TEST_F(Settings, FirstSaveAtTheDefaultsLaysTheFileOut)
{
    auto form = showMainForm();
    // The button's defaults differ from the start-up ones: the size becomes 12 instead of 10 and
    // the sample text changes too. The expected lines below are therefore those of the button.
    click(form->DefaultBtn);
    closeForm(*form);
    const QStringList lines = readLines(iniPath());
    // Unescaped, the brackets in "(800x600)" would form a group and would not match the brackets
    // in the key.
    const QString size = QRegularExpression::escape(sizeText());
    // Four whole numbers, each of which may be negative, since a window frame can lie partly to
    // the left of or above the screen's origin.
    const QString pos = QStringLiteral("-?\\d+,-?\\d+,-?\\d+,-?\\d+");
    const QStringList expected = {
        QStringLiteral("\\[TMainForm\\]"),
        QStringLiteral("Flags=\\d+"),
        QStringLiteral("ShowCmd=1"),
        QStringLiteral("PixelsPerInch=%1")
            .arg(QGuiApplication::primaryScreen()->logicalDotsPerInchY(), 0, 'f', 0),
        QStringLiteral("MinMaxPos") + size + QLatin1Char('=') + pos,
        QStringLiteral("MinMaxPos=") + pos,
        QStringLiteral("NormPos") + size + QLatin1Char('=') + pos,
        QStringLiteral("NormPos=") + pos,
        QStringLiteral("Visible=0"),
        QStringLiteral("AngleEdit_Value=0"),
        QStringLiteral("BoldEdit_Value=400"),
        QStringLiteral("CursivBtn_Down=False"),
        QStringLiteral("OrientEdit_Value=0"),
        QStringLiteral("SizeEdit_Value=12"),
        QStringLiteral("StrikeOutBtn_Down=False"),
        QStringLiteral("TrueTypeBtn_Down=True"),
        QStringLiteral("UnderlineBtn_Down=False"),
        QStringLiteral("\\[SampleMemo_Lines\\]"),
        QStringLiteral("Count=1"),
        QStringLiteral("Item0=Dies ist ein Beispiel !"),
        QStringLiteral("\\[ExtFontProp\\]"),
        QStringLiteral("CharSet=DEFAULT_CHARSET"),
        QStringLiteral("Quality=DEFAULT_QUALITY"),
        QStringLiteral("OutputPrecision=OUT_DEFAULT_PRECIS"),
        QStringLiteral("ClipPrecision=CLIP_DEFAULT_PRECIS"),
        QStringLiteral("Pitch=DEFAULT_PITCH"),
        QStringLiteral("Family=FF_DONTCARE"),
    };
    // Blank lines are left out of the comparison, so this test does not settle where they stand.
    QStringList nonBlank = lines;
    nonBlank.removeAll(QString());
    // Fatal, because the loop below uses the indexes of `expected` on `nonBlank`.
    ASSERT_EQ(nonBlank.size(), expected.size()) << lines.join(QLatin1Char('\n')).toStdString();
    // The anchors make each pattern cover its whole line; without them "ShowCmd=1" would also
    // accept "ShowCmd=12".
    for (qsizetype i = 0; i < expected.size(); ++i)
        EXPECT_TRUE(QRegularExpression(QLatin1Char('^') + expected[i] + QLatin1Char('$'))
                        .match(nonBlank[i])
                        .hasMatch())
            << nonBlank[i].toStdString() << " !~ " << expected[i].toStdString();
    // The normal rectangle is the window's frame on the screen.
    const QStringList norm = sectionLines(lines, QStringLiteral("TMainForm"))
                                 .filter(QStringLiteral("NormPos="))
                                 .first()
                                 .section(QLatin1Char('='), 1)
                                 .split(QLatin1Char(','));
    // The four numbers are left, top, right and bottom, so 100,50,685,386 would give 585 by 336.
    // The frame may be larger than the window's content, hence at least and not exactly. The
    // filter above finds the key without the screen size, as in the other one a bracket follows
    // "NormPos".
    EXPECT_GE(norm[2].toInt() - norm[0].toInt(), 585);
    EXPECT_GE(norm[3].toInt() - norm[1].toInt(), 336);
    EXPECT_TRUE(m_errors.isEmpty());
}

// Goes through two saves: the first creates the file from values that differ from the defaults,
// the second changes an existing file. Each form lives in a block of its own, so that it is
// destroyed before the file is looked at.
TEST_F(Settings, EveryValueSurvivesARestart)
{
    // Kept outside the block because the second form is compared with it.
    QSize savedSize;
    {
        auto form = showMainForm();
        form->SampleMemo->SetText(QStringLiteral("Erste Zeile\r\n\r\nDritte Zeile"));
        // One index for each box, in the order of the loop below. They stand for the names
        // expected in the file further down, for example 6 for OEM_CHARSET and 2 for
        // PROOF_QUALITY; none is a default.
        const int choices[] = {6, 2, 7, 4, 1, 5};
        int i = 0;
        for (TComboBox *box : {form->CharsetBox, form->QualityBox, form->OutPrecBox, form->ClipPrecBox,
                               form->PitchBox, form->FamilyBox})
            box->SetItemIndex(choices[i++]);
        form->SizeEdit->SetValue(24);
        form->AngleEdit->SetValue(450);
        form->BoldEdit->SetValue(700);
        form->OrientEdit->SetValue(-900);
        // Each click toggles. `TrueTypeBtn` starts down and so goes up, while the other four go
        // down.
        for (TSpeedButton *button :
             {form->CursivBtn, form->UnderlineBtn, form->StrikeOutBtn, form->TrueTypeBtn, form->MoreBtn})
            click(button);
        ASSERT_EQ(form->fontList().Count(), 1); // the others only
        form->resize(640, 420);
        // The window system may apply a new size later, so the test waits before it notes the size
        // and closes.
        ASSERT_TRUE(QTest::qWaitFor([&] { return form->size() == QSize(640, 420); }));
        savedSize = form->size();
        closeForm(*form);
    }
    const QStringList lines = readLines(iniPath());
    EXPECT_EQ(sections(lines),
              (QStringList{QStringLiteral("[TMainForm]"), QStringLiteral("[SampleMemo_Lines]"),
                           QStringLiteral("[ExtFontProp]")}));
    QStringList mainKeys = keysOf(sectionLines(lines, QStringLiteral("TMainForm")));
    mainKeys.removeAll(QString());
    EXPECT_EQ(mainKeys,
              (QStringList{QStringLiteral("Flags"), QStringLiteral("ShowCmd"),
                           QStringLiteral("PixelsPerInch"), QStringLiteral("MinMaxPos") + sizeText(),
                           QStringLiteral("MinMaxPos"), QStringLiteral("NormPos") + sizeText(),
                           QStringLiteral("NormPos"), QStringLiteral("Visible"),
                           QStringLiteral("AngleEdit_Value"), QStringLiteral("BoldEdit_Value"),
                           QStringLiteral("CursivBtn_Down"), QStringLiteral("OrientEdit_Value"),
                           QStringLiteral("SizeEdit_Value"), QStringLiteral("StrikeOutBtn_Down"),
                           QStringLiteral("TrueTypeBtn_Down"), QStringLiteral("UnderlineBtn_Down")}));
    const QStringList mainLines = sectionLines(lines, QStringLiteral("TMainForm"));
    // Every value here except "Visible=0" differs from what a first start would give, so a default
    // written by mistake would show.
    for (const char *line : {"AngleEdit_Value=450", "BoldEdit_Value=700", "CursivBtn_Down=True",
                             "OrientEdit_Value=-900", "SizeEdit_Value=24", "StrikeOutBtn_Down=True",
                             "TrueTypeBtn_Down=False", "UnderlineBtn_Down=True", "Visible=0"})
        EXPECT_TRUE(mainLines.contains(QString::fromLatin1(line))) << line;
    QStringList sample = sectionLines(lines, QStringLiteral("SampleMemo_Lines"));
    sample.removeAll(QString());
    // The empty middle line is written as "Item1=", a key without a value. It is not a blank line,
    // so `removeAll` above leaves it in.
    EXPECT_EQ(sample, (QStringList{QStringLiteral("Count=3"), QStringLiteral("Item0=Erste Zeile"),
                                   QStringLiteral("Item1="), QStringLiteral("Item2=Dritte Zeile")}));
    QStringList ext = sectionLines(lines, QStringLiteral("ExtFontProp"));
    ext.removeAll(QString());
    EXPECT_EQ(ext,
              (QStringList{QStringLiteral("CharSet=OEM_CHARSET"), QStringLiteral("Quality=PROOF_QUALITY"),
                           QStringLiteral("OutputPrecision=OUT_TT_PRECIS"),
                           QStringLiteral("ClipPrecision=CLIP_EMBEDDED"), QStringLiteral("Pitch=FIXED_PITCH"),
                           QStringLiteral("Family=FF_SWISS")}));

    {
        auto form = showMainForm();
        EXPECT_EQ(form->SampleMemo->Lines(),
                  (QStringList{QStringLiteral("Erste Zeile"), QString(), QStringLiteral("Dritte Zeile")}));
        EXPECT_EQ(boxTexts(*form),
                  (QStringList{QStringLiteral("OEM_CHARSET"), QStringLiteral("PROOF_QUALITY"),
                               QStringLiteral("OUT_TT_PRECIS"), QStringLiteral("CLIP_EMBEDDED"),
                               QStringLiteral("FIXED_PITCH"), QStringLiteral("FF_SWISS")}));
        EXPECT_EQ(form->SizeEdit->Value(), 24);
        EXPECT_EQ(form->AngleEdit->Value(), 450);
        EXPECT_EQ(form->BoldEdit->Value(), 700);
        EXPECT_EQ(form->OrientEdit->Value(), -900);
        EXPECT_TRUE(form->CursivBtn->Down());
        EXPECT_TRUE(form->UnderlineBtn->Down());
        EXPECT_TRUE(form->StrikeOutBtn->Down());
        // The filter state shows on the button; the list holds every family
        // until the next click on a filter button.
        EXPECT_FALSE(form->TrueTypeBtn->Down());
        // The file has no key for this button, so it comes up in its start-up state.
        EXPECT_TRUE(form->OtherBtn->Down());
        EXPECT_EQ(form->fontList().Count(), 7);
        EXPECT_EQ(form->CntLabel->Caption(), QStringLiteral("7"));
        // One row more than there are fonts in the list.
        EXPECT_EQ(form->MainGrid->RowCount(), 8);
        // Neither the more button nor its panel is kept.
        EXPECT_FALSE(form->MoreBtn->Down());
        EXPECT_FALSE(form->MorePanel->isVisible());
        // The saved size may reach the window only after it is shown, so this waits too.
        ASSERT_TRUE(QTest::qWaitFor([&] { return form->size() == savedSize; }))
            << form->width() << "x" << form->height();
        // `TrueTypeBtn` is already up from the file. With this one up as well neither kind of font
        // is wanted, and the list goes from 7 to 0.
        click(form->OtherBtn);
        EXPECT_EQ(form->fontList().Count(), 0);

        // A second save: the sample section is written anew at the end,
        // without the item keys of the longer text before.
        form->SampleMemo->SetText(QStringLiteral("kurz"));
        closeForm(*form);
    }
    const QStringList second = readLines(iniPath());
    // The order differs from the first save: the sample section now follows `[ExtFontProp]`, while
    // the other two keep their places.
    EXPECT_EQ(sections(second), (QStringList{QStringLiteral("[TMainForm]"), QStringLiteral("[ExtFontProp]"),
                                             QStringLiteral("[SampleMemo_Lines]")}));
    QStringList sample2 = sectionLines(second, QStringLiteral("SampleMemo_Lines"));
    sample2.removeAll(QString());
    // "Item1" and "Item2" of the three-line text must be gone, not merely ignored because of the
    // new count.
    EXPECT_EQ(sample2, (QStringList{QStringLiteral("Count=1"), QStringLiteral("Item0=kurz")}));
    QStringList mainKeys2 = keysOf(sectionLines(second, QStringLiteral("TMainForm")));
    mainKeys2.removeAll(QString());
    EXPECT_EQ(mainKeys2, mainKeys); // replaced in place
    EXPECT_TRUE(
        sectionLines(second, QStringLiteral("TMainForm")).contains(QStringLiteral("TrueTypeBtn_Down=False")));
    EXPECT_TRUE(m_errors.isEmpty()) << m_errors.join(QLatin1Char('\n')).toStdString();
}

// Uses a different size in each directory, 33 and 44, so that a value read from or written to the
// wrong file would be noticed.
TEST_F(Settings, AStartInAnotherDirectoryUsesThatDirectorysFile)
{
    {
        auto form = showMainForm();
        form->SizeEdit->SetValue(33);
        closeForm(*form);
    }
    // Taken before the directory changes, as `iniPath` would name the other file afterwards.
    const QString first = iniPath();
    const QByteArray firstBytes = readBytes(first);
    // Without this the comparison at the end would also hold if the file had never been written,
    // since both reads would give an empty array.
    ASSERT_FALSE(firstBytes.isEmpty());

    QTemporaryDir other;
    ASSERT_TRUE(QDir::setCurrent(other.path()));
    {
        auto form = showMainForm();
        EXPECT_EQ(form->settingsFileName(), iniPath());
        EXPECT_NE(form->settingsFileName(), first);
        // The start-up value, not the 33 saved in the first directory.
        EXPECT_EQ(form->SizeEdit->Value(), 10);
        form->SizeEdit->SetValue(44);
        closeForm(*form);
    }
    EXPECT_TRUE(readLines(iniPath()).contains(QStringLiteral("SizeEdit_Value=44")));
    EXPECT_EQ(readBytes(first), firstBytes);
    // Leaves the second directory before `other` removes it at the end of the test.
    ASSERT_TRUE(QDir::setCurrent(m_dir.path()));
}

TEST_F(Settings, AHandEditedFileGivesTheDocumentedResultsSilently)
{
    // Besides the odd values, the file has plain LF line ends, a comment line and a section name
    // in lower case, and its entries are found all the same.
    writeFile(iniPath(), "; by hand\n"
                         "[tmainform]\n"
                         "Flags=junk\n"
                         "ShowCmd=77\n"
                         "PixelsPerInch=abc\n"
                         "NormPos=x,y\n"
                         "SizeEdit_Value=$10\n"
                         "AngleEdit_Value=abc\n"
                         "BoldEdit_Value=0x10\n"
                         "CursivBtn_Down=TRUE\n"
                         "UnderlineBtn_Down=1\n"
                         "StrikeOutBtn_Down=\n"
                         "\n"
                         "[SampleMemo_Lines]\n"
                         "Count=zwei\n"
                         "Item0=  \"  Zitat \"  \n"
                         "Item1=nie gelesen\n"
                         "[ExtFontProp]\n"
                         "CharSet=oem_charset\n"
                         "Quality=255\n"
                         "ClipPrecision=clip_mask\n"
                         "Family=\n");
    auto form = showMainForm();
    // A leading "$" marks a hexadecimal number: $10 is 16.
    EXPECT_EQ(form->SizeEdit->Value(), 16);
    // Text that is no number gives 0. That is not the same as a missing key, which leaves the
    // start-up value; here both happen to be 0, and the next test separates them with the size.
    EXPECT_EQ(form->AngleEdit->Value(), 0);
    EXPECT_EQ(form->BoldEdit->Value(), 0);    // "0x" is not read here
    EXPECT_EQ(form->OrientEdit->Value(), 0);  // missing: start-up's value
    EXPECT_TRUE(form->CursivBtn->Down());     // any case of "True"
    EXPECT_FALSE(form->UnderlineBtn->Down()); // "1" is no Boolean: unchanged
    EXPECT_FALSE(form->StrikeOutBtn->Down());
    EXPECT_TRUE(form->TrueTypeBtn->Down());
    // The blanks outside the quotes are dropped and those inside are kept. "Item1" is not read, as
    // "zwei" is no usable count.
    EXPECT_EQ(form->SampleMemo->Text(), QStringLiteral("  Zitat ")); // one line, quotes off
    // Names are matched in any case, so "oem_charset" and "clip_mask" select their items. The
    // number 255, the empty family and the missing keys leave the defaults.
    EXPECT_EQ(boxTexts(*form), (QStringList{QStringLiteral("OEM_CHARSET"), QStringLiteral("DEFAULT_QUALITY"),
                                            QStringLiteral("OUT_DEFAULT_PRECIS"), QStringLiteral("CLIP_MASK"),
                                            QStringLiteral("DEFAULT_PITCH"), QStringLiteral("FF_DONTCARE")}));
    // A `ShowCmd` of 77 leaves the window in its normal state.
    EXPECT_FALSE(form->isMinimized() || form->isMaximized());
    EXPECT_EQ(form->size(), QSize(585, 336)); // a NormPos without right and bottom
    EXPECT_TRUE(m_errors.isEmpty()) << m_errors.join(QLatin1Char('\n')).toStdString();
}

TEST_F(Settings, MalformedSingleValues)
{
    struct Case
    {
        // The only entry under `[TMainForm]`; the other fields are what the form must then show.
        const char *line;
        int size;
        bool cursiv;
        const char *charset;
    };
    // A size of 10 means the entry did not touch it. A value that cannot be read gives 0, and so
    // does 99999999999, which is too large for a 32-bit integer: it is not cut to the largest one.
    // Blanks around "-7" do no harm.
    const Case cases[] = {
        {"SizeEdit_Value=abc", 0, false, "DEFAULT_CHARSET"},
        {"SizeEdit_Value=0x10", 0, false, "DEFAULT_CHARSET"},
        {"SizeEdit_Value=  -7  ", -7, false, "DEFAULT_CHARSET"},
        {"SizeEdit_Value=99999999999", 0, false, "DEFAULT_CHARSET"},
        {"CursivBtn_Down=true", 10, true, "DEFAULT_CHARSET"},
        {"CursivBtn_Down=ja", 10, false, "DEFAULT_CHARSET"},
        {"Unbekannt=1", 10, false, "DEFAULT_CHARSET"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        // Replaces the whole file in every pass, so nothing written by the form of the previous
        // pass reaches the next case.
        writeFile(iniPath(), QByteArray("[TMainForm]\r\n") + c.line + "\r\n[ExtFontProp]\r\nCharSet=255\r\n");
        auto form = showMainForm();
        EXPECT_EQ(form->SizeEdit->Value(), c.size);
        EXPECT_EQ(form->CursivBtn->Down(), c.cursiv);
        EXPECT_EQ(form->CharsetBox->Text(), QString::fromLatin1(c.charset)); // 255 names no item
        EXPECT_EQ(form->SampleMemo->Text(), QStringLiteral("Dies ist ein Beispiel-Text!"));
        form.reset();
    }
    EXPECT_TRUE(m_errors.isEmpty()) << m_errors.join(QLatin1Char('\n')).toStdString();
}

// Counts the messages at each stage: none on start, one on close and a second on destruction.
TEST_F(Settings, AnUnwritableFileIsReportedAndTheWindowStillCloses)
{
    struct Case
    {
        const char *name;
        bool readOnlyDirectory;
    };
    // Root writes into a read-only directory, so that case runs only for
    // other users; a directory in the file's place stops everyone.
    std::vector<Case> cases = {{"a directory in the file's place", false}};
    // The effective user decides, as that is the one the system checks on writing.
    if (geteuid() != 0)
        cases.push_back({"a read-only directory", true});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_TRUE(QDir::setCurrent(dir.path()));
        // Reading and searching stay allowed, so the directory can be entered and only the
        // creation of a file fails.
        if (c.readOnlyDirectory)
            ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
        else
            ASSERT_TRUE(QDir().mkdir(iniPath()));
        // The list is shared by all cases, and the counts below start from zero in each.
        m_errors.clear();
        auto form = showMainForm();
        EXPECT_TRUE(m_errors.isEmpty())
            << m_errors.join(QLatin1Char('\n')).toStdString(); // reading is silent
        closeForm(*form);
        // The closed form still exists, so it can be asked for the name that belongs in the
        // message.
        EXPECT_EQ(m_errors,
                  QStringList{QStringLiteral("Kann nicht nach %1 schreiben").arg(form->settingsFileName())});
        EXPECT_FALSE(form->isVisible());
        // No save went through, so the destroy tries once more and says so.
        form.reset();
        EXPECT_EQ(m_errors.size(), 2);
        EXPECT_EQ(m_errors.last(), m_errors.first());
        // Holds for both cases: a directory in that place is no file, and in the read-only
        // directory nothing was created.
        EXPECT_FALSE(QFileInfo(iniPath()).isFile());
        // Puts write permission back before the temporary directory is removed.
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Must come before `dir` ends with this pass, or the process would stand in a removed
        // directory.
        ASSERT_TRUE(QDir::setCurrent(m_dir.path()));
    }
}

TEST_F(Settings, ASampleBeyondCodePage1252SurvivesARestart)
{
    // Mixes characters that code page 1252 has, such as the euro sign and the curly quotes, with
    // ones it lacks. The last one takes two UTF-16 units, so a save that worked unit by unit could
    // break it.
    const QString text = QStringLiteral("Привет, мир\r\n日本語 – € “ok” ✓ 😀");
    {
        auto form = showMainForm();
        form->SampleMemo->SetText(text);
        closeForm(*form);
    }
    {
        auto form = showMainForm();
        EXPECT_EQ(form->SampleMemo->Text(), text);
        // Each of these characters exists in code page 1252, unlike the text before.
        form->SampleMemo->SetText(QStringLiteral("Grüße €"));
        closeForm(*form);
    }
    // The 1252 characters come back as well, also once the file changed its form.
    auto form = showMainForm();
    EXPECT_EQ(form->SampleMemo->Text(), QStringLiteral("Grüße €"));
    EXPECT_TRUE(m_errors.isEmpty());
}

TEST_F(Settings, VisibleIsZeroAfterTheExitButton)
{
    {
        auto form = showMainForm();
        // Leaves through the program's own button instead of `Close`, which the other tests use.
        // The block then destroys the form before the file is read.
        click(form->ExitBtn);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !form->isVisible(); }));
    }
    // The destroy after it saves nothing more.
    const QStringList lines = sectionLines(readLines(iniPath()), QStringLiteral("TMainForm"));
    EXPECT_TRUE(lines.contains(QStringLiteral("Visible=0")));
    // Looking for the 0 alone would miss a second entry with the other value.
    EXPECT_FALSE(lines.contains(QStringLiteral("Visible=1")));
}

TEST_F(Settings, TheWindowStateSurvivesARestart)
{
    struct Case
    {
        const char *name;
        Qt::WindowState state;
        const char *showCmd;
    };
    // The normal state comes last, so that 1 has to replace the values saved by the cases before
    // it.
    const Case cases[] = {{"minimised", Qt::WindowMinimized, "ShowCmd=2"},
                          {"maximised", Qt::WindowMaximized, "ShowCmd=3"},
                          {"normal", Qt::WindowNoState, "ShowCmd=1"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        {
            auto form = showMainForm();
            form->setWindowState(c.state);
            // The window system carries out the change in its own time; closing too early could
            // save the old state.
            ASSERT_TRUE(QTest::qWaitFor([&] { return form->windowState() == c.state; }));
            closeForm(*form);
        }
        EXPECT_TRUE(sectionLines(readLines(iniPath()), QStringLiteral("TMainForm"))
                        .contains(QString::fromLatin1(c.showCmd)));
        auto form = showMainForm();
        EXPECT_TRUE(QTest::qWaitFor([&] { return form->windowState() == c.state; }))
            << int(form->windowState());
        // The file lives on from pass to pass, so without this and the close after it the next
        // form would start minimised or maximised.
        form->setWindowState(Qt::WindowNoState); // the next case starts from a normal window
        closeForm(*form);
    }
    EXPECT_TRUE(m_errors.isEmpty()) << m_errors.join(QLatin1Char('\n')).toStdString();
}

// A pasted sample of 60,000 lines is saved whole when the window closes:
// every line under its own key, in order. (How long the save takes beside
// the old way of writing is bench_settingssave's: linear here.)
TEST_F(Settings, APastedSampleOfSixtyThousandLinesIsSavedWhole)
{
    QStringList lines;
    for (int i = 0; i < 60000; ++i)
        lines << QStringLiteral("Zeile %1").arg(i);
    {
        auto form = showMainForm();
        form->SampleMemo->SetText(lines.join(QStringLiteral("\r\n")));
        closeForm(*form);
    }
    const QStringList sample = sectionLines(readLines(iniPath()), QStringLiteral("SampleMemo_Lines"));
    // The count line and 60,000 items. Blank lines are not removed here, so one within the section
    // would fail the check. It is fatal because the positions below rely on the size.
    ASSERT_EQ(sample.size(), 60001);
    EXPECT_EQ(sample.first(), QStringLiteral("Count=60000"));
    EXPECT_EQ(sample.at(1), QStringLiteral("Item0=Zeile 0"));
    // The count line comes first, so item n stands at position n + 1.
    EXPECT_EQ(sample.at(30001), QStringLiteral("Item30000=Zeile 30000"));
    EXPECT_EQ(sample.last(), QStringLiteral("Item59999=Zeile 59999"));
    EXPECT_TRUE(m_errors.isEmpty());
}

// A settings file saved as UTF-16 by an editor (with its byte order mark) is
// read, and written back as UTF-16 in the same byte order, with nothing of
// another form appended to it.
TEST_F(Settings, AUtf16FileIsReadAndStaysUtf16)
{
    for (const auto order : {QStringConverter::Utf16LE, QStringConverter::Utf16BE}) {
        SCOPED_TRACE(int(order));
        QStringEncoder encoder(order, QStringConverter::Flag::WriteBom);
        // The section `[Eigenes]` is none of the program's own, and its key has a character
        // outside ASCII. It must come through the save unchanged.
        writeFile(iniPath(), encoder.encode(QStringLiteral("[TMainForm]\r\nSizeEdit_Value=17\r\n"
                                                           "[SampleMemo_Lines]\r\nCount=1\r\nItem0=Привет\r\n"
                                                           "[Eigenes]\r\nSchlüssel=Wert\r\n")));
        {
            auto form = showMainForm();
            EXPECT_EQ(form->SizeEdit->Value(), 17);
            EXPECT_EQ(form->SampleMemo->Text(), QStringLiteral("Привет"));
            form->SampleMemo->SetText(QStringLiteral("Ελληνικά"));
            closeForm(*form);
        }
        const QByteArray bytes = readBytes(iniPath());
        const QByteArray mark =
            order == QStringConverter::Utf16LE ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
        // Fatal, as the decoding below cuts off two bytes on the strength of this mark.
        ASSERT_TRUE(bytes.startsWith(mark));
        QStringDecoder decoder(order);
        const QString text = decoder.decode(bytes.mid(2));
        // Together with the texts looked for below, this shows that the file decodes in one byte
        // order throughout.
        EXPECT_FALSE(decoder.hasError());
        // The line break in front makes sure that the key starts a line and is not the tail of a
        // longer one.
        EXPECT_TRUE(text.contains(QStringLiteral("\r\nItem0=Ελληνικά\r\n"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("[Eigenes]\r\nSchlüssel=Wert\r\n")));
        EXPECT_TRUE(text.contains(QStringLiteral("\r\nSizeEdit_Value=17\r\n")));
        // A third form reads what the program itself wrote, whereas the first read the test's own
        // bytes.
        auto form = showMainForm();
        EXPECT_EQ(form->SampleMemo->Text(), QStringLiteral("Ελληνικά"));
        closeForm(*form);
        QFile::remove(iniPath());
    }
    EXPECT_TRUE(m_errors.isEmpty()) << m_errors.join(QLatin1Char('\n')).toStdString();
}

// A settings file with a second name (a hard link) is written where it
// stands, so that both names show the saved settings.
TEST_F(Settings, AHardLinkedFileKeepsItsLink)
{
    writeFile(iniPath(), "[TMainForm]\r\nSizeEdit_Value=17\r\n");
    // In the same directory, since a hard link cannot lead to another file system.
    const QString other = QDir::current().filePath(QStringLiteral("geteilt.ini"));
    ASSERT_EQ(::link(QFile::encodeName(iniPath()).constData(), QFile::encodeName(other).constData()), 0);
    {
        auto form = showMainForm();
        EXPECT_EQ(form->SizeEdit->Value(), 17);
        form->SizeEdit->SetValue(23);
        closeForm(*form);
    }
    EXPECT_EQ(QFileInfo(iniPath()).size(), QFileInfo(other).size());
    // Read through the second name. If the save had put a new file in place of the old one, this
    // name would still show 17.
    EXPECT_TRUE(sectionLines(readLines(other), QStringLiteral("TMainForm"))
                    .contains(QStringLiteral("SizeEdit_Value=23")));
    struct stat a = {}, b = {};
    ASSERT_EQ(::stat(QFile::encodeName(iniPath()).constData(), &a), 0);
    ASSERT_EQ(::stat(QFile::encodeName(other).constData(), &b), 0);
    // The same inode number means that both names lead to one file. A file replaced by renaming
    // would have a new number and a link count of 1.
    EXPECT_EQ(a.st_ino, b.st_ino);
    EXPECT_EQ(a.st_nlink, 2u);
    EXPECT_TRUE(m_errors.isEmpty());
}
