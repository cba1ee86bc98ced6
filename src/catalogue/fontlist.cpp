// SPDX-License-Identifier: MIT
#include "catalogue/fontlist.h"

#include "platform/gdi/facecatalogue.h"
#include "platform/system/lstrcmpi.h"

#include <QCoreApplication>
#include <algorithm>
#include <iterator>
#include <utility>

namespace kv {

EListError::EListError() : std::out_of_range(Message().toStdString()) {}

QString EListError::Message()
{
    return QCoreApplication::translate("kv::TFontList", "Listenindex außerhalb des zulässigen Bereichs");
}

int TFontList::AddObject(const QString &name, int trueType, int family)
{
    ++m_generation;
    if (m_updating > 0) {
        m_pending.push_back(Entry{name, trueType, family});
        return -1;
    }
    sortInPending();
    // First entry that does not sort before the name: an equal name lands in
    // front of all its equals.
    const auto place =
        std::lower_bound(m_entries.begin(), m_entries.end(), name,
                         [](const Entry &e, const QString &n) { return lstrcmpi(e.name, n) < 0; });
    const int index = int(place - m_entries.begin());
    m_entries.insert(index, Entry{name, trueType, family});
    return index;
}

void TFontList::BeginUpdate()
{
    ++m_updating;
}

void TFontList::EndUpdate()
{
    if (m_updating > 0 && --m_updating == 0)
        sortInPending();
}

void TFontList::sortInPending() const
{
    if (m_pending.isEmpty())
        return;
    // Added one by one, a name goes before its equals, so equals stand in
    // the reverse order of their adding, and before those already listed:
    // a stable sort of the reversed batch, merged in front of equals.
    QVector<Entry> batch;
    batch.reserve(m_pending.size());
    for (auto it = m_pending.crbegin(); it != m_pending.crend(); ++it)
        batch.push_back(std::move(*it));
    m_pending.clear();
    const auto less = [](const Entry &a, const Entry &b) { return lstrcmpi(a.name, b.name) < 0; };
    std::stable_sort(batch.begin(), batch.end(), less);
    if (m_entries.isEmpty()) {
        m_entries = std::move(batch);
        return;
    }
    QVector<Entry> merged;
    merged.reserve(m_entries.size() + batch.size());
    std::merge(std::make_move_iterator(batch.begin()), std::make_move_iterator(batch.end()),
               std::make_move_iterator(m_entries.begin()), std::make_move_iterator(m_entries.end()),
               std::back_inserter(merged), less);
    m_entries = std::move(merged);
}

void TFontList::Clear()
{
    ++m_generation;
    m_entries.clear();
    m_pending.clear();
    m_catalogue.reset();
}

void TFontList::Assign(QVector<Entry> sorted, std::shared_ptr<const TFaceCatalogue> catalogue)
{
    ++m_generation;
    m_pending.clear();
    m_entries = std::move(sorted);
    m_catalogue = std::move(catalogue);
}

int TFontList::Count() const
{
    sortInPending();
    return int(m_entries.size());
}

const QVector<TFontList::Entry> &TFontList::entries() const
{
    sortInPending();
    return m_entries;
}

const TFontList::Entry &TFontList::at(int index) const
{
    sortInPending();
    if (index < 0 || index >= m_entries.size())
        throw EListError();
    return m_entries[index];
}

const QString &TFontList::Strings(int index) const
{
    return at(index).name;
}

int TFontList::Objects(int index) const
{
    return at(index).trueType;
}

} // namespace kv
