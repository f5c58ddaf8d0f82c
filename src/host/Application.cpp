/*
 * Keeps the application-wide list of owned objects as guarded pointers, so an object deleted
 * elsewhere reads as null and is skipped or dropped, not freed twice.
 */
#include "Application.h"

#include <QCoreApplication>
#include <algorithm>

namespace kavri {

TApplication& TApplication::Instance() {
    static TApplication app;
    return app;
}

void TApplication::ReleaseRemaining() {
    // Reverse order frees the newest first; deleting a nulled entry does nothing.
    for (auto it = owned_.rbegin(); it != owned_.rend(); ++it) delete it->data();
    owned_.clear();
}

bool TApplication::Owns(const QObject* object) const {
    return std::any_of(owned_.begin(), owned_.end(), [object](const QPointer<QObject>& p) { return p.data() == object; });
}

QString TApplication::ExeName() const { return QCoreApplication::applicationFilePath(); }

void TApplication::Compact() {
    owned_.erase(std::remove_if(owned_.begin(), owned_.end(), [](const QPointer<QObject>& p) { return p.isNull(); }),
                 owned_.end());
}

}  // namespace kavri
