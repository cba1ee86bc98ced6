// SPDX-License-Identifier: MIT
#include "platform/vcl/helpengine.h"
#include "platform/vcl/helpwindow.h"
#include "support/helpfiles.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSet>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

using namespace kv;

namespace {

using namespace helpfiles;

// Runs the event loop until the condition holds or five seconds have passed.
template <typename Condition> bool waitFor(Condition condition)
{
    // qWaitFor tests the condition first and then processes events between further tests, so a
    // condition that already holds returns at once. On a timeout the result is false, which the
    // callers turn into a failure with ASSERT_TRUE.
    return QTest::qWaitFor(condition, 5000);
}

// Counts hidden help windows as well as visible ones, because topLevelWidgets lists both. A second
// window that was created but not shown would therefore still raise the count.
int helpWindowCount()
{
    int count = 0;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<THelpWindow *>(widget))
            ++count;
    }
    return count;
}

// A tall document with a link inside it, one to a second page and one to the web.
QByteArray linkDocument()
{
    // The order of the three links matters: LinksWorkInsideAndOutside reaches them by counting Tab
    // presses, one for "#unten", two for "zwei.html" and three for the web address.
    QByteArray html = "<html><head><meta charset=\"utf-8\"><title>Test</title></head><body>"
                      "<h1><a name=\"inhalt\">Inhalt</a></h1>"
                      "<p><a href=\"#unten\">Nach unten</a></p>"
                      "<p><a href=\"zwei.html\">Seite zwei</a></p>"
                      "<p><a href=\"https://example.org/kolvex\">Web</a></p>";
    // The 200 lines make the page taller than the small test window, so there is a scroll range
    // and the anchor "unten" lies below the visible part.
    for (int i = 0; i < 200; ++i)
        html += "<p>Zeile " + QByteArray::number(i) + "</p>";
    html += "<h2><a name=\"unten\">Unten</a></h2></body></html>";
    return html;
}

// Stands in for the desktop's browser. QDesktopServices calls the slot by its name, "open", so the
// class needs Q_OBJECT, and the moc output has to be included at the end of this source because
// the class is defined here.
class UrlCatcher final : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public Q_SLOTS:
    void open(const QUrl &url) { urls << url; }
};

// Gives each test its own owner widget, message list and sink. The help window itself is reached
// through the global HelpWindowInstance, so TearDown has to prove that it is gone before the next
// test starts.
class HelpEngineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The engine titles its windows with the application's title, which
        // the program sets at start-up.
        m_displayName = QGuiApplication::applicationDisplayName();
        // The display name belongs to the whole process, which is why the earlier value is kept
        // and put back in TearDown.
        QGuiApplication::setApplicationDisplayName(QStringLiteral("Kolvex Font-Viewer"));
        m_owner = std::make_unique<QWidget>();
        // While the sink exists, messages from the engine land in m_messages, where a test can
        // count and read them.
        m_sink.emplace([this](const QString &message) { m_messages << message; });
    }

    void TearDown() override
    {
        // Does nothing if the test has already dropped the sink itself, since resetting an empty
        // optional is harmless.
        m_sink.reset();
        // The help window belongs to its owner and goes with it.
        m_owner.reset();
        QGuiApplication::setApplicationDisplayName(m_displayName);
        // A window that outlived its owner would be picked up by the next test as the one to
        // reuse.
        ASSERT_EQ(HelpWindowInstance(), nullptr);
    }

    QString m_displayName;

    // The widget has no parent, so this pointer is its sole owner, and resetting it destroys the
    // child windows too.
    std::unique_ptr<QWidget> m_owner;
    QStringList m_messages;
    // Optional so that a test can end the redirection early. It is declared after m_messages and
    // so destroyed before the list its callback writes to.
    std::optional<ScopedHelpMessageSink> m_sink;
};

TEST_F(HelpEngineTest, MissingDocumentIsReportedByNameAndOpensNoWindow)
{
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    // Declared after the temporary directory, so the search path is given up before the directory
    // is deleted.
    const ScopedHelpSearchPath searchPath({empty.path()});

    EXPECT_FALSE(WinHelp(m_owner.get(), kHelpFile, HELP_CONTENTS, 0));

    // Has to be fatal: first() on an empty list is not allowed.
    ASSERT_EQ(m_messages.size(), 1);
    const QString message = m_messages.first();
    EXPECT_TRUE(message.startsWith(QStringLiteral("Die Hilfedatei „kolvfont.hlp“ wurde nicht gefunden")))
        << message.toStdString();
    // The message also names the place that was searched, with the extension changed: a request
    // for "kolvfont.hlp" looks for "kolvfont.html" in the given directory.
    EXPECT_TRUE(message.contains(QDir(empty.path()).filePath(QStringLiteral("kolvfont.html"))))
        << message.toStdString();
    EXPECT_EQ(HelpWindowInstance(), nullptr);
    // Checked in addition to the instance pointer, to catch a window that was created without
    // being registered.
    EXPECT_EQ(helpWindowCount(), 0);
}

