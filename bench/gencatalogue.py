#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Writes a synthetic font catalogue: one small font renamed N times.

    gencatalogue.py OUTDIR N [--source FONT] [--with-system] [--no-cache]

OUTDIR/fonts/ gets N TrueType files, each a family of its own
("Kolvex Synth 00042" and so on, in no sorted order), made from an ASCII
subset of FONT (DejaVu Sans by default). OUTDIR/fonts.conf is a private
fontconfig configuration naming exactly that folder, with a cache folder of
its own (OUTDIR/cache), which the script fills with fc-cache unless
--no-cache is given. --with-system also includes the machine's own
configuration, so the catalogue is the machine's fonts plus the synthetic
ones. A second run with the same arguments leaves the folder as it is.

The subset is made once with fontTools; every copy is that file with the
digits of its names replaced in place (so no offset moves) and the
checksums written again, which takes well under a second per thousand.
"""
import argparse
import os
import shutil
import struct
import subprocess
import sys

DEFAULT_SOURCE = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
PREFIX = "Kolvex Synth "
PS_PREFIX = "KolvexSynth-"
DIGITS = 5
PLACEHOLDER = "9" * DIGITS
PER_FOLDER = 1000


def make_template(source):
    from fontTools import subset
    from fontTools.ttLib import TTFont

    options = subset.Options()
    options.name_IDs = [0, 1, 2, 3, 4, 5, 6]
    options.name_languages = [0x409]
    options.name_legacy = False
    options.hinting = False
    options.drop_tables += ["FFTM", "DSIG", "MATH"]
    font = TTFont(source)
    sub = subset.Subsetter(options=options)
    sub.populate(unicodes=range(0x20, 0x7F))
    sub.subset(font)
    name = font["name"]
    family = PREFIX + PLACEHOLDER
    for record in list(name.names):
        if record.nameID in (16, 17, 21, 22):
            name.removeNames(nameID=record.nameID)
    for platform, encoding, language in ((3, 1, 0x409),):
        name.setName(family, 1, platform, encoding, language)
        name.setName("Book", 2, platform, encoding, language)
        name.setName(family + " Book", 3, platform, encoding, language)
        name.setName(family, 4, platform, encoding, language)
        name.setName(PS_PREFIX + PLACEHOLDER, 6, platform, encoding, language)
    # Only Windows records: one encoding of the digits to patch.
    name.names = [r for r in name.names if r.platformID == 3]
    path = "/tmp/kv-synth-template-%d.ttf" % os.getpid()
    font.save(path)
    with open(path, "rb") as f:
        data = f.read()
    os.unlink(path)
    return data


def tables(data):
    count = struct.unpack(">H", data[4:6])[0]
    out = {}
    for i in range(count):
        entry = 12 + 16 * i
        tag, checksum, offset, length = struct.unpack(">4sIII", data[entry:entry + 16])
        out[tag] = (entry, offset, length)
    return out


def checksum(block):
    block = bytes(block)
    if len(block) % 4:
        block += b"\0" * (4 - len(block) % 4)
    return sum(struct.unpack(">%dI" % (len(block) // 4), block)) & 0xFFFFFFFF


class Patcher:
    def __init__(self, template):
        self.template = bytearray(template)
        self.tables = tables(self.template)
        entry, offset, length = self.tables[b"name"]
        needle = PLACEHOLDER.encode("utf-16-be")
        block = bytes(self.template[offset:offset + length])
        self.spots = []
        at = block.find(needle)
        while at >= 0:
            self.spots.append(offset + at)
            at = block.find(needle, at + 1)
        if not self.spots:
            sys.exit("gencatalogue: the template's name table has no placeholder")

    def font(self, number):
        data = bytearray(self.template)
        digits = ("%0*d" % (DIGITS, number)).encode("utf-16-be")
        for spot in self.spots:
            data[spot:spot + len(digits)] = digits
        entry, offset, length = self.tables[b"name"]
        struct.pack_into(">I", data, entry + 4, checksum(data[offset:offset + length]))
        head_entry, head, _ = self.tables[b"head"]
        struct.pack_into(">I", data, head + 8, 0)
        struct.pack_into(">I", data, head_entry + 4, checksum(data[head:head + 54]))
        struct.pack_into(">I", data, head + 8, (0xB1B0AFBA - checksum(data)) & 0xFFFFFFFF)
        return bytes(data)


def conf_text(out, with_system):
    fonts = os.path.join(out, "fonts")
    cache = os.path.join(out, "cache")
    system = "  <include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>\n" if with_system else ""
    return ("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
            "<fontconfig>\n  <dir>%s</dir>\n  <cachedir>%s</cachedir>\n%s</fontconfig>\n"
            % (fonts, cache, system))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("out")
    parser.add_argument("count", type=int)
    parser.add_argument("--source", default=DEFAULT_SOURCE)
    parser.add_argument("--with-system", action="store_true")
    parser.add_argument("--no-cache", action="store_true")
    args = parser.parse_args()
    if not 0 <= args.count < 10 ** DIGITS:
        sys.exit("gencatalogue: count must be below %d" % 10 ** DIGITS)
    out = os.path.abspath(args.out)
    stamp_text = "%d %s %d\n" % (args.count, os.path.abspath(args.source), int(args.with_system))
    stamp = os.path.join(out, "stamp")
    if os.path.exists(stamp) and open(stamp).read() == stamp_text and (
            args.no_cache or os.path.isdir(os.path.join(out, "cache"))):
        print(os.path.join(out, "fonts.conf"))
        return
    if os.path.exists(out):
        shutil.rmtree(out)
    os.makedirs(os.path.join(out, "fonts"))
    patcher = Patcher(make_template(args.source))
    # Family numbers in a scattered order (7919 is prime to 10^5), so the
    # listing order is not the sorted order.
    for i in range(args.count):
        number = (i * 7919 + 1) % 10 ** DIGITS
        folder = os.path.join(out, "fonts", "%03d" % (i // PER_FOLDER))
        if i % PER_FOLDER == 0:
            os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "synth-%05d.ttf" % number), "wb") as f:
            f.write(patcher.font(number))
    conf = os.path.join(out, "fonts.conf")
    with open(conf, "w") as f:
        f.write(conf_text(out, args.with_system))
    if not args.no_cache:
        env = dict(os.environ, FONTCONFIG_FILE=conf)
        subprocess.run(["fc-cache", os.path.join(out, "fonts")], env=env, check=True)
    with open(stamp, "w") as f:
        f.write(stamp_text)
    print(conf)


if __name__ == "__main__":
    main()
