// SPDX-License-Identifier: MIT
#pragma once

#include "platform/gdi/logfont.h"

#include <QString>

namespace kv {

class TFaceHandle;
class TFontHandle;

// Whether the face the font mapper chose for this font has a glyph for every
// character of text, line breaks and blanks aside, as the text engine looks
// the characters up when it draws them. A text of blanks only is drawn by
// every font; a font without a face draws nothing else.
bool FontDrawsText(const TFontHandle &font, const QString &text);

// The same question for one text in many families (a fill of the list):
// the text's blanks are taken out once, and each family's face is only
// chosen, not made into a font (no size, no rendering settings).
class TCoverageCheck final
{
public:
    // font: the values every family is asked in; its face name is ignored.
    TCoverageCheck(const TLogFont &font, const QString &text);
    bool DrawnBy(const QString &faceName) const;

private:
    TLogFont m_font;
    QString m_drawn;
};

// Whether text holds a letter or a digit and the face draws none of them
// (each looked up as drawing does): a family made for another script. Its
// other characters (blanks, punctuation) are not asked about.
bool FaceLacksEveryLetterOf(const TFaceHandle &face, const QString &text);

} // namespace kv
