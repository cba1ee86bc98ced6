// SPDX-License-Identifier: MIT
// Written by make_unicode_blocks.py from Blocks-15.0.0.txt; do not change by hand.
#include "catalogue/unicodeblocks.h"

#include <QCoreApplication>

namespace kv {

// First, last, characters assigned, German name; English in the translation.
const TUnicodeBlock kUnicodeBlocks[] = {
    {0x0000, 0x007F, 95, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Lateinisch, Basis")}, // Basic Latin
    {0x0080, 0x00FF, 96,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Lateinisch-1, Ergänzung")}, // Latin-1 Supplement
    {0x0100, 0x017F, 128,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Lateinisch, erweitert-A")}, // Latin Extended-A
    {0x0180, 0x024F, 208,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Lateinisch, erweitert-B")},               // Latin Extended-B
    {0x0250, 0x02AF, 96, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "IPA-Erweiterungen")}, // IPA Extensions
    {0x02B0, 0x02FF, 80,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks",
                       "Modifizierende Zeichen mit Vorschub")}, // Spacing Modifier Letters
    {0x0300, 0x036F, 112,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks",
                       "Kombinierende diakritische Zeichen")}, // Combining Diacritical Marks
    {0x0370, 0x03FF, 135, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Griechisch")}, // Greek and Coptic
    {0x0400, 0x04FF, 256, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Kyrillisch")}, // Cyrillic
    {0x0500, 0x052F, 48,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Kyrillisch, Ergänzung")},         // Cyrillic Supplement
    {0x0530, 0x058F, 91, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Armenisch")}, // Armenian
    {0x0590, 0x05FF, 88, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Hebräisch")}, // Hebrew
    {0x0600, 0x06FF, 256, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Arabisch")}, // Arabic
    {0x0700, 0x074F, 77, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Syrisch")},   // Syriac
    {0x0750, 0x077F, 48, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Arabisch, Ergänzung")}, // Arabic Supplement
    {0x0780, 0x07BF, 50, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Thaana")},              // Thaana
    {0x07C0, 0x07FF, 62, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "N’Ko")},                // NKo
    {0x0800, 0x083F, 61, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Samaritanisch")},       // Samaritan
    {0x0840, 0x085F, 29, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Mandäisch")},           // Mandaic
    {0x0860, 0x086F, 11, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Syrisch, Ergänzung")},  // Syriac Supplement
    {0x0870, 0x089F, 41,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Arabisch, erweitert-B")}, // Arabic Extended-B
    {0x08A0, 0x08FF, 96,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Arabisch, erweitert-A")},             // Arabic Extended-A
    {0x0900, 0x097F, 128, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Devanagari")},   // Devanagari
    {0x0980, 0x09FF, 96, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Bengalisch")},    // Bengali
    {0x0A00, 0x0A7F, 80, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Gurmukhi")},      // Gurmukhi
    {0x0A80, 0x0AFF, 91, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Gujarati")},      // Gujarati
    {0x0B00, 0x0B7F, 91, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Oriya")},         // Oriya
    {0x0B80, 0x0BFF, 72, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Tamilisch")},     // Tamil
    {0x0C00, 0x0C7F, 100, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Telugu")},       // Telugu
    {0x0C80, 0x0CFF, 91, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Kannada")},       // Kannada
    {0x0D00, 0x0D7F, 118, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Malayalam")},    // Malayalam
    {0x0D80, 0x0DFF, 91, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Singhalesisch")}, // Sinhala
    {0x0E00, 0x0E7F, 87, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Thailändisch")},  // Thai
    {0x0E80, 0x0EFF, 83, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Laotisch")},      // Lao
    {0x0F00, 0x0FFF, 211, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Tibetisch")},    // Tibetan
    {0x1000, 0x109F, 160, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Birmanisch")},   // Myanmar
    {0x10A0, 0x10FF, 88, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Georgisch")},     // Georgian
    {0x1100, 0x11FF, 256, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Hangeul-Jamo")}, // Hangul Jamo
    {0x1200, 0x137F, 358, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Äthiopisch")},   // Ethiopic
    {0x1380, 0x139F, 26,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Äthiopisch, Ergänzung")},        // Ethiopic Supplement
    {0x13A0, 0x13FF, 92, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Cherokee")}, // Cherokee
    {0x1400, 0x167F, 640,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks",
                       "Silbenschrift kanadischer Ureinwohner")}, // Unified Canadian Aboriginal Syllabics
    {0x1680, 0x169F, 29, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Ogam")},        // Ogham
    {0x16A0, 0x16FF, 89, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Runen")},       // Runic
    {0x1700, 0x171F, 23, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Tagalog")},     // Tagalog
    {0x1720, 0x173F, 23, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Hanunó’o")},    // Hanunoo
    {0x1740, 0x175F, 20, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Buhid")},       // Buhid
    {0x1760, 0x177F, 18, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Tagbanuwa")},   // Tagbanwa
    {0x1780, 0x17FF, 114, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Khmer")},      // Khmer
    {0x1800, 0x18AF, 158, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Mongolisch")}, // Mongolian
    {0x18B0, 0x18FF, 70,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks",
                       "Silbenschrift kanadischer Ureinwohner, erweitert")}, // Unified Canadian Aboriginal
                                                                             // Syllabics Extended
    {0x1900, 0x194F, 68, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Limbu")},   // Limbu
    {0x1950, 0x197F, 35, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Tai Le")},  // Tai Le
    {0x1980, 0x19DF, 83, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Neu-Tai-Lue")},   // New Tai Lue
    {0x19E0, 0x19FF, 32, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Khmer-Symbole")}, // Khmer Symbols
    {0x1A00, 0x1A1F, 30, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Buginesisch")},   // Buginese
    {0x1A20, 0x1AAF, 127, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Lanna")},        // Tai Tham
    {0x1AB0, 0x1AFF, 31,
     QT_TRANSLATE_NOOP(
         "kv::UnicodeBlocks",
         "Kombinierende diakritische Zeichen, erweitert")}, // Combining Diacritical Marks Extended
    {0x1B00, 0x1B7F, 124, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Balinesisch")}, // Balinese
    {0x1B80, 0x1BBF, 64, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Sundanesisch")}, // Sundanese
    {0x1BC0, 0x1BFF, 56, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Batak")},        // Batak
    {0x1C00, 0x1C4F, 74, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Lepcha")},       // Lepcha
    {0x1C50, 0x1C7F, 48, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Ol Chiki")},     // Ol Chiki
    {0x1C80, 0x1C8F, 9,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Kyrillisch, erweitert-C")}, // Cyrillic Extended-C
    {0x1C90, 0x1CBF, 46, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Georgisch, erweitert")}, // Georgian Extended
    {0x1CC0, 0x1CCF, 8,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Sundanesisch, Ergänzung")}, // Sundanese Supplement
    {0x1CD0, 0x1CFF, 43,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Vedische Erweiterungen")}, // Vedic Extensions
    {0x1D00, 0x1D7F, 128,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Phonetische Erweiterungen")}, // Phonetic Extensions
    {0x1D80, 0x1DBF, 64,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks",
                       "Phonetische Erweiterungen, Ergänzung")}, // Phonetic Extensions Supplement
    {0x1DC0, 0x1DFF, 64,
     QT_TRANSLATE_NOOP(
         "kv::UnicodeBlocks",
         "Kombinierende diakritische Zeichen, Ergänzung")}, // Combining Diacritical Marks Supplement
    {0x1E00, 0x1EFF, 256,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Lateinisch, weiterer Zusatz")}, // Latin Extended Additional
    {0x1F00, 0x1FFF, 233, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Griechisch, Zusatz")}, // Greek Extended
    {0x2000, 0x206F, 111,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Allgemeine Interpunktion")}, // General Punctuation
    {0x2070, 0x209F, 42,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks",
                       "Hoch- und tiefgestellte Zeichen")}, // Superscripts and Subscripts
    {0x20A0, 0x20CF, 33, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Währungszeichen")}, // Currency Symbols
    {0x20D0, 0x20FF, 33,
     QT_TRANSLATE_NOOP(
         "kv::UnicodeBlocks",
         "Kombinierende diakritische Zeichen für Symbole")}, // Combining Diacritical Marks for Symbols
    {0x2100, 0x214F, 80,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Buchstabenähnliche Symbole")},      // Letterlike Symbols
    {0x2150, 0x218F, 60, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Zahlzeichen")}, // Number Forms
    {0x2190, 0x21FF, 112, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Pfeile")},     // Arrows
    {0x2200, 0x22FF, 256,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Mathematische Operatoren")}, // Mathematical Operators
    {0x2300, 0x23FF, 256,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Verschiedene technische Zeichen")}, // Miscellaneous Technical
    {0x2400, 0x243F, 39,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Symbole für Steuerzeichen")}, // Control Pictures
    {0x2440, 0x245F, 11,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Optische Zeichenerkennung")}, // Optical Character Recognition
    {0x2460, 0x24FF, 160,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks",
                       "Umschlossene alphanumerische Zeichen")}, // Enclosed Alphanumerics
    {0x2500, 0x257F, 128, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Rahmenzeichnung")},    // Box Drawing
    {0x2580, 0x259F, 32, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Blockelemente")},       // Block Elements
    {0x25A0, 0x25FF, 96, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Geometrische Formen")}, // Geometric Shapes
    {0x2600, 0x26FF, 256,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Verschiedene Symbole")},          // Miscellaneous Symbols
    {0x2700, 0x27BF, 192, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Dingbats")}, // Dingbats
    {0x27C0, 0x27EF, 48,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks",
                       "Verschiedene mathematische Symbole-A")}, // Miscellaneous Mathematical Symbols-A
    {0x27F0, 0x27FF, 16,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Zusätzliche Pfeile-A")},                 // Supplemental Arrows-A
    {0x2800, 0x28FF, 256, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Braille-Zeichen")}, // Braille Patterns
    {0x2900, 0x297F, 128,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Zusätzliche Pfeile-B")}, // Supplemental Arrows-B
    {0x2980, 0x29FF, 128,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks",
                       "Verschiedene mathematische Symbole-B")}, // Miscellaneous Mathematical Symbols-B
    {0x2A00, 0x2AFF, 256,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks",
                       "Zusätzliche mathematische Operatoren")}, // Supplemental Mathematical Operators
    {0x2B00, 0x2BFF, 253,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks",
                       "Verschiedene Symbole und Pfeile")}, // Miscellaneous Symbols and Arrows
    {0x2C00, 0x2C5F, 96, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Glagolitisch")}, // Glagolitic
    {0x2C60, 0x2C7F, 32,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Lateinisch, erweitert-C")},       // Latin Extended-C
    {0x2C80, 0x2CFF, 123, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Koptisch")}, // Coptic
    {0x2D00, 0x2D2F, 40,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Georgisch, Ergänzung")},         // Georgian Supplement
    {0x2D30, 0x2D7F, 59, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Tifinagh")}, // Tifinagh
    {0x2D80, 0x2DDF, 79,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Äthiopisch, erweitert")}, // Ethiopic Extended
    {0x2DE0, 0x2DFF, 32,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Kyrillisch, erweitert-A")}, // Cyrillic Extended-A
    {0x2E00, 0x2E7F, 94,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Zusätzliche Interpunktion")}, // Supplemental Punctuation
    {0x2E80, 0x2EFF, 115,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "CJK-Radikale, Ergänzung")}, // CJK Radicals Supplement
    {0x2F00, 0x2FDF, 214, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Kangxi-Radikale")}, // Kangxi Radicals
    {0x2FF0, 0x2FFF, 12,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks",
                       "Ideographische Beschreibungszeichen")}, // Ideographic Description Characters
    {0x3000, 0x303F, 64,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "CJK-Symbole und -Interpunktion")}, // CJK Symbols and Punctuation
    {0x3040, 0x309F, 93, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Hiragana")},   // Hiragana
    {0x30A0, 0x30FF, 96, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Katakana")},   // Katakana
    {0x3100, 0x312F, 43, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Bopomofo")},   // Bopomofo
    {0x3130, 0x318F, 94,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Hangeul-Jamo, Kompatibilität")}, // Hangul Compatibility Jamo
    {0x3190, 0x319F, 16, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Kanbun")},   // Kanbun
    {0x31A0, 0x31BF, 32, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Bopomofo, erweitert")}, // Bopomofo Extended
    {0x31C0, 0x31EF, 36, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "CJK-Striche")},         // CJK Strokes
    {0x31F0, 0x31FF, 16,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks",
                       "Katakana, phonetische Erweiterungen")}, // Katakana Phonetic Extensions
    {0x3200, 0x32FF, 255,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks",
                       "Umschlossene CJK-Zeichen und -Monate")}, // Enclosed CJK Letters and Months
    {0x3300, 0x33FF, 256, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "CJK-Kompatibilität")}, // CJK Compatibility
    {0x3400, 0x4DBF, 6592,
     QT_TRANSLATE_NOOP(
         "kv::UnicodeBlocks",
         "Vereinheitlichte CJK-Ideogramme, Erweiterung A")}, // CJK Unified Ideographs Extension A
    {0x4DC0, 0x4DFF, 64,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "I-Ging-Hexagramme")}, // Yijing Hexagram Symbols
    {0x4E00, 0x9FFF, 20992,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Vereinheitlichte CJK-Ideogramme")}, // CJK Unified Ideographs
    {0xA000, 0xA48F, 1165, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Yi-Silbenzeichen")}, // Yi Syllables
    {0xA490, 0xA4CF, 55, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Yi-Radikale")},        // Yi Radicals
    {0xA4D0, 0xA4FF, 48, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Lisu")},               // Lisu
    {0xA500, 0xA63F, 300, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Vai")},               // Vai
    {0xA640, 0xA69F, 96,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Kyrillisch, erweitert-B")},   // Cyrillic Extended-B
    {0xA6A0, 0xA6FF, 88, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Bamum")}, // Bamum
    {0xA700, 0xA71F, 32,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Modifizierende Tonzeichen")}, // Modifier Tone Letters
    {0xA720, 0xA7FF, 193,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Lateinisch, erweitert-D")},          // Latin Extended-D
    {0xA800, 0xA82F, 45, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Syloti Nagri")}, // Syloti Nagri
    {0xA830, 0xA83F, 10,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Allgemeine indische Zahlzeichen")}, // Common Indic Number Forms
    {0xA840, 0xA87F, 56, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Phagspa")},     // Phags-pa
    {0xA880, 0xA8DF, 82, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Saurashtra")},  // Saurashtra
    {0xA8E0, 0xA8FF, 32,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Devanagari, erweitert")},        // Devanagari Extended
    {0xA900, 0xA92F, 48, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Kayah Li")}, // Kayah Li
    {0xA930, 0xA95F, 37, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Rejang")},   // Rejang
    {0xA960, 0xA97F, 29,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Hangeul-Jamo, erweitert-A")},     // Hangul Jamo Extended-A
    {0xA980, 0xA9DF, 91, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Javanisch")}, // Javanese
    {0xA9E0, 0xA9FF, 31,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Birmanisch, erweitert-B")},  // Myanmar Extended-B
    {0xAA00, 0xAA5F, 83, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Cham")}, // Cham
    {0xAA60, 0xAA7F, 32,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Birmanisch, erweitert-A")},      // Myanmar Extended-A
    {0xAA80, 0xAADF, 72, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Tai Viet")}, // Tai Viet
    {0xAAE0, 0xAAFF, 23,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Meitei-Mayek, Erweiterungen")}, // Meetei Mayek Extensions
    {0xAB00, 0xAB2F, 32,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Äthiopisch, erweitert-A")}, // Ethiopic Extended-A
    {0xAB30, 0xAB6F, 60,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Lateinisch, erweitert-E")}, // Latin Extended-E
    {0xAB70, 0xABBF, 80,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Cherokee, Ergänzung")},              // Cherokee Supplement
    {0xABC0, 0xABFF, 56, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Meitei-Mayek")}, // Meetei Mayek
    {0xAC00, 0xD7AF, 11172,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Hangeul-Silbenzeichen")}, // Hangul Syllables
    {0xD7B0, 0xD7FF, 72,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Hangeul-Jamo, erweitert-B")},         // Hangul Jamo Extended-B
    {0xD800, 0xDB7F, 0, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Hohe Surrogate")}, // High Surrogates
    {0xDB80, 0xDBFF, 0,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks",
                       "Hohe Surrogate für private Nutzung")}, // High Private Use Surrogates
    {0xDC00, 0xDFFF, 0, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Niedrige Surrogate")}, // Low Surrogates
    {0xE000, 0xF8FF, 6400, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Private Nutzung")}, // Private Use Area
    {0xF900, 0xFAFF, 472,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "CJK-Kompatibilitätsideogramme")}, // CJK Compatibility Ideographs
    {0xFB00, 0xFB4F, 58,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks",
                       "Alphabetische Präsentationsformen")}, // Alphabetic Presentation Forms
    {0xFB50, 0xFDFF, 631,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks",
                       "Arabische Präsentationsformen-A")}, // Arabic Presentation Forms-A
    {0xFE00, 0xFE0F, 16,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Variantenselektoren")},                  // Variation Selectors
    {0xFE10, 0xFE1F, 10, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Vertikale Formen")}, // Vertical Forms
    {0xFE20, 0xFE2F, 16,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks",
                       "Kombinierende halbe diakritische Zeichen")}, // Combining Half Marks
    {0xFE30, 0xFE4F, 32,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "CJK-Kompatibilitätsformen")}, // CJK Compatibility Forms
    {0xFE50, 0xFE6F, 26,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Kleine Formvarianten")}, // Small Form Variants
    {0xFE70, 0xFEFF, 141,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks",
                       "Arabische Präsentationsformen-B")}, // Arabic Presentation Forms-B
    {0xFF00, 0xFFEF, 225,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks",
                       "Halbbreite und vollbreite Formen")}, // Halfwidth and Fullwidth Forms
    {0xFFF0, 0xFFFF, 5, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Spezielles")}, // Specials
    {0x10000, 0x1007F, 88,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Linear-B-Silbenzeichen")}, // Linear B Syllabary
    {0x10080, 0x100FF, 123,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Linear-B-Ideogramme")}, // Linear B Ideograms
    {0x10100, 0x1013F, 57, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Ägäische Zahlzeichen")}, // Aegean Numbers
    {0x10140, 0x1018F, 79,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Altgriechische Zahlzeichen")},           // Ancient Greek Numbers
    {0x10190, 0x101CF, 14, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Antike Symbole")}, // Ancient Symbols
    {0x101D0, 0x101FF, 46, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Diskos von Phaistos")}, // Phaistos Disc
    {0x10280, 0x1029F, 29, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Lykisch")},             // Lycian
    {0x102A0, 0x102DF, 49, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Karisch")},             // Carian
    {0x102E0, 0x102FF, 28,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Koptische Epakten-Zahlzeichen")},       // Coptic Epact Numbers
    {0x10300, 0x1032F, 39, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Altitalisch")},   // Old Italic
    {0x10330, 0x1034F, 27, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Gotisch")},       // Gothic
    {0x10350, 0x1037F, 43, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Altpermisch")},   // Old Permic
    {0x10380, 0x1039F, 31, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Ugaritisch")},    // Ugaritic
    {0x103A0, 0x103DF, 50, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Altpersisch")},   // Old Persian
    {0x10400, 0x1044F, 80, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Deseret")},       // Deseret
    {0x10450, 0x1047F, 48, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Shaw-Alphabet")}, // Shavian
    {0x10480, 0x104AF, 40, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Osmaniya")},      // Osmanya
    {0x104B0, 0x104FF, 72, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Osage")},         // Osage
    {0x10500, 0x1052F, 40, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Elbasan")},       // Elbasan
    {0x10530, 0x1056F, 53,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Kaukasisch-Albanisch")},            // Caucasian Albanian
    {0x10570, 0x105BF, 70, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Vithkuqi")},  // Vithkuqi
    {0x10600, 0x1077F, 341, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Linear A")}, // Linear A
    {0x10780, 0x107BF, 57,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Lateinisch, erweitert-F")}, // Latin Extended-F
    {0x10800, 0x1083F, 55,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Kyprische Silbenschrift")},               // Cypriot Syllabary
    {0x10840, 0x1085F, 31, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Reichsaramäisch")}, // Imperial Aramaic
    {0x10860, 0x1087F, 32, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Palmyrenisch")},    // Palmyrene
    {0x10880, 0x108AF, 40, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Nabatäisch")},      // Nabataean
    {0x108E0, 0x108FF, 26, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Hatranisch")},      // Hatran
    {0x10900, 0x1091F, 29, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Phönizisch")},      // Phoenician
    {0x10920, 0x1093F, 27, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Lydisch")},         // Lydian
    {0x10980, 0x1099F, 32,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Meroitische Hieroglyphen")}, // Meroitic Hieroglyphs
    {0x109A0, 0x109FF, 90, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Meroitisch-kursiv")}, // Meroitic Cursive
    {0x10A00, 0x10A5F, 68, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Kharoshthi")},        // Kharoshthi
    {0x10A60, 0x10A7F, 32, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Altsüdarabisch")},    // Old South Arabian
    {0x10A80, 0x10A9F, 32, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Altnordarabisch")},   // Old North Arabian
    {0x10AC0, 0x10AFF, 51, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Manichäisch")},       // Manichaean
    {0x10B00, 0x10B3F, 61, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Avestisch")},         // Avestan
    {0x10B40, 0x10B5F, 30, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Parthisch")}, // Inscriptional Parthian
    {0x10B60, 0x10B7F, 27,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Inschriften-Pahlavi")}, // Inscriptional Pahlavi
    {0x10B80, 0x10BAF, 29, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Psalter-Pahlavi")}, // Psalter Pahlavi
    {0x10C00, 0x10C4F, 73, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Alttürkisch")},     // Old Turkic
    {0x10C80, 0x10CFF, 108, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Altungarisch")},   // Old Hungarian
    {0x10D00, 0x10D3F, 50, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Hanifi Rohingya")}, // Hanifi Rohingya
    {0x10E60, 0x10E7F, 31,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Rumi-Zahlzeichen")},                // Rumi Numeral Symbols
    {0x10E80, 0x10EBF, 47, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Jesidisch")}, // Yezidi
    {0x10EC0, 0x10EFF, 3,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Arabisch, erweitert-C")},              // Arabic Extended-C
    {0x10F00, 0x10F2F, 40, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Altsogdisch")},  // Old Sogdian
    {0x10F30, 0x10F6F, 42, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Sogdisch")},     // Sogdian
    {0x10F70, 0x10FAF, 26, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Altuigurisch")}, // Old Uyghur
    {0x10FB0, 0x10FDF, 28, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Choresmisch")},  // Chorasmian
    {0x10FE0, 0x10FFF, 23, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Elymäisch")},    // Elymaic
    {0x11000, 0x1107F, 115, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Brahmi")},      // Brahmi
    {0x11080, 0x110CF, 68, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Kaithi")},       // Kaithi
    {0x110D0, 0x110FF, 35, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Sora Sompeng")}, // Sora Sompeng
    {0x11100, 0x1114F, 71, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Chakma")},       // Chakma
    {0x11150, 0x1117F, 39, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Mahajani")},     // Mahajani
    {0x11180, 0x111DF, 96, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Sharada")},      // Sharada
    {0x111E0, 0x111FF, 20,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks",
                       "Singhalesische archaische Zahlzeichen")},                // Sinhala Archaic Numbers
    {0x11200, 0x1124F, 65, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Khojki")},    // Khojki
    {0x11280, 0x112AF, 38, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Multani")},   // Multani
    {0x112B0, 0x112FF, 69, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Khudawadi")}, // Khudawadi
    {0x11300, 0x1137F, 86, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Grantha")},   // Grantha
    {0x11400, 0x1147F, 97, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Newa")},      // Newa
    {0x11480, 0x114DF, 82, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Tirhuta")},   // Tirhuta
    {0x11580, 0x115FF, 92, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Siddham")},   // Siddham
    {0x11600, 0x1165F, 79, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Modi")},      // Modi
    {0x11660, 0x1167F, 13,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Mongolisch, Ergänzung")},             // Mongolian Supplement
    {0x11680, 0x116CF, 68, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Takri")},       // Takri
    {0x11700, 0x1174F, 65, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Ahom")},        // Ahom
    {0x11800, 0x1184F, 60, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Dogra")},       // Dogra
    {0x118A0, 0x118FF, 84, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Warang Citi")}, // Warang Citi
    {0x11900, 0x1195F, 72, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Dives Akuru")}, // Dives Akuru
    {0x119A0, 0x119FF, 65, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Nandinagari")}, // Nandinagari
    {0x11A00, 0x11A4F, 72,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Dsanabadsar-Quadratschrift")},    // Zanabazar Square
    {0x11A50, 0x11AAF, 83, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Sojombo")}, // Soyombo
    {0x11AB0, 0x11ABF, 16,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks",
                       "Silbenschrift kanadischer Ureinwohner, erweitert-A")}, // Unified Canadian Aboriginal
                                                                               // Syllabics Extended-A
    {0x11AC0, 0x11AFF, 57, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Pau Cin Hau")}, // Pau Cin Hau
    {0x11B00, 0x11B5F, 10,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Devanagari, erweitert-A")},              // Devanagari Extended-A
    {0x11C00, 0x11C6F, 97, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Bhaiksuki")},      // Bhaiksuki
    {0x11C70, 0x11CBF, 68, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Marchen")},        // Marchen
    {0x11D00, 0x11D5F, 75, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Masaram Gondi")},  // Masaram Gondi
    {0x11D60, 0x11DAF, 63, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Gunjala Gondi")},  // Gunjala Gondi
    {0x11EE0, 0x11EFF, 25, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Makassarisch")},   // Makasar
    {0x11F00, 0x11F5F, 86, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Kawi")},           // Kawi
    {0x11FB0, 0x11FBF, 1, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Lisu, Ergänzung")}, // Lisu Supplement
    {0x11FC0, 0x11FFF, 51,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Tamilisch, Ergänzung")},               // Tamil Supplement
    {0x12000, 0x123FF, 922, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Keilschrift")}, // Cuneiform
    {0x12400, 0x1247F, 116,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks",
                       "Keilschrift-Zahlzeichen und -Interpunktion")}, // Cuneiform Numbers and Punctuation
    {0x12480, 0x1254F, 196,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Frühdynastische Keilschrift")}, // Early Dynastic Cuneiform
    {0x12F90, 0x12FFF, 99, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Kypro-minoisch")}, // Cypro-Minoan
    {0x13000, 0x1342F, 1072,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Ägyptische Hieroglyphen")}, // Egyptian Hieroglyphs
    {0x13430, 0x1345F, 38,
     QT_TRANSLATE_NOOP(
         "kv::UnicodeBlocks",
         "Ägyptische Hieroglyphen, Formatsteuerzeichen")}, // Egyptian Hieroglyph Format Controls
    {0x14400, 0x1467F, 583,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Anatolische Hieroglyphen")}, // Anatolian Hieroglyphs
    {0x16800, 0x16A3F, 569, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Bamum, Ergänzung")}, // Bamum Supplement
    {0x16A40, 0x16A6F, 43, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Mro")},               // Mro
    {0x16A70, 0x16ACF, 89, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Tangsa")},            // Tangsa
    {0x16AD0, 0x16AFF, 36, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Bassa Vah")},         // Bassa Vah
    {0x16B00, 0x16B8F, 127, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Pahawh Hmong")},     // Pahawh Hmong
    {0x16E40, 0x16E9F, 91, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Medefaidrin")},       // Medefaidrin
    {0x16F00, 0x16F9F, 149, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Pollard-Schrift")},  // Miao
    {0x16FE0, 0x16FFF, 7,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks",
                       "Ideographische Symbole und Interpunktion")}, // Ideographic Symbols and Punctuation
    {0x17000, 0x187FF, 6136, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Tangutisch")}, // Tangut
    {0x18800, 0x18AFF, 768,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Tangutisch, Komponenten")}, // Tangut Components
    {0x18B00, 0x18CFF, 470,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Kitan-Kleinschrift")}, // Khitan Small Script
    {0x18D00, 0x18D7F, 9,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Tangutisch, Ergänzung")},                   // Tangut Supplement
    {0x1AFF0, 0x1AFFF, 13, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Kana, erweitert-B")}, // Kana Extended-B
    {0x1B000, 0x1B0FF, 256, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Kana, Ergänzung")},  // Kana Supplement
    {0x1B100, 0x1B12F, 35, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Kana, erweitert-A")}, // Kana Extended-A
    {0x1B130, 0x1B16F, 9,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Kleine Kana, Erweiterung")},     // Small Kana Extension
    {0x1B170, 0x1B2FF, 396, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Nüshu")}, // Nushu
    {0x1BC00, 0x1BC9F, 143, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Duployé-Kurzschrift")}, // Duployan
    {0x1BCA0, 0x1BCAF, 4,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Kurzschrift-Formatsteuerzeichen")}, // Shorthand Format Controls
    {0x1CF00, 0x1CFCF, 185,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Znamenny-Notenschrift")}, // Znamenny Musical Notation
    {0x1D000, 0x1D0FF, 246,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Byzantinische Notenschrift")}, // Byzantine Musical Symbols
    {0x1D100, 0x1D1FF, 233, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Notenschriftzeichen")}, // Musical Symbols
    {0x1D200, 0x1D24F, 70,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Altgriechische Notenschrift")}, // Ancient Greek Musical Notation
    {0x1D2C0, 0x1D2DF, 20,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Kaktovik-Zahlzeichen")},                   // Kaktovik Numerals
    {0x1D2E0, 0x1D2FF, 20, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Maya-Zahlzeichen")}, // Mayan Numerals
    {0x1D300, 0x1D35F, 87,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Tai-Xuan-Jing-Symbole")}, // Tai Xuan Jing Symbols
    {0x1D360, 0x1D37F, 25,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Zählstabziffern")}, // Counting Rod Numerals
    {0x1D400, 0x1D7FF, 996,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks",
                       "Mathematische alphanumerische Symbole")}, // Mathematical Alphanumeric Symbols
    {0x1D800, 0x1DAAF, 672,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Sutton-SignWriting")}, // Sutton SignWriting
    {0x1DF00, 0x1DFFF, 37,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Lateinisch, erweitert-G")}, // Latin Extended-G
    {0x1E000, 0x1E02F, 38,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Glagolitisch, Ergänzung")}, // Glagolitic Supplement
    {0x1E030, 0x1E08F, 63,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Kyrillisch, erweitert-D")}, // Cyrillic Extended-D
    {0x1E100, 0x1E14F, 71,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Nyiakeng Puachue Hmong")},            // Nyiakeng Puachue Hmong
    {0x1E290, 0x1E2BF, 31, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Toto")},        // Toto
    {0x1E2C0, 0x1E2FF, 59, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Wancho")},      // Wancho
    {0x1E4D0, 0x1E4FF, 42, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Nag Mundari")}, // Nag Mundari
    {0x1E7E0, 0x1E7FF, 28,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Äthiopisch, erweitert-B")},              // Ethiopic Extended-B
    {0x1E800, 0x1E8DF, 213, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Mende Kikakui")}, // Mende Kikakui
    {0x1E900, 0x1E95F, 88, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Adlam")},          // Adlam
    {0x1EC70, 0x1ECBF, 68,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Indische Siyaq-Zahlzeichen")}, // Indic Siyaq Numbers
    {0x1ED00, 0x1ED4F, 61,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Osmanische Siyaq-Zahlzeichen")}, // Ottoman Siyaq Numbers
    {0x1EE00, 0x1EEFF, 143,
     QT_TRANSLATE_NOOP(
         "kv::UnicodeBlocks",
         "Arabische mathematische alphabetische Symbole")}, // Arabic Mathematical Alphabetic Symbols
    {0x1F000, 0x1F02F, 44, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Mahjongsteine")}, // Mahjong Tiles
    {0x1F030, 0x1F09F, 100, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Dominosteine")}, // Domino Tiles
    {0x1F0A0, 0x1F0FF, 82, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Spielkarten")},   // Playing Cards
    {0x1F100, 0x1F1FF, 200,
     QT_TRANSLATE_NOOP(
         "kv::UnicodeBlocks",
         "Umschlossene alphanumerische Zeichen, Ergänzung")}, // Enclosed Alphanumeric Supplement
    {0x1F200, 0x1F2FF, 64,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks",
                       "Umschlossene ideographische Zeichen, Ergänzung")}, // Enclosed Ideographic Supplement
    {0x1F300, 0x1F5FF, 768,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks",
                       "Verschiedene Symbole und Piktogramme")}, // Miscellaneous Symbols and Pictographs
    {0x1F600, 0x1F64F, 80, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Smileys")},     // Emoticons
    {0x1F650, 0x1F67F, 48, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Ziersymbole")}, // Ornamental Dingbats
    {0x1F680, 0x1F6FF, 118,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Verkehrs- und Kartensymbole")}, // Transport and Map Symbols
    {0x1F700, 0x1F77F, 124,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Alchemistische Symbole")}, // Alchemical Symbols
    {0x1F780, 0x1F7FF, 103,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Geometrische Formen, erweitert")}, // Geometric Shapes Extended
    {0x1F800, 0x1F8FF, 150,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Zusätzliche Pfeile-C")}, // Supplemental Arrows-C
    {0x1F900, 0x1F9FF, 256,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks",
                       "Zusätzliche Symbole und Piktogramme")}, // Supplemental Symbols and Pictographs
    {0x1FA00, 0x1FA6F, 98, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Schachsymbole")}, // Chess Symbols
    {0x1FA70, 0x1FAFF, 107,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks",
                       "Symbole und Piktogramme, erweitert-A")}, // Symbols and Pictographs Extended-A
    {0x1FB00, 0x1FBFF, 212,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Symbole älterer Rechner")}, // Symbols for Legacy Computing
    {0x20000, 0x2A6DF, 42720,
     QT_TRANSLATE_NOOP(
         "kv::UnicodeBlocks",
         "Vereinheitlichte CJK-Ideogramme, Erweiterung B")}, // CJK Unified Ideographs Extension B
    {0x2A700, 0x2B73F, 4154,
     QT_TRANSLATE_NOOP(
         "kv::UnicodeBlocks",
         "Vereinheitlichte CJK-Ideogramme, Erweiterung C")}, // CJK Unified Ideographs Extension C
    {0x2B740, 0x2B81F, 222,
     QT_TRANSLATE_NOOP(
         "kv::UnicodeBlocks",
         "Vereinheitlichte CJK-Ideogramme, Erweiterung D")}, // CJK Unified Ideographs Extension D
    {0x2B820, 0x2CEAF, 5762,
     QT_TRANSLATE_NOOP(
         "kv::UnicodeBlocks",
         "Vereinheitlichte CJK-Ideogramme, Erweiterung E")}, // CJK Unified Ideographs Extension E
    {0x2CEB0, 0x2EBEF, 7473,
     QT_TRANSLATE_NOOP(
         "kv::UnicodeBlocks",
         "Vereinheitlichte CJK-Ideogramme, Erweiterung F")}, // CJK Unified Ideographs Extension F
    {0x2F800, 0x2FA1F, 542,
     QT_TRANSLATE_NOOP(
         "kv::UnicodeBlocks",
         "CJK-Kompatibilitätsideogramme, Ergänzung")}, // CJK Compatibility Ideographs Supplement
    {0x30000, 0x3134F, 4939,
     QT_TRANSLATE_NOOP(
         "kv::UnicodeBlocks",
         "Vereinheitlichte CJK-Ideogramme, Erweiterung G")}, // CJK Unified Ideographs Extension G
    {0x31350, 0x323AF, 4192,
     QT_TRANSLATE_NOOP(
         "kv::UnicodeBlocks",
         "Vereinheitlichte CJK-Ideogramme, Erweiterung H")}, // CJK Unified Ideographs Extension H
    {0xE0000, 0xE007F, 97, QT_TRANSLATE_NOOP("kv::UnicodeBlocks", "Tags")}, // Tags
    {0xE0100, 0xE01EF, 240,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks",
                       "Variantenselektoren, Ergänzung")}, // Variation Selectors Supplement
    {0xF0000, 0xFFFFF, 65534,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks",
                       "Zusätzliche private Nutzung-A")}, // Supplementary Private Use Area-A
    {0x100000, 0x10FFFF, 65534,
     QT_TRANSLATE_NOOP("kv::UnicodeBlocks",
                       "Zusätzliche private Nutzung-B")}, // Supplementary Private Use Area-B
};

const int kUnicodeBlockCount = int(sizeof(kUnicodeBlocks) / sizeof(kUnicodeBlocks[0]));

} // namespace kv
