// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QtGlobal>

namespace kv {

// The fourteen values of a logical font, in the order CreateFont takes them.
struct TLogFont
{
    qint16 height = 0;
    qint16 width = 0;
    qint16 escapement = 0;
    qint16 orientation = 0;
    qint16 weight = 0;
    quint8 italic = 0;
    quint8 underline = 0;
    quint8 strikeOut = 0;
    // Equals DEFAULT_CHARSET, the one number here that does not start at 0; ANSI_CHARSET is 0, so
    // a zeroed font would ask for that instead.
    quint8 charSet = 1;
    quint8 outPrecision = 0;
    quint8 clipPrecision = 0;
    quint8 quality = 0;
    quint8 pitchAndFamily = 0;
    QString faceName;
    // The OpenType features its text is shaped with: a number of
    // FeatureSetNumber (shapingfeatures.h), 0 for the face's own defaults.
    quint32 features = 0;

    // Compares every field, features included; face names compare by exact case, so Arial and
    // arial make two different fonts.
    friend bool operator==(const TLogFont &, const TLogFont &) = default;
};

constexpr int FW_DONTCARE = 0;
constexpr int FW_NORMAL = 400;
constexpr int FW_BOLD = 700;

constexpr int ANSI_CHARSET = 0;
constexpr int DEFAULT_CHARSET = 1;
constexpr int SYMBOL_CHARSET = 2;
constexpr int SHIFTJIS_CHARSET = 128;
constexpr int HANGEUL_CHARSET = 129;
constexpr int CHINESEBIG5_CHARSET = 136;
constexpr int OEM_CHARSET = 255;

constexpr int OUT_DEFAULT_PRECIS = 0;
constexpr int OUT_STRING_PRECIS = 1;
constexpr int OUT_CHARACTER_PRECIS = 2;
constexpr int OUT_STROKE_PRECIS = 3;
constexpr int OUT_TT_PRECIS = 4;
constexpr int OUT_DEVICE_PRECIS = 5;
constexpr int OUT_RASTER_PRECIS = 6;
constexpr int OUT_TT_ONLY_PRECIS = 7;

constexpr int CLIP_DEFAULT_PRECIS = 0;
constexpr int CLIP_CHARACTER_PRECIS = 1;
constexpr int CLIP_STROKE_PRECIS = 2;
// The low four bits hold one of the values above, the bits from 0x10 up are flags: 0x12 &
// CLIP_MASK gives 2, CLIP_STROKE_PRECIS, with CLIP_LH_ANGLES set beside it.
constexpr int CLIP_MASK = 0x0F;
constexpr int CLIP_LH_ANGLES = 0x10;
constexpr int CLIP_TT_ALWAYS = 0x20;
constexpr int CLIP_EMBEDDED = 0x80;

constexpr int DEFAULT_QUALITY = 0;
constexpr int DRAFT_QUALITY = 1;
constexpr int PROOF_QUALITY = 2;

constexpr int DEFAULT_PITCH = 0;
constexpr int FIXED_PITCH = 1;
constexpr int VARIABLE_PITCH = 2;

// Families step by 0x10 and leave the low bits to the pitch, so both fit one byte: FF_MODERN |
// FIXED_PITCH is 0x31.
constexpr int FF_DONTCARE = 0x00;
constexpr int FF_ROMAN = 0x10;
constexpr int FF_SWISS = 0x20;
constexpr int FF_MODERN = 0x30;
constexpr int FF_SCRIPT = 0x40;
constexpr int FF_DECORATIVE = 0x50;

} // namespace kv
