#include "LibraryFixture.h"

#include <stdexcept>

#include "framework/LocalClock.h"
#include "host/U_Library.h"

namespace kavri::test {

void LibraryFixture::SetUp() {
    host_ = connectSuite();
    dialogsScope_ = std::make_unique<ui::DialogsScope>(dialogs_);
    LibInit();
}

void LibraryFixture::TearDown() {
    LibExit();
    SetLocalClock({});
    dialogsScope_.reset();
    host_.reset();
}

void LibraryFixture::hostExec(const std::string& sql) {
    PGresult* r = PQexec(host_.get(), sql.c_str());
    const auto status = PQresultStatus(r);
    const std::string err = PQresultErrorMessage(r);
    PQclear(r);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) throw std::runtime_error(err + "\nin: " + sql);
}

std::string LibraryFixture::hostValue(const std::string& sql) {
    PGresult* r = PQexec(host_.get(), sql.c_str());
    if (PQresultStatus(r) != PGRES_TUPLES_OK) {
        const std::string err = PQresultErrorMessage(r);
        PQclear(r);
        throw std::runtime_error(err + "\nin: " + sql);
    }
    std::string v = (PQntuples(r) > 0 && !PQgetisnull(r, 0, 0)) ? PQgetvalue(r, 0, 0) : "";
    PQclear(r);
    return v;
}

void LibraryFixture::writeHandOver(const std::vector<std::tuple<std::string, std::string, int>>& rows) {
    for (const auto& [name, value, order] : rows) {
        const char* params[] = {name.c_str(), value.c_str(), nullptr};
        const std::string n = std::to_string(order);
        params[2] = n.c_str();
        PGresult* r = PQexecParams(host_.get(), "INSERT INTO kavri.kavri_session (name, c_value, n_value) VALUES ($1, $2, $3)",
                                   3, nullptr, params, nullptr, nullptr, 0);
        const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
        const std::string err = PQresultErrorMessage(r);
        PQclear(r);
        if (!ok) throw std::runtime_error(err);
    }
}

}  // namespace kavri::test
