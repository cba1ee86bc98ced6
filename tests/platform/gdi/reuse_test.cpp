// SPDX-License-Identifier: MIT
// What the text engine keeps between fonts of the same face: the face
// chosen (reused across sizes) and the advances of shaped lines (reused
// across sizes, weights and angles) must give exactly what a new font and
// a new layout give.
#include "platform/gdi/fonthandle.h"
#include "platform/gdi/fontmapper.h"
#include "platform/gdi/textlayout.h"
#include "support/fontfixture.h"

#include <gtest/gtest.h>
#include <string>

using namespace kv;

namespace {

TLogFont logFont(const QString &name, qint16 height, qint16 weight = 400, quint8 italic = 0)
{
    TLogFont lf;
    lf.faceName = name;
    lf.height = height;
    lf.weight = weight;
    lf.italic = italic;
    return lf;
}

std::string describe(const TLogFont &lf)
{
    return lf.faceName.toStdString() + " height " + std::to_string(lf.height) + " weight " +
           std::to_string(lf.weight) + " italic " + std::to_string(lf.italic) + " charset " +
           std::to_string(lf.charSet) + " width " + std::to_string(lf.width);
}

void expectSameMapping(const TMappedFont &a, const TMappedFont &b, const std::string &what)
{
    EXPECT_EQ(a.face, b.face) << what;
    EXPECT_EQ(a.family, b.family) << what;
    EXPECT_EQ(a.style, b.style) << what;
    EXPECT_DOUBLE_EQ(a.pixelEm, b.pixelEm) << what;
    EXPECT_DOUBLE_EQ(a.unitScale, b.unitScale) << what;
    EXPECT_DOUBLE_EQ(a.xScale, b.xScale) << what;
    EXPECT_EQ(a.ascent, b.ascent) << what;
    EXPECT_EQ(a.descent, b.descent) << what;
    EXPECT_EQ(a.syntheticBold, b.syntheticBold) << what;
    EXPECT_EQ(a.syntheticItalic, b.syntheticItalic) << what;
    EXPECT_EQ(a.antialiased, b.antialiased) << what;
}

} // namespace

