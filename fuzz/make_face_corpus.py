#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# Writes the seed corpus of face_fuzz (fuzz/corpus/face_fuzz/): small fonts
# made from the test fixtures, so that the fuzzer starts inside every reader
# the engine has.
#   /usr/bin/python3 fuzz/make_face_corpus.py (Debian python3-fonttools)
# - bitmap.bdf: tests/fixtures/fonts/kolvex-bitmap.bdf as it is;
# - bitmap-2bpp.bdf, bitmap-4bpp.bdf: the same glyphs at 2 and 4 bits per pixel;
# - bitmap-no-bitmap.bdf: glyph "A" without its BITMAP lines;
# - bitmap-inside-out.bdf: a cell whose descent lies above its ascent
#   (FONT_ASCENT 2, FONT_DESCENT -10), which once measured a negative height;
# - sans.ttf, sans-bidi.ttf: Liberation Sans and DejaVu Sans (Debian's
#   fonts-liberation2, fonts-dejavu-core) cut down with fontTools to the
#   characters of the samples (Latin, Arabic, Hebrew), with their layout tables;
# - sans-half.ttf: sans.ttf truncated to half its length;
# - cff.otf, variable.ttf: tests/fixtures/fonts/kolvex-cff.otf (CFF outlines)
#   and kolvex-variable.ttf (a variable font with its axes and instances);
#   variable-axes.ttf: kolvex-axes.ttf (weight, slant and optical size axes);
# - cff-long-outlines.otf, cff-busy-programs.otf: glyphs heavier than any
#   real font's (see heavy() below).
# fontconfig-overlap.ttf is an input the fuzzer found (a damaged variable
# font on which fontconfig's own scan copies overlapping bytes); it is kept
# as it is and not written here; so is variable-huge-box.ttf (a variable font
# whose glyph is a box of 27 by 25 ems, which took 14 s to fill under the
# sanitizers).
import io
import os
import re

from fontTools import subset
from fontTools.ttLib import TTFont

root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
out = os.path.join(root, "fuzz", "corpus", "face_fuzz")
os.makedirs(out, exist_ok=True)

bdf = open(os.path.join(root, "tests", "fixtures", "fonts", "kolvex-bitmap.bdf")).read()
open(os.path.join(out, "bitmap.bdf"), "w").write(bdf)


def deep(text, bpp):
    text = text.replace("STARTFONT 2.1", "STARTFONT 2.2")
    text = re.sub(r"^SIZE (\d+ \d+ \d+)$", r"SIZE \1 %d" % bpp, text, flags=re.M)
    lines, inside = [], False
    for line in text.split("\n"):
        if line == "BITMAP":
            inside = True
        elif line == "ENDCHAR":
            inside = False
        elif inside:
            bits = int(line, 16)
            wide = 0
            for i in range(len(line) * 4 - 1, -1, -1):
                wide = (wide << bpp) | (((1 << bpp) - 1) if (bits >> i) & 1 else 0)
            line = ("%X" % wide).rjust(len(line) * bpp, "0")
        lines.append(line)
    return "\n".join(lines)


open(os.path.join(out, "bitmap-2bpp.bdf"), "w").write(deep(bdf, 2))
open(os.path.join(out, "bitmap-4bpp.bdf"), "w").write(deep(bdf, 4))
start = bdf.index("ENCODING 65\n")
frm = bdf.index("BITMAP\n", start)
to = bdf.index("ENDCHAR\n", frm)
open(os.path.join(out, "bitmap-no-bitmap.bdf"), "w").write(bdf[:frm] + bdf[to:])
open(os.path.join(out, "bitmap-inside-out.bdf"), "w").write(
    re.sub(r"^FONT_ASCENT \d+\nFONT_DESCENT \d+$", "FONT_ASCENT 2\nFONT_DESCENT -10", bdf, flags=re.M))

