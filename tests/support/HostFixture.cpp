#include "HostFixture.h"

#include <utility>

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
    HostSession::SetUp();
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
    db_.reset();
    HostSession::TearDown();
}

}  // namespace kavri::test
