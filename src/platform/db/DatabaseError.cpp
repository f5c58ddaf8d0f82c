#include "db/DatabaseError.h"

namespace kavri::db {

namespace {
std::string WhatText(const std::string& message, const std::string& statement) {
    return statement.empty() ? message : message + "\n" + statement;
}
}  // namespace

DatabaseError::DatabaseError(const std::string& message, std::string statement, std::string sqlState)
    : std::runtime_error(WhatText(message, statement)),
      message_(message),
      statement_(std::move(statement)),
      sqlState_(std::move(sqlState)) {}

BatchError::BatchError(std::size_t row, const DatabaseError& cause, std::string column)
    : DatabaseError("Linha " + std::to_string(row + 1) + ": " + cause.Message(), cause.Statement(), cause.SqlState()),
      row_(row),
      cause_(cause),
      column_(std::move(column)) {}

}  // namespace kavri::db