TEST_F(HelpEngineTest, MissingDocumentWithoutSinkShowsAMessageBox)
{
    // Without a sink the engine falls back to a modal message box, which is the case tested here.
    m_sink.reset();
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    const ScopedHelpSearchPath searchPath({empty.path()});

    QString shown;
    QTimer closer;
    // WinHelp does not return while the box is open, so the box must be closed from within its own
    // event loop. The timer repeats because an early tick may find no box yet; it simply tries
    // again 10 ms later.
    closer.setInterval(10);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            // The text is copied before accept, because the box may no longer exist once WinHelp
            // has returned.
            shown = box->text();
            box->accept();
        }
    });
    closer.start();
    EXPECT_FALSE(WinHelp(m_owner.get(), kHelpFile, HELP_CONTENTS, 0));
    closer.stop();

    // If no box came up, the string is still empty and both checks fail.
    EXPECT_TRUE(shown.contains(QStringLiteral("„kolvfont.hlp“"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("kolvfont.html"))) << shown.toStdString();
    EXPECT_EQ(HelpWindowInstance(), nullptr);
}

TEST_F(HelpEngineTest, ContentsShowOneReusedWindowAtTheTop)
{
    const ScopedHelpSearchPath searchPath(HelpSearchPathFor(buildTreeExecutable()));

    ASSERT_TRUE(WinHelp(m_owner.get(), kHelpFile, HELP_CONTENTS, 0));
    EXPECT_TRUE(m_messages.isEmpty());
    THelpWindow *window = HelpWindowInstance();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(waitFor([&] { return window->isVisible(); }));
    EXPECT_TRUE(window->isWindow());
    EXPECT_FALSE(window->isModal());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Kolvex Font-Viewer – Hilfe"));
    // Compares with the engine's own lookup over the same search path, so the test does not depend
    // on where the build tree lies.
    EXPECT_EQ(window->Source().toLocalFile(),
              FindHelpDocument(kHelpFile, HelpSearchPathFor(buildTreeExecutable())));
    const QString text = window->Browser()->toPlainText();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Kolvex Font-Viewer – Hilfe"))) << text.left(80).toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Inhalt")));

    // Read on somewhere further down, then ask for the contents again.
    window->resize(500, 300);
    // At 500 by 300 the document must overflow. Without a scroll range the value would stay 0, and
    // the final check for the top would prove nothing.
    QScrollBar *scroll = window->Browser()->verticalScrollBar();
    ASSERT_TRUE(waitFor([&] { return scroll->maximum() > 0; }));
    window->Browser()->scrollToAnchor(QStringLiteral("einstellungen"));
    ASSERT_TRUE(waitFor([&] { return scroll->value() > 0; }));
    // Hiding the window makes the second call do two things: show the existing window again and
    // return it to the top.
    window->hide();

    ASSERT_TRUE(WinHelp(m_owner.get(), kHelpFile, HELP_CONTENTS, 0));
    // The same pointer together with a count of one shows that the window was reused, not
    // replaced. It also means that the scroll bar fetched earlier is still valid below.
    EXPECT_EQ(HelpWindowInstance(), window);
    EXPECT_EQ(helpWindowCount(), 1);
    ASSERT_TRUE(waitFor([&] { return window->isVisible(); }));
    EXPECT_EQ(scroll->value(), 0);
    EXPECT_TRUE(m_messages.isEmpty());
}

// The engine knows no program: its window carries the title the
// application was given.
TEST_F(HelpEngineTest, WindowTitleFollowsTheApplicationTitle)
{
    const ScopedHelpSearchPath searchPath(HelpSearchPathFor(buildTreeExecutable()));
    // Replaces the name set in SetUp before the window is created; the expected title is this name
    // followed by " – Hilfe".
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Probe"));

    ASSERT_TRUE(WinHelp(m_owner.get(), kHelpFile, HELP_CONTENTS, 0));
    ASSERT_NE(HelpWindowInstance(), nullptr);
    EXPECT_EQ(HelpWindowInstance()->windowTitle(), QStringLiteral("Probe – Hilfe"));
}

