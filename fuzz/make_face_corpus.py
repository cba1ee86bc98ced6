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
#   variable-axes.ttf: kolvex-axes.ttf (weight, slant and optical size axes).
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
