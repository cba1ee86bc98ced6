// SPDX-License-Identifier: MIT
// The cache of the interface's font files that the split of the fontconfig
// configurations keeps between starts.
#include "platform/gdi/fontconfiguration.h"
#include "platform/gdi/interfacefontcopies.h"
#include "support/fontfixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>
#include <ctime>
#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>
#include <set>
#include <sys/stat.h>

using namespace kv;

namespace {

// The text is one line for the key and one for each file, and the reader is told which key it must
// find. After the round trip, each damaged text has to give nullopt as a whole, not the part of
// the list that could still be read.
TEST(InterfaceFontCache, ItsTextGivesBackItsFilesOnlyForItsKey)
{
    // Names that strain a format of lines: a space, a percent sign, a line feed inside a name and
    // bytes beyond ASCII.
    const std::vector<QByteArray> files = {"/usr/share/fonts/a b.ttf", "/fonts/100%/c.otf",
                                           "/fonts/line\nfeed.ttf", "/fonts/Schrift\xc3\xa4.ttf"};
    const QByteArray text = InterfaceFontCacheText("k1", files);
    // One line for the key and four for the files make 5, so the line feed inside the third name
    // must not be written as it is.
    EXPECT_EQ(text.count('\n'), 5);
    EXPECT_EQ(InterfaceFontCacheFiles(text, "k1"), files);

    struct Case
    {
        const char *what;
        QByteArray text;
    };
    // Cutting three bytes takes "tf" and the last line feed: what remains is still an absolute
    // path, so only the missing line end gives it away. "%00" stands for a zero byte, which no
    // file name can hold.
    const Case refused[] = {
        {"another key", InterfaceFontCacheText("k2", files)},
        {"cut short", text.left(text.size() - 3)},
        {"the key alone", "k1\n"},
        {"an empty line", "k1\n/a.ttf\n\n"},
        {"a relative path", "k1\n/a.ttf\nfonts/b.ttf\n"},
        {"a zero byte", "k1\n/a%00.ttf\n"},
        {"empty", ""},
        {"no key line", "\n/a.ttf\n"},
    };
    for (const Case &c : refused)
        EXPECT_EQ(InterfaceFontCacheFiles(c.text, "k1"), std::nullopt) << c.what;
}

// The split as the program starts it, on a fixture catalogue.
class InterfaceFontCacheSplit : public ::testing::Test
{
protected:
    // Both variables are set before fontconfig is initialised anew, since it reads FONTCONFIG_FILE
    // when it loads its configuration. The old values are kept for TearDown.
    void SetUp() override
    {
        for (const char *file : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSerif.ttf",
                                 "LiberationSans-Regular.ttf", "DejaVuSansMono.ttf"})
            m_fixture.addTestFont(QString::fromLatin1(file));
        // A cache folder of this test's own: other tests split in parallel.
        m_previousCache = qgetenv("XDG_CACHE_HOME");
        ASSERT_TRUE(m_cache.isValid());
        qputenv("XDG_CACHE_HOME", QFile::encodeName(m_cache.path()));
        // Makes sure that writeCache() below writes into the temporary folder and not over the
        // user's own cache.
        ASSERT_TRUE(InterfaceFontCachePath().startsWith(m_cache.path()));
        m_previousFile = qgetenv("FONTCONFIG_FILE");
        qputenv("FONTCONFIG_FILE", m_fixture.writeConfigFile(false).toLocal8Bit());
        ASSERT_TRUE(FcInitReinitialize());
    }
    void TearDown() override
    {
        // First of all, as a test that stops at a failed ASSERT leaves its split standing. It also
        // runs where the test has joined already or never split.
        JoinFontConfiguration();
        qputenv("FONTCONFIG_FILE", m_previousFile);
        qputenv("XDG_CACHE_HOME", m_previousCache);
        FcInitReinitialize();
    }

    // A set, because a file with several faces appears once for each of them in fontconfig's
    // lists.
    static std::set<QByteArray> currentFiles()
    {
        std::set<QByteArray> files;
        FcConfig *current = FcConfigGetCurrent();
        for (FcSetName setName : {FcSetSystem, FcSetApplication}) {
            // The result may be null for a set that holds no fonts, hence the check in the loop.
            FcFontSet *set = FcConfigGetFonts(current, setName);
            for (int i = 0; set && i < set->nfont; ++i) {
                FcChar8 *file = nullptr;
                // The string belongs to the pattern: it is copied here and must not be freed.
                if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) == FcResultMatch)
                    files.insert(QByteArray(reinterpret_cast<const char *>(file)));
            }
        }
        return files;
    }
    // Qt reads the interface's files as copies of the program's own: the
    // names of the copies the current configuration holds, each of which
    // must lie in the copies' folder.
    static std::set<QByteArray> currentCopies()
    {
        std::set<QByteArray> names;
        // The closing slash keeps a neighbouring folder whose name merely begins the same from
        // passing.
        const QByteArray root = QFile::encodeName(TInterfaceFontCopies::rootFolder()) + '/';
        for (const QByteArray &file : currentFiles()) {
            EXPECT_TRUE(file.startsWith(root)) << file.constData();
            // Only the name is kept, so the result compares with copiesOf() whatever set folder
            // the copies lie in.
            names.insert(file.mid(file.lastIndexOf('/') + 1));
        }
        return names;
    }
    static std::set<QByteArray> copiesOf(const std::set<QByteArray> &files)
    {
        std::set<QByteArray> names;
        for (const QByteArray &file : files)
            names.insert(TInterfaceFontCopies::copyName(file));
        return names;
    }
    static void writeCache(const QByteArray &text)
    {
        // Nothing is opened yet, so the folder need only exist by the time of open().
        QSaveFile out(InterfaceFontCachePath());
        ASSERT_TRUE(QDir().mkpath(QFileInfo(InterfaceFontCachePath()).path()));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(text);
        // Without the commit QSaveFile drops what was written and leaves the old file in place.
        ASSERT_TRUE(out.commit());
    }
    static QByteArray readCache()
    {
        QFile in(InterfaceFontCachePath());
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }

    // SetUp adds no file of the family Arial, so that name has to be matched to a substitute.
    const QStringList m_families{QStringLiteral("DejaVu Serif"), QStringLiteral("Arial")};
    FontFixture m_fixture;

