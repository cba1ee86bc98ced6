// SPDX-License-Identifier: MIT
#include "catalogue/findtext.h"

#include <gtest/gtest.h>

using namespace kv;

TEST(FindText, ANameMatchesWhenItContainsEveryTypedWord)
{
    const struct
    {
        const char *typed;
        const char *name;
        bool matches;
    } cases[] = {
        {"arm", "Noto Sans Armenian", true}, // anywhere in the name
        {"ARM", "Noto Sans Armenian", true}, // without regard to case
        {"sans arm", "Noto Sans Armenian", true},
        {"arm sans", "Noto Sans Armenian", true}, // in any order
        {"  sans   arm ", "Noto Sans Armenian", true},
        {"serif arm", "Noto Sans Armenian", false}, // every word must be there
        {"armenia n", "Noto Sans Armenian", true},
        {"lodz", "Łódź Sans", true}, // accents and letters with a stroke
        {"ŁÓDŹ", "lodz sans", true},
        {"strasse", "Straße Grotesk", true},
        {"straße", "STRASSE Grotesk", true},
        {"oe", "Œuvre", true},
        {"cafe", "Café Display", true},
        {"café", "Cafe Display", true},
        {"fi", "Oﬁcina", true},                       // a ligature written out
        {"ｎｏｔｏ", "Noto Sans", true},              // full-width letters
        {"sans\u00a0mono", "DejaVu Sans Mono", true}, // a no-break space separates too
        {"xyz", "Noto Sans", false},
        {"", "Noto Sans", true}, // nothing typed keeps every name
        {"   ", "Noto Sans", true},
        {"a", "", false},
    };
    for (const auto &c : cases) {
        const TFindWords words(QString::fromUtf8(c.typed));
        EXPECT_EQ(words.matches(QString::fromUtf8(c.name)), c.matches) << c.typed << " in " << c.name;
    }
}

TEST(FindText, TypedTextSplitsIntoFoldedWords)
{
    EXPECT_TRUE(TFindWords(QString()).isEmpty());
    EXPECT_TRUE(TFindWords(QStringLiteral(" \t ")).isEmpty());
    EXPECT_EQ(TFindWords(QStringLiteral("Noto  SANS\tÄrmel")).words(),
              (QStringList{QStringLiteral("noto"), QStringLiteral("sans"), QStringLiteral("armel")}));
    EXPECT_EQ(FoldForFind(QStringLiteral("Łódź")), QStringLiteral("lodz"));
    EXPECT_EQ(FoldForFind(QStringLiteral("DejaVu")), QStringLiteral("dejavu"));
}
