// SPDX-License-Identifier: MIT
#include "platform/system/helpdocument.h"
#include "support/helpfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kv;

namespace {

using namespace helpfiles;

// Checks the way from a help file name to a document on disk in its two steps. The name is first
// turned into an ordered list of relative candidates, and these are then looked up in folders
// derived from the executable's path. The tests cover the naming alone, the real build tree, each
// supported layout in a temporary prefix, and the precedence when two layouts are present.
TEST(HelpDocumentMapping, NamesTheDocumentAfterTheHelpFile)
{
    struct Case
    {
        QString helpFile;
        QStringList candidates;
    };
    // Folder and .hlp suffix are dropped, then the flat file comes before the folder's index.html.
    // A name with capitals is tried as written first and in lower case after that, so KOLVFONT.HLP
    // gives four candidates and kolvfont.hlp two. An empty base name gives none.
    const QList<Case> cases = {
        {QStringLiteral("kolvfont.hlp"),
         {QStringLiteral("kolvfont.html"), QStringLiteral("kolvfont/index.html")}},
        {QStringLiteral("KOLVFONT.HLP"),
         {QStringLiteral("KOLVFONT.html"), QStringLiteral("KOLVFONT/index.html"),
          QStringLiteral("kolvfont.html"), QStringLiteral("kolvfont/index.html")}},
        {QStringLiteral("C:/WINDOWS/kolvfont.hlp"),
         {QStringLiteral("kolvfont.html"), QStringLiteral("kolvfont/index.html")}},
        {QStringLiteral("kolvfont"),
         {QStringLiteral("kolvfont.html"), QStringLiteral("kolvfont/index.html")}},
        {QStringLiteral("kv.help.hlp"),
         {QStringLiteral("kv.help.html"), QStringLiteral("kv.help/index.html")}},
        {QString(), {}},
        {QStringLiteral(".hlp"), {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(HelpDocumentCandidates(c.helpFile), c.candidates) << c.helpFile.toStdString();
}

TEST(HelpDocumentMapping, BuildTreeHoldsTheCurrentDocument)
{
    const QString found = FindHelpDocument(kHelpFile, HelpSearchPathFor(buildTreeExecutable()));
    // The expected path needs KV_BINARY_DIR in the environment; without it the comparison fails
    // here.
    ASSERT_EQ(found, QDir::cleanPath(qEnvironmentVariable("KV_BINARY_DIR") +
                                     QStringLiteral("/src/app/help/kolvfont.html")));
    const QByteArray copied = readAll(found);
    ASSERT_FALSE(copied.isEmpty());
    // Compares the bytes, so a stale copy in the build tree fails even though it is found.
    EXPECT_EQ(copied, readAll(sourceDocument()));
}

TEST(HelpDocumentMapping, FindsEachLayoutRelativeToTheExecutable)
{
    struct Case
    {
        const char *name;
        QString document; // relative to the prefix
    };
    const QList<Case> cases = {
        {"build tree", QStringLiteral("bin/help/kolvfont.html")},
        {"build tree, folder", QStringLiteral("bin/help/kolvfont/index.html")},
        {"installed", QStringLiteral("share/kvfont16/help/kolvfont.html")},
        {"installed, folder", QStringLiteral("share/kvfont16/help/kolvfont/index.html")},
    };
    for (const Case &c : cases) {
        // A fresh prefix for each case, so a document left by an earlier layout cannot satisfy a
        // later one.
        QTemporaryDir prefix;
        ASSERT_TRUE(prefix.isValid());
        ASSERT_TRUE(writeFile(prefix.filePath(QStringLiteral("bin/kvfont16")), "#!"));
        ASSERT_TRUE(writeFile(prefix.filePath(c.document), "<html></html>"));
        const QStringList path = HelpSearchPathFor(prefix.filePath(QStringLiteral("bin/kvfont16")));
        EXPECT_EQ(FindHelpDocument(kHelpFile, path),
                  QFileInfo(prefix.filePath(c.document)).absoluteFilePath())
            << c.name;
        // The folders do hold a document here, but one of another name must not be offered in its
        // place.
        EXPECT_TRUE(FindHelpDocument(QStringLiteral("other.hlp"), path).isEmpty()) << c.name;
    }
}

TEST(HelpDocumentMapping, BuildTreeDocumentWinsOverTheInstalledOne)
{
    QTemporaryDir prefix;
    ASSERT_TRUE(prefix.isValid());
    ASSERT_TRUE(writeFile(prefix.filePath(QStringLiteral("bin/help/kolvfont.html")), "<html></html>"));
    ASSERT_TRUE(
        writeFile(prefix.filePath(QStringLiteral("share/kvfont16/help/kolvfont.html")), "<html></html>"));
    // A folder of that name is no document.
    ASSERT_TRUE(QDir().mkpath(prefix.filePath(QStringLiteral("bin/help/kolvfont.html.d"))));
    EXPECT_EQ(FindHelpDocument(kHelpFile, HelpSearchPathFor(prefix.filePath(QStringLiteral("bin/kvfont16")))),
              QFileInfo(prefix.filePath(QStringLiteral("bin/help/kolvfont.html"))).absoluteFilePath());
}

} // namespace