private:
    QTemporaryDir m_cache;
    QByteArray m_previousCache;
    QByteArray m_previousFile;
};

TEST_F(InterfaceFontCacheSplit, AStartUsesWhatTheStartBeforeItMatchedWhileNothingChanged)
{
    ASSERT_FALSE(InterfaceFontCachePath().isEmpty());
    // Takes a reference to the current configuration, given back below once the files and the key
    // are worked out.
    void *full = FcConfigReference(nullptr);
    const std::vector<QByteArray> matched = InterfaceFontFiles(full, m_families);
    const QByteArray key = InterfaceFontCacheKey(full, m_families);
    FcConfigDestroy(static_cast<FcConfig *>(full));
    ASSERT_FALSE(matched.empty());
    const std::set<QByteArray> matchedSet(matched.begin(), matched.end());
    // The same key for the same fonts, another for other families.
    EXPECT_EQ(InterfaceFontCacheKey(CatalogueFontConfig(), m_families), key);
    EXPECT_NE(InterfaceFontCacheKey(CatalogueFontConfig(), {QStringLiteral("DejaVu Sans")}), key);

    // The first start matches and writes the cache.
    ASSERT_TRUE(SplitFontConfigurationForInterface(m_families));
    EXPECT_EQ(currentCopies(), copiesOf(matchedSet));
    EXPECT_EQ(readCache(), InterfaceFontCacheText(key, matched));
    JoinFontConfiguration();

    // The next takes the files from the cache (one file, to tell them apart).
    const QByteArray one = QFile::encodeName(m_fixture.directory() + QStringLiteral("/0-DejaVuSans.ttf"));
    ASSERT_TRUE(matchedSet.count(one)) << one.constData();
    // The key is right but the list is shorter than matching would give, so a configuration with
    // this one file proves that the cache was used.
    writeCache(InterfaceFontCacheText(key, {one}));
    ASSERT_TRUE(SplitFontConfigurationForInterface(m_families));
    EXPECT_EQ(currentCopies(), copiesOf({one}));
    JoinFontConfiguration();

    // A listed file that is gone, or a damaged cache: matched afresh and
    // written again.
    for (const QByteArray &text :
         {InterfaceFontCacheText(key, {one, m_fixture.directory().toUtf8() + "/gone.ttf"}),
          QByteArray("\x01\x02 not a cache")}) {
        // The first text has the right key and form, and one of its files exists: a single missing
        // file must be enough to discard the list.
        writeCache(text);
        ASSERT_TRUE(SplitFontConfigurationForInterface(m_families));
        EXPECT_EQ(currentCopies(), copiesOf(matchedSet));
        EXPECT_EQ(readCache(), InterfaceFontCacheText(key, matched));
        JoinFontConfiguration();
    }
}

TEST_F(InterfaceFontCacheSplit, AFontInstalledOrAConfigurationFileChangedChangesTheKey)
{
    const QByteArray key = InterfaceFontCacheKey(FcConfigGetCurrent(), m_families);
    // The key has to be stable while nothing changes, or the differences below would prove
    // nothing.
    EXPECT_EQ(InterfaceFontCacheKey(FcConfigGetCurrent(), m_families), key);
    // A font copied into the catalogue's folder.
    m_fixture.addTestFont(QStringLiteral("LiberationMono-Regular.ttf"));
    const QByteArray installed = InterfaceFontCacheKey(FcConfigGetCurrent(), m_families);
    EXPECT_NE(installed, key);
    // The configuration file rewritten (a rule added).
    const QString conf = QString::fromLocal8Bit(qgetenv("FONTCONFIG_FILE"));
    // Five seconds ahead, so that the time differs from that of the file SetUp has just written,
    // even where times are kept in whole seconds. Only the times change here, not the content.
    const timespec later[2] = {{std::time(nullptr) + 5, 0}, {std::time(nullptr) + 5, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(conf).constData(), later, 0), 0);
    // Compared with the key after the font was added, so that the difference comes from the
    // configuration file alone.
    EXPECT_NE(InterfaceFontCacheKey(FcConfigGetCurrent(), m_families), installed);
}

} // namespace