TEST_F(HelpEngineTest, OtherCommandsShowTheContentsAndQuitCloses)
{
    const ScopedHelpSearchPath searchPath(HelpSearchPathFor(buildTreeExecutable()));

    // A command given as the plain number 1, with 42 as its data, still opens the window and
    // reports nothing.
    EXPECT_TRUE(WinHelp(m_owner.get(), kHelpFile, 1, 42));
    THelpWindow *window = HelpWindowInstance();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(waitFor([&] { return window->isVisible(); }));

    // Quitting counts as success and takes the window off the screen. The test asks for no more
    // than that; the object itself goes with its owner.
    EXPECT_TRUE(WinHelp(m_owner.get(), kHelpFile, HELP_QUIT, 0));
    ASSERT_TRUE(waitFor([&] { return !window->isVisible(); }));
    EXPECT_TRUE(m_messages.isEmpty());
}

TEST_F(HelpEngineTest, InstalledLayoutIsShown)
{
    QTemporaryDir prefix;
    ASSERT_TRUE(prefix.isValid());
    // A placeholder for the program, which the test never runs. Its path is what matters: the
    // search path is worked out from it and must lead from bin to share/kvfont16/help under the
    // same prefix.
    ASSERT_TRUE(writeFile(prefix.filePath(QStringLiteral("bin/kvfont16")), "#!"));
    const QString document = prefix.filePath(QStringLiteral("share/kvfont16/help/kolvfont.html"));
    ASSERT_TRUE(writeFile(document, readAll(sourceDocument())));
    const ScopedHelpSearchPath searchPath(HelpSearchPathFor(prefix.filePath(QStringLiteral("bin/kvfont16"))));

    ASSERT_TRUE(WinHelp(m_owner.get(), kHelpFile, HELP_CONTENTS, 0));
    ASSERT_NE(HelpWindowInstance(), nullptr);
    EXPECT_EQ(HelpWindowInstance()->Source().toLocalFile(), QFileInfo(document).absoluteFilePath());
    EXPECT_TRUE(m_messages.isEmpty());
}

TEST_F(HelpEngineTest, LinksWorkInsideAndOutside)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(writeFile(dir.filePath(QStringLiteral("kolvfont.html")), linkDocument()));
    ASSERT_TRUE(writeFile(dir.filePath(QStringLiteral("zwei.html")),
                          "<html><body><p>Die zweite Seite</p></body></html>"));
    const ScopedHelpSearchPath searchPath({dir.path()});
    UrlCatcher catcher;
    // From here on https addresses go to the catcher, so following the web link opens no real
    // browser.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
    // The handler is registered for the whole process. The guard is declared after the catcher and
    // therefore runs first, so no handler is left pointing at a destroyed object, even when an
    // ASSERT leaves the test early.
    const auto unset = qScopeGuard([] { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); });

    ASSERT_TRUE(WinHelp(m_owner.get(), kHelpFile, HELP_CONTENTS, 0));
    THelpWindow *window = HelpWindowInstance();
    ASSERT_NE(window, nullptr);
    window->resize(400, 300);
    QTextBrowser *browser = window->Browser();
    // The later checks read the scroll position, so they need a page that has been laid out and
    // can scroll.
    ASSERT_TRUE(waitFor([&] { return browser->verticalScrollBar()->maximum() > 0; }));
    browser->setFocus();

    // Tab walks from link to link, Enter follows the one that has the focus.
    QTest::keyClick(browser, Qt::Key_Tab);
    QTest::keyClick(browser, Qt::Key_Return);
    ASSERT_TRUE(waitFor([&] { return browser->verticalScrollBar()->value() > 0; }));
    // One Tab selected the first link, "#unten", so the jump shows both in the scroll position and
    // in the fragment of the source.
    EXPECT_EQ(browser->source().fragment(), QStringLiteral("unten"));

    // Back to the top through the contents button.
    auto *contents = window->findChild<QToolButton *>();
    // The search takes a tool button without naming it; the check of its text confirms that it is
    // the contents button.
    ASSERT_NE(contents, nullptr);
    EXPECT_EQ(contents->text(), QStringLiteral("Inhalt"));
    QTest::mouseClick(contents, Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return browser->verticalScrollBar()->value() == 0; }));

    browser->setFocus();
    // Puts the cursor back at the start so that the Tabs count from the first link again. Three of
    // them reach the web link.
    browser->moveCursor(QTextCursor::Start);
    QTest::keyClick(browser, Qt::Key_Tab);
    QTest::keyClick(browser, Qt::Key_Tab);
    QTest::keyClick(browser, Qt::Key_Tab);
    QTest::keyClick(browser, Qt::Key_Return);
    ASSERT_TRUE(waitFor([&] { return catcher.urls.size() == 1; }));
    EXPECT_EQ(catcher.urls.first(), QUrl(QStringLiteral("https://example.org/kolvex")));
    // An outside link is handed on and leaves the current page in place.
    EXPECT_EQ(browser->source().fileName(), QStringLiteral("kolvfont.html"));

    browser->setFocus();
    browser->moveCursor(QTextCursor::Start);
    QTest::keyClick(browser, Qt::Key_Tab);
    QTest::keyClick(browser, Qt::Key_Tab);
    QTest::keyClick(browser, Qt::Key_Return);
    // Two Tabs reach "zwei.html", which is resolved against the directory of the current page.
    // This step comes last because it replaces the document that the other steps rely on.
    ASSERT_TRUE(waitFor([&] { return browser->source().fileName() == QStringLiteral("zwei.html"); }));
    EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("Die zweite Seite")));
}

