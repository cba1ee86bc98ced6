// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

namespace kv {

// The names of OpenType layout features as a user reads them, German first
// ("liga": "Standardligaturen"), English through the translation: the
// features OpenType registers, the stylistic sets ss01..ss20 ("Stilsatz 1")
// and the character variants cv01..cv99 ("Zeichenvariante 1"). One table for
// every place that names a feature: the family's page, the features the
// samples are shaped with.

// The feature's name, or an empty string for a tag without one (a font's own).
QString FeatureName(const QString &tag);

// "liga – Standardligaturen", or the tag alone where there is no name.
QString FeatureText(const QString &tag);

// Every tag the table names, sorted (without the numbered sets and variants).
QStringList NamedFeatureTags();

// Tags users commonly turn on or off in samples, in the order to offer them.
QStringList CommonFeatureTags();

} // namespace kv
