// SPDX-License-Identifier: MIT
// Fonts made to hurt: cells turned inside out or reaching far beyond their
// size. Every such file is made here from the fixtures (see
// tests/fixtures/fonts/README.md).
#include "platform/gdi/canvas.h"
#include "platform/gdi/drawtext.h"
#include "platform/gdi/fonthandle.h"
#include "platform/gdi/fontmapper.h"
#include "support/fontfixture.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace kv;

namespace {

std::unique_ptr<TFontHandle> font(const QString &name, qint16 height)
{
    TLogFont lf;
    lf.height = height;
    lf.faceName = name;
    return CreateFontIndirect(lf);
}

int measuredHeight(std::unique_ptr<TFontHandle> f, const QString &text)
{
    TCanvas canvas;
    canvas.selectFont(std::move(f));
    QRect rect(0, 0, 0, 0);
    DrawText(canvas, text, rect, DT_CALCRECT);
    return rect.height();
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

quint32 be(const QByteArray &bytes, qsizetype at, int count)
{
    quint32 v = 0;
    for (int i = 0; i < count; ++i)
        v = (v << 8) | quint8(bytes.at(at + i));
    return v;
}

void putBe16(QByteArray &bytes, qsizetype at, int value)
{
    bytes[at] = char((value >> 8) & 0xFF);
    bytes[at + 1] = char(value & 0xFF);
}

// Where a table of an sfnt lies in its bytes, or -1.
qsizetype tableOffset(const QByteArray &font, const char *tag)
{
    const int count = int(be(font, 4, 2));
    for (int i = 0; i < count; ++i) {
        const qsizetype entry = 12 + 16 * qsizetype(i);
        if (font.mid(entry, 4) == tag)
            return qsizetype(be(font, entry + 8, 4));
    }
    return -1;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(bytes);
}

} // namespace

// A bitmap font says where its cell lies. One whose descent lies above its
// ascent gave a negative text height (and a row as tall as the grid lets
// one be); one that reaches far beyond its size a row as tall. Each is read
// into a sane range: a cell turned inside out or of nothing as the strike's
// 0.8 and 0.2 em, a part below 0 or beyond four ems cut there.
TEST(HostileFont, ACellReadFromABitmapFontIsSane)
{
    struct Case
    {
        const char *name;
        int ascent; // FONT_ASCENT and FONT_DESCENT as the font has them
        int descent;
        int wantAscent; // pixels, at the strike's own size of 13 pixels
        int wantDescent;
    };
    const Case cases[] = {
        {"as written", 10, 3, 10, 3},
        {"descent above the ascent", 2, -10, 10, 3},
        {"descent below minus the ascent, both negative", -4, -6, 10, 3},
        {"nothing", 0, 0, 10, 3},
        {"the baseline below the cell", 12, -2, 12, 0},
        {"the baseline above the cell", -5, 9, 0, 9},
        {"far beyond its size", 30000, 3, 52, 3},
        {"far below", 10, 30000, 10, 52},
    };
    FontFixture fixture;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case &c = cases[i];
        const QString family = QStringLiteral("Kolvex Cell %1").arg(i);
        QByteArray text = FontFixture::bdfText(family, QStringLiteral("Medium"), QStringLiteral("R"));
        const QByteArray cell = "FONT_ASCENT " + QByteArray::number(c.ascent) + "\nFONT_DESCENT " +
                                QByteArray::number(c.descent) + '\n';
        text.replace("FONT_ASCENT 10\nFONT_DESCENT 3\n", cell);
        writeFile(fixture.directory() + QStringLiteral("/cell%1.bdf").arg(i), text);
    }
    fixture.apply();
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case &c = cases[i];
        SCOPED_TRACE(c.name);
        const QString family = QStringLiteral("Kolvex Cell %1").arg(i);
        for (const qint16 height : {qint16(-13), qint16(13), qint16(-26)}) {
            SCOPED_TRACE(height);
            const int k = height == -26 ? 2 : 1; // whole multiples of the strike
            const auto f = font(family, height);
            ASSERT_EQ(f->mapped().family, family);
            EXPECT_EQ(f->ascent(), c.wantAscent * k);
            EXPECT_EQ(f->descent(), c.wantDescent * k);
            EXPECT_EQ(measuredHeight(font(family, height), QStringLiteral("Ab\nCd")),
                      2 * (c.wantAscent + c.wantDescent) * k);
        }
    }
}

// The same for outline fonts: the cell of the OS/2 table's Windows metrics
// (and of hhea where those are 0), far beyond the em or turned inside out.
TEST(HostileFont, ACellReadFromAnOutlineFontIsSane)
{
    const QByteArray dejavu = readAll(FontFixture::testFontPath(QStringLiteral("DejaVuSans.ttf")));
    const qsizetype os2 = tableOffset(dejavu, "OS/2");
    const qsizetype hhea = tableOffset(dejavu, "hhea");
    ASSERT_GT(os2, 0);
    ASSERT_GT(hhea, 0);
    const int em = int(be(dejavu, tableOffset(dejavu, "head") + 18, 2));
    ASSERT_EQ(em, 2048);
    struct Case
    {
        const char *name;
        int winAscent;
        int winDescent;
        int hheaAscender; // used when both Windows metrics are 0
        int hheaDescender;
        int wantAscent; // pixels at an em of 20 pixels
        int wantDescent;
    };
    const Case cases[] = {
        {"far beyond the em", 65535, 65535, 0, 0, 80, 80},
        {"hhea turned inside out", 0, 0, -1000, 1000, 16, 4},
        {"hhea with its ascent below the baseline", 0, 0, -500, -2048, 0, 20},
        {"nothing anywhere", 0, 0, 0, 0, 16, 4},
    };
    for (const Case &c : cases) {
        QByteArray bytes = dejavu;
        putBe16(bytes, os2 + 74, c.winAscent);
        putBe16(bytes, os2 + 76, c.winDescent);
        putBe16(bytes, hhea + 4, c.hheaAscender);
        putBe16(bytes, hhea + 6, c.hheaDescender);
        // Another family name is not needed: each case has a catalogue of its own.
        FontFixture one;
        writeFile(one.directory() + QStringLiteral("/sans.ttf"), bytes);
        one.apply();
        SCOPED_TRACE(c.name);
        const auto f = font(QStringLiteral("DejaVu Sans"), -20);
        ASSERT_EQ(f->mapped().family, QStringLiteral("DejaVu Sans"));
        EXPECT_EQ(f->ascent(), c.wantAscent);
        EXPECT_EQ(f->descent(), c.wantDescent);
        EXPECT_EQ(measuredHeight(font(QStringLiteral("DejaVu Sans"), -20), QStringLiteral("Ab")),
                  c.wantAscent + c.wantDescent);
    }
}
