// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

namespace kv {

// A name as the find field compares it: without regard to case or accents
// ("Łódź" reads "lodz", "Straße" "strasse"), compatibility forms written
// out ("ﬁ" reads "fi", full-width letters as plain ones).
QString FoldForFind(const QString &text);

// What the find field keeps: the names that contain every typed word, in
// any order, each anywhere in the name.
class TFindWords final
{
public:
    TFindWords() = default;
    explicit TFindWords(const QString &typed);

    // No word typed: every name matches.
    bool isEmpty() const { return m_words.isEmpty(); }
    const QStringList &words() const { return m_words; }
    // A name already folded with FoldForFind.
    bool matchesFolded(const QString &folded) const;
    bool matches(const QString &name) const { return matchesFolded(FoldForFind(name)); }

private:
    QStringList m_words;
};

} // namespace kv
