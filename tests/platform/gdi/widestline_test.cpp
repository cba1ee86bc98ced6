// SPDX-License-Identifier: MIT
#include "platform/gdi/widestline.h"

#include <QFont>
#include <QFontMetrics>
#include <QStringList>
#include <gtest/gtest.h>

using namespace kv;

namespace {

int widestByQt(const QFont &font, const QStringList &texts)
{
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QString &text : texts)
        widest = std::max(widest, metrics.horizontalAdvance(text));
    return widest;
}

int widest(const QFont &font, const QStringList &texts)
{
    return WidestLine(font, texts.size(), [&texts](qsizetype i) -> const QString & { return texts[i]; });
}

QFont font(const char *family, int pixels, bool bold = false, bool italic = false)
{
    QFont f(QString::fromUtf8(family));
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

// Qt hints the advances of such a font: its widths are no design widths.
QFont hinted(QFont f)
{
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

} // namespace

// Whatever measures them, the column gets the width Qt gives the widest
// name it draws: in faces of every kind the fixture has, at several sizes,
// with names kerned, near-equal, and names with characters the face lacks
// (Qt draws those from other fonts).
TEST(WidestLine, IsTheWidestAsQtMeasuresIt)
{
    const QStringList names = {
        QStringLiteral("DejaVu Sans"),
        QStringLiteral("Liberation Serif"),
        QStringLiteral("AVAVAVAV To Wa"),
        QStringLiteral("iiiiiiiiiiiiiiiiiiiiiiiii"),
        QStringLiteral("Kolvex Synth 00001"),
        QStringLiteral("Kolvex Synth 00011"),
        QStringLiteral("Kolvex Synth 11111"),
        QStringLiteral("WWWWWWWWWWWW"),
        QStringLiteral("Ελληνικά γράμματα"),
        QStringLiteral("Кириллица"),
        QStringLiteral("中文字体名称"),
        QStringLiteral(""),
        QStringLiteral("Noto Sans Gunjala Gondi"),
        QStringLiteral("Liberation Sans Narrow"),
    };
    // Narrow glyphs gain most from hinting: 40 of them are narrower than 12
    // wide ones in design widths, wider where Qt hints.
    const QStringList flipped = {QString(40, QLatin1Char('i')), QString(12, QLatin1Char('W'))};
    const struct
    {
        const char *name;
        QFont font;
    } cases[] = {
        {"DejaVu Sans 13", font("DejaVu Sans", 13)},
        {"DejaVu Sans 11", font("DejaVu Sans", 11)},
        {"DejaVu Sans 27 bold", font("DejaVu Sans", 27, true)},
        {"DejaVu Serif 16 italic", font("DejaVu Serif", 16, false, true)},
        {"Liberation Sans 13", font("Liberation Sans", 13)},
        {"Liberation Mono 12", font("Liberation Mono", 12)},
        {"Kolvex Bitmap 13", font("Kolvex Bitmap", 13)},
        {"DejaVu Sans 13 hinted in full", hinted(font("DejaVu Sans", 13))},
        {"Liberation Serif 15 hinted in full", hinted(font("Liberation Serif", 15))},
        {"a family not installed", font("Kolvex Nowhere", 13)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(widest(c.font, names), widestByQt(c.font, names));
        EXPECT_EQ(widest(c.font, flipped), widestByQt(c.font, flipped));
        // The widest name alone, and each name alone: no neighbour hides a
        // wrong width.
        for (const QString &name : names)
            EXPECT_EQ(widest(c.font, {name}), widestByQt(c.font, {name})) << name.toStdString();
    }
}

TEST(WidestLine, NoTextsAreNoWidth)
{
    EXPECT_EQ(WidestLine(font("DejaVu Sans", 13), 0,
                         [](qsizetype) -> const QString & {
                             static const QString never;
                             return never;
                         }),
              0);
}

// The widths kept from one fill serve the next: a filtered list (any
// subset), the whole list again, and another font, which measures afresh.
TEST(LineWidths, KeptWidthsGiveEverySubsetItsWidest)
{
    const QStringList names = {
        QStringLiteral("DejaVu Sans"),       QStringLiteral("Liberation Serif"),
        QStringLiteral("AVAVAVAV To Wa"),    QStringLiteral("Kolvex Synth 00001"),
        QStringLiteral("Ελληνικά γράμματα"), QString(40, QLatin1Char('i')),
        QString(12, QLatin1Char('W')),       QStringLiteral("Noto Sans Gunjala Gondi"),
    };
    TLineWidths kept;
    const QFont fonts[] = {font("DejaVu Sans", 13), hinted(font("DejaVu Sans", 13)),
                           font("Liberation Sans", 17), font("DejaVu Sans", 13)};
    for (const QFont &f : fonts) {
        SCOPED_TRACE(f.toString().toStdString());
        const auto widestKept = [&](const QStringList &texts) {
            return kept.Widest(f, texts.size(),
                               [&texts](qsizetype i) -> const QString & { return texts[i]; });
        };
        EXPECT_EQ(widestKept(names), widestByQt(f, names));
        for (qsizetype drop = 0; drop < names.size(); ++drop) {
            QStringList subset = names;
            subset.removeAt(drop);
            EXPECT_EQ(widestKept(subset), widestByQt(f, subset)) << "without " << drop;
            EXPECT_EQ(widestKept({names[drop]}), widestByQt(f, {names[drop]})) << "only " << drop;
        }
        EXPECT_EQ(widestKept(names), widestByQt(f, names));
    }
}
