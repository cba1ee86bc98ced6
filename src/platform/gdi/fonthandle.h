// SPDX-License-Identifier: MIT
#pragma once

#include "platform/gdi/facecatalogue.h"
#include "platform/gdi/facehandle.h"
#include "platform/gdi/logfont.h"

#include <QString>
#include <memory>

namespace kv {

class TTextLayout;

// What the font mapper made of a logical font: one face, its size in
// pixels and the styles it adds itself.
struct TMappedFont
{
    TFaceHandle face; // null when the catalogue has no face at all
    QString family;   // the family chosen
    QString style;    // the style name of the face chosen
    QByteArray file;
    bool trueType = false;
    bool bitmap = false;
    double pixelEm = 0;   // em size in pixels
    double unitScale = 0; // face units to pixels (vertical)
    double xScale = 1;    // horizontal stretch for a width of its own
    int ascent = 0;       // pixels above the baseline
    int descent = 0;      // pixels below it
    bool syntheticBold = false;
    double boldStrength = 0; // how far synthetic bold widens each glyph, in the face's units
    bool syntheticItalic = false;
    bool underline = false;
    bool strikeOut = false;
    bool antialiased = true;
    // How glyphs are drawn on screens: the face's fontconfig settings at
    // the font's em; DRAFT_QUALITY draws hinted monochrome glyphs. On a
    // device of another pixel density RenderSettingsFor gives those of its
    // em there, from the catalogue entry the face was chosen from (none
    // for a font made for measuring).
    TRenderSettings render;
    std::shared_ptr<const TFaceCatalogue> catalogue;
    int faceIndex = -1;
    bool draftQuality = false;
    double escapement = 0;  // degrees, counter-clockwise
    double orientation = 0; // degrees, counter-clockwise, relative to the baseline
    quint32 features = 0;   // the logical font's OpenType features (shapingfeatures.h)
};

// A font made by CreateFont. Owned by the drawing surface it is selected
// into, or by whoever created it.
class TFontHandle final
{
public:
    TFontHandle(const TLogFont &logFont, const TMappedFont &mapped);
    ~TFontHandle();
    TFontHandle(const TFontHandle &) = delete;
    TFontHandle &operator=(const TFontHandle &) = delete;

    const TLogFont &logFont() const { return m_logFont; }
    const TMappedFont &mapped() const { return m_mapped; }

    // The line height: ascent plus descent, in pixels.
    int height() const { return m_mapped.ascent + m_mapped.descent; }
    int ascent() const { return m_mapped.ascent; }
    int descent() const { return m_mapped.descent; }

    // Whether the face the mapper chose has a glyph for every character of
    // the text (line breaks and characters never drawn aside), symbol
    // encodings included; false when there is no face.
    bool drawsEveryCharacter(const QString &text) const;

    // The shaped layout of text (lines broken, prefix marks taken), shared
    // by measuring and drawing the same text; the last one is kept for the
    // face registry's generation it was shaped under.
    std::shared_ptr<const TTextLayout> layout(const QString &text) const;

private:
    TLogFont m_logFont;
    TMappedFont m_mapped;
    mutable std::shared_ptr<const TTextLayout> m_lastLayout;
    mutable quint64 m_layoutGeneration = 0;
};

} // namespace kv
