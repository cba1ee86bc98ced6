// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QtGlobal>

namespace kv {

class TFontBytes;
class TFontFile;

// What a font says of its own design in its OS/2 table: the family class
// (class in the high byte, subclass in the low one) and the ten PANOSE
// digits.
struct TFontClass
{
    bool found = false; // the face has an OS/2 table long enough for both
    qint16 familyClass = 0;
    quint8 panose[10] = {};
};

// The class of face index (the low 16 bits count, as in a collection) of
// an sfnt file (TrueType, OpenType, a collection of either); not found for
// other formats, a missing or short OS/2 table and damaged data.
TFontClass ReadFontClass(TFontBytes &bytes, int index);
// The same through a font file, read with pread.
TFontClass ReadFontClass(TFontFile &file, int index);

// The sample text a font's name table gives for showing it (name 19), for
// face index of an sfnt file; empty when it gives none. The name table is
// read whole, up to 1 MiB.
QString ReadSampleText(TFontBytes &bytes, int index);
QString ReadSampleText(TFontFile &file, int index);

// The kinds a user tells fonts apart by, from their own classification.
enum class TDesignKind : quint8
{
    Unknown,
    Serif,
    SansSerif,
    Script, // script and handwriting
    Decorative,
    Symbol,
};

// The kind a font's classification gives: a family class that names one
// first, then the PANOSE family kind (and for text faces the serif style),
// then a symbol-encoded character map; unknown where the font says nothing.
// Never guessed from a name.
TDesignKind DesignKindOf(const TFontClass &fontClass, bool symbolEncoded);

} // namespace kv
