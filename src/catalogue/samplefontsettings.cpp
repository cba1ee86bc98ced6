// SPDX-License-Identifier: MIT
#include "catalogue/samplefontsettings.h"

#include "platform/gdi/fontmapper.h"

namespace kv {

// Turns plain control values into the logical-font record the samples use, and makes a font from
// such a record for one family. The record carries no face name, so a single one serves the whole
// list.
SampleFontSettings SampleFontSettingsFrom(qint32 size, qint32 angle, qint32 orient, qint32 bold, bool italic,
                                          bool underline, bool strikeOut, int charSet, int outPrec,
                                          int clipPrec, int quality, int pitch, int family)
{
    // Conversions to the narrower types keep the low bits (65536 acts as 0,
    // 40000 as -25536).
    SampleFontSettings s;
    s.height = static_cast<qint16>(size);
    s.width = 0;
    s.escapement = static_cast<qint16>(angle);
    s.orientation = static_cast<qint16>(orient);
    s.weight = static_cast<qint16>(bold);
    s.italic = italic ? 1 : 0;
    s.underline = underline ? 1 : 0;
    s.strikeOut = strikeOut ? 1 : 0;
    // Only the low 8 bits remain from here on: 300 becomes 44.
    s.charSet = static_cast<quint8>(charSet);
    s.outPrecision = static_cast<quint8>(outPrec);
    s.clipPrecision = static_cast<quint8>(clipPrec);
    s.quality = static_cast<quint8>(quality);
    s.pitchAndFamily = static_cast<quint8>(pitch | family);
    return s;
}

std::unique_ptr<TFontHandle> CreateFontFromSettings(const SampleFontSettings &s, const QString &faceName)
{
    // Works on a copy, so the caller's settings keep their empty face name and can be used for the
    // next family.
    TLogFont logFont = s;
    logFont.faceName = faceName;
    return CreateFontIndirect(logFont);
}

} // namespace kv
