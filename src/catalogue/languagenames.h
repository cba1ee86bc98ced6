// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

namespace kv {

// The names of fontconfig's languages as a user reads them, German first
// ("ru": "Russisch"), English through the translation. One table for every
// place that names a language: the filter panel, the family details.
//
// A tag the table does not know but whose language it knows takes that
// name with the region ("de-at": "Deutsch (AT)"); any other tag is shown as
// it is. Tags are compared without regard to case.
QString LanguageName(const QString &tag);

// Every tag the table names, in fontconfig's order (sorted by tag).
QStringList NamedLanguageTags();

} // namespace kv
