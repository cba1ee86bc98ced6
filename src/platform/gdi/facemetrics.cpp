// SPDX-License-Identifier: MIT
#include "platform/gdi/facemetrics.h"

#include <algorithm>
#include <cmath>

namespace kv {

void KeepCellSane(TFaceMetrics &m)
{
    const double em = m.unitsPerEm > 0 ? m.unitsPerEm : 1000;
    const double most = kMostCellEms * em;
    // A cell turned inside out (its descent above its ascent) says nothing
    // that can be used; a part of it below 0 or beyond the most is cut.
    if (!std::isfinite(m.ascent) || !std::isfinite(m.descent) || m.ascent + m.descent <= 0) {
        m.ascent = 0;
        m.descent = 0;
    }
    m.ascent = std::clamp(m.ascent, 0.0, most);
    m.descent = std::clamp(m.descent, 0.0, most);
    if (m.bitmap) {
        // Whole pixels of the strike (units are 26.6 pixels).
        m.ascent = std::round(m.ascent / 64) * 64;
        m.descent = std::round(m.descent / 64) * 64;
    }
    if (m.ascent + m.descent <= 0) {
        m.ascent = m.bitmap ? std::max(64.0, std::round(em * 0.8 / 64) * 64) : em * 0.8;
        m.descent = m.bitmap ? std::round(em * 0.2 / 64) * 64 : em * 0.2;
    }
    if (m.bitmap)
        m.strikeCellHeight = std::max(1, int(std::lround((m.ascent + m.descent) / 64)));
}

} // namespace kv
