#include "LocalClock.h"

namespace kavri {
namespace {
std::function<QDateTime()>& clock() {
    static std::function<QDateTime()> c;
    return c;
}
}  // namespace

QDateTime LocalNow() { return clock() ? clock()() : QDateTime::currentDateTime(); }

void SetLocalClock(std::function<QDateTime()> c) { clock() = std::move(c); }

}  // namespace kavri
