#include "HostTestSession.h"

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

}  // namespace kavri::test
