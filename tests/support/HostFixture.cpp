#include "HostFixture.h"

#include <utility>

#include "framework/LocalClock.h"
#include "framework/U_PesquisaGlobal.h"
#include "framework/U_PesquisaGlobal2.h"
#include "framework/U_PesquisaGlobal5.h"
#include "framework/U_PesquisaGlobal5Report.h"

namespace kavri::test {
namespace {

void releaseSearchDialogs() {
    delete std::exchange(F_PesquisaGlobal, nullptr);
    delete std::exchange(F_PesquisaGlobal2, nullptr);
    delete std::exchange(F_PesquisaGlobal5, nullptr);
    delete std::exchange(F_PesquisaGlobal5Report, nullptr);
}

}  // namespace

void HostFixture::SetUp() {
    host_ = connectSuite();
    db_ = std::make_unique<db::Database>("Data_Base");
    db_->Attach(host_.get());
    rows().writeBase();
    F_PesquisaGlobal = new TF_PesquisaGlobal();
    F_PesquisaGlobal2 = new TF_PesquisaGlobal2();
    F_PesquisaGlobal5 = new TF_PesquisaGlobal5();
    F_PesquisaGlobal5Report = new TF_PesquisaGlobal5Report();
}

void HostFixture::TearDown() {
    releaseSearchDialogs();
    SetLocalClock({});
    db_.reset();
    host_.reset();
}

void HostFixture::hostExec(const std::string& sql) { execSql(host_.get(), sql); }

std::string HostFixture::hostValue(const std::string& sql) { return queryValue(host_.get(), sql); }

std::string HostFixture::committedValue(const std::string& sql) { return queryValue(sql); }

}  // namespace kavri::test
