// SPDX-License-Identifier: MIT
// Symbol-encoded faces draw their symbols for the sample's characters, and
// the coverage query answers for them as it draws. The symbol fonts are
// made here: DejaVu Sans with its character map replaced by a Microsoft
// symbol map, and the bitmap fixture font under a font-specific registry
// (see tests/fixtures/fonts/README.md).
#include "platform/gdi/canvas.h"
#include "platform/gdi/drawtext.h"
#include "platform/gdi/face.h"
#include "platform/gdi/fonthandle.h"
#include "platform/gdi/fontmapper.h"
#include "support/drawntext.h"
#include "support/fontfixture.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QtEndian>
#include <gtest/gtest.h>
#include <map>

using namespace kv;

namespace {

std::unique_ptr<TFontHandle> font(const QString &name, quint8 charSet = DEFAULT_CHARSET)
{
    TLogFont lf;
    lf.height = -40;
    lf.charSet = charSet;
    lf.faceName = name;
    return CreateFontIndirect(lf);
}

QImage draw(std::unique_ptr<TFontHandle> f, const QString &text)
{
    return DrawnText(std::move(f), text, QSize(300, 80), QPoint(10, 10));
}

int inkPixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    return count;
}

// The box around pixels darker than mid grey.
QRect inkBox(const QImage &image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                box |= QRect(x, y, 1, 1);
    return box;
}

// Type 1 charstring numbers and operators.
void csNumber(QByteArray &out, int v)
{
    if (v >= -107 && v <= 107) {
        out += char(v + 139);
    } else if (v >= 108 && v <= 1131) {
        out += char((v - 108) / 256 + 247);
        out += char((v - 108) % 256);
    } else if (v <= -108 && v >= -1131) {
        out += char((-v - 108) / 256 + 251);
        out += char((-v - 108) % 256);
    }
}

QByteArray charString(std::initializer_list<int> program)
{
    // Numbers below 1000 are operands, values of 1000 and up operators.
    QByteArray plain("\0\0\0\0", 4);
    for (int v : program) {
        if (v >= 1000)
            plain += char(v - 1000);
        else
            csNumber(plain, v);
    }
    return plain;
}

QByteArray encrypt(const QByteArray &plain, quint16 r)
{
    QByteArray out;
    for (char p : plain) {
        const auto c = quint8(quint8(p) ^ (r >> 8));
        out += char(c);
        r = quint16((c + r) * 52845u + 22719u);
    }
    return out;
}

// A small Type 1 font, family "Kolvex Type One": "space" at 32, a box "a1"
// at 65 and a bar "a2" at 128; "a1" and "a2" are no Unicode names.
QByteArray type1Font()
{
    enum
    {
        hsbw = 1013,
        rmoveto = 1021,
        rlineto = 1005,
        closepath = 1009,
        endchar = 1014
    };
    const std::pair<const char *, QByteArray> glyphs[] = {
        {".notdef", charString({0, 500, hsbw, endchar})},
        {"space", charString({0, 300, hsbw, endchar})},
        {"a1", charString({0, 600, hsbw, 100, 0, rmoveto, 400, 0, rlineto, 0, 600, rlineto, -400, 0, rlineto,
                           closepath, endchar})},
        {"a2", charString({0, 300, hsbw, 100, 0, rmoveto, 100, 0, rlineto, 0, 700, rlineto, -100, 0, rlineto,
                           closepath, endchar})},
    };
    QByteArray clear = "%!PS-AdobeFont-1.0: KolvexTypeOne 001.000\n"
                       "11 dict begin\n"
                       "/FontInfo 3 dict dup begin\n"
                       "/FamilyName (Kolvex Type One) readonly def\n"
                       "/FullName (Kolvex Type One) readonly def\n"
                       "/Weight (Medium) readonly def\n"
                       "end readonly def\n"
                       "/FontName /KolvexTypeOne def\n"
                       "/Encoding 256 array\n0 1 255 {1 index exch /.notdef put} for\n"
                       "dup 32 /space put\ndup 65 /a1 put\ndup 128 /a2 put\nreadonly def\n"
                       "/PaintType 0 def\n/FontType 1 def\n"
                       "/FontMatrix [0.001 0 0 0.001 0 0] readonly def\n"
                       "/FontBBox {0 0 600 700} readonly def\n"
                       "currentdict end\ncurrentfile eexec\n";
    QByteArray priv("\0\0\0\0", 4);
    priv += "dup /Private 8 dict dup begin\n"
            "/RD{string currentfile exch readstring pop}executeonly def\n"
            "/ND{noaccess def}executeonly def\n"
            "/NP{noaccess put}executeonly def\n"
            "/MinFeature{16 16}def\n/password 5839 def\n/BlueValues [] def\n"
            "/Subrs 0 array\nND\n"
            "2 index /CharStrings 4 dict dup begin\n";
    for (const auto &[name, program] : glyphs) {
        const QByteArray code = encrypt(program, 4330);
        priv += "/" + QByteArray(name) + " " + QByteArray::number(code.size()) + " RD " + code + " ND\n";
    }
    priv += "end\nend\nreadonly put\nnoaccess put\ndup /FontName get exch definefont pop\n"
            "mark currentfile closefile\n";
    QByteArray out = clear + encrypt(priv, 55665).toHex() + "\n";
    for (int i = 0; i < 8; ++i)
        out += QByteArray(64, '0') + "\n";
    out += "cleartomark\n";
    return out;
}

