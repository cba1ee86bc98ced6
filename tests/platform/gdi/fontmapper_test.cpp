// SPDX-License-Identifier: MIT
#include "platform/gdi/canvas.h"
#include "platform/gdi/drawtext.h"
#include "platform/gdi/facecatalogue.h"
#include "platform/gdi/fontenum.h"
#include "platform/gdi/fontmapper.h"
#include "support/fontfixture.h"

#include <QFile>
#include <cmath>
#include <gtest/gtest.h>

using namespace kv;

namespace {

// Checks which face a font request ends on, at what size, from which file and with which styles
// synthesised. A request built by logFont goes through CreateFontIndirect, and the result's
// mapped() fields are compared with what is expected; the measuring tests carry on through a
// TCanvas and DrawText. Tests that need their own set of fonts hold a FontFixture, put files into
// it and call apply() before they look anything up. The others work on the default set, which one
// test pins at seven families. The last tests look into TFaceCatalogue directly, to see how
// several files holding the same face are grouped and which one is drawn.
TLogFont logFont(const QString &name, qint16 height = -20)
{
    TLogFont lf;
    // A negative height asks for the em and a positive one for the whole cell, so the default of
    // -20 means an em of 20 pixels.
    lf.height = height;
    lf.faceName = name;
    return lf;
}

QString familyOf(const TLogFont &lf)
{
    return CreateFontIndirect(lf)->mapped().family;
}

// DT_CALCRECT makes DrawText write the extent of the text into the rectangle instead of drawing
// it. The rectangle starts empty, so the width read back comes from the text alone.
int measureWidth(const TLogFont &lf, const QString &text)
{
    TCanvas canvas;
    canvas.selectFont(CreateFontIndirect(lf));
    QRect rect(0, 0, 0, 0);
    DrawText(canvas, text, rect, DT_CALCRECT);
    return rect.width();
}

// DejaVu Sans: 2048 units per em, Windows ascent 1901 and descent 483.
constexpr double kDejaVuEm = 2048;
// The cell is 2384 units high against an em of 2048, so a cell height h is an em of h * 2048 /
// 2384: a 24-pixel cell gives an em of about 20.62 pixels.
constexpr double kDejaVuCell = 1901 + 483;

} // namespace

TEST(FontMapper, NegativeHeightIsTheEmPositiveTheCell)
{
    // Ascent and descent are each rounded up to whole pixels, so a cell asked for by
    // its height is one pixel higher where the baseline falls inside a pixel.
    struct Case
    {
        qint16 height;
        double em;
        int ascent;
        // The sum of the two rounded parts, not the rounded sum. For a height of 24, 19.14 becomes
        // 20 and 4.86 becomes 5, which makes 25 although a cell of 24 was asked for.
        int lineHeight;
    };
    // The rounding is the same at a large size: for 4464 the parts are 3559.59 and 904.41, which
    // become 3560 and 905 and add up to 4465. At -2048 one font unit is one pixel, so there is
    // nothing to round.
    const Case cases[] = {
        {-20, 20, 19, 24},                          // 18.56 and 4.72
        {-40, 40, 38, 48},                          // 37.13 and 9.43
        {24, 24 * kDejaVuEm / kDejaVuCell, 20, 25}, // 19.14 and 4.86
        {13, 13 * kDejaVuEm / kDejaVuCell, 11, 14}, // 10.37 and 2.63
        {4464, 4464 * kDejaVuEm / kDejaVuCell, 3560, 4465},
        {0, 16 * kDejaVuEm / kDejaVuCell, 13, 17}, // the default: a 16-pixel cell
        {-2048, 2048, 1901, 2384},                 // whole pixels stay as they are
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.height);
        const auto font = CreateFontIndirect(logFont(QStringLiteral("DejaVu Sans"), c.height));
        // The em stays fractional; only ascent and descent are rounded. The tolerance therefore
        // covers floating-point error and nothing more.
        EXPECT_NEAR(font->mapped().pixelEm, c.em, 1e-9);
        EXPECT_EQ(font->height(), c.lineHeight);
        EXPECT_EQ(font->ascent(), c.ascent);
    }
    // -20 is a 24-pixel cell: both give the same glyphs.
    EXPECT_EQ(CreateFontIndirect(logFont(QStringLiteral("DejaVu Sans"), -20))->height(), 24);
    const QString text = QStringLiteral("Sample MMMM");
    const int em20 = measureWidth(logFont(QStringLiteral("DejaVu Sans"), -20), text);
    const int cell20 = measureWidth(logFont(QStringLiteral("DejaVu Sans"), 20), text);
    const int em40 = measureWidth(logFont(QStringLiteral("DejaVu Sans"), -40), text);
    // A cell of 20 pixels is an em of about 17.18, so the same text must come out narrower than
    // with an em of 20.
    EXPECT_LT(cell20, em20);
    // Widths are whole pixels, so one pixel of slack is left when a measured width is scaled and
    // compared with another.
    EXPECT_NEAR(em40, 2 * em20, 1);
    EXPECT_NEAR(cell20, em20 * (20 * kDejaVuEm / kDejaVuCell) / 20, 1);
}

