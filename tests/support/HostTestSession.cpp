#include "HostTestSession.h"

#include <fstream>
#include <iterator>

#include "framework/LocalClock.h"

namespace kavri::test {

void HostTestSession::SetUp() { host_ = connectSuite(); }

void HostTestSession::TearDown() {
    SetLocalClock({});
    host_.reset();
}

void HostTestSession::hostExec(const std::string& sql) { execSql(host_.get(), sql); }

std::string HostTestSession::hostValue(const std::string& sql) { return queryValue(host_.get(), sql); }

std::string HostTestSession::committedValue(const std::string& sql) { return queryValue(sql); }

void HostTestSession::loadDemo() {
    rows().clear();
    std::ifstream in(sourcePath("standin/demo/demo.sql"));
    execSql(host_.get(), std::string(std::istreambuf_iterator<char>(in), {}));
}

}  // namespace kavri::test
