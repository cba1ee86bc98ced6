// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;
class QLocale;

namespace kv {

// The language the program speaks: German, its own, unless the user's first
// interface language is English ("en", "en-GB", "en_US"); then "en". The C
// locale and every other language keep German.
QString ChooseInterfaceLanguage(const QStringList &uiLanguages);

// Installs the translations for language ("" for German, "en") into the
// application: the program's own texts, the help document's language and
// Qt's own texts (its dialogs speak German for German and English, Qt's own
// language, for English). The translators live as long as the application.
void InstallTranslations(QCoreApplication &application, const QString &language);

// The locale that numbers and dates are written in beside the program's
// texts: German unless English translations were installed.
QLocale InterfaceLocale();

} // namespace kv
