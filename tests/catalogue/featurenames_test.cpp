// SPDX-License-Identifier: MIT
#include "catalogue/featurenames.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace kv;

// Looks up feature tags and compares the displayed text, covering plain table entries, the
// numbered ss and cv tags at their limits, and tags without a name, which come back as the bare
// tag.
TEST(FeatureNames, RegisteredTagsSetsAndVariantsHaveTheirGermanNames)
{
    const struct
    {
        const char *tag;
        const char *text;
    } cases[] = {
        {"liga", "liga – Standardligaturen"},
        {"smcp", "smcp – Kapitälchen"},
        {"kern", "kern – Unterschneidung"},
        {"onum", "onum – Mediävalziffern"},
        {"aalt", "aalt – Zugriff auf alle Alternativen"}, // the first of the table
        {"zero", "zero – Null mit Schrägstrich"},         // and the last
        {"ss01", "ss01 – Stilsatz 1"},
        {"ss20", "ss20 – Stilsatz 20"},
        {"ss21", "ss21"}, // OpenType has twenty sets
        {"ss00", "ss00"},
        {"cv07", "cv07 – Zeichenvariante 7"},
        {"cv99", "cv99 – Zeichenvariante 99"},
        {"cvxx", "cvxx"},
        {"lao ", "lao"},  // a font's own tag, trimmed
        {"LIGA", "LIGA"}, // tags are case-sensitive
        {"", ""},
    };
    // Tags are plain ASCII, but the expected texts hold umlauts and dashes and so must be read as
    // UTF-8.
    for (const auto &c : cases)
        EXPECT_EQ(FeatureText(QString::fromLatin1(c.tag)), QString::fromUtf8(c.text)) << c.tag;
    // FeatureName reports an unknown tag as empty, where FeatureText would still show the tag.
    EXPECT_TRUE(FeatureName(QStringLiteral("xyzw")).isEmpty());
}

TEST(FeatureNames, EveryNamedAndCommonTagHasADistinctName)
{
    QSet<QString> names;
    const QStringList tags = NamedFeatureTags();
    EXPECT_GT(tags.size(), 100);
    // Sorts a copy, so the comparison shows whether the table itself is already in ascending
    // order.
    QStringList sorted = tags;
    sorted.sort();
    EXPECT_EQ(tags, sorted) << "the table is looked up by halving";
    for (const QString &tag : tags) {
        const QString name = FeatureName(tag);
        EXPECT_FALSE(name.isEmpty()) << tag.toStdString();
        // Tested before the insert, otherwise each name would find itself.
        EXPECT_FALSE(names.contains(name)) << name.toStdString() << " names two features";
        names.insert(name);
    }
    // Tags offered as common must have a name too.
    for (const QString &tag : CommonFeatureTags())
        EXPECT_FALSE(FeatureName(tag).isEmpty()) << tag.toStdString();
}
