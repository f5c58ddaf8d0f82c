#include "HostFixture.h"

#include "framework/U_PesquisaGlobal.h"
#include "framework/U_PesquisaGlobal2.h"
#include "framework/U_PesquisaGlobal5.h"
#include "framework/U_PesquisaGlobal5Report.h"

namespace kavri::test {

HostFixture::HostFixture() = default;
HostFixture::~HostFixture() = default;

void HostFixture::SetUp() {
    HostTestSession::SetUp();
    db_ = std::make_unique<db::Database>("Data_Base");
    db_->Attach(host_.get());
    rows().writeBase();
    F_PesquisaGlobal = (pesquisa_ = std::make_unique<TF_PesquisaGlobal>()).get();
    F_PesquisaGlobal2 = (pesquisa2_ = std::make_unique<TF_PesquisaGlobal2>()).get();
    F_PesquisaGlobal5 = (pesquisa5_ = std::make_unique<TF_PesquisaGlobal5>()).get();
    F_PesquisaGlobal5Report = (pesquisa5Report_ = std::make_unique<TF_PesquisaGlobal5Report>()).get();
}

void HostFixture::TearDown() {
    F_PesquisaGlobal = nullptr;
    F_PesquisaGlobal2 = nullptr;
    F_PesquisaGlobal5 = nullptr;
    F_PesquisaGlobal5Report = nullptr;
    pesquisa_.reset();
    pesquisa2_.reset();
    pesquisa5_.reset();
    pesquisa5Report_.reset();
    db_.reset();
    HostTestSession::TearDown();
}

}  // namespace kavri::test
