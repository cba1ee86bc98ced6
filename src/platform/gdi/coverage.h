// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace kv {

class TFontHandle;

// Whether the face the font mapper chose for this font has a glyph for every
// character of text, line breaks and blanks aside, as the text engine looks
// the characters up when it draws them. A text of blanks only is drawn by
// every font; a font without a face draws nothing else.
bool FontDrawsText(const TFontHandle &font, const QString &text);

} // namespace kv