// A choice made for one font, where the mapper says it holds for another,
// sizes to exactly the font CreateFontIndirect makes of the other; where
// the faces differ, it says it does not hold.
TEST(TextReuse, AChoiceHoldsExactlyWhereTheMapperWouldChooseTheSameFace)
{
    FontFixture fixture;
    for (const char *file : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf",
                             "DejaVuSansMono.ttf", "kolvex-bitmap.bdf"})
        fixture.addTestFont(QString::fromLatin1(file));
    fixture.addBdf(QStringLiteral("Kolvex Bitmap"), QStringLiteral("Bold"));
    fixture.apply();

    const QString sans = QStringLiteral("DejaVu Sans");
    const QString mono = QStringLiteral("DejaVu Sans Mono"); // one face
    const QString bitmap = QStringLiteral("Kolvex Bitmap");  // bitmap faces pick by size
    struct Case
    {
        TLogFont from;
        TLogFont to;
    };
    TLogFont ansi = logFont(sans, -20);
    ansi.charSet = 0;
    TLogFont symbol = logFont(sans, -20);
    symbol.charSet = 2;
    TLogFont wide = logFont(mono, -20, 700);
    wide.width = 30;
    TLogFont ttOnly = logFont(bitmap, 13);
    ttOnly.outPrecision = 7;
    const Case cases[] = {
        {logFont(sans, -20), logFont(sans, -31)},
        {logFont(sans, -20), logFont(sans, 24)},
        {logFont(sans, -20), logFont(sans, -20, 700)},
        {logFont(sans, -20), logFont(sans, -20, 400, 1)},
        {logFont(sans, -20, 700), logFont(sans, -20, 650)},
        {logFont(sans, -20), ansi},
        {logFont(sans, -20), symbol},
        {logFont(mono, -20), logFont(mono, -40, 700, 1)},
        {logFont(mono, -20), wide},
        {logFont(bitmap, 13), logFont(bitmap, 26)},
        {logFont(bitmap, 13), logFont(bitmap, 13, 700)},
        {logFont(bitmap, 13), ttOnly},
        {logFont(sans, -20), logFont(mono, -20)},
        {logFont(QStringLiteral("No Such Family"), -20), logFont(QStringLiteral("No Such Family"), -40)},
    };
    int held = 0;
    int notHeld = 0;
    for (const Case &c : cases) {
        const std::string what = describe(c.from) + " -> " + describe(c.to);
        const TFontChoice choice = ChooseFont(c.from);
        const auto fresh = CreateFontIndirect(c.to);
        if (ChoiceHoldsFor(choice, c.from, c.to)) {
            ++held;
            expectSameMapping(SizeFont(choice, c.to), fresh->mapped(), what);
        } else {
            ++notHeld;
            // Not held: the fresh choice is the one to use, and two steps
            // of it give the same font.
            expectSameMapping(SizeFont(ChooseFont(c.to), c.to), fresh->mapped(), what);
        }
    }
    // Both kinds occur in the table: sizes and single-face families hold,
    // another weight of a family with a bold face does not.
    EXPECT_GE(held, 6);
    EXPECT_GE(notHeld, 3);
    EXPECT_FALSE(ChoiceHoldsFor(ChooseFont(logFont(sans, -20)), logFont(sans, -20), logFont(sans, -20, 700)));
    EXPECT_FALSE(ChoiceHoldsFor(ChooseFont(logFont(bitmap, 13)), logFont(bitmap, 13), logFont(bitmap, 26)));
    EXPECT_TRUE(ChoiceHoldsFor(ChooseFont(logFont(sans, -20)), logFont(sans, -20), logFont(sans, -99)));
}

// Measuring from the kept advances gives the size of a full layout, for
// every kind of text and font, whether the lines were shaped before (at
// another size, weight or angle) or not.
TEST(TextReuse, MeasuringFromKeptAdvancesGivesTheLayoutsSize)
{
    FontFixture fixture;
    for (const char *file : {"DejaVuSans.ttf", "DejaVuSansMono.ttf", "kolvex-bitmap.bdf"})
        fixture.addTestFont(QString::fromLatin1(file));
    fixture.apply();
    TTextLayout::ForgetShapedLines();

    const QString texts[] = {
        QStringLiteral("Dies ist ein Beispiel !"),
        QStringLiteral("Zwei\r\nZeilen, die zweite länger"),
        QStringLiteral("a\n\nb\r\r"),
        QStringLiteral("&Datei && mehr&"),
        QStringLiteral("\u0627\u0644\u0639\u062f\u062f 2024"),
        QString(),
    };
    std::vector<TLogFont> fonts;
    for (const QString &family :
         {QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Kolvex Bitmap")})
        for (qint16 height : {qint16(-11), qint16(-37), qint16(26)})
            for (qint16 weight : {qint16(400), qint16(800)}) {
                TLogFont lf = logFont(family, height, weight);
                fonts.push_back(lf);
                lf.width = 17;
                lf.escapement = 450;
                fonts.push_back(lf);
            }
    for (int round = 0; round < 2; ++round) {
        for (const TLogFont &lf : fonts) {
            const auto font = CreateFontIndirect(lf);
            for (const QString &text : texts) {
                const std::string what =
                    describe(lf) + " \"" + text.toStdString() + "\" round " + std::to_string(round);
                const QSize measured = TTextLayout::Measure(font->mapped(), text);
                const TTextLayout layout(font->mapped(), text);
                EXPECT_EQ(measured, QSize(layout.width(), layout.height())) << what;
            }
        }
        // The second round measures from what the first one kept.
        EXPECT_GT(TTextLayout::ShapedLinesKept(), 0);
    }
}
