// SPDX-License-Identifier: MIT
#pragma once

#include "platform/gdi/fonthandle.h"
#include "platform/gdi/logfont.h"

#include <QString>
#include <memory>

namespace kv {

// Makes a font from the fourteen logical-font values: the font mapper picks
// the closest face of the catalogue of fontconfig's current configuration
// (see fontmapper.cpp for the rules). Never fails; a catalogue without any
// face gives a font that measures lines of its height and draws nothing.
std::unique_ptr<TFontHandle> CreateFont(qint16 height, qint16 width, qint16 escapement, qint16 orientation,
                                        qint16 weight, quint8 italic, quint8 underline, quint8 strikeOut,
                                        quint8 charSet, quint8 outPrecision, quint8 clipPrecision,
                                        quint8 quality, quint8 pitchAndFamily, const QString &faceName);
std::unique_ptr<TFontHandle> CreateFontIndirect(const TLogFont &logFont);

} // namespace kv
