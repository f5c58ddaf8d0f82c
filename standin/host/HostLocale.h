#pragma once
// The enterprise system is Brazilian: Qt's own dialogs (the file dialog's
// dates and sizes) show pt-BR, and the application is called "KAVRI" where a
// window gives no caption of its own (message boxes).
#include <QApplication>
#include <QLocale>
#include <QString>

#include <clocale>

namespace kavri::host {

// Before the QApplication: Qt takes the system locale, which its file dialog
// uses, from the environment once.
inline void useBrazilianSystemLocale() { qputenv("LC_ALL", "pt_BR.UTF-8"); }

// After the QApplication: the default locale and the display name. The C
// library keeps the C number format, which the libraries' number texts rely on.
inline void setUpHostApplication(QApplication& app) {
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    app.setApplicationDisplayName(QStringLiteral("KAVRI"));
}

}  // namespace kavri::host
