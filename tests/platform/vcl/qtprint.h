// SPDX-License-Identifier: MIT
#pragma once

// Readable gtest output for Qt values.
#include <QRect>
#include <QString>
#include <QStringList>
#include <ostream>

// gtest finds these overloads by argument-dependent lookup, since they share the global namespace
// with the Qt types, so a failed check shows text and numbers.
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

inline void PrintTo(const QStringList &list, std::ostream *os)
{
    *os << '{';
    // Only items after the first get a comma: two items print as {"a", "b"}, an empty list as {}.
    for (qsizetype i = 0; i < list.size(); ++i)
        *os << (i ? ", \"" : "\"") << list[i].toStdString() << '"';
    *os << '}';
}

inline void PrintTo(const QRect &r, std::ostream *os)
{
    *os << "QRect(" << r.x() << ", " << r.y() << ", " << r.width() << " x " << r.height() << ')';
}
