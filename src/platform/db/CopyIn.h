#pragma once
// Many rows written with COPY ... FROM STDIN, as an import does. The server
// describes the columns; each value goes in the type of the column it fills
// (converted as a parameter of that type would be, never typed by another
// row's value), in COPY's text form, the rows streamed in chunks.
//
//   CopyIn(db, "kavri_fin.item", {"id", "nome"}, rows.size(),
//          [&](std::size_t row, std::size_t column) -> const Value& { return rows[row][column]; });
//
// A caller that writes its rows ahead (each read once from a file, say)
// formats them with CopyColumns and streams the text:
//
//   const CopyColumns columns(db, "kavri_fin.item", {"id", "nome"});
//   std::string text;
//   columns.Append(text, 0, id); columns.Append(text, 1, nome); text += '\n';
//   CopyIn(db, columns, [&](std::string& chunk) { chunk += text; return false; });
//
// All or nothing, as Database::RunAtomically: inside the caller's transaction
// in a savepoint (the caller's transaction goes on after a failure), or in a
// transaction of its own. A value that does not convert to its column, or a
// row whose data the server refuses (a value its column does not take, a
// constraint, a trigger's refusal), raises BatchError naming the row and,
// when known, the column; any other failure (a statement cancelled or timed
// out, a connection ended) is the server's DatabaseError as it is. Nothing of
// the rows is then stored. Table and column names are the program's, never input.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "db/Value.h"

namespace kavri::db {

class Database;

// The columns of a table that a COPY fills, with their types as the server
// describes them.
class CopyColumns {
public:
    CopyColumns(Database& database, std::string_view table, std::vector<std::string> columns);

    std::size_t Count() const { return names_.size(); }
    const std::string& Table() const { return table_; }
    // The statement, as errors quote it.
    const std::string& Sql() const { return sql_; }
    // Appends the value of column (from 0) in COPY's text form, after a tab
    // unless it is the first column; raises DatabaseError naming the column
    // when the value does not convert to its type.
    void Append(std::string& row, std::size_t column, const Value& value) const;
    // Appends a piece of a text value of column, as it is (no tab, no NULL):
    // a long text goes piece by piece. Raises DatabaseError naming the column
    // for a NUL character, which COPY's text cannot carry.
    void AppendPiece(std::string& row, std::size_t column, std::string_view piece) const;

private:
    std::string table_;
    std::vector<std::string> names_;
    std::vector<FieldType> types_;
    std::string sql_;
};

// value(row, column) gives each column's value of rows 0..count-1, in the
// order of columns; the reference need only live until the next call.
// Returns the rows written.
std::int64_t CopyIn(Database& database, std::string_view table, const std::vector<std::string>& columns,
                    std::size_t count, const std::function<const Value&(std::size_t, std::size_t)>& value);

// Rows already in COPY's text form: more(chunk) appends the next rows to
// chunk, each ended by a line feed, and returns false once none is left.
// Returns the rows written.
std::int64_t CopyIn(Database& database, const CopyColumns& columns, const std::function<bool(std::string&)>& more);

// One row: values give every column but the last, text the last one, a text
// column (an empty text is NULL). The text goes in pieces of the stream's
// size, so that no buffer of the connection grows with it, as one bound
// parameter would grow libpq's output buffer to its size for the rest of the
// connection's life. Returns the rows written (1).
std::int64_t CopyInRow(Database& database, const CopyColumns& columns, const std::vector<Value>& values,
                       std::string_view text);

}  // namespace kavri::db
