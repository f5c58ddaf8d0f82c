#pragma once
// Makes the suite database fail where a test needs it: at the n-th insert
// into a table, at the next commit of a write to a table, or in every call
// of a function. Each undoes itself when it goes out of scope.
#include <string>

namespace kavri::test {

struct RaisedError {
    std::string sqlState = "P0001";
    std::string message = "falha provocada";
};

// A trigger that raises at the n-th row inserted into table from now on
// (counted across statements and transactions; the other rows go in).
class FailingInsert {
public:
    FailingInsert(const std::string& table, int n, RaisedError error = {});
    ~FailingInsert();
    FailingInsert(const FailingInsert&) = delete;
    FailingInsert& operator=(const FailingInsert&) = delete;

private:
    std::string table_;
    std::string name_;
};

// A deferred check on table that makes the next commit of a transaction that
// wrote to it fail (the writes themselves go in); later commits pass.
class FailingCommit {
public:
    explicit FailingCommit(const std::string& table, RaisedError error = {});
    ~FailingCommit();
    FailingCommit(const FailingCommit&) = delete;
    FailingCommit& operator=(const FailingCommit&) = delete;

private:
    std::string name_;
};

// Replaces the body of a function or procedure, named with its argument
// types ("pkg_kavri.set_empresa(numeric)"), by one that raises; the
// original definition comes back at the end of the scope.
class FailingFunction {
public:
    FailingFunction(const std::string& signature, RaisedError error = {});
    ~FailingFunction();
    FailingFunction(const FailingFunction&) = delete;
    FailingFunction& operator=(const FailingFunction&) = delete;

private:
    std::string original_;
};

}  // namespace kavri::test
