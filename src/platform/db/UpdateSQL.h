#pragma once
// The update object of a query with cached updates (Upd_...): one statement
// per kind of change. ":column" binds the row's new value, ":OLD_column" its
// original value; names ignore case. Writing a row of a kind with no statement
// raises: a change is never dropped as if written.
#include <string>
#include <string_view>

#include "db/SqlLines.h"

namespace kavri::db {

enum class UpdateKind { Modify, Insert, Delete };

class UpdateSQL {
public:
    explicit UpdateSQL(std::string name = {}) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    SqlLines& ModifySQL() { return modify_; }
    SqlLines& InsertSQL() { return insert_; }
    SqlLines& DeleteSQL() { return delete_; }
    SqlLines& SQL(UpdateKind kind);
    const SqlLines& SQL(UpdateKind kind) const;
    // Whether the modify or the insert statement takes the column (":column"): one neither takes is never stored.
    bool Stores(std::string_view column) const;

private:
    std::string name_;
    SqlLines modify_;
    SqlLines insert_;
    SqlLines delete_;
};

}  // namespace kavri::db
