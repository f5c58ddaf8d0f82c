#include "LibraryFixture.h"

#include "host/U_Library.h"

namespace kavri::test {

void LibraryFixture::SetUp() {
    HostTestSession::SetUp();
    LibInit();
}

void LibraryFixture::TearDown() {
    LibExit();
    HostTestSession::TearDown();
}

void LibraryFixture::writeHandOver(const std::vector<std::tuple<std::string, std::string, int>>& rows) {
    HostRights host(host_.get());
    for (const auto& [name, value, order] : rows)
        execSql(host_.get(), "INSERT INTO kavri.kavri_session (name, c_value, n_value) VALUES ($1, $2, $3)",
                {name, value, std::to_string(order)});
}

}  // namespace kavri::test
