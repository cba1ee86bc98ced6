// SPDX-License-Identifier: MIT
#include "platform/system/helpfilereader.h"
#include "support/helpfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace kv;

namespace {

QString S(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

QString Repeat(const char *piece, int count)
{
    QString out;
    for (int i = 0; i < count; ++i)
        out += S(piece);
    return out;
}

} // namespace

// Only what lies in the help folder and is a regular file of a help
// document's size is read; nothing put there can block the read.
TEST(ReadHelpFile, OnlyRegularFilesOfTheHelpFolderOfBoundedSize)
{
    QTemporaryDir root;
    const QString folder = root.filePath(S("help"));
    ASSERT_TRUE(QDir().mkpath(folder + S("/images")));
    ASSERT_TRUE(helpfiles::writeFile(folder + S("/page.html"), "<p>Hilfe</p>"));
    ASSERT_TRUE(helpfiles::writeFile(folder + S("/images/pic.png"), "png"));
    ASSERT_TRUE(helpfiles::writeFile(root.filePath(S("secret.txt")), "geheim"));
    ASSERT_TRUE(helpfiles::writeFile(folder + S("/large.html"), QByteArray(100, 'x')));
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder + S("/fifo.png")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(S("/dev/zero"), folder + S("/zero.png")));
    ASSERT_TRUE(QFile::link(root.filePath(S("secret.txt")), folder + S("/link.txt")));
    ASSERT_TRUE(QFile::link(folder + S("/page.html"), folder + S("/inside-link.html")));
    const struct
    {
        const char *name;
        QString path;
        qint64 limit;
        HelpFileError error;
        QByteArray bytes;
    } cases[] = {
        {"APage", folder + S("/page.html"), 1000, HelpFileError::None, "<p>Hilfe</p>"},
        {"InASubfolder", folder + S("/images/pic.png"), 1000, HelpFileError::None, "png"},
        {"ALinkThatStaysInside", folder + S("/inside-link.html"), 1000, HelpFileError::None, "<p>Hilfe</p>"},
        {"UpAndOut", folder + S("/../secret.txt"), 1000, HelpFileError::Outside, {}},
        {"ALinkOut", folder + S("/link.txt"), 1000, HelpFileError::Outside, {}},
        {"AFifo", folder + S("/fifo.png"), 1000, HelpFileError::NotAFile, {}},
        {"ADevice", folder + S("/zero.png"), 1000, HelpFileError::Outside, {}},
        {"AFolder", folder + S("/images"), 1000, HelpFileError::NotAFile, {}},
        {"Missing", folder + S("/none.html"), 1000, HelpFileError::NotAFile, {}},
        {"TooLarge", folder + S("/large.html"), 99, HelpFileError::TooLarge, {}},
        {"JustLargeEnough", folder + S("/large.html"), 100, HelpFileError::None, QByteArray(100, 'x')},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const HelpFile file = ReadHelpFile(c.path, folder, c.limit);
        EXPECT_EQ(int(file.error), int(c.error));
        EXPECT_EQ(file.bytes, c.bytes);
    }
    // A device inside the folder itself is no file either.
    const HelpFile device = ReadHelpFile(S("/dev/zero"), S("/dev"), 1000);
    EXPECT_EQ(int(device.error), int(HelpFileError::NotAFile));
}

// Elements deeper than the limits are left out with their closing tags,
// their content kept; what a document of normal depth holds passes as it
// stands.
TEST(LimitHtmlNesting, LeavesOutOnlyWhatNestsTooDeep)
{
    const struct
    {
        const char *name;
        QString html;
        int maxDepth;
        int maxTables;
        QString expected;
    } cases[] = {
        {"ADocumentStaysAsItIs",
         S("<!DOCTYPE html><html><head><style>p > b { color: red }</style></head><body>"
           "<!-- <table><table> --><p class=\"a>b\">x &lt; y <b>fett</b><br/><img "
           "src='a.png'></p></body></html>"),
         4, 1,
         S("<!DOCTYPE html><html><head><style>p > b { color: red }</style></head><body>"
           "<!-- <table><table> --><p class=\"a>b\">x &lt; y <b>fett</b><br/><img "
           "src='a.png'></p></body></html>")},
        {"DeepDivs", Repeat("<div>", 5) + S("x") + Repeat("</div>", 5), 3, 8,
         Repeat("<div>", 3) + S("x") + Repeat("</div>", 3)},
        {"DeepTables", Repeat("<table><tr><td>", 4) + S("x") + Repeat("</td></tr></table>", 4), 100, 2,
         S("<table><tr><td><table><tr><td>x</td></tr></table></td></tr></table>")},
        {"OpenItemsCloseEachOther", S("<ul>") + Repeat("<li>a", 10) + S("</ul><p>b<p>c"), 3, 8,
         S("<ul>") + Repeat("<li>a</li>", 10) + S("</ul><p>b</p><p>c")},
        {"OpenCellsCloseEachOther", S("<table>") + Repeat("<tr><td>a<td>b", 10) + S("</table>"), 3, 8,
         S("<table>") + Repeat("<tr><td>a</td><td>b</td></tr>", 10) + S("</table>")},
        // A list item closes the table left open in the item before it, as
        // counted, though Qt alone would keep the table open; so does the
        // closing tag of the list.
        {"WhatClosesATableClosesItInTheText",
         S("<ul><li><table><tr><td>x<li>y</ul><table><tr><td><table><tr><td>z</table></table>"), 100, 2,
         S("<ul><li><table><tr><td>x</td></tr></table></li><li>y</li></ul><table><tr><td><table><tr><td>z</"
           "td></tr></"
           "table></td></tr></table>")},
        {"MisnestedClosesInOrder", S("<b><i>x</b>y"), 8, 8, S("<b><i>x</i></b>y")},
        {"AStrayCellHoldsNothingOpen", S("<p>a<td>b<p>c"), 8, 8, S("<p>ab</p><p>c")},
        {"CellsOutsideATableGo", S("<p><td>a</td><tr><th>b</th></tr></p><table><tr><td>c</td></tr></table>"),
         8, 8, S("<p>ab</p><table><tr><td>c</td></tr></table>")},
        {"ACloseWithoutAnOpenGoes", S("a</b></div>c"), 3, 8, S("ac")},
        {"ATagCutOffAtTheEndGoes", S("<p>a</p><div class=\"x"), 3, 8, S("<p>a</p>")},
        {"UpperCaseNames", S("<DIV><Div><div>x</DIV></div></div>"), 2, 8, S("<DIV><Div>x</div></div>")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LimitHtmlNesting(c.html, c.maxDepth, c.maxTables).toStdString(), c.expected.toStdString());
        // What comes out goes through again unchanged.
        EXPECT_EQ(LimitHtmlNesting(c.expected, c.maxDepth, c.maxTables).toStdString(),
                  c.expected.toStdString());
    }
    // 20,000 nested tables come out at most two deep, every character of
    // text kept.
    const QString deep = Repeat("<table><tr><td>", 20000) + S("Inhalt") + Repeat("</td></tr></table>", 20000);
    const QString limited = LimitHtmlNesting(deep);
    EXPECT_EQ(limited.count(S("<table>")), kMaxHelpTableNesting);
    EXPECT_EQ(limited.count(S("</table>")), kMaxHelpTableNesting);
    EXPECT_TRUE(limited.contains(S("Inhalt")));
}
