// The host program: opens its connection, hands it to the DDA library and
// opens the DDA integration window, as the enterprise system does.
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "HostLocale.h"
#include "HostSession.h"
#include "QtTranslations.h"

namespace {

void usage() {
    std::cout << "Usage: kavri_host [options]\n"
                 "  --conninfo TEXT   libpq connection string (default: the PG* environment variables)\n"
                 "  --library PATH    the DDA library (default: libkavri_dda.so beside this program's build)\n"
                 "  --language N      1 Portuguese, 2 Spanish, 3 English (default 1)\n"
                 "  --company N       the session's company (default 1)\n"
                 "  --modeless        open the window without waiting (the host keeps running until it closes)\n"
                 "  --close-after MS  close the windows after MS milliseconds (unattended runs)\n"
                 "  --help            this text\n";
}

int intArg(const char* v, const char* name) {
    char* end = nullptr;
    const long n = std::strtol(v, &end, 10);
    if (!*v || *end) {
        std::cerr << "kavri_host: " << name << " needs a number\n";
        std::exit(2);
    }
    return static_cast<int>(n);
}

}  // namespace

int main(int argc, char** argv) {
    std::string conninfo;
    std::string library = KAVRI_DEFAULT_LIBRARY;
    int language = 1;
    int company = 1;
    bool modal = true;
    int closeAfter = -1;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&]() -> const char* {
            if (i + 1 >= argc) {
                std::cerr << "kavri_host: " << a << " needs a value\n";
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--help" || a == "-h") {
            usage();
            return 0;
        } else if (a == "--conninfo") {
            conninfo = value();
        } else if (a == "--library") {
            library = value();
        } else if (a == "--language") {
            language = intArg(value(), "--language");
        } else if (a == "--company") {
            company = intArg(value(), "--company");
        } else if (a == "--modeless") {
            modal = false;
        } else if (a == "--close-after") {
            closeAfter = intArg(value(), "--close-after");
        } else {
            std::cerr << "kavri_host: unknown option " << a << "\n";
            usage();
            return 2;
        }
    }

    kavri::host::useBrazilianSystemLocale();
    QApplication app(argc, argv);
    kavri::host::setUpHostApplication(app);
    app.setQuitOnLastWindowClosed(true);
    if (!kavri::host::installQtTranslations(app, language))
        std::cerr << "kavri_host: Qt's translations are not installed (Debian package qt6-translations-l10n):"
                     " its dialogs show English texts\n";
    // Ticks until the windows are closed: a tick that comes while the library
    // is still loading (a busy machine) finds no window and no loop to quit.
    QTimer closer;
    if (closeAfter >= 0) {
        QObject::connect(&closer, &QTimer::timeout, &app, [] {
            for (QWidget* w : QApplication::topLevelWidgets()) w->close();
            QApplication::quit();
        });
        closer.start(closeAfter);
    }

    try {
        kavri::host::HostSession session(conninfo);
        session.writeHandOver(kavri::host::handOverFromConnection(session.connection(), language, company));
        session.loadLibrary(library);
        session.dbSync();
        session.openDdaWindow(modal);
        if (!modal) app.exec();
        session.libExit();
        std::cout << "kavri_host: hand-over rows left: " << session.pendingHandOverRows() << "\n";
    } catch (const std::exception& e) {
        std::cerr << "kavri_host: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
