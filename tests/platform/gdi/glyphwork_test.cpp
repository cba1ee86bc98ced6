// SPDX-License-Identifier: MIT
// What one glyph may cost to draw: Kolvex Heavy (tests/fixtures/fonts,
// made by make-kolvex-heavy.py) holds a glyph of each kind no real font has
// (thousands of lines criss-crossing the em, tens of thousands of points, a
// program of a million additions, boxes of hundreds of square ems), one
// heavier than any real glyph yet within bounds, and a box.
#include "platform/gdi/charstringwork.h"
#include "platform/gdi/face.h"
#include "platform/gdi/facecatalogue.h"
#include "platform/gdi/faceregistry.h"
#include "platform/gdi/fontfile.h"
#include "platform/gdi/freetypeface.h"
#include "platform/gdi/rasterizer.h"
#include "platform/gdi/sfntdirectory.h"
#include "support/fontfixture.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace kv;

namespace {

const QString kHeavy = FontFixture::fixturePath(QStringLiteral("fonts/kolvex-heavy.otf"));

TFaceHandle openFace(const QString &path)
{
    TFaceInfo info;
    info.file = QFile::encodeName(path);
    info.scalable = true;
    return TFaceRegistry::instance().open(info);
}

std::unique_ptr<TCharStringWork> workOf(const QString &path, std::shared_ptr<TSfntView> &view)
{
    view = TSfntView::open(TFontFile::open(QFile::encodeName(path)), 0);
    return view ? TCharStringWork::open(*view) : nullptr;
}

} // namespace

// Each glyph drawn as the grid draws it (rendered at 300 pixels, hinted and
// not) and as outlines (printing, turned text): a glyph beyond a bound is
// neither, the others are both, and the face draws on.
TEST(GlyphWork, AGlyphBeyondWhatOneGlyphMayCostIsNotDrawnAndTheOthersAre)
{
    struct Case
    {
        char32_t c;
        bool drawn;
        const char *why;
    };
    const Case cases[] = {
        {U'L', false, "2,000 ems of outline"},
        {U'P', false, "20,001 points"},
        {U'W', false, "a million additions"},
        {U'Q', false, "20 ems wide and tall"},
        {U'R', false, "36 square ems"},
        {U'K', true, "heavy, within bounds"},
        {U'B', true, "a box"},
    };
    const TFaceHandle handle = openFace(kHeavy);
    TFace *face = handle.get();
    ASSERT_TRUE(face && face->isValid());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        const quint32 glyph = face->glyphForChar(c.c);
        ASSERT_NE(glyph, 0u);
        EXPECT_EQ(!face->glyphPath(glyph, false).isEmpty(), c.drawn);
        EXPECT_EQ(!face->glyphPath(glyph, true).isEmpty(), c.drawn);
        for (bool hinting : {false, true}) {
            TRasterRequest request;
            request.emPixels = 300;
            request.hinting = hinting;
            TGlyphRaster raster;
            EXPECT_EQ(face->rasterize(glyph, request, raster), c.drawn) << "hinting " << hinting;
            EXPECT_EQ(!raster.image.isNull(), c.drawn);
        }
    }
    TFaceRegistry::instance().forget(TForget::ChangedFiles);
}

// The count itself: the program of a million additions is given up at the
// bound of operations, the one of 20,001 points at the bound of points,
// before FreeType grows an outline that large a point at a time; the others
// are counted whole, the box in a few operations.
TEST(GlyphWork, AGlyphProgramIsCountedToItsEndOrToTheBound)
{
    std::shared_ptr<TSfntView> view;
    const auto work = workOf(kHeavy, view);
    ASSERT_TRUE(work);
    const TFaceHandle handle = openFace(kHeavy);
    ASSERT_TRUE(handle.get());
    const auto glyph = [&](char32_t c) { return handle->glyphForChar(c); };
    EXPECT_EQ(work->operations(glyph(U'W')), -1);
    EXPECT_FALSE(work->affordable(glyph(U'W')));
    EXPECT_EQ(work->operations(glyph(U'P')), -1);
    EXPECT_GT(work->operations(glyph(U'L')), 8000); // its length is what is too much
    EXPECT_GT(work->operations(glyph(U'K')), 3000);
    EXPECT_GE(work->operations(glyph(U'B')), 8);
    EXPECT_LE(work->operations(glyph(U'B')), 12);
    // A font without CFF outlines is not counted.
    std::shared_ptr<TSfntView> ttf;
    EXPECT_FALSE(workOf(FontFixture::testFontPath(QStringLiteral("DejaVuSans.ttf")), ttf));
    TFaceRegistry::instance().forget(TForget::ChangedFiles);
}

// Real CFF fonts: subroutines, stem hints and hint masks as real fonts
// write them; every glyph is counted whole, none refused, and each one's
// outline stays within the bounds.
TEST(GlyphWork, EveryGlyphOfRealCffFontsIsAffordable)
{
    const QString fonts[] = {
        FontFixture::fixturePath(QStringLiteral("fonts/kolvex-cff.otf")),
        QStringLiteral("/usr/share/fonts/opentype/urw-base35/NimbusSans-Regular.otf"),
        QStringLiteral("/usr/share/fonts/opentype/urw-base35/C059-Roman.otf"),
        QStringLiteral("/usr/share/fonts/opentype/cantarell/Cantarell-Regular.otf"),
    };
    for (const QString &path : fonts) {
        SCOPED_TRACE(path.toStdString());
        std::shared_ptr<TSfntView> view;
        const auto work = workOf(path, view);
        ASSERT_TRUE(work);
        const TFaceHandle handle = openFace(path);
        TFace *face = handle.get();
        ASSERT_TRUE(face && face->isValid());
        int glyphs = 0;
        int drawn = 0;
        for (quint32 g = 0; work->operations(g) != 0; ++g) {
            ++glyphs;
            EXPECT_TRUE(work->affordable(g)) << g;
            drawn += face->glyphPath(g, false).isEmpty() ? 0 : 1;
        }
        EXPECT_GT(glyphs, 90);
        EXPECT_GT(drawn, glyphs * 9 / 10);
    }
    TFaceRegistry::instance().forget(TForget::ChangedFiles);
}
