// SPDX-License-Identifier: MIT
#include "platform/gdi/fontenum.h"
#include "support/fontfixture.h"

#include <algorithm>
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>
#include <map>
#include <utility>
#include <vector>

using namespace kv;

namespace {

using Reported = std::vector<std::pair<QString, int>>;

// Turns the callback interface into a list that tests can compare. With no argument the family is
// a null string, which asks for the whole catalogue; a name limits the run to that family.
Reported enumerate(const QString &family = QString())
{
    Reported out;
    EnumFontFamilies(family, [&](const TEnumLogFont &logFont, int fontType) {
        out.emplace_back(logFont.FaceName, fontType);
        // Any value but zero lets the enumeration go on.
        return 1;
    });
    return out;
}

} // namespace

// Uses the catalogue that is current when no FontFixture is alive. Names are gathered in a map, so
// this test says nothing about their order.
TEST(EnumFontFamilies, DefaultCatalogueReportsEachFamilyOnceWithItsType)
{
    const Reported reported = enumerate();
    std::map<QString, int> types;
    // A map would silently swallow a repeated name. The second member of emplace's result is false
    // in that case, which makes the repetition visible.
    for (const auto &[name, type] : reported)
        EXPECT_TRUE(types.emplace(name, type).second) << "reported twice: " << name.toStdString();
    // A family without TrueType faces is reported with type 0, as Kolvex Bitmap is here.
    const std::map<QString, int> expected = {{QStringLiteral("DejaVu Sans"), TRUETYPE_FONTTYPE},
                                             {QStringLiteral("DejaVu Sans Mono"), TRUETYPE_FONTTYPE},
                                             {QStringLiteral("DejaVu Serif"), TRUETYPE_FONTTYPE},
                                             {QStringLiteral("Kolvex Bitmap"), 0},
                                             {QStringLiteral("Liberation Mono"), TRUETYPE_FONTTYPE},
                                             {QStringLiteral("Liberation Sans"), TRUETYPE_FONTTYPE},
                                             {QStringLiteral("Liberation Serif"), TRUETYPE_FONTTYPE}};
    EXPECT_EQ(types, expected);
}

TEST(EnumFontFamilies, FollowsTheCurrentConfigurationAndKeepsWholeNames)
{
    // At 52 characters this is longer than the 31 that a Windows LOGFONT can hold, so a name cut
    // to that length would fail the comparison.
    const QString longName = QStringLiteral("A Family Name Much Longer Than Thirty-One Characters");
    {
        // The inner block ends the fixture's life before the last check, which relies on its
        // destructor bringing back the earlier catalogue.
        FontFixture fixture;
        fixture.addBdf(longName);
        fixture.addBdf(QStringLiteral("Second Bitmap"), QStringLiteral("Bold"));
        fixture.addBdf(QStringLiteral("Second Bitmap"));
        fixture.apply();
        const Reported reported = enumerate();
        // The size is checked on the list itself: Second Bitmap has two faces, and if it were
        // reported twice, the map below would hide that.
        ASSERT_EQ(reported.size(), 2u);
        EXPECT_EQ((std::map<QString, int>(reported.begin(), reported.end())),
                  (std::map<QString, int>{{longName, 0}, {QStringLiteral("Second Bitmap"), 0}}));
    }
    // The fixture's catalogue is gone again.
    EXPECT_EQ(enumerate().size(), 7u);
}

TEST(EnumFontFamilies, NamesThatDifferOnlyInCaseAreTwoFamilies)
{
    // The two names are equal once case is folded, so any comparison that ignores case would merge
    // them into one family.
    FontFixture fixture;
    fixture.addBdf(QStringLiteral("Kolvex Case"));
    fixture.addBdf(QStringLiteral("KOLVEX CASE"));
    fixture.apply();
    const Reported reported = enumerate();
    EXPECT_EQ(
        (std::map<QString, int>(reported.begin(), reported.end())),
        (std::map<QString, int>{{QStringLiteral("Kolvex Case"), 0}, {QStringLiteral("KOLVEX CASE"), 0}}));
    // A named enumeration takes the name exactly.
    EXPECT_EQ(enumerate(QStringLiteral("KOLVEX CASE")), (Reported{{QStringLiteral("KOLVEX CASE"), 0}}));
    // This spelling belongs to neither family, and nothing is reported. The font mapper differs
    // here: it does find names without regard to case.
    EXPECT_TRUE(enumerate(QStringLiteral("kolvex case")).empty());
}

