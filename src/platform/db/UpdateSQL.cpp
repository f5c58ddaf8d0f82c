#include "db/UpdateSQL.h"

namespace kavri::db {

SqlLines& UpdateSQL::SQL(UpdateKind kind) {
    switch (kind) {
        case UpdateKind::Modify: return modify_;
        case UpdateKind::Insert: return insert_;
        case UpdateKind::Delete: return delete_;
    }
    return modify_;
}

const SqlLines& UpdateSQL::SQL(UpdateKind kind) const {
    return const_cast<UpdateSQL*>(this)->SQL(kind);
}

}  // namespace kavri::db
