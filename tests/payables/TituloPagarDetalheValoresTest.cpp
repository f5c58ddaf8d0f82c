// The title's values on the editor: the updated value on a set local date,
// the file-name cleaning, the allocation check at the half cent and the cost
// regeneration from the entry invoice.
#include <QDateTime>
#include <optional>

#include "ServerFailure.h"
#include "TituloPagarDetalheFixture.h"
#include "db/Database.h"
#include "framework/LocalClock.h"
#include "framework/U_RotinasBD.h"
#include "ui/EventGuard.h"

namespace kavri::test {
namespace {

// hoje fixes the local clock at 15:30 on the given date, so date-based calculations do not depend
// on the real day.
class ValoresTitulo : public TituloPagarDetalheFixture {
protected:
    void hoje(int ano, int mes, int dia) {
        SetLocalClock([=] { return QDateTime(QDate(ano, mes, dia), QTime(15, 30)); });
    }
};

// One case: a label for failure output, the local date, a select list whose columns override the
// defaults, and the expected updated value as text.
struct CasoValor {
    const char* nome;
    QDate hoje;
    const char* colunas;  // over the title of 1000.00 due on Saturday 19/12/2026
    const char* esperado;
};

class ValorAtualizado : public ValoresTitulo, public ::testing::WithParamInterface<CasoValor> {};

TEST_P(ValorAtualizado, OnTheLocalDate) {
    const CasoValor& c = GetParam();
    // The clock is set to 09:00 on the case's date, so the lateness and discount comparisons use
    // that day.
    SetLocalClock([d = c.hoje] { return QDateTime(d, QTime(9, 0)); });
    db::Query t(kDataBase);
    // A standalone row of 1000.00 due 2026-12-19 with every other amount at zero and no dates.
    t.SQL().SetText(std::string(R"(SELECT 1000.00::numeric(15,2) AS valor, 0.00::numeric(15,2) AS abatimento,
       TIMESTAMP '2026-12-19' AS data_vencimento_original, 0.00::numeric(15,2) AS multa,
       0.00::numeric(15,2) AS mora_diaria, 0.00::numeric(15,2) AS valor_juros, NULL::timestamp AS data_desconto,
       0.00::numeric(15,2) AS desconto, '$'::varchar AS desc_tipo_desconto, 0.00::numeric(15,2) AS desconto_diario,
       0.00::numeric(15,2) AS taxa_boleto, NULL::timestamp AS data_baixa)"));
    t.Open();
    // The case's columns replace the defaults by name.
    db::Query caso(kDataBase);
    caso.SQL().SetText(std::string("SELECT ") + c.colunas);
    caso.Open();
    // With cached updates the copied values stay in this row and nothing is written to the
    // database.
    t.SetCachedUpdates(true);
    t.Edit();
    // Each column of the case's row is set on the default row's field of the same name; columns
    // the case does not name keep their defaults.
    for (int i = 0; i < caso.FieldCount(); ++i)
        t.FieldByName(caso.FieldAt(i).FieldName()).SetValue(caso.FieldAt(i).AsValue());
    TF_Titulo_Pagar_Detalhe& j = janela();
    // Pointing MainTable at this row makes CalculaValorAtualizado read the case's values instead
    // of a stored title.
    j.MainTable = &t;
    EXPECT_EQ(j.CalculaValorAtualizado().ToString(), c.esperado) << c.nome;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ValorAtualizado,
    ::testing::Values(
        CasoValor{"due Saturday, seen Monday: not late", QDate(2026, 12, 21),
                  "10.00::numeric(15,2) AS multa, 2.00::numeric(15,2) AS mora_diaria", "1000.00"},
        CasoValor{"due Saturday, seen Tuesday: three days late", QDate(2026, 12, 22),
                  "10.00::numeric(15,2) AS multa, 2.00::numeric(15,2) AS mora_diaria", "1016.00"},
        CasoValor{"due Sunday, seen Monday: not late", QDate(2026, 12, 21),
                  "TIMESTAMP '2026-12-20' AS data_vencimento_original, 10.00::numeric(15,2) AS multa", "1000.00"},
        CasoValor{"percent discount up to its date", QDate(2026, 12, 10),
                  "10.00::numeric(15,2) AS desconto, '%'::varchar AS desc_tipo_desconto, "
                  "TIMESTAMP '2026-12-10' AS data_desconto",
                  "900.00"},
        CasoValor{"percent discount the day after", QDate(2026, 12, 11),
                  "10.00::numeric(15,2) AS desconto, '%'::varchar AS desc_tipo_desconto, "
                  "TIMESTAMP '2026-12-10' AS data_desconto, TIMESTAMP '2026-12-11' AS data_vencimento_original",
                  "1000.00"},
        CasoValor{"both discounts without a rebate", QDate(2026, 12, 9),
                  "20.00::numeric(15,2) AS desconto, TIMESTAMP '2026-12-15' AS data_desconto, "
                  "1.50::numeric(15,2) AS desconto_diario",
                  "965.00"},
        CasoValor{"a rebate with both discounts takes only the discount", QDate(2026, 12, 9),
                  "50.00::numeric(15,2) AS abatimento, 20.00::numeric(15,2) AS desconto, "
                  "TIMESTAMP '2026-12-15' AS data_desconto, 1.50::numeric(15,2) AS desconto_diario",
                  "930.00"},
        CasoValor{"a rebate and only the daily discount", QDate(2026, 12, 9),
                  "50.00::numeric(15,2) AS abatimento, 1.50::numeric(15,2) AS desconto_diario", "935.00"},
        CasoValor{"interest and the slip fee", QDate(2026, 12, 9),
                  "7.25::numeric(15,2) AS valor_juros, 3.10::numeric(15,2) AS taxa_boleto", "1010.35"},
        CasoValor{"settled: nothing, not even the slip fee", QDate(2026, 12, 22),
                  "TIMESTAMP '2026-12-21' AS data_baixa, 3.10::numeric(15,2) AS taxa_boleto, "
                  "10.00::numeric(15,2) AS multa",
                  "0.00"}));

TEST(LimpaNomeArquivo, EachForbiddenCharacterBecomesAnUnderscore) {
    EXPECT_EQ(TF_Titulo_Pagar_Detalhe::LimpaNomeArquivo(QStringLiteral("nota fiscal/2024.v1.pdf")),
              QStringLiteral("nota_fiscal_2024_v1_pdf"));
    // Each of the 13 characters, from the space to the bar, becomes one underscore, so the result
    // is 13 underscores.
    EXPECT_EQ(TF_Titulo_Pagar_Detalhe::LimpaNomeArquivo(QStringLiteral(" \"%*,./:<>?\\|")), QString(13, u'_'));
    // Accented letters, hyphen, underscore, parentheses, plus, semicolon and apostrophe are kept
    // as they are.
    EXPECT_EQ(TF_Titulo_Pagar_Detalhe::LimpaNomeArquivo(QStringLiteral("Órgão-1_(a)+b;c'd")),
              QStringLiteral("Órgão-1_(a)+b;c'd"));
}

struct CasoRateio {
    const char* valorTitulo;  // the title's value in the cached row
    const char* mensagem;     // empty: accepted
};

class Rateio : public ValoresTitulo, public ::testing::WithParamInterface<CasoRateio> {
protected:
    // Species DUP is made to require a cost split, and three cost rows totalling 333.33 + 333.33 +
    // 333.34 = 1000.00 are stored for title 5001.
    void SetUp() override {
        ValoresTitulo::SetUp();
        hostExec("UPDATE kavri_fin.especie_titulo SET obrigatorio_rateio_custo_pagar = 1 WHERE codigo_especie = 'DUP'");
        hostExec("INSERT INTO kavri_ger.empenho (codigo_empenho, descricao) VALUES (10, 'MATERIAL')");
        titulo();
        for (const char* v : {"333.33", "333.33", "333.34"})
            hostExec(std::string("INSERT INTO kavri_fin.custo_titulo_pagar (id_custo_titulo_pagar, "
                                 "sequencial_titulo_pagar, codigo_empenho, valor) "
                                 "VALUES (nextval('kavri_fin.sq_custo_titulo_pagar'), 5001, 10, ") + v + ")");
    }
    // Runs the check as a handler does; the refusal's text, empty when it passed.
    QString verifica(TF_Titulo_Pagar_Detalhe& j) {
        // Messages are cleared first so that each call reports only its own refusal; "?" marks a
        // refusal that left no message.
        dialogs_.clear();
        bool passou = false;
        ui::guarded(&j, [&] {
            j.Verifica_Rateio();
            passou = true;
        });
        return passou ? QString() : dialogs_.messageTexts().value(0, QStringLiteral("?"));
    }
};

TEST_P(Rateio, AcceptsWhatShowsTheSameCents) {
    abre();
    TF_Titulo_Pagar_Detalhe& j = janela();
    db::Query& t = lista().Q_TituloPagar;
    t.Edit();
    t.FieldByName("VALOR").SetAsMoney(*db::Money::Parse(GetParam().valorTitulo));
    EXPECT_EQ(verifica(j), QString::fromUtf8(GetParam().mensagem));
}

// The value is compared at whole cents: 999.995 and 1000.0049 both show 1000.00 and pass, while
// 999.9949 shows 999,99 and 1000.005 shows 1.000,01, and both are refused against the split's
// 1.000,00.
INSTANTIATE_TEST_SUITE_P(
    MeioCentavo, Rateio,
    ::testing::Values(
        CasoRateio{"1000.00", ""}, CasoRateio{"999.995", ""}, CasoRateio{"1000.0049", ""},
        CasoRateio{"999.9949", "O total do rateio custo ( 1.000,00 ) não confere com o \nvalor do título ( 999,99 ) !"},
        CasoRateio{"1000.005",
                   "O total do rateio custo ( 1.000,00 ) não confere com o \nvalor do título ( 1.000,01 ) !"}));

TEST_F(Rateio, NeitherAViewNorASpeciesWithoutTheObligationIsChecked) {
    abre();
    TF_Titulo_Pagar_Detalhe& j = janela();
    db::Query& t = lista().Q_TituloPagar;
    t.Edit();
    // A value of 5 against the 1000.00 split would be refused whenever the check runs.
    t.FieldByName("VALOR").SetAsMoney(db::Money::FromUnits(5));
    // With AtivaOuDesativa false the check passes; set true it refuses; and once the species no
    // longer requires the split it passes again.
    j.AtivaOuDesativa = false;
    EXPECT_EQ(verifica(j), QString());
    j.AtivaOuDesativa = true;
    EXPECT_NE(verifica(j), QString());
    hostExec("UPDATE kavri_fin.especie_titulo SET obrigatorio_rateio_custo_pagar = 0");
    EXPECT_EQ(verifica(j), QString());
}

// A title from entry invoice 77, whose split is one commitment.
class GeracaoCusto : public ValoresTitulo {
protected:
    // Invoice 77 has one cost line for commitment 10, and the stored title points to that invoice.
    void SetUp() override {
        ValoresTitulo::SetUp();
        hostExec("INSERT INTO kavri_ger.empenho (codigo_empenho, descricao) VALUES (10, 'MATERIAL')");
        hostExec("INSERT INTO kavri_mat.nota_entrada (sequencial_nota_entrada) VALUES (77)");
        hostExec("INSERT INTO kavri_mat.nota_entrada_custo VALUES (77, 10, NULL, 1)");
        linhas().config("data_sistema_custo_ne", "DATE '2000-01-01'");
        titulo("sequencial_nota_entrada = 77");
    }
    static std::string custos() { return committedValue("SELECT count(*) FROM kavri_fin.custo_titulo_pagar"); }
};

TEST_F(GeracaoCusto, ANewValueReachesTheTableOnlyThroughTheTitlesChecks) {
    abre();
    TF_Titulo_Pagar_Detalhe& j = janela();
    db::Query& t = lista().Q_TituloPagar;
    t.Edit();
    t.FieldByName("VALOR").SetAsMoney(db::Money::FromUnits(2000));
    // With the supplier name cleared, the title's own checks refuse it before any row is written.
    t.FieldByName("RAZAO_SOCIAL_FORNECEDOR").Clear();  // the store refuses the title
    bool passou = false;
    ui::guarded(&j, [&] {
        j.GeraCustoTituloPagar();
        passou = true;
    });
    EXPECT_FALSE(passou);
    EXPECT_EQ(dialogs_.messageTexts().value(0), "Fornecedor inexistente ou inativo!");
    // The stored value stays 1000.00 and no cost row exists, so the new value was not written
    // ahead of the refused checks.
    EXPECT_EQ(comprometido("valor"), "1000.00") << "no direct update ahead of the checks";
    EXPECT_EQ(custos(), "0");
}

TEST_F(GeracaoCusto, RegeneratesAStoredTitleAndShowsTheRows) {
    abre();
    TF_Titulo_Pagar_Detalhe& j = janela();
    db::Query& t = lista().Q_TituloPagar;
    t.Edit();
    t.FieldByName("VALOR").SetAsMoney(db::Money::FromUnits(1500));
    // With a single commitment on the invoice, the regenerated split is one row carrying the whole
    // 1500.00.
    j.GeraCustoTituloPagar();
    EXPECT_EQ(comprometido("valor"), "1500.00");
    EXPECT_EQ(committedValue("SELECT string_agg(valor::text, ',') FROM kavri_fin.custo_titulo_pagar"), "1500.00");
    EXPECT_EQ(j.Q_Custo_Titulo_Pagar.RecordCount(), 1);
    EXPECT_EQ(t.State(), db::DataSetState::Edit) << "the title is edited on";
}

TEST_F(GeracaoCusto, InsideAnOpenTransactionItsBlockCommitsNothing) {
    abre();
    TF_Titulo_Pagar_Detalhe& j = janela();
    db::Query& t = lista().Q_TituloPagar;
    t.Edit();
    t.FieldByName("VALOR").SetAsMoney(db::Money::FromUnits(1200));
    // The caller's transaction is opened first; GeraCustoTituloPagar then neither commits nor
    // closes it.
    db_->StartTransaction();
    j.GeraCustoTituloPagar();
    EXPECT_TRUE(db_->InTransaction());
    // hostValue already sees the new row while committedValue does not, and after the rollback
    // neither the row nor the 1200 value is left.
    EXPECT_EQ(hostValue("SELECT count(*) FROM kavri_fin.custo_titulo_pagar"), "1");
    EXPECT_EQ(custos(), "0") << "the rows belong to the caller's transaction";
    db_->Rollback();
    EXPECT_EQ(custos(), "0");
    EXPECT_EQ(comprometido("valor"), "1000.00");
}

TEST_F(GeracaoCusto, TheSaveRegeneratesTheRowsInItsOwnTransaction) {
    abre();
    TF_Titulo_Pagar_Detalhe& j = janela();
    std::optional<FailingCommit> falha;
    dirige([&] {
        // Once shown: the show itself stores the title's portfolio value.
        falha.emplace("kavri_fin.titulo_pagar");
        j.DBEdit7->setFocus();
        j.DBEdit7->selectAll();
        QTest::keyClicks(j.DBEdit7, "1.800,00");
        j.B_Grava->click();
        EXPECT_TRUE(j.isVisible()) << "the commit failed";
        // After the failed commit both the cost rows and the title are still at 1000.00, so the
        // regenerated rows were rolled back together with the title.
        EXPECT_EQ(committedValue("SELECT string_agg(valor::text, ',') FROM kavri_fin.custo_titulo_pagar"), "1000.00")
            << "the regenerated rows went with the failed save";
        EXPECT_EQ(comprometido("valor"), "1000.00");
        falha.reset();
        j.B_Grava->click();
    });
    j.AlteraRegistro(lista().Q_TituloPagar);
    // The retry commits the title at 1800.00 and its single regenerated cost row at 1800.00.
    EXPECT_EQ(comprometido("valor"), "1800.00");
    EXPECT_EQ(committedValue("SELECT string_agg(valor::text, ',') FROM kavri_fin.custo_titulo_pagar"), "1800.00");
}

TEST_F(ValoresTitulo, TheRefreshReadsTheStoredTitleAndWritesNothing) {
    titulo();
    abre();
    TF_Titulo_Pagar_Detalhe& j = janela();
    db::Query& t = lista().Q_TituloPagar;
    t.Edit();
    // The typed number is a local edit that the refresh is expected to discard.
    t.FieldByName("NUMERO_TITULO").SetAsString("DIGITADO");
    const std::string observacao(300, 'o');
    // The host changes the rebate and writes a 300-character note behind the editor's back.
    hostExec("UPDATE kavri_fin.titulo_pagar SET abatimento = 30, observacao = '" + observacao +
             "' WHERE sequencial_titulo_pagar = 5001");
    // After the refresh the row is in Browse with nothing pending and shows the host's values in
    // full, the committed number is untouched, the value list is empty, the origin and value
    // fields are disabled and the cost query is open.
    j.RecarregaTitulo();
    EXPECT_EQ(t.State(), db::DataSetState::Browse);
    EXPECT_FALSE(t.UpdatesPending());
    EXPECT_EQ(t.FieldByName("NUMERO_TITULO").AsString(), "NF-5001");
    EXPECT_EQ(t.FieldByName("ABATIMENTO").AsMoney(), db::Money::FromUnits(30));
    EXPECT_EQ(t.FieldByName("OBSERVACAO").AsString(), observacao) << "read whole";
    EXPECT_EQ(hostValue("SELECT count(*) FROM kavri.clausula_in"), "0") << "no keyless row in the value list";
    EXPECT_EQ(comprometido("numero_titulo"), "NF-5001");
    EXPECT_FALSE(j.RG_Origem->isEnabled());
    EXPECT_FALSE(j.DBEdit7->isEnabled());
    EXPECT_TRUE(j.Q_Custo_Titulo_Pagar.Active());
}

TEST_F(ValoresTitulo, OnlyAPermittedCompanyPasses) {
    titulo();
    abre();
    TF_Titulo_Pagar_Detalhe& j = janela();
    bool passou = false;
    ui::guarded(&j, [&] {
        // Company 1 passes; company 3 is refused with "Empresa não permitida!".
        j.VerificaEmpresaPermitida(db::Value(std::int64_t(1)), j.DBEdit20);
        passou = true;
    });
    EXPECT_TRUE(passou);
    ui::guarded(&j, [&] { j.VerificaEmpresaPermitida(db::Value(std::int64_t(3)), j.DBEdit20); });
    EXPECT_EQ(dialogs_.messageTexts(), QStringList{"Empresa não permitida!"});
}

TEST_F(ValoresTitulo, TheNetValueIsWrittenOnlyWhileEditing) {
    // On 10/12 a title due on 20/12 is not late, so its net value is 1000.00 + 2.50 slip fee =
    // 100250 cents.
    SetLocalClock([] { return QDateTime(QDate(2026, 12, 10), QTime(9, 0)); });
    titulo("taxa_boleto = 2.50, data_vencimento_original = TIMESTAMP '2026-12-20'");
    abre();
    TF_Titulo_Pagar_Detalhe& j = janela();
    db::Query& t = lista().Q_TituloPagar;
    const db::Value antes = t.FieldByName("VALOR_LIQUIDO").AsValue();
    // Outside Edit the updated value is still read, but VALOR_LIQUIDO keeps its old value.
    j.Calcula_Valor_Liquido();
    EXPECT_TRUE(db::SameValue(t.FieldByName("VALOR_LIQUIDO").AsValue(), antes));
    EXPECT_FALSE(j.Q_ValorAtualizado.IsEmpty()) << "the host value was read";
    t.Edit();
    j.Calcula_Valor_Liquido();
    EXPECT_EQ(t.FieldByName("VALOR_LIQUIDO").AsMoney(), db::Money::FromCents(100250));
}

// One permission case: the employee's rights or none, SQL to run before opening, the operation
// passed, and the expected refusal text.
struct CasoPermissao {
    std::optional<EmployeeRights> funcionario;
    const char* preparo;  // SQL on the title and the configuration, or ""
    int operacao;
    const char* mensagem;  // empty: allowed
};

class PermissaoDistribuicao : public ValoresTitulo, public ::testing::WithParamInterface<CasoPermissao> {};

TEST_P(PermissaoDistribuicao, AnswersOrRefusesWithItsMessage) {
    const CasoPermissao& c = GetParam();
    rows().employee(c.funcionario);
    titulo();
    if (*c.preparo) hostExec(c.preparo);
    abre();
    TF_Titulo_Pagar_Detalhe& j = janela();
    bool permitido = false;
    ui::guarded(&j, [&] { permitido = j.VerificaPermissaoDistribuicao(c.operacao); });
    EXPECT_EQ(permitido, !*c.mensagem);
    EXPECT_EQ(dialogs_.messageTexts().value(0), QString::fromUtf8(c.mensagem));
}

// Builds rights with only the two distribution flags set and every other member at its default.
EmployeeRights sem(std::optional<int> permiteExcluir, std::optional<int> alterar) {
    EmployeeRights r;
    r.permiteExcluirDistribFin = permiteExcluir;
    r.alterarDistribuicao = alterar;
    return r;
}

// Turns on payment approval and marks every title as approved.
constexpr const char* kAprovado =
    "UPDATE kavri.config_kavri SET aprovacao_pagamento = 1; UPDATE kavri_fin.titulo_pagar SET situacao_aprovacao = 'A'";

// Case by case: operation 0 with no employee rights gets the add refusal; operation 2 with delete
// 0 gets the delete refusal; operation 1 passes; on an approved title operation 1 is refused
// unless origem is 'P'; and alterarDistribuicao 1 lets operation 0 pass.
INSTANTIATE_TEST_SUITE_P(
    Casos, PermissaoDistribuicao,
    ::testing::Values(
        CasoPermissao{std::nullopt, "", 0, "Usuário não possui permissão para adicionar a Distribuição Financeira !"},
        CasoPermissao{sem(0, 1), "", 2, "Usuário não possui permissão para excluir a Distribuição Financeira !"},
        CasoPermissao{sem(1, 0), "", 1, ""},
        CasoPermissao{sem(1, 0), kAprovado, 1,
                      "Usuário não possui permissão para alterar a Distribuição Financeira de Títulos Aprovados ou "
                      "Vistados !"},
        CasoPermissao{sem(1, 0), "UPDATE kavri.config_kavri SET aprovacao_pagamento = 1; "
                                 "UPDATE kavri_fin.titulo_pagar SET situacao_aprovacao = 'A', origem = 'P'",
                      1, ""},
        CasoPermissao{sem(1, 1), kAprovado, 0, ""}));

}  // namespace
}  // namespace kavri::test