// A TrueType file and a bitmap font under one family name make one family,
// reported as TrueType.
TEST(EnumFontFamilies, MixedFamilyIsOneTrueTypeFamily)
{
    FontFixture fixture;
    fixture.addBdf(QStringLiteral("DejaVu Sans"));
    fixture.addTestFont(QStringLiteral("DejaVuSans.ttf"));
    // A family with bitmaps alone stands beside the mixed one, to show that type 0 is still
    // reported where no TrueType face exists.
    fixture.addBdf(QStringLiteral("Pure Bitmap"));
    fixture.apply();
    const Reported reported = enumerate();
    EXPECT_EQ((std::map<QString, int>(reported.begin(), reported.end())),
              (std::map<QString, int>{{QStringLiteral("DejaVu Sans"), TRUETYPE_FONTTYPE},
                                      {QStringLiteral("Pure Bitmap"), 0}}));
}

TEST(EnumFontFamilies, EmptyCatalogueCallsNothing)
{
    FontFixture fixture;
    fixture.apply();
    int calls = 0;
    // The callback would return 1 or more, so a result of 0 can't have come from it: it is what an
    // enumeration without calls returns.
    const int result = EnumFontFamilies(QString(), [&](const TEnumLogFont &, int) { return ++calls; });
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(result, 0);
}

TEST(EnumFontFamilies, ZeroFromTheCallbackStopsAndIsReturned)
{
    std::vector<QString> seen;
    const int result = EnumFontFamilies(QString(), [&](const TEnumLogFont &logFont, int) {
        seen.push_back(logFont.FaceName);
        // The size is read after the push, so the third call is the one that returns 0. The result
        // must be that 0 and not the 5 of the calls before it.
        return seen.size() == 3 ? 0 : 5;
    });
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(result, 0);

    // When nothing stops the run, the callback's last value comes back. Starting at -1 shows that
    // the callback did run.
    int last = -1;
    const int all = EnumFontFamilies(QString(), [&](const TEnumLogFont &, int) { return last = 7; });
    EXPECT_EQ(all, 7);
    EXPECT_EQ(last, 7);
}

// The order is that of each family's first face in fontconfig's font set.
TEST(EnumFontFamilies, OrderIsThatOfFontconfigsListing)
{
    // Builds the expected order independently, straight from fontconfig, keeping the first
    // appearance of each family name.
    std::vector<QString> listed;
    // The set belongs to the configuration and must not be freed. It can be null, which the loop
    // condition covers.
    FcFontSet *set = FcConfigGetFonts(FcConfigGetCurrent(), FcSetSystem);
    for (int i = 0; set && i < set->nfont; ++i) {
        FcChar8 *family = nullptr;
        // Index 0 takes the first family name of a face that may carry several. The string is
        // owned by the pattern; fromUtf8 makes a copy of it.
        if (FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &family) != FcResultMatch)
            continue;
        const QString name = QString::fromUtf8(reinterpret_cast<const char *>(family));
        // A linear search in a vector keeps the order of listing, which a sorted set would lose.
        if (std::find(listed.begin(), listed.end(), name) == listed.end())
            listed.push_back(name);
    }
    // Without this count, two empty lists would compare equal and the test would pass without
    // having checked anything.
    ASSERT_EQ(listed.size(), 7u);

    std::vector<QString> reported;
    for (const auto &entry : enumerate())
        reported.push_back(entry.first);
    EXPECT_EQ(reported, listed);
}
