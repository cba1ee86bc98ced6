// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QHash>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>

namespace kv {

class TFaceCatalogue;

// The widest of count one-line texts in a font of the user interface, as
// QFontMetrics::horizontalAdvance gives it, for a column as wide as the
// widest family name of a large catalogue. Qt lays out every text it
// measures afresh; the text engine shapes each in the face Qt draws the
// font with, and only the few texts it finds within reach of the widest are
// measured by Qt as well, which gives the figure. Where the two disagree
// (Qt hinting its advances, the default of a configuration without the
// desktop's rules), and for texts with characters the face lacks (which Qt
// draws from other fonts), Qt measures them.
//
// The widths are kept for the next call in the same font and catalogue, so
// that a refill of the list (a filter, fonts added) measures only names it
// has not seen.
class TLineWidths final
{
public:
    int Widest(const QFont &font, qsizetype count, const std::function<const QString &(qsizetype)> &text);

private:
    struct Known
    {
        float width = 0;
        bool exact = false; // Qt's; else the engine's
    };
    void reset(const QFont &font);
    QFont m_font;
    std::shared_ptr<const TFaceCatalogue> m_catalogue;
    bool m_fresh = true;
    // Qt's widths are not the engine's: every width is Qt's.
    bool m_qtOnly = false;
    QHash<QString, Known> m_known;
};

// The same without keeping anything.
int WidestLine(const QFont &font, qsizetype count, const std::function<const QString &(qsizetype)> &text);

} // namespace kv
