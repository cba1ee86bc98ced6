// SPDX-License-Identifier: MIT
#include "app/language.h"

#include "app/mainkeys.h"
#include "platform/system/helpdocument.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace kv {

// Chooses between German and English and loads the translators to match. The choice travels as a
// string, empty for German, which InstallTranslations() remembers and InterfaceLocale() reads
// back; before that call the locale is German. Only the first entry counts and only up to a hyphen
// or underscore, so "en_US" gives "en".
QString ChooseInterfaceLanguage(const QStringList &uiLanguages)
{
    if (uiLanguages.isEmpty())
        return {};
    const QString first = uiLanguages.first();
    const QString language = first.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0);
    return language.compare(QLatin1String("en"), Qt::CaseInsensitive) == 0 ? QStringLiteral("en") : QString();
}

namespace {

QString &installedLanguage()
{
    // Made at the first call, so it is ready however early it is asked for.
    static QString language;
    return language;
}

} // namespace

QLocale InterfaceLocale()
{
    return installedLanguage() == QLatin1String("en") ? QLocale(QLocale::English, QLocale::UnitedStates)
                                                      : QLocale(QLocale::German, QLocale::Germany);
}

void InstallTranslations(QCoreApplication &application, const QString &language)
{
    installedLanguage() = language;
    SetHelpLanguage(language);
    if (language.isEmpty()) {
        // The program's own texts need no translator in German, only Qt's do. One that fails to
        // load is deleted at once rather than kept until the application ends.
        auto *qtTexts = new QTranslator(&application);
        if (qtTexts->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"),
                          QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(qtTexts);
        else
            delete qtTexts;
        InstallKeyNames(application);
        return;
    }
    auto *own = new QTranslator(&application);
    if (own->load(QStringLiteral(":/i18n/kvfont16_") + language + QStringLiteral(".qm")))
        QCoreApplication::installTranslator(own);
    else
        delete own;
    InstallKeyNames(application);
}

} // namespace kv
