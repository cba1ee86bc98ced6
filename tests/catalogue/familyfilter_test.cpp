// SPDX-License-Identifier: MIT
// The filters against a catalogue whose fonts' classes, spacing, faces,
// formats and languages are known (tests/fixtures/fonts/README.md).
#include "catalogue/familyfilter.h"
#include "platform/gdi/facecatalogue.h"
#include "platform/gdi/familykinds.h"
#include "platform/gdi/fontenum.h"
#include "support/fontfixture.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace kv;

namespace {

class FamilyFilterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const char *file :
             {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf", "DejaVuSansMono.ttf",
              "DejaVuSerif.ttf", "DejaVuSerif-Bold.ttf", "LiberationMono-Regular.ttf",
              "LiberationSerif-Regular.ttf", "LiberationSerif-Italic.ttf", "kolvex-bitmap.bdf"})
            m_fonts.addTestFont(QString::fromLatin1(file));
        for (const char *file :
             {"fonts/kolvex-armenian.ttf", "fonts/kolvex-sampler.ttf", "fonts/kolvex-runes.ttf",
              "fonts/kolvex-variable.ttf", "fonts/kolvex-cff.otf", "colour/kolvex-colr.ttf"})
            m_fonts.addFile(FontFixture::fixturePath(QString::fromLatin1(file)));
        m_fonts.apply();
        m_catalogue = TFaceCatalogue::current();
        EnumFontFamilies(QString(), [&](const TEnumLogFont &logFont, int fontType) {
            m_list.AddObject(logFont.FaceName, fontType ? 1 : 0, logFont.FamilyIndex);
            return 1;
        });
        m_list.SetCatalogue(m_catalogue);
        ASSERT_EQ(m_list.Count(), 12);
    }

    // The families that pass, in the list's order, joined for a readable failure.
    std::string passing(const TNarrowing &narrowing, const QSet<QString> &marked = {})
    {
        TFamilyFilter filter;
        const auto kinds = std::make_shared<const std::vector<TDesignKind>>(TFamilyKinds::read(*m_catalogue));
        filter.prepare(narrowing, m_catalogue, marked, kinds);
        QStringList out;
        for (const auto &entry : m_list.entries())
            if (filter.passes(entry))
                out << entry.name;
        return out.join(QStringLiteral(", ")).toStdString();
    }

    FontFixture m_fonts;
    std::shared_ptr<const TFaceCatalogue> m_catalogue;
    TFontList m_list;
};

std::string names(std::initializer_list<const char *> list)
{
    QStringList out;
    for (const char *n : list)
        out << QString::fromUtf8(n);
    return out.join(QStringLiteral(", ")).toStdString();
}

} // namespace

TEST_F(FamilyFilterTest, EachKindComesFromTheFontsOwnClassification)
{
    const struct
    {
        quint16 kinds;
        std::string expected;
    } cases[] = {
        // PANOSE serif styles (DejaVu, Kolvex CFF), family class 1 (Liberation Serif).
        {kcSerif, names({"DejaVu Serif", "Kolvex CFF", "Liberation Serif"})},
        // PANOSE normal sans (DejaVu), family class 8 (Liberation Mono).
        {kcSansSerif, names({"DejaVu Sans", "DejaVu Sans Mono", "Liberation Mono"})},
        // fontconfig's spacing: a bitmap font's cells too, and Kolvex
        // Colour, whose one letter is as wide as its space.
        {kcMonospaced, names({"DejaVu Sans Mono", "Kolvex Bitmap", "Kolvex Colour", "Liberation Mono"})},
        {kcScript, names({"Kolvex Armenian"})},    // family class 10
        {kcDecorative, names({"Kolvex Sampler"})}, // PANOSE family kind 4
        {kcSymbol, names({"Kolvex Runes"})},       // family class 12
        // Nothing said (PANOSE and class 0, proportional), never guessed
        // from a name.
        {kcUnknown, names({"Kolvex Variable"})},
        // Several kinds: any of them.
        {kcScript | kcSymbol | kcMonospaced, names({"DejaVu Sans Mono", "Kolvex Armenian", "Kolvex Bitmap",
                                                    "Kolvex Colour", "Kolvex Runes", "Liberation Mono"})},
    };
    for (const auto &c : cases) {
        TNarrowing narrowing;
        narrowing.kinds = c.kinds;
        EXPECT_EQ(passing(narrowing), c.expected) << "kinds " << c.kinds;
    }
}

