// SPDX-License-Identifier: MIT
#include "catalogue/languagenames.h"
#include "platform/gdi/fontlanguages.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace kv;

TEST(LanguageNames, EveryLanguageFontconfigKnowsHasAName)
{
    const QStringList known = FontConfigLanguages();
    // fontconfig 2.14 knows 246; a newer one may know more, which the
    // table must then name too.
    ASSERT_GT(known.size(), 200);
    const QStringList named = NamedLanguageTags();
    for (const QString &tag : known) {
        EXPECT_TRUE(named.contains(tag)) << tag.toStdString() << " has no name";
        EXPECT_NE(LanguageName(tag), tag) << tag.toStdString();
    }
}

TEST(LanguageNames, NamesAreGermanAndTellEveryLanguageApart)
{
    const struct
    {
        const char *tag;
        const char *name;
    } cases[] = {
        {"ru", "Russisch"},
        {"el", "Griechisch"},
        {"he", "Hebräisch"},
        {"hy", "Armenisch"},
        {"zh-tw", "Chinesisch (traditionell)"},
        {"ku-tr", "Kurdisch (Türkei)"},
        {"und-zsye", "Emoji"},
        {"RU", "Russisch"},        // tags compare without regard to case
        {"de-at", "Deutsch (AT)"}, // a region the table does not name
        {"pa-PK", "Panjabi (Pakistan)"},
        {"xx", "xx"}, // unknown: the tag itself
        {"xx-yy", "xx-yy"},
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(LanguageName(QString::fromUtf8(c.tag)), QString::fromUtf8(c.name)) << c.tag;

    // A list of languages by name must not show two alike.
    QSet<QString> seen;
    for (const QString &tag : NamedLanguageTags()) {
        const QString name = LanguageName(tag);
        EXPECT_FALSE(seen.contains(name)) << name.toStdString() << " names two languages";
        seen.insert(name);
    }
}