TEST(FontMapper, ExistingFamiliesAreNeverSubstituted)
{
    std::vector<QString> families;
    // An empty name enumerates the families themselves, and returning 1 keeps the enumeration
    // going to the next one.
    EnumFontFamilies(QString(), [&](const TEnumLogFont &lf, int) {
        families.push_back(lf.FaceName);
        return 1;
    });
    // The loops below would pass without checking anything if the list were empty, so the number
    // of families is settled first.
    ASSERT_EQ(families.size(), 7u);
    for (const QString &name : families) {
        // 0 leaves the weight open and 2000 lies above the usual range of 0 to 1000. Neither these
        // nor an italic the family may lack is a reason to leave the named family.
        for (qint16 weight : {qint16(0), qint16(100), qint16(400), qint16(700), qint16(900), qint16(2000)}) {
            for (quint8 italic : {quint8(0), quint8(1)}) {
                TLogFont lf = logFont(name);
                lf.weight = weight;
                lf.italic = italic;
                EXPECT_EQ(familyOf(lf), name) << weight << " " << int(italic);
            }
        }
    }
    // The bitmap family is found and used as it is.
    const auto bitmap = CreateFontIndirect(logFont(QStringLiteral("Kolvex Bitmap"), 13));
    EXPECT_EQ(bitmap->mapped().family, QStringLiteral("Kolvex Bitmap"));
    EXPECT_TRUE(bitmap->mapped().bitmap);
    EXPECT_FALSE(bitmap->mapped().trueType);
    EXPECT_EQ(bitmap->height(), 13);
    // Names are found without regard to case.
    EXPECT_EQ(familyOf(logFont(QStringLiteral("kolvex BITMAP"))), QStringLiteral("Kolvex Bitmap"));
    EXPECT_EQ(familyOf(logFont(QStringLiteral("dejavu serif"))), QStringLiteral("DejaVu Serif"));
}

// Both spellings are in the catalogue at once, so an exact match has to win over one that ignores
// case. If the lookup only ignored case, both requests would end on the same family.
TEST(FontMapper, NamesDifferingInCaseFindTheirOwnFamily)
{
    FontFixture fixture;
    fixture.addBdf(QStringLiteral("Kolvex Case"));
    fixture.addBdf(QStringLiteral("KOLVEX CASE"), QStringLiteral("Bold"));
    fixture.apply();
    const auto lower = CreateFontIndirect(logFont(QStringLiteral("Kolvex Case")));
    const auto upper = CreateFontIndirect(logFont(QStringLiteral("KOLVEX CASE")));
    EXPECT_EQ(lower->mapped().family, QStringLiteral("Kolvex Case"));
    EXPECT_EQ(upper->mapped().family, QStringLiteral("KOLVEX CASE"));
    // The family name alone does not show which face was taken, so the files are compared as well.
    EXPECT_NE(lower->mapped().file, upper->mapped().file);
}

