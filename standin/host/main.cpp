// The host program: opens its connection, hands it to the DDA library and
// opens the DDA integration window, as the enterprise system does.
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "HostLocale.h"
#include "HostSession.h"
#include "QtTranslations.h"

namespace {

void usage() {
    std::cout << "Usage: kavri_host [options]\n"
                 "  --conninfo TEXT   libpq connection string (default: the PG* environment variables)\n"
                 "  --library PATH    the DDA library (default: libkavri_dda.so beside this program's build)\n"
                 "  --language N      1 Portuguese, 2 Spanish, 3 English (default 1)\n"
                 "  --company N       the session's company, one of the database's (default 1)\n"
                 "  --modeless        open the window without waiting (the host keeps running until it closes)\n"
                 "  --close-after MS  close the windows after MS milliseconds, 0 or more (unattended runs)\n"
                 "  --check-options   only check the other options, as far as no database is needed, and exit\n"
                 "  --help            this text\n";
}

// An option's value the program does not take.
class BadOption : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Every refusal goes out as BadOption, which main turns into exit status 2, even when it is thrown
// inside the session block.
[[noreturn]] void refuse(const std::string& what) { throw BadOption(what); }

// A whole number from min to max written in digits only; anything else is
// refused with what the option takes.
int numberArg(const std::string& option, const std::string& value, long min, long max, const char* allowed) {
    // errno is cleared so that ERANGE reports only this conversion; the digit test then refuses
    // what strtol would accept or read as 0, e.g. "-1", "+3", " 5" or "".
    errno = 0;
    const long n = std::strtol(value.c_str(), nullptr, 10);
    const bool digits = !value.empty() && std::all_of(value.begin(), value.end(), [](unsigned char c) { return std::isdigit(c); });
    if (!digits || errno == ERANGE || n < min || n > max)
        refuse(option + " " + value + " is not allowed: it takes " + allowed);
    // n is at most max, and each caller passes a max no larger than INT_MAX, so the narrowing
    // keeps the value.
    return static_cast<int>(n);
}

constexpr const char* kLanguages = "1 (Portuguese), 2 (Spanish) or 3 (English)";
constexpr const char* kCompany = "a company code of the database";
constexpr const char* kMilliseconds = "milliseconds, a whole number from 0";

// The session's company must be one the database holds.
void checkCompany(kavri::host::HostSession& session, int company) {
    const std::vector<int> codes = session.companyCodes();
    // The refusal lists the codes joined by ", ", e.g. "the database's companies are 1, 2", or
    // "none" for an empty table.
    if (std::find(codes.begin(), codes.end(), company) != codes.end()) return;
    std::string list;
    for (const int code : codes) list += (list.empty() ? "" : ", ") + std::to_string(code);
    refuse("--company " + std::to_string(company) + " is not allowed: the database's companies are " +
           (list.empty() ? "none" : list));
}

}  // namespace

int main(int argc, char** argv) try {
    std::string conninfo;
    std::string library = KAVRI_DEFAULT_LIBRARY;
    int language = 1;
    int company = 1;
    bool modal = true;
    // -1 means no automatic close; 0 or more arms the close timer.
    int closeAfter = -1;
    bool checkOnly = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&](const char* allowed) -> std::string {
            // An option given last, with no value after it, is refused with what it takes.
            if (i + 1 >= argc) refuse(a + " needs a value: " + allowed);
            // The value is consumed here, so the loop does not read it as an option.
            return argv[++i];
        };
        if (a == "--help" || a == "-h") {
            usage();
            return 0;
        } else if (a == "--conninfo") {
            conninfo = value("a libpq connection string");
        } else if (a == "--library") {
            library = value("the path of the DDA library");
        } else if (a == "--language") {
            language = numberArg(a, value(kLanguages), 1, 3, kLanguages);
        } else if (a == "--company") {
            company = numberArg(a, value(kCompany), 1, INT_MAX, kCompany);
        } else if (a == "--modeless") {
            modal = false;
        } else if (a == "--close-after") {
            closeAfter = numberArg(a, value(kMilliseconds), 0, INT_MAX, kMilliseconds);
        } else if (a == "--check-options") {
            checkOnly = true;
        } else {
            // An unknown option prints the usage and ends with status 2, the same status as a bad
            // value.
            std::cerr << "kavri_host: unknown option " << a << "\n";
            usage();
            return 2;
        }
    }
    // The company is checked against the database's, once connected.
    if (checkOnly) return 0;

    kavri::host::useBrazilianSystemLocale();
    QApplication app(argc, argv);
    kavri::host::setUpHostApplication(app);
    app.setQuitOnLastWindowClosed(true);
    // Missing translations are not fatal: a warning is printed and the run goes on.
    if (!kavri::host::installQtTranslations(app, language))
        std::cerr << "kavri_host: Qt's translations are not installed (Debian package qt6-translations-l10n):"
                     " its dialogs show English texts\n";
    // Ticks until the windows are closed: a tick that comes while the library
    // is still loading (a busy machine) finds no window and no loop to quit.
    QTimer closer;
    // The timer repeats every closeAfter milliseconds, and each tick closes every top-level window
    // and asks the application to quit.
    if (closeAfter >= 0) {
        QObject::connect(&closer, &QTimer::timeout, &app, [] {
            for (QWidget* w : QApplication::topLevelWidgets()) w->close();
            QApplication::quit();
        });
        closer.start(closeAfter);
    }

    try {
        // The steps follow the host's protocol order: the company is checked before any row is
        // written, the hand-over is written before the library loads, and DBSync runs before the
        // window opens.
        kavri::host::HostSession session(conninfo);
        checkCompany(session, company);
        session.writeHandOver(kavri::host::handOverFromConnection(session.connection(), language, company));
        session.loadLibrary(library);
        session.dbSync();
        session.openDdaWindow(modal);
        // A modeless window returns at once, so the event loop runs until the last window closes
        // and quits it.
        if (!modal) app.exec();
        session.libExit();
        // Prints how many "*BDE*" rows remain after LibExit, or -1 when the count failed.
        std::cout << "kavri_host: hand-over rows left: " << session.pendingHandOverRows() << "\n";
    } catch (const BadOption&) {
        throw;
    } catch (const std::exception& e) {
        std::cerr << "kavri_host: " << e.what() << "\n";
        return 1;
    }
    return 0;
} catch (const BadOption& e) {
    std::cerr << "kavri_host: " << e.what() << "\n";
    return 2;
}
