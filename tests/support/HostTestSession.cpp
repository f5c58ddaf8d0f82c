#include "HostTestSession.h"

#include <fstream>
#include <iterator>

#include "framework/LocalClock.h"

namespace kavri::test {

void HostTestSession::SetUp() { host_ = connectAsHost(); }

void HostTestSession::TearDown() {
    SetLocalClock({});
    host_.reset();
}

void HostTestSession::hostExec(const std::string& sql) { execAsHost(host_.get(), sql); }

std::string HostTestSession::hostValue(const std::string& sql) { return valueAsHost(host_.get(), sql); }

std::string HostTestSession::committedValue(const std::string& sql) { return queryValue(sql); }

void HostTestSession::loadDemo() {
    rows().clear();
    std::ifstream in(sourcePath("standin/demo/demo.sql"));
    hostExec(std::string(std::istreambuf_iterator<char>(in), {}));
}

}  // namespace kavri::test
