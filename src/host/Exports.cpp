// The three entry points the host calls, with C linkage, and the start-up
// block run when the module is loaded. No exception crosses into the host:
// each entry point returns nullptr when it is done, else the error's text
// (UTF-8), which stays valid until the next call.
#include <QtGlobal>
#include <exception>
#include <stdexcept>
#include <string>

#include "U_Library.h"

namespace {

std::string g_error;      // text of the last failed call
std::string g_loadError;  // why the start-up failed, when it did

template <class F>
const char* atBoundary(F&& f) noexcept {
    try {
        f();
        return nullptr;
    } catch (const std::exception& e) {
        g_error = e.what();
    } catch (...) {
        g_error = "Unknown error";
    }
    return g_error.c_str();
}

void requireStarted() {
    if (!g_loadError.empty()) throw std::runtime_error("A biblioteca não foi iniciada: " + g_loadError);
}

// Nobody receives a result at load: a failed start-up is kept for the first call and logged.
struct LoadTime {
    LoadTime() {
        if (atBoundary(kavri::LibInit)) {
            g_loadError = g_error;
            qWarning("kavri_dda: the library did not start: %s", g_loadError.c_str());
        }
    }
};

}  // namespace

extern "C" {

__attribute__((visibility("default"))) const char* DBSync(void* /*unused*/, void* connectionHandle,
                                                          void* /*unused*/) noexcept {
    return atBoundary([connectionHandle] {
        requireStarted();
        kavri::DBSync(connectionHandle);
    });
}

__attribute__((visibility("default"))) const char* Ex_F_IntegracaoDDA(void* /*unused*/, bool modal) noexcept {
    return atBoundary([modal] {
        requireStarted();
        kavri::Ex_F_IntegracaoDDA(modal);
    });
}

__attribute__((visibility("default"))) const char* LibExit() noexcept { return atBoundary(kavri::LibExit); }

}

static LoadTime loadTime;
