// The three entry points the host calls, with C linkage. Loading the module
// runs the start-up block.
#include "U_Library.h"

namespace {
struct LoadTime {
    LoadTime() { kavri::LibInit(); }
};
}  // namespace

extern "C" {

__attribute__((visibility("default"))) void DBSync(void* /*unused*/, void* connectionHandle, void* /*unused*/) {
    kavri::DBSync(connectionHandle);
}

__attribute__((visibility("default"))) void Ex_F_IntegracaoDDA(void* /*unused*/, bool modal) {
    kavri::Ex_F_IntegracaoDDA(modal);
}

__attribute__((visibility("default"))) void LibExit() { kavri::LibExit(); }

}

static LoadTime loadTime;
