// SPDX-License-Identifier: MIT
#include "platform/gdi/fonthandle.h"

#include "platform/gdi/face.h"
#include "platform/gdi/faceregistry.h"
#include "platform/gdi/textlayout.h"

namespace kv {

// Keeps a logical font together with its mapped face and answers coverage and layout requests from
// that face, shaping text again only when the single cached layout no longer fits.
TFontHandle::TFontHandle(const TLogFont &logFont, const TMappedFont &mapped)
    : m_logFont(logFont), m_mapped(mapped)
{
}

TFontHandle::~TFontHandle() = default;

bool TFontHandle::drawsEveryCharacter(const QString &text) const
{
    TFace *face = m_mapped.face.get();
    return face && face->drawsEveryCharacter(text);
}

std::shared_ptr<const TTextLayout> TFontHandle::layout(const QString &text) const
{
    const quint64 generation = TFaceRegistry::instance().generation();
    // A new registry generation forces reshaping even for equal text; layouts handed out earlier
    // live on through their shared pointers.
    if (!m_lastLayout || m_lastLayout->text() != text || m_layoutGeneration != generation) {
        m_lastLayout = std::make_shared<const TTextLayout>(m_mapped, text);
        m_layoutGeneration = generation;
    }
    return m_lastLayout;
}

} // namespace kv
