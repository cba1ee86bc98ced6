// SPDX-License-Identifier: MIT
#include "catalogue/fontlist.h"

#include "platform/system/lstrcmpi.h"

#include <algorithm>

namespace kv {

EListError::EListError() : std::out_of_range(Message().toStdString()) {}

QString EListError::Message()
{
    return QStringLiteral("Listenindex außerhalb des zulässigen Bereichs");
}

int TFontList::AddObject(const QString &name, int trueType)
{
    // First entry that does not sort before the name: an equal name lands in
    // front of all its equals.
    const auto place =
        std::lower_bound(m_entries.begin(), m_entries.end(), name,
                         [](const Entry &e, const QString &n) { return lstrcmpi(e.name, n) < 0; });
    const int index = int(place - m_entries.begin());
    m_entries.insert(index, Entry{name, trueType});
    return index;
}

void TFontList::Clear()
{
    m_entries.clear();
}

const TFontList::Entry &TFontList::at(int index) const
{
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
