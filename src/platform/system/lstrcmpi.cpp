// SPDX-License-Identifier: MIT
#include "platform/system/lstrcmpi.h"

#include <QCollator>
#include <QLocale>

namespace kv {

int lstrcmpi(const QString &a, const QString &b)
{
    // A collator is costly to build; the user's language does not change while
    // the program runs.
    static const QCollator collator = [] {
        QCollator c(QLocale::system().collation());
        c.setCaseSensitivity(Qt::CaseInsensitive);
        c.setNumericMode(false);
        c.setIgnorePunctuation(false);
        return c;
    }();
    const int order = collator.compare(a, b);
    if (order != 0 || a.compare(b, Qt::CaseInsensitive) == 0)
        return order;
    // The collation may call texts equal that differ in more than case (some
    // locales ignore spaces); only case may make two names equal.
    return a.compare(b, Qt::CaseInsensitive);
}

} // namespace kv