// A name that is not in the catalogue is first looked up among the aliases, which is how Arial
// becomes Liberation Sans. If that finds nothing, the pitch and family bits choose.
TEST(FontMapper, UnknownNamesGoThroughAliasesThenPitchAndFamily)
{
    EXPECT_EQ(familyOf(logFont(QStringLiteral("Arial"))), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(familyOf(logFont(QStringLiteral("Times New Roman"))), QStringLiteral("Liberation Serif"));
    struct Case
    {
        quint8 pitchAndFamily;
        const char *family;
    };
    // Fixed pitch outweighs the family bits: FIXED_PITCH with FF_ROMAN gives the monospaced
    // family, not the serif one. FF_MODERN leads there too, even with the default pitch. Where the
    // bits lead to no family of their own, DejaVu Sans is the fallback.
    const Case cases[] = {
        {DEFAULT_PITCH | FF_DONTCARE, "DejaVu Sans"},
        {FIXED_PITCH | FF_DONTCARE, "DejaVu Sans Mono"},
        {FIXED_PITCH | FF_ROMAN, "DejaVu Sans Mono"},
        {DEFAULT_PITCH | FF_MODERN, "DejaVu Sans Mono"},
        {DEFAULT_PITCH | FF_ROMAN, "DejaVu Serif"},
        {VARIABLE_PITCH | FF_ROMAN, "DejaVu Serif"},
        {DEFAULT_PITCH | FF_SWISS, "DejaVu Sans"},
        {DEFAULT_PITCH | FF_SCRIPT, "DejaVu Sans"}, // no script family here
        {DEFAULT_PITCH | FF_DECORATIVE, "DejaVu Sans"},
    };
    for (const Case &c : cases) {
        TLogFont lf = logFont(QStringLiteral("No Such Family"));
        lf.pitchAndFamily = c.pitchAndFamily;
        EXPECT_EQ(familyOf(lf), QLatin1String(c.family)) << int(c.pitchAndFamily);
        // An empty name counts as an unknown one, so the same bits must give the same family
        // again.
        lf.faceName.clear();
        EXPECT_EQ(familyOf(lf), QLatin1String(c.family)) << "empty name, " << int(c.pitchAndFamily);
    }
    // Pitch and family never replace a family that exists.
    TLogFont lf = logFont(QStringLiteral("DejaVu Serif"));
    lf.pitchAndFamily = FIXED_PITCH | FF_MODERN;
    EXPECT_EQ(familyOf(lf), QStringLiteral("DejaVu Serif"));
}

TEST(FontMapper, TrueTypeOnlyReplacesABitmapFamily)
{
    TLogFont lf = logFont(QStringLiteral("Kolvex Bitmap"));
    lf.outPrecision = OUT_TT_ONLY_PRECIS;
    const auto font = CreateFontIndirect(lf);
    EXPECT_TRUE(font->mapped().trueType);
    EXPECT_FALSE(font->mapped().bitmap);
    // The bitmap family is a character-cell one: the closest is monospaced.
    EXPECT_EQ(font->mapped().family, QStringLiteral("DejaVu Sans Mono"));

    // The request still asks for TrueType only. A family that is TrueType already meets that and
    // is kept.
    lf.faceName = QStringLiteral("Liberation Serif");
    EXPECT_EQ(familyOf(lf), QStringLiteral("Liberation Serif"));
}

// One family name holds a bitmap face and a TrueType face here, so the precision chooses between
// faces and the family stays the same. Of the values tried, only OUT_RASTER_PRECIS takes the
// bitmap face.
TEST(FontMapper, MixedFamilyPicksItsFacesByPrecision)
{
    FontFixture fixture;
    fixture.addBdf(QStringLiteral("DejaVu Sans"));
    fixture.addTestFont(QStringLiteral("DejaVuSans.ttf"));
    fixture.apply();
    struct Case
    {
        quint8 precision;
        bool trueType;
    };
    for (const Case c :
         {Case{OUT_DEFAULT_PRECIS, true}, Case{OUT_TT_PRECIS, true}, Case{OUT_TT_ONLY_PRECIS, true},
          Case{OUT_RASTER_PRECIS, false}, Case{OUT_STROKE_PRECIS, true}}) {
        TLogFont lf = logFont(QStringLiteral("DejaVu Sans"));
        lf.outPrecision = c.precision;
        const auto font = CreateFontIndirect(lf);
        EXPECT_EQ(font->mapped().family, QStringLiteral("DejaVu Sans"));
        EXPECT_EQ(font->mapped().trueType, c.trueType) << int(c.precision);
        EXPECT_EQ(font->mapped().bitmap, !c.trueType) << int(c.precision);
    }
}

// The style names the face that was picked; the two flags tell what is still added to it. A flag
// may be set only where the picked face lacks what was asked for.
TEST(FontMapper, WeightAndItalicPickFacesOrSynthesise)
{
    struct Case
    {
        const char *family;
        // The field is 16 bits wide, so 30000 still fits. It ends on the heaviest face like 1000
        // does, and -300 ends on the same face as 0 and 400.
        qint16 weight;
        quint8 italic;
        const char *style;
        bool bold;
        bool slanted;
    };
    // Only the missing half is synthesised: Liberation Sans at 700 italic takes its Italic face
    // and is emboldened, while DejaVu Serif at 700 italic takes its Bold face and is slanted.
    const Case cases[] = {
        {"DejaVu Sans", 400, 0, "Book", false, false},
        {"DejaVu Sans", 0, 0, "Book", false, false},
        {"DejaVu Sans", -300, 0, "Book", false, false},
        {"DejaVu Sans", 500, 0, "Book", false, false},
        {"DejaVu Sans", 550, 0, "Bold", false, false}, // halfway: heavier above 500
        {"DejaVu Sans", 700, 0, "Bold", false, false},
        {"DejaVu Sans", 1000, 0, "Bold", false, false},
        {"DejaVu Sans", 30000, 0, "Bold", false, false},
        {"DejaVu Sans", 400, 1, "Oblique", false, false},
        {"DejaVu Sans", 700, 1, "Bold Oblique", false, false},
        {"DejaVu Sans Mono", 700, 0, "Book", true, false},
        {"DejaVu Sans Mono", 600, 0, "Book", true, false}, // 600 is bold enough
        {"DejaVu Sans Mono", 599, 0, "Book", false, false},
        {"DejaVu Sans Mono", 400, 1, "Book", false, true},
        {"DejaVu Serif", 700, 1, "Bold", false, true},
        {"Liberation Sans", 700, 1, "Italic", true, false},
        {"Liberation Sans", 100, 0, "Regular", false, false},
    };
    for (const Case &c : cases) {
        TLogFont lf = logFont(QLatin1String(c.family));
        lf.weight = c.weight;
        lf.italic = c.italic;
        const auto font = CreateFontIndirect(lf);
        SCOPED_TRACE(std::string(c.family) + " " + std::to_string(c.weight) + " " + std::to_string(c.italic));
        EXPECT_EQ(font->mapped().style, QLatin1String(c.style));
        EXPECT_EQ(font->mapped().syntheticBold, c.bold);
        EXPECT_EQ(font->mapped().syntheticItalic, c.slanted);
    }
}

// Synthetic bold is for requests of 600 or more that end on a face lighter
// than 600: a family with a face of weight 600 (DejaVu Sans with its OS/2
// weight class set to 600, beside the regular one) draws that face as it
// is, at 600 and above, and a family without one emboldens from 600 on.
TEST(FontMapper, SyntheticBoldStartsAtWeight600AndEndsAtAFaceOf600)
{
    FontFixture fixture;
    fixture.addTestFont(QStringLiteral("DejaVuSans.ttf"));
    fixture.addTestFont(QStringLiteral("DejaVuSansMono.ttf"));
    QFile regular(FontFixture::testFontPath(QStringLiteral("DejaVuSans.ttf")));
    ASSERT_TRUE(regular.open(QIODevice::ReadOnly));
    QByteArray semibold = regular.readAll();
    bool patched = false;
    // Numbers in a TrueType file are big-endian, so the value is built up from the first byte on.
    // The cast to quint8 keeps bytes from 0x80 up from being extended with their sign.
    const auto be = [&](qsizetype at, int bytes) {
        quint32 v = 0;
        for (int i = 0; i < bytes; ++i)
            v = (v << 8) | quint8(semibold[at + i]);
        return v;
    };
    // The number of tables is the 16-bit value at offset 4, and the table records follow from
    // offset 12, 16 bytes each: record 2 starts at 12 + 2 * 16 = 44.
    for (quint32 i = 0; i < be(4, 2); ++i) {
        const qsizetype record = 12 + qsizetype(i) * 16;
        if (semibold.mid(record, 4) == "OS/2") {
            // A record holds its table's offset in the file at its byte 8, and the weight class
            // lies 4 bytes into the OS/2 table.
            const qsizetype weightClass = qsizetype(be(record + 8, 4)) + 4;
            // 600 is 0x0258, so the bytes written are 0x02 and 0x58, the high one first.
            semibold[weightClass] = char(600 >> 8);
            semibold[weightClass + 1] = char(600 & 0xFF);
            patched = true;
        }
    }
    // Without the change the copy would be a second regular face, and the cases below would test
    // something else.
    ASSERT_TRUE(patched);
    {
        // The inner block closes the file, and so writes out its bytes, before apply() is called
        // below.
        QFile out(fixture.directory() + QStringLiteral("/semibold.ttf"));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(semibold);
    }
    fixture.apply();

    struct Case
    {
        const char *family;
        qint16 weight;
        bool semiboldFace;
        bool bold;
    };
    // At 599 the face of 600 is closer than the regular one and is drawn as it is. At 1000 it is
    // still not emboldened, because it has reached 600 itself. DejaVu Sans Mono has just its
    // regular face here, so its bold is synthetic from 600 on.
    const Case cases[] = {
        {"DejaVu Sans", 400, false, false},     {"DejaVu Sans", 599, true, false},
        {"DejaVu Sans", 600, true, false},      {"DejaVu Sans", 700, true, false},
        {"DejaVu Sans", 1000, true, false},     {"DejaVu Sans Mono", 599, false, false},
        {"DejaVu Sans Mono", 600, false, true}, {"DejaVu Sans Mono", 900, false, true},
    };
    for (const Case &c : cases) {
        TLogFont lf = logFont(QLatin1String(c.family));
        lf.weight = c.weight;
        const auto font = CreateFontIndirect(lf);
        SCOPED_TRACE(std::string(c.family) + " " + std::to_string(c.weight));
        EXPECT_EQ(font->mapped().family, QLatin1String(c.family));
        EXPECT_EQ(font->mapped().file.endsWith("/semibold.ttf"), c.semiboldFace);
        EXPECT_EQ(font->mapped().syntheticBold, c.bold);
    }
}

TEST(FontMapper, StylesQualityAndAnglesAreCarried)
{
    TLogFont lf = logFont(QStringLiteral("DejaVu Sans"));
    lf.strikeOut = 1;
    // The request gives angles in tenths of a degree and the mapped font gives degrees: -900
    // becomes -90.0 and 450 becomes 45.0.
    lf.escapement = -900;
    lf.orientation = 450;
    // Draft quality is what turns antialiasing off; the loop at the end shows that default and
    // proof quality leave it on.
    lf.quality = DRAFT_QUALITY;
    lf.clipPrecision = CLIP_STROKE_PRECIS;
    const auto font = CreateFontIndirect(lf);
    EXPECT_TRUE(font->mapped().strikeOut);
    EXPECT_FALSE(font->mapped().underline);
    EXPECT_FALSE(font->mapped().syntheticItalic);
    EXPECT_FALSE(font->mapped().antialiased);
    EXPECT_DOUBLE_EQ(font->mapped().escapement, -90.0);
    EXPECT_DOUBLE_EQ(font->mapped().orientation, 45.0);
    // This is read from logFont(), the request kept with the font, and not from the mapped face.
    EXPECT_EQ(font->logFont().clipPrecision, CLIP_STROKE_PRECIS);
    for (quint8 quality : {quint8(DEFAULT_QUALITY), quint8(PROOF_QUALITY)}) {
        lf.quality = quality;
        EXPECT_TRUE(CreateFontIndirect(lf)->mapped().antialiased);
    }
}

TEST(FontMapper, CharSetWithoutAnyFamilyHavingItKeepsTheFamily)
{
    for (quint8 charSet : {quint8(SYMBOL_CHARSET), quint8(SHIFTJIS_CHARSET), quint8(HANGEUL_CHARSET),
                           quint8(CHINESEBIG5_CHARSET), quint8(OEM_CHARSET), quint8(ANSI_CHARSET)}) {
        TLogFont lf = logFont(QStringLiteral("Liberation Mono"));
        lf.charSet = charSet;
        EXPECT_EQ(familyOf(lf), QStringLiteral("Liberation Mono")) << int(charSet);
    }
}

// A bitmap font that fontconfig counts as Korean: every Hangul syllable and
// jamo, each glyph a bar.
void writeHangulBdf(const QString &path)
{
    // The characters are collected before anything is written because the CHARS line in the header
    // has to state their number: 95 + 256 + 94 + 11172 = 11617.
    std::vector<int> chars;
    for (int c = 0x20; c < 0x7F; ++c)
        chars.push_back(c);
    for (int c = 0x1100; c < 0x1200; ++c)
        chars.push_back(c);
    for (int c = 0x3131; c < 0x318F; ++c)
        chars.push_back(c);
    for (int c = 0xAC00; c <= 0xD7A3; ++c)
        chars.push_back(c);
    // The numbers in the header depend on each other: ascent 10 and descent 3 add up to the pixel
    // size of 13, the bounding box starts 3 below the baseline, and STARTPROPERTIES counts the six
    // lines up to ENDPROPERTIES.
    QByteArray out =
        "STARTFONT 2.1\nFONT -Kolvex-Hangul Bitmap-Medium-R-Normal--13-120-75-75-C-80-ISO10646-1\n"
        "SIZE 12 75 75\nFONTBOUNDINGBOX 8 13 0 -3\nSTARTPROPERTIES 6\nFAMILY_NAME \"Hangul Bitmap\"\n"
        "PIXEL_SIZE 13\nFONT_ASCENT 10\nFONT_DESCENT 3\nCHARSET_REGISTRY \"ISO10646\"\n"
        "CHARSET_ENCODING \"1\"\nENDPROPERTIES\nCHARS " +
        QByteArray::number(qsizetype(chars.size())) + "\n";
    for (int c : chars) {
        // The glyph's name carries its code in hexadecimal, while ENCODING takes it in decimal.
        // The bitmap is one row, 7E, which sets the middle six of eight pixels. SWIDTH is the
        // 8-pixel advance in thousandths of the 13-pixel size, about 615.
        out += "STARTCHAR u" + QByteArray::number(c, 16) + "\nENCODING " + QByteArray::number(c) +
               "\nSWIDTH 615 0\nDWIDTH 8 0\nBBX 8 1 0 0\nBITMAP\n7E\nENDCHAR\n";
    }
    out += "ENDFONT\n";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(out);
}

// Unlike in the test before, a family with the wanted characters exists here, so a request for
// Hangul leaves even a family that was found by name. A character set that the named family
// covers, or that no family here covers, does not move the request.
TEST(FontMapper, CharSetReplacesAFamilyWithoutItsCharacters)
{
    FontFixture fixture;
    fixture.addTestFont(QStringLiteral("DejaVuSans.ttf"));
    fixture.addTestFont(QStringLiteral("LiberationMono-Regular.ttf"));
    writeHangulBdf(fixture.directory() + QStringLiteral("/hangul.bdf"));
    fixture.apply();
    struct Case
    {
        const char *name;
        quint8 charSet;
        quint8 precision;
        const char *family;
    };
    // Hangul Bitmap keeps a request for ANSI_CHARSET, so the character set does not tie the font
    // to Korean alone.
    const Case cases[] = {
        {"DejaVu Sans", HANGEUL_CHARSET, OUT_DEFAULT_PRECIS, "Hangul Bitmap"},
        {"Liberation Mono", HANGEUL_CHARSET, OUT_DEFAULT_PRECIS, "Hangul Bitmap"},
        {"Hangul Bitmap", HANGEUL_CHARSET, OUT_DEFAULT_PRECIS, "Hangul Bitmap"},
        {"No Such Family", HANGEUL_CHARSET, OUT_DEFAULT_PRECIS, "Hangul Bitmap"},
        {"DejaVu Sans", DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, "DejaVu Sans"},
        {"DejaVu Sans", ANSI_CHARSET, OUT_DEFAULT_PRECIS, "DejaVu Sans"},
        {"Hangul Bitmap", ANSI_CHARSET, OUT_DEFAULT_PRECIS, "Hangul Bitmap"},
        // Nothing here has Japanese: the family stays.
        {"DejaVu Sans", SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS, "DejaVu Sans"},
        // TrueType only wins over the character set no TrueType family has.
        {"DejaVu Sans", HANGEUL_CHARSET, OUT_TT_ONLY_PRECIS, "DejaVu Sans"},
    };
    for (const Case &c : cases) {
        TLogFont lf = logFont(QLatin1String(c.name));
        lf.charSet = c.charSet;
        lf.outPrecision = c.precision;
        EXPECT_EQ(familyOf(lf), QLatin1String(c.family)) << c.name << " " << int(c.charSet);
    }
}

TEST(FontMapper, AFontFileGoneAfterListingDrawsNothing)
{
    FontFixture fixture;
    fixture.addTestFont(QStringLiteral("DejaVuSerif-Bold.ttf"));
    fixture.apply();
    // Gone before anything opened it.
    const QStringList files = QDir(fixture.directory()).entryList(QDir::Files);
    // The only file is removed below, so there must be exactly one; with another face left over,
    // the request could still find something to draw.
    ASSERT_EQ(files.size(), 1);
    // The order matters: apply() has already listed the face, and CreateFontIndirect comes only
    // after the file is gone. The mapper thus picks a face that can no longer be opened.
    ASSERT_TRUE(QFile::remove(fixture.directory() + QLatin1Char('/') + files.front()));
    TLogFont lf = logFont(QStringLiteral("DejaVu Serif"), 30);
    lf.weight = FW_BOLD;
    TCanvas canvas;
    canvas.selectFont(CreateFontIndirect(lf));
    EXPECT_TRUE(canvas.sampleFont()->mapped().face.isNull());
    QRect rect(0, 0, 0, 0);
    DrawText(canvas, QStringLiteral("Ab"), rect, DT_CALCRECT);
    // The height is the cell that was asked for, 30 pixels, so a line keeps its place in the
    // layout even without a face to draw it.
    EXPECT_EQ(rect.height(), 30);
}

TEST(FontMapper, EmptyCatalogueGivesAFontThatDrawsNothing)
{
    FontFixture fixture;
    // Applied with no file added, the fixture leaves a catalogue without a single face.
    fixture.apply();
    const auto font = CreateFontIndirect(logFont(QStringLiteral("DejaVu Sans"), 20));
    EXPECT_TRUE(font->mapped().face.isNull());
    EXPECT_EQ(font->height(), 20);
    TCanvas canvas;
    canvas.selectFont(CreateFontIndirect(logFont(QStringLiteral("DejaVu Sans"), 20)));
    QRect rect(0, 0, 0, 0);
    DrawText(canvas, QStringLiteral("Ab\r\nc"), rect, DT_CALCRECT);
    EXPECT_EQ(rect.width(), 0);
    // The carriage return and line feed together are one line break, so there are two lines of 20
    // pixels each.
    EXPECT_EQ(rect.height(), 40);
}

namespace {

// Debian's URW fonts (fonts-urw-base35), installed as Type 1 and as OpenType.
QString urw(const char *file)
{
    // The ending decides the folder: names in .t1 are looked for among the Type 1 fonts, all
    // others among the OpenType ones.
    const QString name = QString::fromLatin1(file);
    return QStringLiteral("/usr/share/fonts/") +
           (name.endsWith(QLatin1String(".t1")) ? QStringLiteral("type1/urw-base35/")
                                                : QStringLiteral("opentype/urw-base35/")) +
           name;
}

// Gives the index of the family's first face in the order of the catalogue, or -1 if no family has
// exactly this name. The index is good only for the catalogue that was passed in.
int firstFaceOf(const TFaceCatalogue &catalogue, const QString &family)
{
    const int f = catalogue.findExact(family);
    return f < 0 ? -1 : catalogue.families()[size_t(f)].faces.front();
}

// A copy of a TrueType file with the head table's font revision changed.
QString withRevision(const QString &source, const QString &target, quint32 revision)
{
    QFile in(source);
    // ASSERT_TRUE cannot be used in a function that returns a value, so a failure is recorded here
    // and the function goes on.
    EXPECT_TRUE(in.open(QIODevice::ReadOnly));
    QByteArray font = in.readAll();
    const auto be32 = [&](qsizetype at) {
        return quint32(quint8(font[at])) << 24 | quint32(quint8(font[at + 1])) << 16 |
               quint32(quint8(font[at + 2])) << 8 | quint32(quint8(font[at + 3]));
    };
    const int tables = (quint8(font[4]) << 8) | quint8(font[5]);
    for (int i = 0; i < tables; ++i) {
        const qsizetype entry = 12 + 16 * qsizetype(i);
        if (font.mid(entry, 4) == "head") {
            // The table's offset is at byte 8 of its directory entry, and the revision is the
            // 32-bit number 4 bytes into the head table.
            const qsizetype at = qsizetype(be32(entry + 8)) + 4;
            // Written with the high byte first: 0x00030000, which is revision 3.0, becomes the
            // bytes 00 03 00 00.
            for (int b = 0; b < 4; ++b)
                font[at + b] = char(revision >> (24 - 8 * b));
        }
    }
    QFile out(target);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(font);
    return target;
}

} // namespace

// Type 1 copies listed before their OpenType twins, as a font folder that
// sorts them first lists them: the OpenType copy is drawn (kerning,
// ligatures, marks), for every style, including faces whose Type 1 copy
// fontconfig reports with another weight (C059) or width (Nimbus Sans Narrow).
TEST(FontMapper, OfTwoCopiesOfAFaceTheOneThatShapesFullyIsDrawn)
{
    FontFixture fixture;
    const char *const type1[] = {"NimbusSans-Regular.t1", "NimbusSans-Bold.t1", "NimbusSans-Italic.t1",
                                 "C059-Roman.t1", "NimbusSansNarrow-Regular.t1"};
    const char *const openType[] = {"NimbusSans-Regular.otf", "NimbusSans-Bold.otf", "NimbusSans-Italic.otf",
                                    "C059-Roman.otf", "NimbusSansNarrow-Regular.otf"};
    for (const char *file : type1)
        fixture.addFile(urw(file));
    for (const char *file : openType)
        fixture.addFile(urw(file));
    fixture.apply();
    // Taken after apply(), so it holds the fixture's fonts. The face indices used below all refer
    // to this one catalogue.
    const auto catalogue = TFaceCatalogue::current();
    for (const char *family : {"Nimbus Sans", "C059", "Nimbus Sans Narrow"}) {
        const int first = firstFaceOf(*catalogue, QString::fromLatin1(family));
        ASSERT_GE(first, 0) << family;
        // The test shows something only if the Type 1 copy comes first; otherwise simply taking
        // the first face would pass as well.
        ASSERT_EQ(catalogue->faces()[size_t(first)].format, QStringLiteral("Type 1")) << "listed first";
    }

    struct Case
    {
        const char *family;
        qint16 weight;
        quint8 italic;
        const char *file;
    };
    // C059 at 500 is the telling case: going by weight alone would pick the Type 1 copy, so the
    // copies have to be treated as one face before the better file is chosen.
    const Case cases[] = {
        {"Nimbus Sans", 400, 0, "NimbusSans-Regular.otf"},
        {"Nimbus Sans", 700, 0, "NimbusSans-Bold.otf"},
        {"Nimbus Sans", 400, 1, "NimbusSans-Italic.otf"},
        {"Nimbus Sans", 0, 0, "NimbusSans-Regular.otf"},
        {"C059", 400, 0, "C059-Roman.otf"},
        {"C059", 500, 0, "C059-Roman.otf"}, // the Type 1 copy's own weight
        {"Nimbus Sans Narrow", 400, 0, "NimbusSansNarrow-Regular.otf"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.family) + " " + std::to_string(c.weight) + " " + std::to_string(c.italic));
        TLogFont lf = logFont(QString::fromLatin1(c.family));
        lf.weight = c.weight;
        lf.italic = c.italic;
        const auto font = CreateFontIndirect(lf);
        EXPECT_TRUE(font->mapped().file.endsWith(c.file)) << font->mapped().file.constData();
        EXPECT_FALSE(font->mapped().syntheticBold);
        EXPECT_FALSE(font->mapped().syntheticItalic);
    }

    // Each style's copies are one face for the family's details, with the
    // OpenType copy drawn because it shapes fully.
    const int family = catalogue->findExact(QStringLiteral("Nimbus Sans"));
    const std::vector<TFaceCopies> copies = FamilyCopies(*catalogue, family);
    // Three styles of Nimbus Sans were added, each in two formats, which makes three groups of two
    // faces.
    ASSERT_EQ(copies.size(), 3u);
    for (const TFaceCopies &face : copies) {
        ASSERT_EQ(face.faces.size(), 2u);
        const TFaceInfo &drawn = catalogue->faces()[size_t(face.drawn)];
        EXPECT_TRUE(drawn.file.endsWith(".otf")) << drawn.file.constData();
        // A group has two faces, so the one that is not drawn is whichever differs from the drawn
        // index.
        const int other = face.faces[0] == face.drawn ? face.faces[1] : face.faces[0];
        const TCopyComparison why =
            CompareCopies(drawn, face.drawn, catalogue->faces()[size_t(other)], other);
        // The drawn copy was passed as the first one, so the comparison must name the first and
        // agree with the choice made by FamilyCopies.
        EXPECT_TRUE(why.firstDrawn);
        EXPECT_EQ(why.reason, TCopyReason::Shaping);
    }
}

