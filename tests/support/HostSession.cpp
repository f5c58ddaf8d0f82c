#include "HostSession.h"

#include "framework/LocalClock.h"

namespace kavri::test {

void HostSession::SetUp() { host_ = connectSuite(); }

void HostSession::TearDown() {
    SetLocalClock({});
    host_.reset();
}

void HostSession::hostExec(const std::string& sql) { execSql(host_.get(), sql); }

std::string HostSession::hostValue(const std::string& sql) { return queryValue(host_.get(), sql); }

std::string HostSession::committedValue(const std::string& sql) { return queryValue(sql); }

}  // namespace kavri::test
