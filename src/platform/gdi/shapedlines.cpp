// SPDX-License-Identifier: MIT
#include "platform/gdi/shapedlines.h"

namespace kv {

// Stores line measurements in a hash by face, text and features; the pointer find() returns holds
// only until the hash next changes.
const TLineMetrics *TShapedLines::find(const TFaceHandle &face, const QString &line, quint32 features) const
{
    auto it = m_lines.constFind(Key{face, line, features});
    return it != m_lines.constEnd() ? &it.value() : nullptr;
}

void TShapedLines::keep(const TFaceHandle &face, const QString &line, const TLineMetrics &metrics,
                        quint32 features)
{
    // At 131072 lines everything goes at once, so no order of use needs tracking.
    if (m_lines.size() >= kMaxLines)
        m_lines.clear();
    m_lines.insert(Key{face, line, features}, metrics);
}

void TShapedLines::keepFor(quint64 generation)
{
    if (generation == m_generation)
        return;
    m_lines.clear();
    m_generation = generation;
}

} // namespace kv
