// SPDX-License-Identifier: MIT
#include "catalogue/typeahead.h"

#include "catalogue/fontlist.h"

namespace kv {

int TTypeAhead::find(const TFontList &list, const QString &text)
{
    if (text.isEmpty())
        return -1;
    // A linear pass: 20,000 names take well under a millisecond, and it
    // needs no assumption about how the collation orders prefixes.
    const auto &entries = list.entries();
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (entries[i].name.startsWith(text, Qt::CaseInsensitive))
            return int(i);
    }
    return -1;
}

bool TTypeAhead::expired(qint64 nowMs) const
{
    return nowMs - m_last > PauseMs || nowMs < m_last;
}

TTypeAhead::Result TTypeAhead::type(QChar ch, qint64 nowMs, const TFontList &list)
{
    if (ch.isNull() || ch.category() == QChar::Other_Control || ch.category() == QChar::Other_Format)
        return {};
    if (active() && expired(nowMs))
        m_text.clear();
    if (ch.isSpace() && m_text.isEmpty())
        return {};
    m_text += ch;
    m_last = nowMs;
    return {true, find(list, m_text)};
}

TTypeAhead::Result TTypeAhead::backspace(qint64 nowMs, const TFontList &list)
{
    if (!active() || expired(nowMs)) {
        reset();
        return {};
    }
    // A surrogate pair goes as one character.
    m_text.chop(m_text.size() >= 2 && m_text.back().isLowSurrogate() ? 2 : 1);
    m_last = nowMs;
    return {true, find(list, m_text)};
}

bool TTypeAhead::escape(qint64 nowMs)
{
    const bool was = active() && !expired(nowMs);
    reset();
    return was;
}

void TTypeAhead::reset()
{
    m_text.clear();
}

} // namespace kv
