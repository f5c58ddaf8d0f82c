/*
 * Holds three statements, one per kind of change, and answers by parsing parameters whether the
 * modify or the insert statement names a column.
 */
#include "db/UpdateSQL.h"

#include <algorithm>

#include "db/SqlParams.h"

namespace kavri::db {

SqlLines& UpdateSQL::SQL(UpdateKind kind) {
    switch (kind) {
        case UpdateKind::Modify: return modify_;
        case UpdateKind::Insert: return insert_;
        case UpdateKind::Delete: return delete_;
    }
    // Reached only for a value outside the three enumerators; it falls back to the modify
    // statement.
    return modify_;
}

const SqlLines& UpdateSQL::SQL(UpdateKind kind) const {
    // The const overload reuses the switch above, which only selects a member and changes nothing.
    return const_cast<UpdateSQL*>(this)->SQL(kind);
}

bool UpdateSQL::Stores(std::string_view column) const {
    for (const SqlLines* sql : {&modify_, &insert_}) {
        // Both statements are parsed in full on each call; names compare with SameName, so ":NAME"
        // matches column "name", while ":OLD_name" does not.
        const std::vector<std::string> nomes = ParseParams(sql->Text()).names;
        if (std::any_of(nomes.begin(), nomes.end(), [column](const std::string& n) { return SameName(n, column); }))
            return true;
    }
    return false;
}

}  // namespace kavri::db
