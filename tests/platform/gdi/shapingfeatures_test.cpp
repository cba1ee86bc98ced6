// SPDX-License-Identifier: MIT
// Samples shaped with OpenType features: the glyphs and advances the engine
// lays out are HarfBuzz's own for the same file and the same features, the
// kept measurements of a line hold for their features only, and a face
// names the features it has.
#include "platform/gdi/face.h"
#include "platform/gdi/faceregistry.h"
#include "platform/gdi/fonthandle.h"
#include "platform/gdi/fontmapper.h"
#include "platform/gdi/shapingfeatures.h"
#include "platform/gdi/textlayout.h"
#include "support/fontfixture.h"

#include <QFile>
#include <gtest/gtest.h>
#include <hb.h>

using namespace kv;

namespace {

// The features as HarfBuzz reads them from text ("-liga,sups").
std::vector<TFeatureSetting> hbParsed(const char *text)
{
    std::vector<TFeatureSetting> out;
    for (const QByteArray &one : QByteArray(text).split(',')) {
        if (one.isEmpty())
            continue;
        hb_feature_t f;
        EXPECT_TRUE(hb_feature_from_string(one.constData(), int(one.size()), &f)) << one.constData();
        out.push_back({f.tag, f.value});
    }
    return out;
}

struct Shaped
{
    std::vector<quint32> glyphs;
    double advance = 0; // in the face's units
};

// HarfBuzz alone on the file, at one unit per design unit.
Shaped shapeWithHarfBuzz(const QString &file, const QString &text, const char *features)
{
    Shaped out;
    hb_blob_t *blob = hb_blob_create_from_file(QFile::encodeName(file).constData());
    hb_face_t *face = hb_face_create(blob, 0);
    hb_font_t *font = hb_font_create(face);
    const int upem = int(hb_face_get_upem(face));
    hb_font_set_scale(font, upem, upem);
    hb_buffer_t *buffer = hb_buffer_create();
    hb_buffer_add_utf16(buffer, reinterpret_cast<const uint16_t *>(text.utf16()), int(text.size()), 0,
                        int(text.size()));
    hb_buffer_guess_segment_properties(buffer);
    std::vector<hb_feature_t> list;
    for (const QByteArray &one : QByteArray(features).split(',')) {
        hb_feature_t f;
        if (!one.isEmpty() && hb_feature_from_string(one.constData(), int(one.size()), &f))
            list.push_back(f);
    }
    hb_shape(font, buffer, list.data(), unsigned(list.size()));
    unsigned count = 0;
    const hb_glyph_info_t *infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t *positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    for (unsigned i = 0; i < count; ++i) {
        out.glyphs.push_back(infos[i].codepoint);
        out.advance += positions[i].x_advance;
    }
    hb_buffer_destroy(buffer);
    hb_font_destroy(font);
    hb_face_destroy(face);
    hb_blob_destroy(blob);
    return out;
}

std::unique_ptr<TFontHandle> sampleFont(const char *family, quint32 features)
{
    TLogFont lf;
    lf.height = -40;
    lf.faceName = QString::fromLatin1(family);
    lf.features = features;
    return CreateFontIndirect(lf);
}

Shaped shapeWithEngine(const TFontHandle &font, const QString &text)
{
    Shaped out;
    const TTextLayout layout(font.mapped(), text);
    for (const TShapedGlyph &g : layout.lines().at(0).glyphs)
        out.glyphs.push_back(g.glyph);
    TTextLayout::MeasureUnits(font.mapped().face, text, font.mapped().features)
        .forEachLine([&](double advance, int) { out.advance += advance; });
    return out;
}

} // namespace

TEST(ShapingFeatures, ASampleIsShapedWithItsFeaturesAsHarfBuzzShapesTheFile)
{
    const struct
    {
        const char *family;
        const char *file;
        const char *text;
        const char *features;
    } cases[] = {
        // Ligatures off: "fi" and "fl" stay two glyphs each.
        {"DejaVu Sans", "DejaVuSans.ttf", "fi office fl", "-liga"},
        // Superiors (of 4 to 9 only in this face) and inferiors of the digits.
        {"Liberation Sans", "LiberationSans-Regular.ttf", "x4 E=mc5 69", "sups"},
        {"Liberation Sans", "LiberationSans-Regular.ttf", "H2O 10", "subs"},
        // Kerning off: "AVAT" wider.
        {"DejaVu Sans", "DejaVuSans.ttf", "AVATAR WAVE", "-kern"},
        // Two at once, one by value.
        {"DejaVu Sans", "DejaVuSans.ttf", "fi AVA", "liga=0,kern=0"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.family) + " " + c.features);
        const QString file = FontFixture::testFontPath(QString::fromLatin1(c.file));
        const QString text = QString::fromLatin1(c.text);
        const quint32 number = FeatureSetNumber(hbParsed(c.features));
        ASSERT_NE(number, 0u);

        const auto plain = sampleFont(c.family, 0);
        const auto featured = sampleFont(c.family, number);
        ASSERT_EQ(featured->mapped().features, number);
        ASSERT_EQ(featured->mapped().file, QFile::encodeName(file));

        const Shaped wanted = shapeWithHarfBuzz(file, text, c.features);
        const Shaped got = shapeWithEngine(*featured, text);
        EXPECT_EQ(got.glyphs, wanted.glyphs);
        EXPECT_DOUBLE_EQ(got.advance, wanted.advance);
        // The features change what is drawn: without them the line is
        // HarfBuzz's default shaping and not the one above.
        const Shaped unchanged = shapeWithEngine(*plain, text);
        EXPECT_EQ(unchanged.glyphs, shapeWithHarfBuzz(file, text, "").glyphs);
        EXPECT_TRUE(unchanged.glyphs != got.glyphs || unchanged.advance != got.advance);
        // And the measured box follows.
        if (std::string(c.features).find("kern") != std::string::npos) {
            EXPECT_GT(TTextLayout::Measure(featured->mapped(), text).width(),
                      TTextLayout::Measure(plain->mapped(), text).width());
        }
    }
}