// The document must explain every control by the text its tool tip shows.
TEST(HelpDocument, NamesEveryControlAndTopic)
{
    const QByteArray raw = readAll(sourceDocument());
    ASSERT_FALSE(raw.isEmpty());
    QStringDecoder decoder(QStringDecoder::Utf8);
    // decode does its work when the result is converted to a QString, so storing it here is what
    // makes the hasError check below meaningful.
    const QString html = decoder.decode(raw);
    ASSERT_FALSE(decoder.hasError()) << "not UTF-8";
    EXPECT_FALSE(html.contains(QStringLiteral("<script"), Qt::CaseInsensitive));
    // Looked for in the raw HTML, because comments do not survive the conversion to plain text.
    EXPECT_TRUE(html.contains(QStringLiteral("<!-- resources -->")));

    QTextDocument document;
    document.setHtml(html);
    // Searching the plain text lets a phrase match even if markup splits it or entities spell it,
    // while attributes and comments do not count as explanations.
    const QString text = document.toPlainText();

    // The comparison is exact, including case, punctuation and trailing spaces, so a changed tool
    // tip needs the same change here and in the document.
    const QStringList hints = {
        QStringLiteral("Beispieltext; mit Strg - Eingabe übernehmen"),
        QStringLiteral("True-Type-Schriften"),
        QStringLiteral("Nicht-True-Type-Schriften"),
        QStringLiteral("Kursiv"),
        QStringLiteral("Unterstrichen"),
        QStringLiteral("Durchgestrichen"),
        QStringLiteral("Fettschrift, mit Eingabe übernehmen:"),
        QStringLiteral("Drucken"),
        QStringLiteral("Hilfe..."),
        QStringLiteral("Info..."),
        QStringLiteral("Programm beenden"),
        QStringLiteral("Schrifthöhe"),
        QStringLiteral("Schriftwinkel in Zehntelgrad"),
        QStringLiteral("Basislinien-Orientierung"),
        QStringLiteral("Baseline-Orientierung"),
        QStringLiteral("Zusätzliche Einstellungen zum Font"),
        QStringLiteral("Default-Einstellungen wiederherstellen"),
        QStringLiteral("Rote Zeilennummer : Kein TrueType !"),
        QStringLiteral("Strg-Einfg : Kopie des Fontnamen in die Zwischenablage"),
        QStringLiteral("Alle gefundenen Schriften : "),
    };
    const QStringList labels = {
        QStringLiteral("Fett :"),   QStringLiteral("Höhe :"),
        QStringLiteral("Winkel :"), QStringLiteral("Orient.:"),
        QStringLiteral("..."),      QStringLiteral("Schriftart"),
        QStringLiteral("Beispiel"), QStringLiteral("Dies ist ein Beispiel !"),
    };
    // Names that share a value, such as FW_NORMAL and FW_REGULAR, are listed separately: the
    // reader must find either spelling.
    const QStringList constants = {
        QStringLiteral("FW_DONTCARE"),
        QStringLiteral("FW_THIN"),
        QStringLiteral("FW_EXTRALIGHT"),
        QStringLiteral("FW_ULTRALIGHT"),
        QStringLiteral("FW_LIGHT"),
        QStringLiteral("FW_NORMAL"),
        QStringLiteral("FW_REGULAR"),
        QStringLiteral("FW_MEDIUM"),
        QStringLiteral("FW_SEMIBOLD"),
        QStringLiteral("FW_DEMIBOLD"),
        QStringLiteral("FW_BOLD"),
        QStringLiteral("ANSI_CHARSET"),
        QStringLiteral("DEFAULT_CHARSET"),
        QStringLiteral("SYMBOL_CHARSET"),
        QStringLiteral("SHIFTJIS_CHARSET"),
        QStringLiteral("HANGEUL_CHARSET"),
        QStringLiteral("CHINESEBIG5_CHARSET"),
        QStringLiteral("OEM_CHARSET"),
        QStringLiteral("DEFAULT_QUALITY"),
        QStringLiteral("DRAFT_QUALITY"),
        QStringLiteral("PROOF_QUALITY"),
        QStringLiteral("OUT_CHARACTER_PRECIS"),
        QStringLiteral("OUT_DEFAULT_PRECIS"),
        QStringLiteral("OUT_DEVICE_PRECIS"),
        QStringLiteral("OUT_RASTER_PRECIS"),
        QStringLiteral("OUT_STRING_PRECIS"),
        QStringLiteral("OUT_STROKE_PRECIS"),
        QStringLiteral("OUT_TT_ONLY_PRECIS"),
        QStringLiteral("OUT_TT_PRECIS"),
        QStringLiteral("CLIP_DEFAULT_PRECIS"),
        QStringLiteral("CLIP_CHARACTER_PRECIS"),
        QStringLiteral("CLIP_STROKE_PRECIS"),
        QStringLiteral("CLIP_MASK"),
        QStringLiteral("CLIP_EMBEDDED"),
        QStringLiteral("CLIP_LH_ANGLES"),
        QStringLiteral("CLIP_TT_ALWAYS"),
        QStringLiteral("DEFAULT_PITCH"),
        QStringLiteral("FIXED_PITCH"),
        QStringLiteral("VARIABLE_PITCH"),
        QStringLiteral("FF_DECORATIVE"),
        QStringLiteral("FF_DONTCARE"),
        QStringLiteral("FF_MODERN"),
        QStringLiteral("FF_ROMAN"),
        QStringLiteral("FF_SCRIPT"),
        QStringLiteral("FF_SWISS"),
    };
    // The long sentence must stand in one paragraph. Line breaks in the HTML source collapse to
    // spaces, but a new block would put a line break into the plain text and the match would fail.
    const QStringList topics = {
        QStringLiteral("Strg+Einfg"),
        QStringLiteral("Strg+Eingabe"),
        QStringLiteral("F1"),
        QStringLiteral("Bild auf"),
        QStringLiteral("Bild ab"),
        QStringLiteral("kvfont16.ini"),
        QStringLiteral("[TMainForm]"),
        QStringLiteral("[SampleMemo_Lines]"),
        QStringLiteral("[ExtFontProp]"),
        QStringLiteral("PDF"),
        QStringLiteral("Infos"),
        QStringLiteral(
            "Die drei Balken zeigen, wie viel von drei Grenzen des Systems noch frei ist; ein Balken "
            "wird grün, solange viel frei ist, und rot, wenn es knapp wird."),
    };
    // EXPECT inside the loop lets one run report all the missing texts instead of stopping at the
    // first.
    for (const QStringList *list : {&hints, &labels, &constants, &topics}) {
        for (const QString &needle : *list)
            EXPECT_TRUE(text.contains(needle)) << "missing: " << needle.toStdString();
    }
}

// Every link of the contents and the sections leads to a place in the document.
TEST(HelpDocument, InternalLinksReachTheirTargets)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    QTextDocument document;
    document.setHtml(decoder.decode(readAll(sourceDocument())));

    // Both collections are filled before anything is compared, because a link may point to a
    // section further down.
    QSet<QString> anchors;
    QStringList targets;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // Anchors and links are character formats in Qt, so they are read from the text fragments.
        // A link with a bold word in it consists of several fragments and adds its target more
        // than once.
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            for (const QString &name : format.anchorNames())
                anchors.insert(name);
            const QString href = format.anchorHref();
            // Takes links within the document and drops the "#", so "#unten" becomes "unten" and
            // can be compared with an anchor name. Links to other places are passed over.
            if (href.startsWith(QLatin1Char('#')))
                targets << href.mid(1);
        }
    }
    EXPECT_TRUE(anchors.contains(QStringLiteral("inhalt")));
    // Guards the loop below, which would pass without checking anything if no links had been
    // found.
    EXPECT_GE(targets.size(), 18);
    for (const QString &target : targets)
        EXPECT_TRUE(anchors.contains(target)) << "no anchor: " << target.toStdString();
}

} // namespace

#include "helpengine_test.moc"
