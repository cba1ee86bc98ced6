// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>
#include <functional>

class QFont;
class QString;

namespace kv {

// The widest of count one-line texts in a font of the user interface, as
// QFontMetrics::horizontalAdvance gives it, for a column as wide as the
// widest family name of a large catalogue. Qt lays out every text it
// measures afresh; the text engine shapes each in the face Qt draws the
// font with, and only the few texts it finds within reach of the widest are
// measured by Qt as well, which gives the figure. Where the two disagree on
// those (Qt hinting its advances, a face the engine cannot tell), and for
// texts with characters the face lacks (which Qt draws from other fonts),
// Qt measures them all.
int WidestLine(const QFont &font, qsizetype count, const std::function<const QString &(qsizetype)> &text);

} // namespace kv