// A line measured once is kept by face and text; with other features it
// is another line.
TEST(ShapingFeatures, AKeptLineHoldsForItsFeaturesOnly)
{
    const quint32 noLigatures = FeatureSetNumber({{0x6C696761u, 0}}); // -liga
    const auto plain = sampleFont("DejaVu Sans", 0);
    const auto featured = sampleFont("DejaVu Sans", noLigatures);
    const QString text = QStringLiteral("fi");
    int advancing[2] = {0, 0};
    // Measured in turn, each after the other was kept.
    for (int round = 0; round < 2; ++round) {
        TTextLayout::MeasureUnits(plain->mapped().face, text, 0).forEachLine([&](double, int n) {
            advancing[0] = n;
        });
        TTextLayout::MeasureUnits(featured->mapped().face, text, noLigatures).forEachLine([&](double, int n) {
            advancing[1] = n;
        });
        EXPECT_EQ(advancing[0], 1) << "round " << round; // the ligature
        EXPECT_EQ(advancing[1], 2) << "round " << round;
    }
    // The laid-out lines agree with the kept measures.
    EXPECT_EQ(TTextLayout(plain->mapped(), text).lines().at(0).glyphs.size(), 1u);
    EXPECT_EQ(TTextLayout(featured->mapped(), text).lines().at(0).glyphs.size(), 2u);
}

TEST(ShapingFeatures, ListsHaveNumbersAndFacesNameTheirFeatures)
{
    const std::vector<TFeatureSetting> smcp = {{0x736D6370u, 1}, {0x6C696761u, 0}};
    const quint32 number = FeatureSetNumber(smcp);
    EXPECT_EQ(FeatureSetNumber({}), 0u);
    EXPECT_NE(number, 0u);
    EXPECT_EQ(FeatureSetNumber(smcp), number); // the same list, the same number
    EXPECT_NE(FeatureSetNumber({{0x736D6370u, 2}}), number);
    EXPECT_EQ(FeatureSet(number), smcp);
    EXPECT_TRUE(FeatureSet(0).empty());
    EXPECT_TRUE(FeatureSet(kMaxFeatureSets + 1).empty());
    EXPECT_EQ(FeaturesTurnedOn(number), std::vector<quint32>{0x736D6370u});

    // DejaVu Sans has ligatures and kerning, no small capitals; Liberation
    // Sans superiors but no ligatures. The tags come sorted.
    const auto has = [](const char *family, quint32 tag) {
        const auto font = sampleFont(family, 0);
        TFace *face = font->mapped().face.get();
        EXPECT_NE(face, nullptr);
        if (!face)
            return false;
        const std::vector<quint32> &tags = face->layoutFeatures();
        EXPECT_TRUE(std::is_sorted(tags.begin(), tags.end()));
        return std::binary_search(tags.begin(), tags.end(), tag);
    };
    EXPECT_TRUE(has("DejaVu Sans", 0x6C696761u));      // liga
    EXPECT_TRUE(has("DejaVu Sans", 0x6B65726Eu));      // kern (positioning)
    EXPECT_FALSE(has("DejaVu Sans", 0x736D6370u));     // smcp
    EXPECT_TRUE(has("Liberation Sans", 0x73757073u));  // sups
    EXPECT_FALSE(has("Liberation Sans", 0x6C696761u)); // liga
    // A bitmap face is shaped one glyph a character: it has none.
    FontFixture fixture;
    fixture.addBdf(QStringLiteral("Kolvex Raster"));
    fixture.apply();
    const auto bitmap = sampleFont("Kolvex Raster", number);
    ASSERT_NE(bitmap->mapped().face.get(), nullptr);
    EXPECT_TRUE(bitmap->mapped().face.get()->layoutFeatures().empty());
}

// Small capitals turned on in a fixture font whose only substitutions are
// small capitals and one ligature (tests/fixtures/fonts/kolvex-variable.ttf):
// the lower-case letters become their small capitals, as HarfBuzz makes
// them, and the ligature stays on.
TEST(ShapingFeatures, SmallCapitalsTurnedOnAsHarfBuzzTurnsThemOn)
{
    FontFixture fixture;
    const QString file = FontFixture::fixturePath(QStringLiteral("fonts/kolvex-variable.ttf"));
    fixture.addFile(file);
    fixture.apply();
    const QString text = QStringLiteral("abc fi XY");
    const quint32 smcp = FeatureSetNumber(hbParsed("smcp"));
    const auto plain = sampleFont("Kolvex Variable", 0);
    const auto featured = sampleFont("Kolvex Variable", smcp);
    ASSERT_NE(featured->mapped().face.get(), nullptr);
    const Shaped wanted = shapeWithHarfBuzz(file, text, "smcp");
    const Shaped got = shapeWithEngine(*featured, text);
    EXPECT_EQ(got.glyphs, wanted.glyphs);
    const Shaped unchanged = shapeWithEngine(*plain, text);
    EXPECT_EQ(unchanged.glyphs, shapeWithHarfBuzz(file, text, "").glyphs);
    // "abc" changed, the ligature and the capitals not.
    ASSERT_EQ(got.glyphs.size(), unchanged.glyphs.size());
    for (size_t i = 0; i < got.glyphs.size(); ++i)
        EXPECT_EQ(got.glyphs[i] != unchanged.glyphs[i], i < 3) << "glyph " << i;
    EXPECT_EQ(got.glyphs.size(), size_t(text.size() - 1)); // "fi" is one glyph
}
