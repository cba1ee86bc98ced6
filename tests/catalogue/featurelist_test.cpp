// SPDX-License-Identifier: MIT
#include "catalogue/featurelist.h"

#include <gtest/gtest.h>

using namespace kv;

namespace {

QString S(const char *text)
{
    return QString::fromUtf8(text);
}

} // namespace

// What a user writes, what is read (as the list reads back) and what is
// left out.
TEST(FeatureList, ReadsTagsSignsAndValuesAndDropsWhatItCannotRead)
{
    const struct
    {
        const char *text;
        const char *read;
        const char *dropped; // joined by "|"
    } cases[] = {
        {"", "", ""},
        {"smcp, onum, ss01, -liga", "smcp, onum, ss01, -liga", ""},
        {"+smcp,-liga;kern=0  dlig", "smcp, -liga, -kern, dlig", ""},
        {"aalt=2, salt = 3, cv07= 12, ss02 =on, calt=off", "aalt=2, salt=3, cv07=12, ss02, -calt", ""},
        {"liga=65535, liga", "liga", ""}, // a later entry replaces an earlier one in its place
        {"onum, smcp, onum=0", "-onum, smcp", ""},
        {"aalt=65536, aalt=-1, aalt=x, aalt=, =2", "", "aalt=65536|aalt=-1|aalt=x|aalt=|=2"},
        {"-liga=1, +smcp=0", "", "-liga=1|+smcp=0"}, // a sign and a value contradict
        {"SMCP, Liga, lig, ligatures, ss21, cvxx, xxxx", "", "SMCP|Liga|lig|ligatures|ss21|cvxx|xxxx"},
        {"liga[3:5], kern[]=0", "", "liga[3:5]|kern[]=0"}, // ranges: the setting is for whole lines
        {"smcp,, ,\t,onum\n", "smcp, onum", ""},
        {"sm\u00e7p, smcp", "smcp", "sm\u00e7p"},
        {"--liga, ++smcp, -", "", "--liga|++smcp|-"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        const TFeatureList list = ParseFeatureList(S(c.text));
        EXPECT_EQ(FeatureListText(list.features), S(c.read));
        EXPECT_EQ(list.dropped.join(QLatin1Char('|')), S(c.dropped));
        // What is read reads again as itself.
        const TFeatureList again = ParseFeatureList(FeatureListText(list.features));
        EXPECT_EQ(again.features, list.features);
        EXPECT_TRUE(again.dropped.isEmpty());
    }
}

TEST(FeatureList, TagsAndValuesAsHarfBuzzTakesThemAndBoundsOnTheList)
{
    const TFeatureList list = ParseFeatureList(S("smcp, -liga, aalt=2"));
    ASSERT_EQ(list.features.size(), 3u);
    EXPECT_EQ(list.features[0], (TFeatureSetting{0x736D6370u, 1})); // 's' 'm' 'c' 'p'
    EXPECT_EQ(list.features[1], (TFeatureSetting{0x6C696761u, 0}));
    EXPECT_EQ(list.features[2], (TFeatureSetting{0x61616C74u, 2}));
    EXPECT_EQ(FeatureTagText(0x736D6370u), S("smcp"));
    EXPECT_EQ(FeatureTagOf(S("smcp")), 0x736D6370u);
    EXPECT_EQ(FeatureTagOf(S("smc")), 0u);
    EXPECT_EQ(FeatureTagOf(S("sm p")), 0u);
    EXPECT_EQ(FeatureTagOf(S("sm\u00e7p")), 0u);

    // Past the list's bound the rest is dropped; an entry for a tag already
    // in the list still replaces it.
    QStringList many;
    for (int i = 1; i <= 99; ++i)
        many << QStringLiteral("cv%1").arg(i, 2, 10, QLatin1Char('0'));
    many << QStringLiteral("cv01=0");
    const TFeatureList bounded = ParseFeatureList(many.join(QLatin1Char(',')));
    ASSERT_EQ(int(bounded.features.size()), TFeatureList::kMaxFeatures);
    EXPECT_EQ(bounded.features.front(), (TFeatureSetting{FeatureTagOf(S("cv01")), 0}));
    EXPECT_EQ(bounded.dropped.size(), 99 - TFeatureList::kMaxFeatures);
    EXPECT_EQ(bounded.dropped.first(), QStringLiteral("cv%1").arg(TFeatureList::kMaxFeatures + 1));

    // A text of any length is read only so far.
    const QString longText = QString(TFeatureList::kMaxText - 4, QLatin1Char(' ')) + S("smcp, onum");
    EXPECT_EQ(FeatureListText(ParseFeatureList(longText).features), S("smcp"));
}
