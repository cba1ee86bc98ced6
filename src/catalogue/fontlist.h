// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QVector>
#include <stdexcept>

namespace kv {

// The list-index error of the string lists: an index outside 0..Count-1.
class EListError final : public std::out_of_range
{
public:
    EListError();
    static QString Message();
};

// The family names the grid shows, each with its TrueType flag (1 TrueType,
// 0 other). The list stays sorted under lstrcmpi and keeps duplicates: a
// name that compares equal to names already there goes before the first of
// them.
class TFontList final
{
public:
    struct Entry
    {
        QString name;
        int trueType = 0;
    };

    // Inserts at the sorted place and returns the index.
    int AddObject(const QString &name, int trueType);
    void Clear();
    int Count() const { return int(m_entries.size()); }
    // Both throw EListError for an index outside the list.
    const QString &Strings(int index) const;
    int Objects(int index) const;

    const QVector<Entry> &entries() const { return m_entries; }

private:
    const Entry &at(int index) const;
    QVector<Entry> m_entries;
};

} // namespace kv
