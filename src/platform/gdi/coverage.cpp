// SPDX-License-Identifier: MIT
#include "platform/gdi/coverage.h"

#include "platform/gdi/face.h"
#include "platform/gdi/fonthandle.h"

namespace kv {

bool FontDrawsText(const TFontHandle &font, const QString &text)
{
    // Blanks need no glyph of their own here; the face's own query skips
    // line breaks and what is never drawn, and maps symbol-encoded faces
    // and font-specific encodings as the engine draws them.
    QString drawn;
    drawn.reserve(text.size());
    for (const QChar ch : text) {
        if (!ch.isSpace())
            drawn += ch;
    }
    if (drawn.isEmpty())
        return true;
    TFace *face = font.mapped().face.get();
    return face && face->drawsEveryCharacter(drawn);
}

} // namespace kv
