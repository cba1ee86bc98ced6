// SPDX-License-Identifier: MIT
#include "platform/gdi/coverage.h"

#include "platform/gdi/face.h"
#include "platform/gdi/fonthandle.h"
#include "platform/gdi/fontmapper.h"

namespace kv {

namespace {

// Blanks need no glyph of their own here; the face's own query skips line
// breaks and what is never drawn, and maps symbol-encoded faces and
// font-specific encodings as the engine draws them.
QString withoutBlanks(const QString &text)
{
    QString drawn;
    drawn.reserve(text.size());
    for (const QChar ch : text) {
        if (!ch.isSpace())
            drawn += ch;
    }
    return drawn;
}

} // namespace

bool FontDrawsText(const TFontHandle &font, const QString &text)
{
    const QString drawn = withoutBlanks(text);
    if (drawn.isEmpty())
        return true;
    TFace *face = font.mapped().face.get();
    return face && face->drawsEveryCharacter(drawn);
}

TCoverageCheck::TCoverageCheck(const TLogFont &font, const QString &text)
    : m_font(font), m_drawn(withoutBlanks(text))
{
}

bool TCoverageCheck::DrawnBy(const QString &faceName) const
{
    if (m_drawn.isEmpty())
        return true;
    // CreateFontIndirect(lf) maps as SizeFont(ChooseFont(lf), lf): the face
    // is the choice's.
    TLogFont lf = m_font;
    lf.faceName = faceName;
    TFace *face = ChooseFont(lf).face.get();
    return face && face->drawsEveryCharacter(m_drawn);
}

bool FaceLacksEveryLetterOf(const TFaceHandle &face, const QString &text)
{
    bool letters = false;
    const QList<uint> characters = text.toUcs4();
    for (uint c : characters) {
        if (!QChar::isLetterOrNumber(char32_t(c)))
            continue;
        letters = true;
        if (face && face->drawsEveryCharacter(QString::fromUcs4(reinterpret_cast<const char32_t *>(&c), 1)))
            return false;
    }
    return letters;
}

} // namespace kv
