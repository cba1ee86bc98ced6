// SPDX-License-Identifier: MIT
#include "platform/system/helpfilereader.h"
#include "platform/vcl/helpbrowser.h"
#include "platform/vcl/helpwindow.h"
#include "support/helpfiles.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace kv;

namespace {

QString S(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

class HelpBrowser : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        ASSERT_TRUE(QDir().mkpath(folder()));
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::red);
        ASSERT_TRUE(image.save(folder() + S("/red.png")));
        ASSERT_TRUE(QFile::copy(folder() + S("/red.png"), m_root.filePath(S("outside.png"))));
    }
    QString folder() const { return m_root.filePath(S("help")); }
    // Shows a page written into the help folder, as the help engine shows
    // the document, and lays it out.
    QTextBrowser *show(const QByteArray &page, const char *name = "kolvfont.html")
    {
        EXPECT_TRUE(helpfiles::writeFile(folder() + QLatin1Char('/') + S(name), page));
        m_window.ShowContents(folder() + QLatin1Char('/') + S(name));
        m_window.Browser()->document()->documentLayout()->documentSize();
        return m_window.Browser();
    }

    QTemporaryDir m_root;
    THelpWindow m_window{S("Hilfe")};
};

// An image of the page comes from the help folder: a FIFO, a device or a
// file outside it is never loaded (the FIFO would have held the window for
// good, /dev/zero would have been read until the memory ran out).
TEST_F(HelpBrowser, ImagesComeOnlyFromRegularFilesOfTheHelpFolder)
{
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder() + S("/fifo.png")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(S("/dev/zero"), folder() + S("/zero.png")));
    QTextBrowser *browser = show("<html><body><p>Bilder: <img src=\"red.png\"> <img src=\"fifo.png\">"
                                 " <img src=\"zero.png\"> <img src=\"../outside.png\"></p></body></html>");
    EXPECT_TRUE(browser->toPlainText().contains(S("Bilder")));
    auto loaded = [&](const QString &url) {
        const QVariant image = browser->loadResource(QTextDocument::ImageResource, QUrl(url));
        return image.isValid() && !image.toByteArray().isEmpty();
    };
    EXPECT_TRUE(loaded(S("red.png")));
    EXPECT_FALSE(loaded(S("fifo.png")));
    EXPECT_FALSE(loaded(S("zero.png")));
    EXPECT_FALSE(loaded(S("../outside.png")));
    EXPECT_FALSE(loaded(QUrl::fromLocalFile(m_root.filePath(S("outside.png"))).toString()));
    EXPECT_FALSE(loaded(S("http://example.org/a.png")));
}

// A page far larger than a help document is not laid out: the window says
// why instead (a page of 31 MB took 43 s and 1.9 GB).
TEST_F(HelpBrowser, APageLargerThanAnyHelpDocumentShowsWhyInstead)
{
    QByteArray huge = "<html><body>";
    while (huge.size() < 31 * 1024 * 1024)
        huge += "<p>Ein Absatz mit <b>etwas</b> Text, der sich sehr oft wiederholt.</p>\n";
    huge += "</body></html>";
    QTextBrowser *browser = show(huge);
    EXPECT_TRUE(browser->toPlainText().contains(S("Hilfeseite nicht angezeigt")));
    EXPECT_TRUE(browser->toPlainText().contains(S("größer als 1 MB")));
    EXPECT_FALSE(browser->toPlainText().contains(S("Ein Absatz")));
}

// 20,000 nested tables are laid out at most two deep, their text kept
// (Qt's layout doubles its time with each level and ran out of stack).
TEST_F(HelpBrowser, DeeplyNestedTablesAreCutToADepthQtLaysOut)
{
    QByteArray page = "<html><body>";
    for (int i = 0; i < 20000; ++i)
        page += "<table><tr><td>";
    page += "tief";
    for (int i = 0; i < 20000; ++i)
        page += "</td></tr></table>";
    page += "</body></html>";
    QTextBrowser *browser = show(page);
    EXPECT_TRUE(browser->toPlainText().contains(S("tief")));
    EXPECT_EQ(HelpTableDepth(browser->document()->rootFrame()), kMaxHelpTableNesting);

    // Tables left open in list items, each closed by the next item as HTML
    // closes them, which Qt's own reading would nest 20 deep.
    QByteArray items = "<html><body><ul>";
    for (int i = 0; i < 20; ++i)
        items += "<li><table><tr><td>Zelle";
    items += "</ul></body></html>";
    browser = show(items, "liste.html");
    EXPECT_TRUE(browser->toPlainText().contains(S("Zelle")));
    EXPECT_LE(HelpTableDepth(browser->document()->rootFrame()), kMaxHelpTableNesting);
}

// A page that Qt itself reads with tables nested too deep is shown as its
// text; one within the limit as it stands.
TEST(ShallowHelpPage, APageQtNestsTooDeepBecomesItsText)
{
    QString deep = S("<html><body>");
    for (int i = 0; i < 6; ++i)
        deep += S("<table><tr><td>Ebene %1 ").arg(i);
    deep += S("&lt;innen&gt;</body></html>");
    QTextDocument shown;
    shown.setHtml(ShallowHelpPage(deep));
    EXPECT_LE(HelpTableDepth(shown.rootFrame()), kMaxHelpTableNesting);
    EXPECT_TRUE(shown.toPlainText().contains(S("Ebene 0")));
    EXPECT_TRUE(shown.toPlainText().contains(S("Ebene 5")));
    EXPECT_TRUE(shown.toPlainText().contains(S("<innen>")));

    const QString shallow = S("<html><body><table><tr><td><b>fett</b></td></tr></table></body></html>");
    EXPECT_EQ(ShallowHelpPage(shallow), shallow);
}

// The program's own help document passes unchanged: every table, every
// link, all of its text.
TEST_F(HelpBrowser, TheHelpDocumentItselfLoadsWhole)
{
    for (const char *name : {"kolvfont.html", "kolvfont.en.html"}) {
        SCOPED_TRACE(name);
        QFile file(QString::fromLocal8Bit(qgetenv("KV_SOURCE_DIR")) + S("/resources/help/") + S(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray document = file.readAll();
        QTextBrowser *browser = show(document, name);
        QTextDocument plain;
        plain.setHtml(QString::fromUtf8(document));
        EXPECT_EQ(browser->toPlainText(), plain.toPlainText());
        EXPECT_EQ(browser->toHtml(), [&] {
            QTextBrowser direct;
            direct.setHtml(QString::fromUtf8(document));
            return direct.toHtml();
        }());
    }
}

} // namespace