// What the user sees: the OpenType copy's kerning and "fi" ligature make the
// line narrower than the Type 1 copy draws it, and the mark is placed.
TEST(FontMapper, TheDrawnCopyShapesAsTheOpenTypeFileAlone)
{
    // The capitals hold pairs that kerning pulls together, such as AV and WA, "fi" can form a
    // ligature, and the last letter is an e followed by a combining acute accent.
    const QString text = QStringLiteral("AVATAR Toyota WAVE. fi e\u0301");
    // Each call has a fixture of its own, which lives until the width has been measured, so the
    // three measurements do not see each other's fonts.
    const auto widthWith = [&](std::initializer_list<const char *> files) {
        FontFixture fixture;
        for (const char *file : files)
            fixture.addFile(urw(file));
        fixture.apply();
        return measureWidth(logFont(QStringLiteral("Nimbus Sans"), -28), text);
    };
    const int both = widthWith({"NimbusSans-Regular.t1", "NimbusSans-Regular.otf"});
    const int openType = widthWith({"NimbusSans-Regular.otf"});
    const int type1 = widthWith({"NimbusSans-Regular.t1"});
    EXPECT_EQ(both, openType);
    // The margin of 20 pixels keeps a mere difference in rounding from passing as kerning.
    EXPECT_LT(openType + 20, type1) << "kerning and the ligature narrow the line";
}