text = "Dies ist ein Beispiel-Text! 0123456789 \u00e4\u00f6\u00fc\u00df\u20ac&" \
       "\u0627\u0644\u0639\u062f\u062f \u0647\u0646\u0627 \u05e9\u05dc\u05d5\u05dd \u05e2\u05d5\u05dc\u05dd"


def cut(path, name):
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    font = TTFont(path)
    sub = subset.Subsetter(options)
    sub.populate(text=text)
    sub.subset(font)
    data = io.BytesIO()
    font.save(data)
    open(os.path.join(out, name), "wb").write(data.getvalue())
    return data.getvalue()


sans = cut("/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf", "sans.ttf")
cut("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "sans-bidi.ttf")
open(os.path.join(out, "sans-half.ttf"), "wb").write(sans[: len(sans) // 2])
for fixture, name in (("kolvex-cff.otf", "cff.otf"), ("kolvex-variable.ttf", "variable.ttf"),
                      ("kolvex-axes.ttf", "variable-axes.ttf")):
    data = open(os.path.join(root, "tests", "fixtures", "fonts", fixture), "rb").read()
    open(os.path.join(out, name), "wb").write(data)


# Glyphs that cost more than any real font's, mapped to every character of
# the samples, each from subroutines that call each other:
# - cff-long-outlines.otf: 12,000 zigzag lines per glyph (24,001 points),
#   which FreeType grows a point at a time (once 10 s under the sanitizers);
# - cff-busy-programs.otf: a hundred million additions per glyph before its
#   box (once 2.6 s for a row).
def heavy(name, programs, glyph):
    import fontTools.cffLib as cffLib
    from fontTools.fontBuilder import FontBuilder
    from fontTools.misc.psCharStrings import T2CharString
    from fontTools.ttLib.tables import _h_h_e_a

    cffLib.TopDict.recalcFontBBox = lambda self: None
    _h_h_e_a.table__h_h_e_a.recalc = lambda self, font: None
    chars = sorted(set(text + "A\U0001F600\uF041"))
    names = [".notdef"] + ["g%d" % i for i in range(len(chars))]
    fb = FontBuilder(1000, isTTF=False)
    fb.setupGlyphOrder(names)
    fb.setupCharacterMap({ord(c): "g%d" % i for i, c in enumerate(chars)})
    fb.setupCFF("Heavy", {"FullName": "Heavy"}, {n: T2CharString(program=glyph) for n in names}, {})
    cff = fb.font["CFF "].cff
    cff.topDictIndex[0].FontBBox = [0, 0, 1000, 1000]
    for program in programs:
        cff.GlobalSubrs.append(T2CharString(program=program + ["return"]))
    for n in names:
        cff.topDictIndex[0].CharStrings[n].globalSubrs = cff.GlobalSubrs
    fb.setupHorizontalMetrics({n: (600, 0) for n in names})
    fb.setupHorizontalHeader(ascent=800, descent=-200, advanceWidthMax=600, minLeftSideBearing=0,
                             minRightSideBearing=0, xMaxExtent=600)
    fb.setupNameTable({"familyName": "Heavy", "styleName": "Regular"})
    fb.setupOS2(sTypoAscender=800, sTypoDescender=-200, usWinAscent=800, usWinDescent=200)
    fb.setupPost()
    fb.save(os.path.join(out, name))


BIAS = 107
box = [100, 0, "rmoveto", 400, "hlineto", 700, "vlineto", -400, "hlineto"]
heavy("cff-long-outlines.otf",
      [[30, 40, "rlineto", -30, -39, "rlineto"] * 20, [0 - BIAS, "callgsubr"] * 40,
       [1 - BIAS, "callgsubr"] * 15],
      [500, 100, 100, "rmoveto", 2 - BIAS, "callgsubr", "endchar"])
heavy("cff-busy-programs.otf",
      [[1, 2, "add", "drop"] * 1000, [0 - BIAS, "callgsubr"] * 1000, [1 - BIAS, "callgsubr"] * 100],
      [600, 2 - BIAS, "callgsubr"] + box + ["endchar"])
