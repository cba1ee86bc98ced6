// SPDX-License-Identifier: MIT
#include "support/fontfixture.h"

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

// Checks which families fontconfig lists under the default test catalogue and under a private one.
// listFamilies queries whatever configuration is current and takes the first family name of each
// pattern found, keeping repeats. The tests therefore differ only in whether a FontFixture has
// been applied and is still alive.
std::multiset<std::string> listFamilies()
{
    std::multiset<std::string> out;
    FcPattern *pattern = FcPatternCreate();
    FcObjectSet *objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    // The configuration the fixture makes current.
    FcFontSet *set = FcFontList(FcConfigGetCurrent(), pattern, objects);
    for (int i = 0; set && i < set->nfont; ++i) {
        FcChar8 *family = nullptr;
        if (FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &family) == FcResultMatch)
            out.insert(reinterpret_cast<const char *>(family));
    }
    if (set)
        FcFontSetDestroy(set);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return out;
}

} // namespace

TEST(FontFixture, DefaultCatalogueHoldsOnlyTheTestFonts)
{
    const auto families = listFamilies();
    // Repeats are dropped, as a family may be listed more than once.
    const std::set<std::string> distinct(families.begin(), families.end());
    EXPECT_EQ(distinct,
              (std::set<std::string>{"DejaVu Sans", "DejaVu Sans Mono", "DejaVu Serif", "Kolvex Bitmap",
                                     "Liberation Mono", "Liberation Sans", "Liberation Serif"}));
}

TEST(FontFixture, PrivateCatalogueReplacesAndRestores)
{
    {
        // The inner scope ends the fixture, so the check after it sees the restored catalogue.
        FontFixture fixture;
        fixture.addBdf(QStringLiteral("Alpha Bitmap"));
        fixture.addTestFont(QStringLiteral("DejaVuSans.ttf"));
        fixture.apply();
        const auto families = listFamilies();
        EXPECT_EQ(families, (std::multiset<std::string>{"Alpha Bitmap", "DejaVu Sans"}));
    }
    // This family was not in the private catalogue, so finding it proves the switch back.
    EXPECT_EQ(listFamilies().count("Liberation Serif"), 1u);
}

TEST(FontFixture, EmptyCatalogue)
{
    FontFixture fixture;
    fixture.apply();
    EXPECT_TRUE(listFamilies().empty());
}
