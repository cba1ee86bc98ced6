// SPDX-License-Identifier: MIT
#include "platform/vcl/helpwindow.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>
#include <vector>

using namespace kv;

namespace {

// Checks what assistive technology sees of the help window, using a small page written to a
// temporary directory. The fixture shows the page and waits until the window is active and the
// viewer has the focus, since the focus checks depend on both. The test then goes from the window
// to the document and its links through Qt's accessibility interfaces, moves the focus by keyboard
// and finally follows a link through its accessible action.
class HelpWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the test does not run
        // without its page or window.
        ASSERT_TRUE(m_dir.isValid());
        QFile file(m_dir.filePath(QStringLiteral("hilfe.html")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(
            "<html><head><meta charset=\"utf-8\"><title>Kolvex-Hilfe</title></head><body>"
            "<h1><a name=\"inhalt\">Inhalt</a></h1>"
            "<p>Erst <a href=\"#hoehe\">die <b>Höhe</b></a>, dann <a href=\"#winkel\">der Winkel</a>.</p>"
            "<p><a href=\"https://example.org/kolvex\">Netz</a></p>"
            "<h2><a name=\"hoehe\">Höhe</a></h2><p>Text</p>"
            "<h2><a name=\"winkel\">Winkel</a></h2><p>Text</p></body></html>");
        // Closing writes out the buffered text before the window reads the file by name.
        file.close();
        m_window = std::make_unique<THelpWindow>(QStringLiteral("Kolvex Font-Viewer – Hilfe"));
        m_window->ShowContents(file.fileName());
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
        m_window->Browser()->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_window->Browser()->hasFocus(); }));
    }

    // Declared before the window and so destroyed after it: the page exists for as long as the
    // window shows it.
    QTemporaryDir m_dir;
    std::unique_ptr<THelpWindow> m_window;
};

} // namespace

TEST_F(HelpWindowTest, TheWindowIsAFrameAndTheViewerADocumentWhoseLinksTakeTheFocus)
{
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(m_window.get());
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), QStringLiteral("Kolvex Font-Viewer – Hilfe"));

    QTextBrowser *browser = m_window->Browser();
    QAccessibleInterface *document = QAccessible::queryAccessibleInterface(browser);
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->role(), QAccessible::Document);
    // The document takes its name from the page's title element, while the window is named by the
    // title passed to its constructor.
    EXPECT_EQ(document->text(QAccessible::Name), QStringLiteral("Kolvex-Hilfe"));
    EXPECT_TRUE(document->state().readOnly);
    ASSERT_NE(document->textInterface(), nullptr);
    const QString text = document->textInterface()->text(0, document->textInterface()->characterCount());
    EXPECT_TRUE(text.startsWith(QStringLiteral("Inhalt\nErst die Höhe, dann der Winkel.")))
        << text.toStdString();

    // Its links, one object each, a link split by a bold word one link.
    ASSERT_EQ(document->childCount(), 3);
    const struct
    {
        const char *name;
        const char *target;
        // Empty for links within the page; for a link that leaves it, the full address is
        // expected.
        const char *description;
    } links[] = {{"die Höhe", "#hoehe", ""},
                 {"der Winkel", "#winkel", ""},
                 {"Netz", "https://example.org/kolvex", "https://example.org/kolvex"}};
    for (int i = 0; i < 3; ++i) {
        QAccessibleInterface *link = document->child(i);
        ASSERT_NE(link, nullptr);
        EXPECT_EQ(link->role(), QAccessible::Link);
        EXPECT_EQ(link->text(QAccessible::Name), QString::fromUtf8(links[i].name));
        EXPECT_EQ(link->text(QAccessible::Value), QString::fromUtf8(links[i].target));
        EXPECT_EQ(link->text(QAccessible::Description), QString::fromUtf8(links[i].description));
        EXPECT_EQ(link->parent(), document);
        // Parent, index and position must all lead back to the same interface object, so the links
        // may not be created anew for each query.
        EXPECT_EQ(document->indexOfChild(link), i);
        EXPECT_FALSE(link->rect().isEmpty());
        EXPECT_EQ(document->childAt(link->rect().center().x(), link->rect().center().y()), link);
    }
    // The viewer has the keyboard focus, but no link has been chosen yet.
    EXPECT_EQ(document->focusChild(), nullptr);

    // Tab moves to the first link: it has the focus (what a screen reader
    // is told then is checked on a real accessibility bus, in the end-to-end
    // tests; the offscreen platform has none).
    QTest::keyClick(browser, Qt::Key_Tab);
    // QTextBrowser marks the link reached by Tab by selecting its text.
    ASSERT_TRUE(browser->textCursor().hasSelection());
    EXPECT_EQ(document->focusChild(), document->child(0));
    EXPECT_TRUE(document->child(0)->state().focused);
    EXPECT_FALSE(document->child(1)->state().focused);
    QTest::keyClick(browser, Qt::Key_Tab);
    EXPECT_EQ(document->focusChild(), document->child(1));
    QTest::keyClick(browser, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(document->focusChild(), document->child(0));

    // The link's action follows it.
    QAccessibleActionInterface *action = document->child(1)->actionInterface();
    ASSERT_NE(action, nullptr);
    ASSERT_EQ(action->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    action->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(m_window->Source().fragment(), QStringLiteral("winkel"));
}
