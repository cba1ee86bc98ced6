// SPDX-License-Identifier: MIT
// Variable fonts follow the grid's settings: the weight drives wght, italic
// ital or slnt, the size opsz, each within its axis; what an axis reaches is
// never synthesised, and every instance is measured, drawn and kept as a
// face of its own.
#include "platform/gdi/canvas.h"
#include "platform/gdi/drawtext.h"
#include "platform/gdi/face.h"
#include "platform/gdi/facecatalogue.h"
#include "platform/gdi/faceregistry.h"
#include "platform/gdi/fonthandle.h"
#include "platform/gdi/fontmapper.h"
#include "platform/gdi/textlayout.h"
#include "platform/gdi/variations.h"
#include "support/drawntext.h"
#include "support/fontfixture.h"
#include "support/rewrittenfile.h"

#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <hb.h>

using namespace kv;

namespace {

// wght 100..900 (default 400), wdth 75..125; named instances Thin, Regular,
// Bold (wght 700), Condensed Bold (wght 700, wdth 75). The box glyph of
// "A" and the digits is 600 units wide at 400, widening by 200 units at 900.
const QString kVariable = QStringLiteral("Kolvex Variable");
// wght 200..500 (default 400), slnt -10..0, opsz 6..48 (default 12).
const QString kAxes = QStringLiteral("Kolvex Axes");

QString fixtureFile(const QString &family)
{
    return FontFixture::fixturePath(family == kVariable ? QStringLiteral("fonts/kolvex-variable.ttf")
                                                        : QStringLiteral("fonts/kolvex-axes.ttf"));
}

TLogFont logFont(const QString &family, qint16 height, qint16 weight, bool italic = false)
{
    TLogFont lf;
    lf.height = height;
    lf.weight = weight;
    lf.italic = italic ? 1 : 0;
    lf.faceName = family;
    return lf;
}

// The text shaped by HarfBuzz itself from the font file at these
// coordinates, in design units: its advance and its ink span (from the
// first glyph's left ink to the last one's right).
struct HarfBuzzLine
{
    double advance = 0;
    double inkSpan = 0;
};
HarfBuzzLine harfBuzzLine(const QString &file, const QString &text,
                          const std::vector<hb_variation_t> &variations)
{
    hb_blob_t *blob = hb_blob_create_from_file(QFile::encodeName(file).constData());
    hb_face_t *face = hb_face_create(blob, 0);
    hb_font_t *font = hb_font_create(face);
    const int upem = int(hb_face_get_upem(face));
    hb_font_set_scale(font, upem, upem);
    hb_font_set_variations(font, variations.data(), unsigned(variations.size()));
    hb_buffer_t *buffer = hb_buffer_create();
    hb_buffer_add_utf16(buffer, reinterpret_cast<const uint16_t *>(text.utf16()), int(text.size()), 0,
                        int(text.size()));
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(font, buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t *infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t *positions = hb_buffer_get_glyph_positions(buffer, &count);
    HarfBuzzLine line;
    double left = 0, right = 0;
    for (unsigned i = 0; i < count; ++i) {
        hb_glyph_extents_t extents{};
        hb_font_get_glyph_extents(font, infos[i].codepoint, &extents);
        if (i == 0)
            left = line.advance + extents.x_bearing;
        right = line.advance + extents.x_bearing + extents.width;
        line.advance += positions[i].x_advance;
    }
    line.inkSpan = right - left;
    hb_buffer_destroy(buffer);
    hb_font_destroy(font);
    hb_face_destroy(face);
    hb_blob_destroy(blob);
    return line;
}

// The first line's advance in pixels as the engine lays it out.
double engineWidth(const TLogFont &lf, const QString &text)
{
    const auto font = CreateFontIndirect(lf);
    return font->layout(text)->lines().front().width;
}

int darkPixels(const QImage &image)
{
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    }
    return dark;
}

// The leftmost dark pixel of a row of the image, -1 for none.
int leftInk(const QImage &image, int y)
{
    for (int x = 0; x < image.width(); ++x) {
        if (qGray(image.pixel(x, y)) < 128)
            return x;
    }
    return -1;
}

// The catalogue entry of a family's face of this style.
int faceOfStyle(const TFaceCatalogue &catalogue, const QString &family, const QString &style)
{
    for (size_t i = 0; i < catalogue.faces().size(); ++i) {
        const TFaceInfo &face = catalogue.faces()[i];
        if (face.family == family && face.style == style && !face.variable)
            return int(i);
    }
    return -1;
}

class VariableFont : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_fixture.addFile(fixtureFile(kVariable));
        m_fixture.addFile(fixtureFile(kAxes));
        m_fixture.apply();
    }
    FontFixture m_fixture;
};

} // namespace

