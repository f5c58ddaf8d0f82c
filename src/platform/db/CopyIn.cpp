#include "db/CopyIn.h"

#include <charconv>
#include <exception>
#include <optional>

#include "db/Database.h"
#include "db/DatabaseError.h"
#include "db/Pg.h"

namespace kavri::db {
namespace {

// Bytes gathered before each send: few system calls, little memory held.
constexpr std::size_t kChunk = 1 << 16;

void AppendEscaped(std::string& out, std::string_view text) {
    // Most values hold none of the escaped characters: they go in runs.
    for (std::size_t at; (at = text.find_first_of("\\\t\n\r")) != std::string_view::npos;) {
        out.append(text.substr(0, at));
        switch (text[at]) {
            case '\\': out += "\\\\"; break;
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            default: out += "\\r";
        }
        text.remove_prefix(at + 1);
    }
    out.append(text);
}

// bytea in its hex form, its backslash escaped for COPY.
void AppendHex(std::string& out, const Bytes& bytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += "\\\\x";
    for (const std::uint8_t b : bytes) {
        out += kHex[b >> 4];
        out += kHex[b & 0xF];
    }
}

// The row's place in a server error's context: its last line, "COPY t, line
// 3, column c: ..." (the frames of a trigger come before it).
struct Place {
    std::size_t row = 0;  // from 0
    std::string column;   // empty when the context names none
};
std::optional<Place> PlaceOf(std::string_view context) {
    const auto copy = context.rfind("COPY ");
    if (copy == std::string_view::npos || (copy > 0 && context[copy - 1] != '\n')) return std::nullopt;
    std::string_view c = context.substr(copy);
    constexpr std::string_view kLine = ", line ";
    const auto at = c.find(kLine);
    if (at == std::string_view::npos) return std::nullopt;
    std::size_t line = 0;
    const char* from = c.data() + at + kLine.size();
    const auto [end, ec] = std::from_chars(from, c.data() + c.size(), line);
    if (ec != std::errc() || end == from || line == 0) return std::nullopt;
    Place place{line - 1, {}};
    c.remove_prefix(static_cast<std::size_t>(end - c.data()));
    constexpr std::string_view kColumn = ", column ";
    if (c.starts_with(kColumn)) place.column = std::string(c.substr(kColumn.size(), c.find(':') - kColumn.size()));
    return place;
}

// Whether the server refused the row's own data: a value its column does not
// take (class 22), a constraint it breaks (23), or a refusal a trigger raised
// for it. A statement cancelled or timed out, a connection ended, are no
// row's: their context names the line the COPY had reached all the same.
bool RefusesTheRow(std::string_view state, std::string_view context) {
    const std::string_view kind = state.substr(0, 2);
    if (kind == "22" || kind == "23") return true;
    if (kind == "57" || kind == "08") return false;
    return context.find(" at RAISE\n") != std::string_view::npos;
}

// The column of the COPY's table that the error names apart from its
// context, as a NOT NULL refusal does; none for another table's.
std::string ColumnNamed(const PGresult* r, std::string_view table) {
    const char* column = PQresultErrorField(r, PG_DIAG_COLUMN_NAME);
    const char* schema = PQresultErrorField(r, PG_DIAG_SCHEMA_NAME);
    const char* name = PQresultErrorField(r, PG_DIAG_TABLE_NAME);
    if (!column || !name) return {};
    const bool ours = table == name || (schema && table == std::string(schema) + "." + name);
    return ours ? column : "";
}

// The failure of a COPY's result: the row's when the server refused the row.
std::exception_ptr FailureOf(PGconn* conn, const PGresult* r, const CopyColumns& columns) {
    const DatabaseError e = pg::ErrorOf(conn, r, columns.Sql());
    const char* context = r ? PQresultErrorField(r, PG_DIAG_CONTEXT) : nullptr;
    if (!context || !RefusesTheRow(e.SqlState(), context)) return std::make_exception_ptr(e);
    const auto place = PlaceOf(context);
    if (!place) return std::make_exception_ptr(e);
    const std::string column = place->column.empty() ? ColumnNamed(r, columns.Table()) : place->column;
    return std::make_exception_ptr(BatchError(place->row, e, column));
}

// The COPY's answer: its result once every result is read; the first failure raised.
std::int64_t Finish(PGconn* conn, const CopyColumns& columns) {
    std::exception_ptr failure;
    std::int64_t written = 0;
    while (pg::Result r{PQgetResult(conn)}) {
        if (PQresultStatus(r.get()) == PGRES_COMMAND_OK) {
            written = pg::AffectedRows(r.get());
        } else if (!failure) {
            failure = FailureOf(conn, r.get(), columns);
        }
    }
    if (failure) std::rethrow_exception(failure);
    return written;
}

// Streams the rows that more() writes, then reads the COPY's answer.
std::int64_t Stream(PGconn* conn, const CopyColumns& columns, const std::function<bool(std::string&)>& more) {
    const std::string& shown = columns.Sql();
    const pg::Result started(PQexec(conn, shown.c_str()));
    if (PQresultStatus(started.get()) != PGRES_COPY_IN) throw pg::ErrorOf(conn, started.get(), shown);
    std::string chunk;
    chunk.reserve(kChunk * 2);
    // Once the server has ended the COPY (a refused row) the rest is not sent.
    bool sending = true;
    const auto send = [&] {
        if (sending && PQputCopyData(conn, chunk.data(), static_cast<int>(chunk.size())) != 1) sending = false;
        chunk.clear();
    };
    try {
        for (bool left = true; left && sending;) {
            left = more(chunk);
            if (chunk.size() >= kChunk || !left) send();
        }
    } catch (...) {
        PQputCopyEnd(conn, "the rows were not sent whole");
        try {
            Finish(conn, columns);
        } catch (const DatabaseError&) {  // the server's answer to the abort
        }
        throw;
    }
    if (sending) PQputCopyEnd(conn, nullptr);
    return Finish(conn, columns);
}

}  // namespace

CopyColumns::CopyColumns(Database& database, std::string_view table, std::vector<std::string> columns)
    : table_(table), names_(std::move(columns)) {
    std::string names;
    for (const std::string& c : names_) names += (names.empty() ? "" : ", ") + c;
    sql_ = "COPY " + std::string(table) + " (" + names + ") FROM STDIN";
    const pg::Result described =
        pg::Execute(database.Handle(), "SELECT " + names + " FROM " + std::string(table) + " LIMIT 0", {}, sql_);
    for (int c = 0; c < static_cast<int>(names_.size()); ++c)
        types_.push_back(pg::TypeOfColumn(PQftype(described.get(), c), PQfmod(described.get(), c)));
}

void CopyColumns::Append(std::string& row, std::size_t column, const Value& value) const {
    if (column > 0) row += '\t';
    Value converted;
    const Value* sent = nullptr;
    try {
        sent = &pg::InType(value, types_.at(column), converted);
    } catch (const DatabaseError& e) {
        throw DatabaseError(e.Message(), sql_, e.SqlState());
    }
    if (IsNull(*sent)) {
        row += "\\N";
        return;
    }
    if (const auto* b = std::get_if<Bytes>(sent)) return AppendHex(row, *b);
    std::string own;
    AppendPiece(row, column, pg::SentForm(*sent, own));
}

void CopyColumns::AppendPiece(std::string& row, std::size_t column, std::string_view piece) const {
    if (piece.find('\0') != std::string_view::npos)
        throw DatabaseError("O valor da coluna " + names_.at(column) +
                                " contém um caractere NUL, que um texto enviado ao servidor não pode levar",
                            sql_);
    AppendEscaped(row, piece);
}

std::int64_t CopyIn(Database& database, std::string_view table, const std::vector<std::string>& columns,
                    std::size_t count, const std::function<const Value&(std::size_t, std::size_t)>& value) {
    if (count == 0) return 0;
    std::int64_t written = 0;
    database.RunAtomically([&] {
        const CopyColumns described(database, table, columns);
        std::size_t row = 0;
        written = Stream(database.Handle(), described, [&](std::string& chunk) {
            for (; row < count && chunk.size() < kChunk; ++row) {
                for (std::size_t c = 0; c < columns.size(); ++c) {
                    try {
                        described.Append(chunk, c, value(row, c));
                    } catch (const DatabaseError& e) {
                        throw BatchError(row, e, columns[c]);
                    }
                }
                chunk += '\n';
            }
            return row < count;
        });
    });
    return written;
}

std::int64_t CopyIn(Database& database, const CopyColumns& columns, const std::function<bool(std::string&)>& more) {
    std::int64_t written = 0;
    database.RunAtomically([&] { written = Stream(database.Handle(), columns, more); });
    return written;
}

std::int64_t CopyInRow(Database& database, const CopyColumns& columns, const std::vector<Value>& values,
                       std::string_view text) {
    if (values.size() + 1 != columns.Count())
        throw DatabaseError("A linha tem " + std::to_string(values.size() + 1) + " valores para " +
                                std::to_string(columns.Count()) + " colunas",
                            columns.Sql());
    const std::size_t last = values.size();
    bool started = false;
    return CopyIn(database, columns, [&](std::string& chunk) {
        if (!started) {
            started = true;
            for (std::size_t c = 0; c < last; ++c) columns.Append(chunk, c, values[c]);
            if (last > 0) chunk += '\t';
            if (text.empty()) chunk += "\\N";  // an empty text is NULL
        }
        const std::string_view piece = text.substr(0, kChunk);
        columns.AppendPiece(chunk, last, piece);
        text.remove_prefix(piece.size());
        if (!text.empty()) return true;
        chunk += '\n';
        return false;
    });
}

}  // namespace kavri::db