void put16(QByteArray &out, int value)
{
    char b[2];
    qToBigEndian(quint16(value), b);
    out.append(b, 2);
}

void put32(QByteArray &out, quint32 value)
{
    char b[4];
    qToBigEndian(value, b);
    out.append(b, 4);
}

// A cmap table with one Microsoft symbol subtable (3, 0) of format 4 that
// maps each code to its glyph.
QByteArray symbolCmap(const std::map<int, int> &codes)
{
    QByteArray sub;
    const int segments = int(codes.size()) + 1;
    put16(sub, 4);
    put16(sub, 16 + segments * 8);
    put16(sub, 0);
    put16(sub, segments * 2);
    int power = 1;
    int log = 0;
    while (power * 2 <= segments) {
        power *= 2;
        ++log;
    }
    put16(sub, power * 2);
    put16(sub, log);
    put16(sub, (segments - power) * 2);
    for (const auto &[code, glyph] : codes)
        put16(sub, code);
    put16(sub, 0xFFFF);
    put16(sub, 0);
    for (const auto &[code, glyph] : codes)
        put16(sub, code);
    put16(sub, 0xFFFF);
    for (const auto &[code, glyph] : codes)
        put16(sub, (glyph - code) & 0xFFFF);
    put16(sub, 1);
    for (int i = 0; i < segments; ++i)
        put16(sub, 0);
    QByteArray cmap;
    put16(cmap, 0);
    put16(cmap, 1);
    put16(cmap, 3);
    put16(cmap, 0);
    put32(cmap, 12);
    return cmap + sub;
}

// The sfnt file with one table replaced (checksums left at zero).
QByteArray replaceTable(const QByteArray &font, quint32 tag, const QByteArray &table)
{
    const auto *d = reinterpret_cast<const uchar *>(font.constData());
    const int count = qFromBigEndian<quint16>(d + 4);
    QByteArray out = font.left(12);
    QByteArray body;
    const int start = 12 + count * 16;
    for (int i = 0; i < count; ++i) {
        const uchar *r = d + 12 + i * 16;
        const quint32 t = qFromBigEndian<quint32>(r);
        const QByteArray bytes =
            t == tag ? table : font.mid(qFromBigEndian<quint32>(r + 8), qFromBigEndian<quint32>(r + 12));
        put32(out, t);
        put32(out, 0);
        put32(out, quint32(start + body.size()));
        put32(out, quint32(bytes.size()));
        body += bytes;
        while (body.size() % 4)
            body += '\0';
    }
    return out + body;
}

} // namespace

