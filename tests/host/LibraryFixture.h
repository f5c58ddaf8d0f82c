#pragma once
// The library loaded in-process over the suite database: LibInit, the host's
// hand-over rows on the host connection, DBSync, and LibExit at the end.
#include <string>
#include <tuple>
#include <vector>

#include "HostTestSession.h"

namespace kavri::test {

class LibraryFixture : public HostTestSession {
protected:
    void SetUp() override;
    void TearDown() override;

    void writeHandOver(const std::vector<std::tuple<std::string, std::string, int>>& rows);
};

}  // namespace kavri::test
