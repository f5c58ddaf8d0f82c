#pragma once
// Interrupts the statement that inserts the n-th row into a table from now on
// (counted across statements), while that row is being written: its
// connection ended, the statement cancelled, or the row held long enough
// for a statement timeout to end it. Undone at the end of the scope.
#include <string>
#include <vector>

namespace kavri::test {

enum class Interruption {
    EndConnection,  // as an administrator ends the backend
    Cancel,         // as a cancel request does
    Stall,          // the row held for 30 seconds
};

// Each interruption with the error the server gives for it, the ended
// connection last: a test that runs them in turn has no connection after it.
// A Stall ends only under a statement timeout the test sets.
struct InterruptionCase {
    const char* name;
    Interruption what;
    const char* sqlState;
    const char* message;
};
const std::vector<InterruptionCase>& interruptionCases();

class InterruptedInsert {
public:
    InterruptedInsert(const std::string& table, int n, Interruption what);
    ~InterruptedInsert();
    InterruptedInsert(const InterruptedInsert&) = delete;
    InterruptedInsert& operator=(const InterruptedInsert&) = delete;

private:
    std::string name_;
};

}  // namespace kavri::test
