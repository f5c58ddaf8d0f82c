#include "ServerInterruption.h"

#include <stdexcept>

#include "TestDb.h"

namespace kavri::test {
namespace {

const char* Action(Interruption what) {
    switch (what) {
        case Interruption::EndConnection: return "PERFORM pg_terminate_backend(pg_backend_pid());";
        case Interruption::Cancel: return "PERFORM pg_cancel_backend(pg_backend_pid());";
        case Interruption::Stall: return "";
    }
    return "";
}

}  // namespace

const std::vector<InterruptionCase>& interruptionCases() {
    static const std::vector<InterruptionCase> cases{
        {"a cancel", Interruption::Cancel, "57014", "canceling statement due to user request"},
        {"a statement timeout", Interruption::Stall, "57014", "canceling statement due to statement timeout"},
        {"an ended connection", Interruption::EndConnection, "57P01",
         "terminating connection due to administrator command"},
    };
    return cases;
}

InterruptedInsert::InterruptedInsert(const std::string& table, int n, Interruption what) {
    auto c = connectSuite();
    char* quoted = PQescapeLiteral(c.get(), table.c_str(), table.size());
    if (!quoted) throw std::runtime_error(PQerrorMessage(c.get()));
    const std::string literal = quoted;
    PQfreemem(quoted);
    const std::string oid = queryValue(c.get(), "SELECT " + literal + "::regclass::oid");
    name_ = "public.kavri_interrupcao_" + oid;
    // As the cluster's administrator: the library's role may not signal the host's login's backend.
    // The signal lands in the sleep that follows it.
    execSql(c.get(), "CREATE SEQUENCE " + name_ + ";"
                     "CREATE FUNCTION " + name_ + "() RETURNS trigger LANGUAGE plpgsql SECURITY DEFINER AS $i$ BEGIN"
                     " IF nextval('" + name_ + "') = " + std::to_string(n) + " THEN " + Action(what) +
                     " PERFORM pg_sleep(30); END IF; RETURN NEW; END $i$;"
                     "CREATE TRIGGER kavri_interrupcao BEFORE INSERT ON " + table +
                     " FOR EACH ROW EXECUTE FUNCTION " + name_ + "()");
}

InterruptedInsert::~InterruptedInsert() {
    try {
        execSql("DROP FUNCTION " + name_ + "() CASCADE; DROP SEQUENCE " + name_);
    } catch (...) {
    }
}

}  // namespace kavri::test
