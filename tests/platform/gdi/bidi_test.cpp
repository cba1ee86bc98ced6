// SPDX-License-Identifier: MIT
// Lines of mixed direction: the order in which their glyphs stand from left
// to right, for an outline face (shaped with HarfBuzz) and a bitmap face
// (one glyph per character), and the measured width that goes with it.
#include "platform/gdi/face.h"
#include "platform/gdi/fonthandle.h"
#include "platform/gdi/fontmapper.h"
#include "platform/gdi/textlayout.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace kv;

namespace {

std::unique_ptr<TFontHandle> font(const QString &name)
{
    TLogFont lf;
    lf.height = -20;
    lf.faceName = name;
    return CreateFontIndirect(lf);
}

// The characters of each line in the order their glyphs stand, left to
// right (each cluster once), lines joined with "|".
QString visualOrder(const TFontHandle &f, const QString &text)
{
    QStringList texts;
    std::vector<std::vector<int>> marks;
    TTextLayout::split(text, texts, marks);
    const auto layout = f.layout(text);
    EXPECT_EQ(layout->lines().size(), size_t(texts.size()));
    QStringList out;
    for (size_t l = 0; l < layout->lines().size() && l < size_t(texts.size()); ++l) {
        const QString &line = texts[qsizetype(l)];
        QString order;
        int last = -1;
        double x = -1;
        for (const TShapedGlyph &g : layout->lines()[l].glyphs) {
            EXPECT_GE(g.x, x) << "glyphs stand left to right";
            x = g.x;
            if (g.cluster == last)
                continue;
            last = g.cluster;
            const QChar c = line.at(g.cluster);
            order += c;
            if (c.isHighSurrogate() && g.cluster + 1 < line.size())
                order += line.at(g.cluster + 1);
        }
        out << order;
    }
    return out.join(QLatin1Char('|'));
}

} // namespace

TEST(Bidi, GlyphsStandInTheOrderOfTheBidirectionalAlgorithm)
{
    struct Case
    {
        const char *name;
        QString text;
        QString visual; // the characters as they stand, left to right
    };
    const Case cases[] = {
        {"left to right only", QStringLiteral("Dies ist ein Beispiel-Text!"),
         QStringLiteral("Dies ist ein Beispiel-Text!")},
        {"Arabic with a number: the number reads left to right",
         QStringLiteral(u"\u0627\u0644\u0639\u062f\u062f 2024 \u0647\u0646\u0627"),
         QStringLiteral(u"\u0627\u0646\u0647 2024 \u062f\u062f\u0639\u0644\u0627")},
        {"Hebrew words inside a Latin line keep their spaces",
         QStringLiteral(u"Text \u05e9\u05dc\u05d5\u05dd \u05e2\u05d5\u05dc\u05dd end"),
         QStringLiteral(u"Text \u05dd\u05dc\u05d5\u05e2 \u05dd\u05d5\u05dc\u05e9 end")},
        {"a Latin word inside a Hebrew line",
         QStringLiteral(u"\u05e9\u05dc\u05d5\u05dd abc \u05e2\u05d5\u05dc\u05dd"),
         QStringLiteral(u"\u05dd\u05dc\u05d5\u05e2 abc \u05dd\u05d5\u05dc\u05e9")},
        {"each line takes the direction of its first strong character",
         QStringLiteral(u"abc \u05e9\u05dc\u05d5\u05dd\n\u05e9\u05dc\u05d5\u05dd abc"),
         QStringLiteral(u"abc \u05dd\u05d5\u05dc\u05e9|abc \u05dd\u05d5\u05dc\u05e9")},
        {"brackets around a right-to-left word", QStringLiteral(u"(\u05e9\u05dc\u05d5\u05dd) 12"),
         QStringLiteral(u"12 )\u05dd\u05d5\u05dc\u05e9(")},
        {"Arabic-Indic digits in a line without right-to-left letters stand right to left",
         QStringLiteral(u"Tel \u0661\u0662 \u0663\u0664 (\u0665)"),
         QStringLiteral(u"Tel )\u0665( \u0663\u0664 \u0661\u0662")},
        {"trailing spaces stay at the end of a right-to-left line", QStringLiteral(u"\u05d0\u05d1 x  "),
         QStringLiteral(u"  x \u05d1\u05d0")},
    };
    for (const QString &family : {QStringLiteral("DejaVu Sans"), QStringLiteral("Kolvex Bitmap")}) {
        const auto f = font(family);
        ASSERT_EQ(f->mapped().family, family);
        for (const Case &c : cases) {
            SCOPED_TRACE(family.toStdString() + ": " + c.name);
            EXPECT_EQ(visualOrder(*f, c.text), c.visual);
        }
    }
}

// Measuring and drawing use the same runs: a line's width is the sum of its
// glyphs' advances, and reordering changes neither.
TEST(Bidi, ReorderedLinesMeasureAsTheirGlyphs)
{
    const QString mixed = QStringLiteral(u"\u0627\u0644\u0639\u062f\u062f 2024 \u0647\u0646\u0627");
    for (const QString &family : {QStringLiteral("DejaVu Sans"), QStringLiteral("Kolvex Bitmap")}) {
        SCOPED_TRACE(family.toStdString());
        const auto f = font(family);
        const auto layout = f->layout(mixed);
        ASSERT_EQ(layout->lines().size(), 1u);
        const TLayoutLine &line = layout->lines()[0];
        double sum = 0;
        double right = 0;
        for (const TShapedGlyph &g : line.glyphs) {
            sum += g.advance;
            right = std::max(right, g.x + g.advance);
        }
        EXPECT_GT(line.width, 0);
        EXPECT_NEAR(line.width, sum, 1e-6);
        EXPECT_NEAR(right, line.width, 1e-6);
    }
}