// Two OpenType copies of one face that differ in their revision: the newer
// is drawn whichever comes first.
TEST(FontMapper, OfTwoCopiesInOneFormatTheNewerVersionIsDrawn)
{
    // The two files swap revisions between the rounds, so neither the file name nor the order of
    // listing can explain the result both times.
    for (const bool newerFirst : {true, false}) {
        SCOPED_TRACE(newerFirst);
        FontFixture fixture;
        const QString source = FontFixture::testFontPath(QStringLiteral("DejaVuSans.ttf"));
        withRevision(source, fixture.directory() + QStringLiteral("/a.ttf"),
                     newerFirst ? 0x00030000 : 0x00020000);
        withRevision(source, fixture.directory() + QStringLiteral("/b.ttf"),
                     newerFirst ? 0x00020000 : 0x00030000);
        fixture.apply();
        const auto font = CreateFontIndirect(logFont(QStringLiteral("DejaVu Sans")));
        EXPECT_TRUE(font->mapped().file.endsWith(newerFirst ? "/a.ttf" : "/b.ttf"))
            << font->mapped().file.constData();

        const auto catalogue = TFaceCatalogue::current();
        const auto copies = FamilyCopies(*catalogue, catalogue->findExact(QStringLiteral("DejaVu Sans")));
        ASSERT_EQ(copies.size(), 1u);
        const int drawn = copies[0].drawn;
        const int other = copies[0].faces[0] == drawn ? copies[0].faces[1] : copies[0].faces[0];
        // The mapper and the grouping by FamilyCopies must settle on the same file.
        EXPECT_EQ(catalogue->faces()[size_t(drawn)].file, font->mapped().file);
        EXPECT_EQ(
            CompareCopies(catalogue->faces()[size_t(drawn)], drawn, catalogue->faces()[size_t(other)], other)
                .reason,
            TCopyReason::Version);
    }
}

// The faces of an ordinary family are no copies of each other.
TEST(FontMapper, DistinctFacesAreNoCopies)
{
    // No fixture is set up, so this is the default set. FamilyCopies lists only faces that exist
    // more than once, and families whose files are all different styles give an empty list.
    const auto catalogue = TFaceCatalogue::current();
    for (const char *family : {"DejaVu Sans", "Liberation Sans", "Liberation Serif", "DejaVu Serif"})
        EXPECT_TRUE(FamilyCopies(*catalogue, catalogue->findExact(QString::fromLatin1(family))).empty())
            << family;
}