TEST_F(FamilyFilterTest, FacesFormatsAndLanguagesCombineWithEachOther)
{
    const struct
    {
        quint8 faces;
        quint8 formats;
        const char *languages;
        bool markedOnly;
        std::string expected;
    } cases[] = {
        {fcItalic, 0, "", false, names({"DejaVu Sans", "Liberation Serif"})},
        // A variable font's named instance of weight 700 is a bold face.
        {fcBold, 0, "", false, names({"DejaVu Sans", "DejaVu Serif", "Kolvex Variable"})},
        {fcItalic | fcBold, 0, "", false, names({"DejaVu Sans"})}, // every face chosen
        {fcVariable, 0, "", false, names({"Kolvex Variable"})},
        {fcColour, 0, "", false, names({"Kolvex Colour"})},
        {0, ffOpenTypeCff, "", false, names({"Kolvex CFF"})},
        {0, ffBitmap, "", false, names({"Kolvex Bitmap"})},
        {0, ffBitmap | ffOpenTypeCff, "", false, names({"Kolvex Bitmap", "Kolvex CFF"})}, // any format
        {0, 0, "ru,el", false,
         names({"DejaVu Sans", "DejaVu Sans Mono", "DejaVu Serif", "Liberation Mono", "Liberation Serif"})},
        {0, 0, "hy", false, names({"DejaVu Sans", "DejaVu Sans Mono", "DejaVu Serif", "Kolvex Armenian"})},
        {0, 0, "hy,he", false, names({"DejaVu Sans"})}, // every language chosen
        {0, 0, "zh-tw", false, ""},
        {fcItalic, ffTrueType, "he", false, names({"DejaVu Sans", "Liberation Serif"})},
        {0, 0, "hy", true, names({"DejaVu Serif", "Kolvex Armenian"})},
        {0, 0, "", true, names({"DejaVu Serif", "Kolvex Armenian"})},
    };
    for (const auto &c : cases) {
        TNarrowing narrowing;
        narrowing.faces = c.faces;
        narrowing.formats = c.formats;
        narrowing.languages = QString::fromLatin1(c.languages).split(QLatin1Char(','), Qt::SkipEmptyParts);
        narrowing.markedOnly = c.markedOnly;
        const QSet<QString> marked{QStringLiteral("Kolvex Armenian"), QStringLiteral("DejaVu Serif"),
                                   QStringLiteral("Not Installed")};
        EXPECT_EQ(passing(narrowing, marked), c.expected)
            << "faces " << int(c.faces) << ", formats " << int(c.formats) << ", languages " << c.languages;
    }
}

TEST_F(FamilyFilterTest, TheFindTextCombinesWithTheFilters)
{
    TNarrowing narrowing;
    narrowing.find = QStringLiteral("sans");
    EXPECT_EQ(passing(narrowing), names({"DejaVu Sans", "DejaVu Sans Mono"}));
    narrowing.kinds = kcMonospaced;
    EXPECT_EQ(passing(narrowing), names({"DejaVu Sans Mono"}));
    narrowing.find = QStringLiteral("kolvex");
    EXPECT_EQ(passing(narrowing), names({"Kolvex Bitmap", "Kolvex Colour"}));
    narrowing.find = QStringLiteral("nothing like it");
    EXPECT_EQ(passing(narrowing), "");
}

TEST_F(FamilyFilterTest, KindsAreReadOffTheWindowsThreadOnceAndWaitedFor)
{
    QObject context;
    int ready = 0;
    TFamilyKinds::Kinds kinds = TFamilyKinds::of(m_catalogue, &context, [&] { ++ready; });
    if (!kinds) {
        // While they are read, a kind other than monospaced is not tested.
        TFamilyFilter filter;
        TNarrowing narrowing;
        narrowing.kinds = kcScript;
        filter.prepare(narrowing, m_catalogue, {}, nullptr);
        EXPECT_TRUE(filter.waitsForKinds());
        ASSERT_TRUE(QTest::qWaitFor([&] { return ready == 1; }, 10000));
        kinds = TFamilyKinds::known(m_catalogue);
    }
    ASSERT_TRUE(kinds);
    EXPECT_EQ(*kinds, TFamilyKinds::read(*m_catalogue));
    // Asked again, they are there at once, and nobody is called again.
    EXPECT_EQ(TFamilyKinds::of(m_catalogue, &context, [&] { ++ready; }), kinds);
    QCoreApplication::processEvents();
    EXPECT_LE(ready, 1);
}
