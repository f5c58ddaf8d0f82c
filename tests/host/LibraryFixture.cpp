#include "LibraryFixture.h"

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
    for (const auto& [name, value, order] : rows)
        execSql(host_.get(), "INSERT INTO kavri.kavri_session (name, c_value, n_value) VALUES ($1, $2, $3)",
                {name, value, std::to_string(order)});
}

}  // namespace kavri::test
