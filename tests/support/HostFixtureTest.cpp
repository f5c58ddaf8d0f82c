// The window suites' fixture over the live server: its base rows as the
// library reads them, the row writers a case varies, the shared search
// dialogs it installs and takes away, and the library role's rights and its
// reach into the shared registers.
#include <gtest/gtest.h>

#include "HostFixture.h"
#include "db/Query.h"
#include "framework/DireitosUsuario.h"
#include "framework/U_PesquisaGlobal.h"
#include "framework/U_PesquisaGlobal2.h"
#include "framework/U_PesquisaGlobal5.h"
#include "framework/U_PesquisaGlobal5Report.h"
#include "framework/U_RotinasBD.h"

namespace kavri::test {
namespace {

class Host : public HostFixture {
protected:
    // One text per row of a query read through the library's database.
    static std::string Library(const std::string& sql) {
        db::Query q("Data_Base");
        q.SQL().SetText(sql);
        q.Open();
        std::string out;
        for (q.First(); !q.Eof(); q.Next()) out += (out.empty() ? "" : ";") + q.FieldAt(0).AsString();
        return out;
    }
};

TEST_F(Host, TheBaseRowsAreWhatTheLibraryReads) {
    EXPECT_EQ(Library("SELECT codigo_empresa FROM kavri.empresas_permitidas ORDER BY 1"), "1;2");
    EXPECT_EQ(NomeEmpresa(3).toStdString(), "OUTRA EMPRESA S.A.");
    EXPECT_EQ(Library("SELECT f.codigo_fornecedor || ' ' || e.nome FROM kavri_mat.fornecedor f"
                      " JOIN kavri_ven.entidade e ON e.id_entidade = f.id_entidade WHERE f.cgc_matriz IS NOT NULL"),
              "103 Papelaria Representações");
    EXPECT_EQ(Library("SELECT codigo_banco FROM kavri_fin.banco WHERE remessa_pagamento_eletronico IS NOT NULL"
                      " AND leiaute_pagfor IS NOT NULL ORDER BY 1"),
              "1;33;237;341");
    EXPECT_EQ(Library("SELECT c.numero_conta || ' ' || a.codigo_banco FROM kavri_fin.banco b"
                      " JOIN kavri_fin.conta_corrente c ON c.sequencial_conta_corrente = b.sequencial_conta_corrente"
                      " JOIN kavri_fin.agencia a ON a.sequencial_agencia = c.sequencial_agencia"),
              "12345-6 237");
    EXPECT_EQ(Library("SELECT codigo_banco || ':' || count(*) FROM kavri_fin.config_boleto WHERE id_tipo_codbar = 1"
                      " GROUP BY codigo_banco ORDER BY codigo_banco"),
              "33:4;237:4;341:4");
    EXPECT_EQ(Library("SELECT concat_ws(',', visualizar_titulo_pagar, alterar_distribuicao, permite_excluir_distrib_fin,"
                      " permite_excluir_ocorrencia) FROM kavri_rh.funcionario WHERE username = session_user"),
              "1,1,1,1");
}

TEST_F(Host, ProgramRightsReachTheLibrarysReadAndComeBack) {
    struct Case {
        ProgramRights rights;
        bool insert, update, del;
    };
    for (const Case& c : {Case{{.noInsert = true}, true, false, false}, Case{{.noUpdate = true}, false, true, false},
                          Case{{.noDelete = true}, false, false, true}, Case{{}, false, false, false}}) {
        rows().rights(c.rights);
        const DireitosUsuario d = LeDireitosUsuario();
        EXPECT_EQ(d.NO_Insert, c.insert);
        EXPECT_EQ(d.NO_Update, c.update);
        EXPECT_EQ(d.NO_Delete, c.del);
    }
}

TEST_F(Host, TheEmployeeRowIsReplacedOrTakenAway) {
    rows().employee(EmployeeRights{.alterarDistribuicao = 0, .permiteExcluirOcorrencia = std::nullopt});
    EXPECT_EQ(hostValue("SELECT (SELECT count(*) FROM kavri_rh.funcionario) || ' ' || concat_ws(',',"
                        " visualizar_titulo_pagar, alterar_distribuicao, permite_excluir_distrib_fin,"
                        " coalesce(permite_excluir_ocorrencia::text, 'null'))"
                        " FROM kavri_rh.funcionario WHERE username = session_user"),
              "1 1,0,1,null");
    rows().employee(std::nullopt);
    EXPECT_EQ(hostValue("SELECT count(*) FROM kavri_rh.funcionario"), "0");
}

TEST_F(Host, ClearEmptiesWhatTheBaseWroteSoAnotherDataSetLoads) {
    rows().entityAccount({.id = 1, .entidade = 101, .favorecido = 104, .banco = 341, .agencia = "1234", .conta = "9876"});
    rows().rights({.noDelete = true});
    rows().clear();
    EXPECT_EQ(hostValue("SELECT (SELECT count(*) FROM kavri_fis.empresa) + (SELECT count(*) FROM kavri_mat.fornecedor)"
                        " + (SELECT count(*) FROM kavri_ven.entidade) + (SELECT count(*) FROM kavri_fin.banco)"
                        " + (SELECT count(*) FROM kavri_fin.conta_corrente) + (SELECT count(*) FROM kavri_fin.config_boleto)"
                        " + (SELECT count(*) FROM kavri_rh.funcionario) + (SELECT count(*) FROM kavri.usuario_empresa)"
                        " + (SELECT count(*) FROM kavri_fin.conta_corrente_entidade)"),
              "0");
    EXPECT_FALSE(LeDireitosUsuario().NO_Delete);
    rows().writeBase();
    EXPECT_EQ(hostValue("SELECT count(*) FROM kavri_fin.banco"), "5");
}

TEST_F(Host, TheLibraryRoleReachesTheSharedRegisters) {
    for (const char* tabela : {"kavri_fin.banco", "kavri_fin.agencia", "kavri_fin.conta_corrente",
                               "kavri_fin.conta_corrente_entidade", "kavri_rh.funcionario",
                               "kavri_rh.parametro_pagamento_inss"})
        EXPECT_NO_THROW(Library(std::string("SELECT count(*) FROM ") + tabela)) << tabela;
    for (const char* esquema : {"kavri_acad", "kavri_pec"})
        EXPECT_EQ(Library(std::string("SELECT has_schema_privilege('") + esquema + "', 'USAGE')::text"), "true") << esquema;
}

// The library's statements run on the host's connection with its own role's rights, as the host hands it
// over: a right taken from the role fails the statement, though the host's login holds it.
TEST_F(Host, TheLibrarysStatementsMeetItsOwnRolesGrants) {
    EXPECT_EQ(Library("SELECT current_user || ' ' || session_user || ' ' || rolsuper FROM pg_roles"
                      " WHERE rolname = session_user"),
              std::string(kLibraryRole) + " " + kHostLogin + " false");
    execSql(std::string("REVOKE UPDATE ON kavri_fin.banco FROM ") + kLibraryRole);
    db::Query q("Data_Base");
    q.SQL().SetText("UPDATE kavri_fin.banco SET codigo_banco = codigo_banco");
    try {
        q.ExecSQL();
        ADD_FAILURE() << "the update ran without the right";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("permission denied for table banco"), std::string::npos) << e.what();
    }
    EXPECT_NO_THROW(hostExec("UPDATE kavri_fin.banco SET codigo_banco = codigo_banco"));
}

// The fixture's life, run by hand: the search dialogs are there while a test runs and gone after it, and one
// a test put in a global's place stays the test's.
class Probe : public HostFixture {
public:
    void TestBody() override {}
    using HostFixture::SetUp;
    using HostFixture::TearDown;
};

TEST(HostFixtureLife, TheSharedSearchDialogsComeNewAndGo) {
    Probe first;
    first.SetUp();
    ASSERT_NE(F_PesquisaGlobal, nullptr);
    ASSERT_NE(F_PesquisaGlobal2, nullptr);
    ASSERT_NE(F_PesquisaGlobal5, nullptr);
    ASSERT_NE(F_PesquisaGlobal5Report, nullptr);
    F_PesquisaGlobal5->setObjectName("usado");
    TF_PesquisaGlobal5 propria;
    F_PesquisaGlobal5 = &propria;
    first.TearDown();
    EXPECT_EQ(F_PesquisaGlobal, nullptr);
    EXPECT_EQ(F_PesquisaGlobal2, nullptr);
    EXPECT_EQ(F_PesquisaGlobal5, nullptr);
    EXPECT_EQ(F_PesquisaGlobal5Report, nullptr);
    HostRows(connectSuite().get()).clear();  // the next set-up writes the base rows again
    Probe second;
    second.SetUp();
    ASSERT_NE(F_PesquisaGlobal5, nullptr);
    EXPECT_NE(F_PesquisaGlobal5, &propria);
    EXPECT_NE(F_PesquisaGlobal5->objectName(), "usado");
    second.TearDown();
}

}  // namespace
}  // namespace kavri::test
