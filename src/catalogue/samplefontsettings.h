// SPDX-License-Identifier: MIT
#pragma once

#include "platform/gdi/logfont.h"

#include <QString>
#include <QtGlobal>
#include <memory>

namespace kv {

class TFontHandle;

// The fourteen logical-font values of a sample font, already cut to the
// widths the font is made with: fields 1 to 5 their low 16 bits (signed),
// 6 to 8 one or zero, 9 to 13 their low 8 bits. The face name stays empty
// here; it comes with each family.
using SampleFontSettings = TLogFont;

// The settings from the values of the controls: the four spin edits (size,
// angle, orientation, weight), the three style buttons and the values of the
// six boxes' selected items. The width is always 0; pitch and family are
// combined by OR.
SampleFontSettings SampleFontSettingsFrom(qint32 size, qint32 angle, qint32 orient, qint32 bold, bool italic,
                                          bool underline, bool strikeOut, int charSet, int outPrec,
                                          int clipPrec, int quality, int pitch, int family);

// A new font from the settings for the family of that name.
std::unique_ptr<TFontHandle> CreateFontFromSettings(const SampleFontSettings &settings,
                                                    const QString &faceName);

} // namespace kv
