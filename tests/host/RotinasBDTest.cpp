#include "LibraryFixture.h"
#include "db/DatabaseError.h"
#include "framework/U_RotinasBD.h"
#include "host/U_DataModule_Library.h"
#include "host/U_Library.h"

namespace kavri::test {
namespace {

class RotinasBD : public LibraryFixture {
protected:
    void SetUp() override {
        LibraryFixture::SetUp();
        DBSync(host_.get());
        hostExec("DELETE FROM kavri_fis.empresa WHERE codigo_empresa IN (901, 902)");
        hostExec("INSERT INTO kavri_fis.empresa (codigo_empresa, razao_social) VALUES (901, 'ação rápida ltda'), (902, 'Beta')");
    }
};

TEST_F(RotinasBD, NomeEmpresa) {
    EXPECT_EQ(NomeEmpresa(0), QStringLiteral("<Todas>"));
    EXPECT_EQ(NomeEmpresa(-3), QStringLiteral("<Todas>"));
    EXPECT_EQ(NomeEmpresa(901), QStringLiteral("AçãO RáPIDA LTDA"));
    EXPECT_EQ(NomeEmpresa(999), QString());
}

TEST_F(RotinasBD, SessionUserAndCompany) {
    EXPECT_EQ(UsuarioBanco().toStdString(), hostValue("SELECT session_user"));
    EXPECT_GT(CodigoUsuarioBanco(), 0);
    hostExec("SELECT pkg_kavri.set_empresa(902)");
    EXPECT_EQ(EmpresaAtual(), 902);
    DataModule_Library->SetEmpresa(901);
    EXPECT_EQ(EmpresaAtual(), 901);
}

TEST_F(RotinasBD, BuscaValorAndBuscaRegistro) {
    EXPECT_EQ(db::ToText(BuscaValor("kavri_fis.empresa", "razao_social", "codigo_empresa", "", db::Value(std::int64_t{902}))),
              "Beta");
    EXPECT_EQ(db::ToText(BuscaValor("kavri_fis.empresa", "codigo_empresa", "razao_social", "codigo_empresa > 900",
                                    db::Value(std::string("Beta")))),
              "902");
    EXPECT_TRUE(db::IsNull(BuscaValor("kavri_fis.empresa", "razao_social", "codigo_empresa", "codigo_empresa < 0",
                                      db::Value(std::int64_t{902}))));
    // A value that looks like SQL stays a value.
    EXPECT_TRUE(db::IsNull(BuscaValor("kavri_fis.empresa", "razao_social", "razao_social", "",
                                      db::Value(std::string("x' OR '1'='1")))));

    const auto row = BuscaRegistro("kavri_fis.empresa", "codigo_empresa, razao_social, logotipo", "codigo_empresa", "",
                                   db::Value(std::int64_t{901}));
    ASSERT_TRUE(row.has_value());
    ASSERT_EQ(row->size(), 3u);
    EXPECT_EQ((*row)[0].valor, "901");
    EXPECT_EQ((*row)[1].valor, "ação rápida ltda");
    EXPECT_EQ((*row)[1].tipo, db::FieldType::String);
    EXPECT_EQ((*row)[2].valor, "");
    EXPECT_FALSE(BuscaRegistro("kavri_fis.empresa", "*", "codigo_empresa", "", db::Value(std::int64_t{5})).has_value());
}

TEST_F(RotinasBD, ValorConfiguracao) {
    hostExec("DELETE FROM kavri.config_kavri");
    EXPECT_TRUE(db::IsNull(ValorConfiguracao("versao")));
    hostExec("INSERT INTO kavri.config_kavri (nome_sistema, versao) VALUES ('KAVRI', '7.1')");
    EXPECT_EQ(db::ToText(ValorConfiguracao("versao")), "7.1");
    EXPECT_THROW(ValorConfiguracao("nao_existe"), db::DatabaseError);
}

TEST_F(RotinasBD, ProximoSequencial) {
    const double first = ProximoSequencial("kavri_fin.sq_titulo_pagar");
    EXPECT_EQ(ProximoSequencial("  kavri_fin.sq_titulo_pagar  "), first + 1);
    try {
        ProximoSequencial("  kavri_fin.sq_nao_existe ");
        FAIL() << "no error";
    } catch (const db::DatabaseError& e) {
        EXPECT_EQ(e.Message(), "Sequence kavri_fin.sq_nao_existe não existe!");
        EXPECT_NE(e.Statement().find("sq_nao_existe"), std::string::npos);
    }
}

TEST_F(RotinasBD, DataHoraServidorFollowsTheServerClock) {
    hostExec("SET kavri.clock_offset = '5 days'");
    const QDateTime servidor = DataHoraServidor();
    EXPECT_NEAR(QDateTime::currentDateTime().secsTo(servidor), 5 * 86400, 60);
}

TEST_F(RotinasBD, ClausulaInPerKindAndPerSession) {
    LimpaClausulaIn(10);
    GravaClausulaIn(10, db::Value(12.5));
    GravaClausulaIn(10, db::Value(std::string("abc")));
    GravaClausulaIn(10, db::Value(db::Date::FromYmd(2026, 1, 31)));
    EXPECT_THROW(GravaClausulaIn(10, db::Value(true)), std::runtime_error);
    EXPECT_THROW(GravaClausulaIn(10, db::Value{}), std::runtime_error);
    EXPECT_EQ(hostValue("SELECT string_agg(coalesce(numero::text, '') || '|' || coalesce(data::date::text, '') || '|' || "
                        "coalesce(caracter, ''), ';' ORDER BY numero NULLS LAST, data NULLS LAST) FROM kavri.clausula_in WHERE chave = 10"),
              "12.5||;|2026-01-31|;||abc");
    // Another session sees none of these rows.
    EXPECT_EQ(queryValue("SELECT count(*) FROM kavri.clausula_in"), "0");
    LimpaClausulaIn(10);
    EXPECT_EQ(hostValue("SELECT count(*) FROM kavri.clausula_in"), "0");
}

TEST_F(RotinasBD, SqlPassagesAndReplacement) {
    struct Case {
        const char* sql;
        bool activate;
        const char* expected;
    };
    const Case cases[] = {
        {"SELECT 1 /*P(I)*/ AND a = :x AND b = '10:30' /*P(F)*/", false, "SELECT 1 /*P(R) AND a = ::x AND b = '10::30' P(R)*/"},
        {"SELECT 1 /*P(R) AND a = ::x AND b = '10::30' P(R)*/", true, "SELECT 1 /*P(I)*/ AND a = :x AND b = '10:30' /*P(F)*/"},
        {"SELECT 1 /*P(I)*/ :x /*P(F)*/", true, "SELECT 1 /*P(I)*/ :x /*P(F)*/"},
        {"/*P(I)*/ a /*P(F)*/ /*P(I)*/ b /*P(F)*/", false, "/*P(R) a P(R)*/ /*P(R) b P(R)*/"},
        {"/*Q(I)*/ :a /*Q(F)*/", false, "/*Q(I)*/ :a /*Q(F)*/"},
    };
    for (const Case& c : cases) {
        db::Query q(kDataBase);
        q.SQL().SetText(c.sql);
        AlternaTrechosSQL(q, {"P"}, c.activate);
        EXPECT_EQ(q.SQL().Text(), std::string(c.expected) + "\n") << c.sql;
    }
    EXPECT_EQ(SubstituiTexto("aaaa", "aa", "a"), QStringLiteral("aa"));
    EXPECT_EQ(SubstituiTexto("abc", "", "x"), QStringLiteral("abc"));
    db::Query q(kDataBase);
    q.SQL().SetText("SELECT a\nFROM t\nWHERE a = 1");
    SubstituiTextoSQL(q, "a", "b");
    EXPECT_EQ(q.SQL().Text(), "SELECT b\nFROM t\nWHERE b = 1\n");
}

TEST_F(RotinasBD, RegistroAlterado) {
    execSql("CREATE TABLE IF NOT EXISTS public.alt_t (id integer PRIMARY KEY, nome text)");
    hostExec("DELETE FROM public.alt_t");
    hostExec("INSERT INTO public.alt_t VALUES (1, 'um')");
    db::UpdateSQL upd;
    upd.ModifySQL().SetText("UPDATE public.alt_t SET nome = :nome WHERE id = :OLD_id");
    upd.InsertSQL().SetText("INSERT INTO public.alt_t VALUES (:id, :nome)");
    db::Query q(kDataBase);
    EXPECT_FALSE(RegistroAlterado(nullptr));
    EXPECT_FALSE(RegistroAlterado(&q));
    q.SQL().SetText("SELECT id, nome FROM public.alt_t");
    q.SetCachedUpdates(true);
    q.SetUpdateObject(&upd);
    q.Open();
    EXPECT_FALSE(RegistroAlterado(&q));
    q.Edit();
    q.FieldByName("nome").SetAsString("dois");
    EXPECT_TRUE(RegistroAlterado(&q));
    q.FieldByName("nome").SetAsString("um");  // typed back
    EXPECT_FALSE(RegistroAlterado(&q));
    q.Cancel();
    q.Append();
    EXPECT_FALSE(RegistroAlterado(&q));
    q.FieldByName("id").SetAsInteger(2);
    EXPECT_TRUE(RegistroAlterado(&q));
}

TEST_F(RotinasBD, AbreConsultaEntidadeAtivaELiberacao) {
    std::unique_ptr<db::Query> q;
    EXPECT_EQ(AbreConsulta(q, "SELECT 7 AS sete").FieldByName("SETE").AsInteger(), 7);
    EXPECT_TRUE(q->Active());
    std::unique_ptr<db::Query> failing;
    EXPECT_THROW(AbreConsulta(failing, "SELECT FROM nao_existe"), db::DatabaseError);
    EXPECT_NE(failing, nullptr);

    hostExec("INSERT INTO kavri_ven.entidade (id_entidade, ativa) VALUES (77, 1), (78, 0) ON CONFLICT DO NOTHING");
    EXPECT_EQ(EntidadeAtiva(77), 1);
    EXPECT_EQ(EntidadeAtiva(78), 0);
    EXPECT_EQ(EntidadeAtiva(79), 0);

    const QDateTime amanha = QDateTime(QDate::currentDate().addDays(1), QTime(0, 0));
    EXPECT_EQ(VerificaLiberacaoVencimento(1, 101, "NF-1", "MARIA", amanha), 0);
    hostExec("INSERT INTO kavri_fin.liberacao_vencimento VALUES (1, 101, 'NF-1', 'MARIA', current_date + 1)");
    EXPECT_EQ(VerificaLiberacaoVencimento(1, 101, "NF-1", "MARIA", amanha), 1);
    EXPECT_EQ(VerificaLiberacaoVencimento(1, 101, "NF-1", "MARIA", amanha.addDays(30)), 1);
    EXPECT_EQ(IIf(true, 1, 2), 1);
    EXPECT_EQ(IIf(false, 1, 2), 2);
}

}  // namespace
}  // namespace kavri::test