// What an instance is made of, worked out from a face's axes.
TEST(VariableFontInstance, EachAxisFollowsItsSettingWithinTheAxis)
{
    const quint32 wght = VariationTag("wght"), ital = VariationTag("ital"), slnt = VariationTag("slnt"),
                  opsz = VariationTag("opsz"), wdth = VariationTag("wdth");
    const TVariationAxis weightAxis{wght, 100, 400, 900, 400};
    const TVariationAxis lightAxis{wght, 200, 300, 500, 300};
    const TVariationAxis italicAxis{ital, 0, 0, 1, 0};
    const TVariationAxis slantAxis{slnt, -20, 0, 0, 0};
    const TVariationAxis shallowSlant{slnt, -8, 0, 0, 0};
    const TVariationAxis sizeAxis{opsz, 8, 14, 144, 14};
    const TVariationAxis condensed{wdth, 75, 100, 125, 75}; // a named instance's width
    struct Case
    {
        const char *what;
        std::vector<TVariationAxis> axes;
        TInstanceRequest request;
        TVariations coordinates;
        int weight;
        bool leans;
        bool opticalSize;
    };
    const Case cases[] = {
        {"weight within the axis", {weightAxis}, {650, false, false, 16}, {{wght, 650}}, 650, false, false},
        {"the default is no coordinate", {weightAxis}, {400, false, false, 16}, {}, 400, false, false},
        {"weight above the axis", {weightAxis}, {1000, false, false, 16}, {{wght, 900}}, 900, false, false},
        {"weight below the axis", {weightAxis}, {50, false, false, 16}, {{wght, 100}}, 100, false, false},
        {"a light axis ends below bold",
         {lightAxis},
         {700, false, false, 16},
         {{wght, 500}},
         500,
         false,
         false},
        {"ital before slnt", {italicAxis, slantAxis}, {400, true, false, 16}, {{ital, 1}}, 0, true, false},
        {"upright keeps ital at 0", {italicAxis}, {400, false, false, 16}, {}, 0, false, false},
        {"slnt leans 14 degrees", {slantAxis}, {400, true, false, 16}, {{slnt, -14}}, 0, true, false},
        {"slnt clamped", {shallowSlant}, {400, true, false, 16}, {{slnt, -8}}, 0, true, false},
        {"a leaning face keeps its slant", {slantAxis}, {400, true, true, 16}, {}, 0, false, false},
        // 16 pixels are 12 points, 400 pixels 300 points.
        {"opsz in points", {sizeAxis}, {400, false, false, 16}, {{opsz, 12}}, 0, false, true},
        {"opsz clamped above", {sizeAxis}, {400, false, false, 400}, {{opsz, 144}}, 0, false, true},
        {"opsz clamped below", {sizeAxis}, {400, false, false, 4}, {{opsz, 8}}, 0, false, true},
        {"a named instance keeps its width",
         {weightAxis, condensed},
         {700, false, false, 16},
         {{wdth, 75}, {wght, 700}},
         700,
         false,
         false},
        {"no axis the settings drive", {condensed}, {700, true, false, 16}, {{wdth, 75}}, 0, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const TInstance instance = InstanceFor(c.axes, c.request);
        EXPECT_EQ(instance.coordinates, c.coordinates);
        EXPECT_EQ(instance.weight, c.weight);
        EXPECT_EQ(instance.leans, c.leans);
        EXPECT_EQ(instance.opticalSize, c.opticalSize);
    }
}

// Each weight and size gives the widths HarfBuzz gives the font at the same
// coordinates, weights beyond the axis those of its ends.
TEST_F(VariableFont, InstanceWidthsAreHarfBuzzsAtTheSameCoordinates)
{
    struct Case
    {
        QString family;
        qint16 height;
        qint16 weight;
        std::vector<hb_variation_t> variations;
    };
    const hb_tag_t wght = HB_TAG('w', 'g', 'h', 't'), opsz = HB_TAG('o', 'p', 's', 'z');
    const Case cases[] = {
        {kVariable, -100, 400, {}},
        {kVariable, -100, 250, {{wght, 250}}},
        {kVariable, -100, 550, {{wght, 550}}},
        {kVariable, -100, 700, {{wght, 700}}},
        {kVariable, -100, 1000, {{wght, 900}}},
        {kVariable, -100, 20, {{wght, 100}}},
        {kVariable, 50, 850, {{wght, 850}}}, // a cell of 50 pixels: an em of 50
        // 8 pixels are 6 points, 32 pixels 24, 100 pixels 75 (48 at most).
        {kAxes, -8, 400, {{opsz, 6}}},
        {kAxes, -32, 400, {{opsz, 24}}},
        {kAxes, -100, 400, {{opsz, 48}}},
        {kAxes, -32, 300, {{wght, 300}, {opsz, 24}}},
        {kAxes, -32, 500, {{wght, 500}, {opsz, 24}}},
    };
    const QString text = QStringLiteral("AAVA 0123 abc");
    for (const Case &c : cases) {
        SCOPED_TRACE(QString(c.family + QStringLiteral(" %1 px, weight %2").arg(c.height).arg(c.weight))
                         .toStdString());
        const auto font = CreateFontIndirect(logFont(c.family, c.height, c.weight));
        ASSERT_EQ(font->mapped().family, c.family);
        const double em = font->mapped().pixelEm;
        const double expected = harfBuzzLine(fixtureFile(c.family), text, c.variations).advance * em / 1000;
        EXPECT_NEAR(font->layout(text)->lines().front().width, expected, 1e-6);
        // Measuring alone (the kept advances) agrees.
        EXPECT_EQ(TTextLayout::Measure(font->mapped(), text).width(), int(std::ceil(expected - 1e-9)));
    }
    // The widths differ from one weight to the next: no two instances share
    // what they keep.
    const double w400 = engineWidth(logFont(kVariable, -100, 400), text);
    const double w550 = engineWidth(logFont(kVariable, -100, 550), text);
    const double w700 = engineWidth(logFont(kVariable, -100, 700), text);
    EXPECT_LT(w400, w550);
    EXPECT_LT(w550, w700);
    EXPECT_DOUBLE_EQ(engineWidth(logFont(kVariable, -100, 400), text), w400);
}

// Weight 700 reaches the Bold instance on the wght axis: drawn as that named
// instance is, not emboldened; a weight beyond a light axis's end is the
// end's instance emboldened.
TEST_F(VariableFont, BoldIsTheAxisNotSyntheticBoldWhereTheAxisReachesIt)
{
    const QString text = QStringLiteral("AAAA aa");
    const QSize size(460, 80);
    const auto draw = [&](std::unique_ptr<TFontHandle> font) {
        return DrawnText(std::move(font), text, size, QPoint(5, 5));
    };
    const auto catalogue = TFaceCatalogue::current();
    const int boldFace = faceOfStyle(*catalogue, kVariable, QStringLiteral("Bold"));
    const int regularFace = faceOfStyle(*catalogue, kVariable, QStringLiteral("Regular"));
    ASSERT_GE(boldFace, 0);
    ASSERT_GE(regularFace, 0);
    const TLogFont upright = logFont(kVariable, -40, 400);
    const TLogFont bold = logFont(kVariable, -40, 700);

    const auto mapped = CreateFontIndirect(bold);
    EXPECT_FALSE(mapped->mapped().syntheticBold);
    const QImage axis = draw(CreateFontIndirect(bold));
    const QImage instance =
        draw(std::make_unique<TFontHandle>(upright, SizeFont(ChooseFace(catalogue, boldFace), upright)));
    const QImage synthetic =
        draw(std::make_unique<TFontHandle>(bold, SizeFont(ChooseFace(catalogue, regularFace), bold)));
    EXPECT_EQ(axis, instance) << "drawn as the Bold instance";
    EXPECT_NE(axis, synthetic);
    EXPECT_NE(darkPixels(axis), darkPixels(synthetic));

    // Between the instances: wider than Regular, narrower than Bold.
    const QImage semibold = draw(CreateFontIndirect(logFont(kVariable, -40, 550)));
    const QImage regular = draw(CreateFontIndirect(upright));
    EXPECT_LT(darkPixels(regular), darkPixels(semibold));
    EXPECT_LT(darkPixels(semibold), darkPixels(axis));

    // Kolvex Axes ends at 500: 700 is its 500 instance, emboldened.
    const auto heavy = CreateFontIndirect(logFont(kAxes, -40, 700));
    EXPECT_TRUE(heavy->mapped().syntheticBold);
    const auto medium = CreateFontIndirect(logFont(kAxes, -40, 500));
    EXPECT_FALSE(medium->mapped().syntheticBold);
    EXPECT_EQ(heavy->mapped().face, medium->mapped().face) << "the same instance";
    EXPECT_GT(darkPixels(draw(CreateFontIndirect(logFont(kAxes, -40, 700)))),
              darkPixels(draw(CreateFontIndirect(logFont(kAxes, -40, 500)))));
}

// Italic leans a font with a slant axis by that axis, not by synthesis.
TEST_F(VariableFont, ItalicLeansOnTheSlantAxis)
{
    const QString text = QStringLiteral("A");
    const QSize size(120, 120);
    const auto upright = CreateFontIndirect(logFont(kAxes, -100, 400));
    const auto italic = CreateFontIndirect(logFont(kAxes, -100, 400, true));
    EXPECT_FALSE(italic->mapped().syntheticItalic);
    EXPECT_NE(italic->mapped().face, upright->mapped().face);
    ASSERT_TRUE(italic->mapped().face);
    EXPECT_EQ(italic->mapped().face->variations(),
              (TVariations{{VariationTag("opsz"), 48}, {VariationTag("slnt"), -10}}));
    const QImage straight =
        DrawnText(CreateFontIndirect(logFont(kAxes, -100, 400)), text, size, QPoint(5, 5));
    const QImage leaning =
        DrawnText(CreateFontIndirect(logFont(kAxes, -100, 400, true)), text, size, QPoint(5, 5));
    // The box's top (70 px above the baseline at 80) and its foot.
    const int top = 5 + 80 - 68, foot = 5 + 80 - 2;
    EXPECT_EQ(leftInk(straight, top), leftInk(straight, foot));
    // tan 10 degrees of 66 pixels: about 12 pixels further right at the top.
    EXPECT_NEAR(leftInk(leaning, top) - leftInk(leaning, foot), 12, 2);
    // The same width as upright: slnt moves no advance.
    EXPECT_DOUBLE_EQ(italic->layout(text)->lines().front().width,
                     upright->layout(text)->lines().front().width);

    // A font without such an axis is slanted as before.
    EXPECT_TRUE(CreateFontIndirect(logFont(kVariable, -100, 400, true))->mapped().syntheticItalic);
}

// An instance is a face of its own in the registry: one per coordinates,
// the same handle again for the same settings, freed with its file.
TEST_F(VariableFont, InstancesAreFacesOfTheirOwnOncePerCoordinates)
{
    const auto a = CreateFontIndirect(logFont(kVariable, -20, 550));
    const auto b = CreateFontIndirect(logFont(kVariable, -30, 550)); // no opsz: the same instance
    const auto c = CreateFontIndirect(logFont(kVariable, -20, 600));
    EXPECT_EQ(a->mapped().face, b->mapped().face);
    EXPECT_NE(a->mapped().face, c->mapped().face);
    // Kolvex Axes has opsz: each size its own instance.
    const auto small = CreateFontIndirect(logFont(kAxes, -12, 400));
    const auto large = CreateFontIndirect(logFont(kAxes, -40, 400));
    EXPECT_NE(small->mapped().face, large->mapped().face);

    // A choice made for one weight does not hold for another, though the
    // family's whole font is one file; one made for one size not for
    // another where opsz follows the size.
    const TLogFont at550 = logFont(kVariable, -20, 550);
    const TFontChoice choice = ChooseFont(at550);
    EXPECT_FALSE(ChoiceHoldsFor(choice, at550, logFont(kVariable, -20, 600)));
    EXPECT_TRUE(ChoiceHoldsFor(choice, at550, logFont(kVariable, -40, 550)));
    const TLogFont axes12 = logFont(kAxes, -12, 400);
    EXPECT_FALSE(ChoiceHoldsFor(ChooseFont(axes12), axes12, logFont(kAxes, -40, 400)));

    // The file changes: its instances are forgotten with its faces, and the
    // next font of that weight is an instance of the new file.
    const TFaceHandle instance = a->mapped().face;
    const QByteArray file = a->mapped().file;
    QFile original(fixtureFile(kVariable));
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    QByteArray changed = original.readAll();
    changed.append(QByteArray(64, '\0')); // a new version: same tables, longer file
    RewriteFile(file, changed);
    EXPECT_GE(TFaceRegistry::instance().forget(TForget::ChangedFiles), 2);
    EXPECT_TRUE(instance.isStale());
    EXPECT_TRUE(c->mapped().face.isStale());
    const auto again = CreateFontIndirect(logFont(kVariable, -20, 550));
    ASSERT_TRUE(again->mapped().face);
    EXPECT_NE(again->mapped().face, instance);
    EXPECT_EQ(again->mapped().face->variations(), (TVariations{{VariationTag("wght"), 550}}));
}

// Printing draws the instance's outlines: a line printed to a PDF file at
// each weight is as wide in ink as HarfBuzz's glyphs at that weight.
TEST_F(VariableFont, PrintedOutlinesAreTheInstances)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString text = QStringLiteral("AAAA");
    const hb_tag_t wght = HB_TAG('w', 'g', 'h', 't');
    std::vector<int> spans;
    for (qint16 weight : {400, 550, 700}) {
        SCOPED_TRACE(weight);
        const QString pdf = dir.filePath(QStringLiteral("w%1.pdf").arg(weight));
        {
            // 96 logical units to the inch, as a printed grid maps them.
            QPdfWriter writer(pdf);
            writer.setPageLayout(
                QPageLayout(QPageSize(QPageSize::A6), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
            writer.setResolution(300);
            QPainter painter(&writer);
            painter.setWindow(0, 0, 96, 96);
            painter.setViewport(0, 0, 300, 300);
            TCanvas canvas(&painter);
            canvas.setOpaqueText(false);
            canvas.selectFont(CreateFontIndirect(logFont(kVariable, -48, weight)));
            QRect rect(10, 10, 0, 0);
            DrawText(canvas, text, rect, DT_NOCLIP);
        }
        const QString prefix = dir.filePath(QStringLiteral("page%1").arg(weight));
        ASSERT_EQ(QProcess::execute(QStringLiteral("pdftoppm"),
                                    {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-gray"),
                                     QStringLiteral("-singlefile"), pdf, prefix}),
                  0);
        const QImage page = QImage(prefix + QStringLiteral(".pgm")).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(page.isNull());
        int left = page.width(), right = -1;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                if (qGray(page.pixel(x, y)) < 128) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        ASSERT_GE(right, left);
        const double expected =
            harfBuzzLine(fixtureFile(kVariable), text,
                         weight == 400 ? std::vector<hb_variation_t>{}
                                       : std::vector<hb_variation_t>{{wght, float(weight)}})
                .inkSpan *
            48 / 1000;
        EXPECT_NEAR(right - left + 1, expected, 1.5);
        spans.push_back(right - left + 1);
    }
    EXPECT_LT(spans[0], spans[1]);
    EXPECT_LT(spans[1], spans[2]);
}

// Debian's Cantarell made variable by the test from its static Regular and
// Bold (CFF2 outlines, wght 400..700): weight 700 is drawn exactly as its
// Bold instance, and like Debian's static Cantarell Bold rather than like
// the Regular emboldened; it measures as the static Bold does. Installed
// beside the static Cantarell, the variable font's copies are drawn.
TEST(VariableCantarell, Weight700IsDrawnLikeTheBoldInstanceNotLikeSyntheticBold)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString variable = dir.filePath(QStringLiteral("cantarell-variable.otf"));
    ASSERT_EQ(QProcess::execute(
                  QStringLiteral("/usr/bin/python3"),
                  {FontFixture::fixturePath(QStringLiteral("fonts/make-cantarell-variable.py")), variable}),
              0)
        << "needs python3-fonttools and fonts-cantarell (scripts/setup.sh)";
    const QString text = QStringLiteral("Handgloves AVATAR 2027");
    const QSize size(700, 80);
    const TLogFont regular = logFont(QStringLiteral("Cantarell"), -40, 400);
    const TLogFont bold = logFont(QStringLiteral("Cantarell"), -40, 700);
    const auto draw = [&](std::unique_ptr<TFontHandle> font) {
        return DrawnText(std::move(font), text, size, QPoint(5, 5));
    };

    QImage axis, instance, synthetic, upright, between;
    double axisWidth = 0;
    {
        FontFixture fixture;
        fixture.addFile(variable);
        fixture.apply();
        const auto catalogue = TFaceCatalogue::current();
        const int boldFace = faceOfStyle(*catalogue, QStringLiteral("Cantarell"), QStringLiteral("Bold"));
        const int regularFace =
            faceOfStyle(*catalogue, QStringLiteral("Cantarell"), QStringLiteral("Regular"));
        ASSERT_GE(boldFace, 0);
        ASSERT_GE(regularFace, 0);
        const auto font = CreateFontIndirect(bold);
        ASSERT_TRUE(font->mapped().face);
        EXPECT_FALSE(font->mapped().syntheticBold);
        EXPECT_EQ(font->mapped().face->variations(), (TVariations{{VariationTag("wght"), 700}}));
        axisWidth = font->layout(text)->lines().front().width;
        axis = draw(CreateFontIndirect(bold));
        instance =
            draw(std::make_unique<TFontHandle>(regular, SizeFont(ChooseFace(catalogue, boldFace), regular)));
        synthetic =
            draw(std::make_unique<TFontHandle>(bold, SizeFont(ChooseFace(catalogue, regularFace), bold)));
        upright = draw(CreateFontIndirect(regular));
        between = draw(CreateFontIndirect(logFont(QStringLiteral("Cantarell"), -40, 550)));
    }
    QImage staticBold;
    double staticWidth = 0;
    {
        FontFixture fixture;
        fixture.addFile(QStringLiteral("/usr/share/fonts/opentype/cantarell/Cantarell-Bold.otf"));
        fixture.apply();
        const auto font = CreateFontIndirect(bold);
        ASSERT_EQ(font->mapped().style, QStringLiteral("Bold"));
        staticWidth = font->layout(text)->lines().front().width;
        staticBold = draw(CreateFontIndirect(bold));
    }
    {
        // Installed beside Debian's static Cantarell, which is listed first:
        // the variable font's copies are drawn, since they follow the
        // weight on the axis.
        FontFixture fixture;
        fixture.addFile(QStringLiteral("/usr/share/fonts/opentype/cantarell/Cantarell-Regular.otf"));
        fixture.addFile(QStringLiteral("/usr/share/fonts/opentype/cantarell/Cantarell-Bold.otf"));
        fixture.addFile(variable);
        fixture.apply();
        const auto catalogue = TFaceCatalogue::current();
        const auto font = CreateFontIndirect(logFont(QStringLiteral("Cantarell"), -40, 550));
        ASSERT_TRUE(font->mapped().face);
        EXPECT_EQ(font->mapped().face->variations(), (TVariations{{VariationTag("wght"), 550}}));
        EXPECT_EQ(font->mapped().file, QFile::encodeName(fixture.directory()) + "/2-cantarell-variable.otf");
        const std::vector<TFaceCopies> copies =
            FamilyCopies(*catalogue, catalogue->findExact(QStringLiteral("Cantarell")));
        // Regular (static, the instance and the whole font, which stands at
        // Regular) and Bold (static and the instance).
        ASSERT_EQ(copies.size(), 2u);
        for (const TFaceCopies &group : copies) {
            const TFaceInfo &drawn = catalogue->faces()[size_t(group.drawn)];
            EXPECT_TRUE(drawn.instance) << drawn.style.toStdString();
            for (int face : group.faces) {
                const TFaceInfo &info = catalogue->faces()[size_t(face)];
                if (info.variable || info.instance)
                    continue;
                EXPECT_EQ(CompareCopies(info, face, drawn, group.drawn).reason, TCopyReason::Axes);
            }
        }
    }
    EXPECT_EQ(axis, instance);
    // 550 lies between the two instances.
    EXPECT_LT(darkPixels(upright), darkPixels(between));
    EXPECT_LT(darkPixels(between), darkPixels(axis));
    EXPECT_NEAR(axisWidth, staticWidth, 0.5);
    const int staticInk = darkPixels(staticBold);
    EXPECT_LT(std::abs(darkPixels(axis) - staticInk), std::abs(darkPixels(synthetic) - staticInk))
        << "axis " << darkPixels(axis) << ", static Bold " << staticInk << ", synthetic "
        << darkPixels(synthetic);
}
