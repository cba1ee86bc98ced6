// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QVector>
#include <memory>
#include <stdexcept>
#include <utility>

namespace kv {

class TFaceCatalogue;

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
        // The family's index in Catalogue()'s families, -1 when not known.
        int family = -1;
    };

    // Inserts at the sorted place and returns the index. Between
    // BeginUpdate and EndUpdate the names are only collected (and -1 is
    // returned), then sorted in at once: the same list as adding them one
    // by one gives, in n log n instead of n squared. Reading the list
    // meanwhile sorts in what was collected so far.
    int AddObject(const QString &name, int trueType, int family = -1);
    void BeginUpdate();
    void EndUpdate();
    void Clear();
    int Count() const;
    // Both throw EListError for an index outside the list.
    const QString &Strings(int index) const;
    int Objects(int index) const;

    const QVector<Entry> &entries() const;
    // Replaces the entries by these, which already stand in the list's
    // order (a part of a sorted list, in its order), from this catalogue.
    void Assign(QVector<Entry> sorted, std::shared_ptr<const TFaceCatalogue> catalogue);
    // The catalogue the entries' family indices refer to (null after Clear).
    const std::shared_ptr<const TFaceCatalogue> &Catalogue() const { return m_catalogue; }
    void SetCatalogue(std::shared_ptr<const TFaceCatalogue> catalogue) { m_catalogue = std::move(catalogue); }
    // Changes whenever the list does (an entry added, the list cleared).
    quint64 Generation() const { return m_generation; }

private:
    const Entry &at(int index) const;
    void sortInPending() const;
    mutable QVector<Entry> m_entries;
    mutable QVector<Entry> m_pending;
    std::shared_ptr<const TFaceCatalogue> m_catalogue;
    int m_updating = 0;
    quint64 m_generation = 0;
};

} // namespace kv
