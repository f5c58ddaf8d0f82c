#pragma once
// What a window suite runs on: the host's session (HostTestSession) with the
// rows of HostRows::writeBase, the database "Data_Base" attached to the
// host's connection as DBSync leaves the library's, and the shared search
// dialogs that LibInit creates (F_PesquisaGlobal, F_PesquisaGlobal2,
// F_PesquisaGlobal5, F_PesquisaGlobal5Report), new for each test and gone
// after it. Each test runs in a process and database of its own (TestDb.h),
// so the base rows go into empty tables.
//
//   class Feriados : public HostFixture {};
//   TEST_F(Feriados, ...) {
//       rows().rights({.noDelete = true});
//       hostExec("INSERT INTO kavri_fin.feriado VALUES (1, '2025-12-25', 'Natal')");
//       TF_Feriado janela;
//       ...
//       EXPECT_EQ(committedValue("SELECT count(*) FROM kavri_fin.feriado"), "1");
//   }
#include <memory>

#include "HostTestSession.h"
#include "db/Database.h"

namespace kavri {
class TF_PesquisaGlobal;
class TF_PesquisaGlobal2;
class TF_PesquisaGlobal5;
class TF_PesquisaGlobal5Report;
}  // namespace kavri

namespace kavri::test {

class HostFixture : public HostTestSession {
protected:
    HostFixture();
    ~HostFixture() override;
    void SetUp() override;
    void TearDown() override;

    std::unique_ptr<db::Database> db_;

private:
    // The fixture's own dialogs: one a test put in a global's place is not the fixture's to free.
    std::unique_ptr<TF_PesquisaGlobal> pesquisa_;
    std::unique_ptr<TF_PesquisaGlobal2> pesquisa2_;
    std::unique_ptr<TF_PesquisaGlobal5> pesquisa5_;
    std::unique_ptr<TF_PesquisaGlobal5Report> pesquisa5Report_;
};

}  // namespace kavri::test
