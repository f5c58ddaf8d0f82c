#pragma once
// The workstation's clock, read through one seam so tests can set it.
#include <QDateTime>
#include <functional>

namespace kavri {

QDateTime LocalNow();
// An empty function restores the real clock.
void SetLocalClock(std::function<QDateTime()> clock);

}  // namespace kavri
