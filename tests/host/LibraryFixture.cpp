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

void LibraryFixture::hostExec(const std::string& sql) { execSql(host_.get(), sql); }

std::string LibraryFixture::hostValue(const std::string& sql) { return queryValue(host_.get(), sql); }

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
