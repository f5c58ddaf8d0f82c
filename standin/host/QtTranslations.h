#pragma once
// Qt's own texts (the file dialog, the Yes and No buttons) in the host's language.
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>

namespace kavri::host {

// Installs Qt's translations for language 1 (Portuguese) or 2 (Spanish) on the
// application; English (3) needs none. False when they are not installed
// (Debian's qt6-translations-l10n): Qt's texts then stay in English.
inline bool installQtTranslations(QCoreApplication& app, int language) {
    const char* locale = language == 1 ? "pt_BR" : language == 2 ? "es" : nullptr;
    if (!locale) return true;
    auto* translator = new QTranslator(&app);
    if (!translator->load(QLocale(QString::fromLatin1(locale)), QStringLiteral("qt"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

}  // namespace kavri::host
