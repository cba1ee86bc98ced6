#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# Writes the seed corpus of fontfacts_fuzz (fuzz/corpus/fontfacts_fuzz/):
# small fonts of every kind the family's page reads facts of.
#   /usr/bin/python3 fuzz/make_fontfacts_corpus.py (Debian python3-fonttools)
# - kolvex-symbol.ttf, kolvex-variable.ttf (tests/fixtures/fonts): names, a
#   symbol map; fvar axes and instances, GSUB, GPOS;
# - kolvex-colr.ttf (tests/fixtures/colour): COLR and CPAL;
# - collection.ttc: the two fixtures above as one TrueType collection;
# - variable-half.ttf: kolvex-variable.ttf cut after half its length;
# - bitmap.bdf: tests/fixtures/fonts/kolvex-bitmap.bdf (read through FreeType).
import os
import shutil

from fontTools.ttLib import TTCollection, TTFont

root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
fonts = os.path.join(root, "tests", "fixtures", "fonts")
out = os.path.join(root, "fuzz", "corpus", "fontfacts_fuzz")
os.makedirs(out, exist_ok=True)

for name in ["kolvex-symbol.ttf", "kolvex-variable.ttf", "kolvex-bitmap.bdf"]:
    shutil.copy(os.path.join(fonts, name), os.path.join(out, "bitmap.bdf" if name.endswith(".bdf") else name))
shutil.copy(os.path.join(root, "tests", "fixtures", "colour", "kolvex-colr.ttf"), out)

collection = TTCollection()
collection.fonts = [TTFont(os.path.join(fonts, "kolvex-symbol.ttf")),
                    TTFont(os.path.join(fonts, "kolvex-variable.ttf"))]
collection.save(os.path.join(out, "collection.ttc"))

data = open(os.path.join(fonts, "kolvex-variable.ttf"), "rb").read()
open(os.path.join(out, "variable-half.ttf"), "wb").write(data[: len(data) // 2])