// A TrueType face whose only map is the symbol map: a character of code
// page 1252 draws the glyph at 0xF000 plus its byte, ASCII and the range
// 0x80 to 0x9F (the euro sign is 0x80) alike.
TEST(SymbolFont, MicrosoftSymbolMapTakesCodePage1252Bytes)
{
    FontFixture plain;
    plain.addTestFont(QStringLiteral("DejaVuSans.ttf"));
    plain.apply();
    const auto dejavu = font(QStringLiteral("DejaVu Sans"));
    ASSERT_TRUE(dejavu->mapped().face);
    TFace *face = dejavu->mapped().face.get();
    const int smiley = int(face->glyphForChar(U'\u263A'));
    const int heart = int(face->glyphForChar(U'\u2665'));
    const int space = int(face->glyphForChar(U' '));
    ASSERT_TRUE(smiley && heart && space);
    const QImage expected = draw(font(QStringLiteral("DejaVu Sans")), QStringLiteral(u"\u263A \u2665\u263A"));
    ASSERT_GT(inkPixels(expected), 0);

    QFile file(FontFixture::testFontPath(QStringLiteral("DejaVuSans.ttf")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray symbolFont =
        replaceTable(file.readAll(), 0x636D6170 /* cmap */,
                     symbolCmap({{0xF020, space}, {0xF041, smiley}, {0xF080, heart}}));
    FontFixture fixture;
    {
        QFile out(fixture.directory() + QStringLiteral("/symbol.ttf"));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(symbolFont);
    }
    fixture.apply();
    for (quint8 charSet : {quint8(DEFAULT_CHARSET), quint8(SYMBOL_CHARSET)}) {
        SCOPED_TRACE(int(charSet));
        const auto symbol = font(QStringLiteral("DejaVu Sans"), charSet);
        ASSERT_TRUE(symbol->mapped().face);
        EXPECT_EQ(draw(font(QStringLiteral("DejaVu Sans"), charSet), QStringLiteral(u"A \u20ACA")), expected);
    }
}

// A Type 1 font with a built-in encoding and glyph names that map to no
// Unicode character: "A" (65) and the euro sign (0x80 in code page 1252)
// draw the glyphs that the encoding puts at their bytes, a box 400 by 600
// units and a bar 100 by 700 units, at an em of 40 pixels.
TEST(SymbolFont, Type1BuiltInEncodingTakesBytes)
{
    FontFixture fixture;
    {
        QFile out(fixture.directory() + QStringLiteral("/symbol.pfa"));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(type1Font());
    }
    fixture.apply();
    const auto symbol = font(QStringLiteral("Kolvex Type One"));
    ASSERT_EQ(symbol->mapped().family, QStringLiteral("Kolvex Type One"));
    struct Case
    {
        QString text;
        QSize ink;
    };
    const Case cases[] = {{QStringLiteral("A"), QSize(16, 24)}, {QStringLiteral(u"\u20AC"), QSize(4, 28)}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const QImage image = draw(font(QStringLiteral("Kolvex Type One")), c.text);
        const QRect box = inkBox(image);
        EXPECT_NEAR(box.width(), c.ink.width(), 1);
        EXPECT_NEAR(box.height(), c.ink.height(), 1);
        EXPECT_TRUE(symbol->drawsEveryCharacter(c.text));
    }
    EXPECT_FALSE(symbol->drawsEveryCharacter(QStringLiteral("B")));
}

// The coverage query: whether the chosen face draws every character.
TEST(SymbolFont, CoverageQueryAnswersAsTheFaceDraws)
{
    struct Case
    {
        const char *family;
        QString text;
        bool drawn;
    };
    const Case cases[] = {
        {"DejaVu Sans", QStringLiteral("Dies ist ein Beispiel-Text!\r\n\u00e4\u20ac"), true},
        {"DejaVu Sans", QStringLiteral(u"\u05e9\u05dc\u05d5\u05dd"), true},
        {"DejaVu Sans", QStringLiteral(u"ab\u4e2d"), false},
        {"Kolvex Bitmap", QStringLiteral("Dies ist ein Beispiel-Text!"), true},
        {"Kolvex Bitmap", QStringLiteral(u"Stra\u00dfe"), false},
        {"Liberation Mono", QStringLiteral(u"\u2060x\u200d"), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.family) + ": " + c.text.toStdString());
        const auto f = font(QString::fromLatin1(c.family));
        ASSERT_EQ(f->mapped().family, QString::fromLatin1(c.family));
        EXPECT_EQ(f->drawsEveryCharacter(c.text), c.drawn);
    }
}

// The characters a face keeps for the coverage query are exactly those its
// lookup gives a glyph, character by character, in faces of every kind the
// fixture has: TrueType and CFF faces mapped by Unicode, a face with the
// symbol map only, a variable face, a bitmap face.
TEST(SymbolFont, KeptCharactersAreThoseTheLookupGivesAGlyph)
{
    FontFixture fixture;
    for (const char *file : {"kolvex-cff.otf", "kolvex-symbol.ttf", "kolvex-variable.ttf",
                             "kolvex-armenian.ttf", "kolvex-runes.ttf", "kolvex-sampler.ttf"})
        fixture.addFile(QString::fromUtf8(KV_TEST_FIXTURE_DIR) + QStringLiteral("/fonts/") +
                        QString::fromUtf8(file));
    fixture.addTestFont(QStringLiteral("DejaVuSans.ttf"));
    fixture.addTestFont(QStringLiteral("LiberationMono-Regular.ttf"));
    fixture.addBdf(QStringLiteral("Kolvex Bitmap"));
    fixture.apply();
    const auto catalogue = TFaceCatalogue::current();
    ASSERT_GE(catalogue->faces().size(), size_t(9));
    for (size_t i = 0; i < catalogue->faces().size(); ++i) {
        const TFaceHandle face = catalogue->openFace(int(i));
        ASSERT_TRUE(face);
        SCOPED_TRACE(catalogue->faces()[i].file.toStdString());
        int kept = 0;
        for (char32_t c = 0x20; c < 0x3000; ++c) {
            if (QChar::isSurrogate(c) || QChar::category(c) == QChar::Other_NotAssigned ||
                QChar::category(c) == QChar::Other_Control || QChar::category(c) == QChar::Other_Format ||
                QChar::isSpace(c))
                continue;
            const QString text = QString::fromUcs4(&c, 1);
            const bool lookedUp = face->glyphForChar(c) != 0;
            kept += lookedUp ? 1 : 0;
            ASSERT_EQ(face->drawsEveryCharacter(text), lookedUp) << "U+" << std::hex << quint32(c);
        }
        EXPECT_GT(kept, 0);
    }
}
