#pragma once
// Every failure of the dataset layer: a server error, a conversion, a call in
// the wrong dataset state. Carries the server's text and the statement.
#include <stdexcept>
#include <string>

namespace kavri::db {

class DatabaseError : public std::runtime_error {
public:
    explicit DatabaseError(const std::string& message, std::string statement = {},
                           std::string sqlState = {});

    // The server's (or the layer's) message, without the statement.
    const std::string& Message() const { return message_; }
    // The SQL that failed; empty when no statement was involved.
    const std::string& Statement() const { return statement_; }
    // Five-character SQLSTATE of a server error; empty otherwise.
    const std::string& SqlState() const { return sqlState_; }

private:
    std::string message_;
    std::string statement_;
    std::string sqlState_;
};

// A row of a batch that failed: the message starts "Linha n: " (n counted from
// 1); Row() is the index among the batch's rows, Cause() the failure as the
// server (or the layer) gave it and Column() the column whose value it
// refused, when it names one.
class BatchError : public DatabaseError {
public:
    BatchError(std::size_t row, const DatabaseError& cause, std::string column = {});

    std::size_t Row() const { return row_; }
    const DatabaseError& Cause() const { return cause_; }
    const std::string& Column() const { return column_; }

private:
    std::size_t row_;
    DatabaseError cause_;
    std::string column_;
};

}  // namespace kavri::db
