// The title editor run for real on the list's query: a new title saved in one
// transaction, failed saves rolled back and retried, the close question, and
// views that write and ask nothing.
#include <optional>

#include "ServerFailure.h"
#include "TituloPagarDetalheFixture.h"
#include "db/Database.h"
#include "framework/U_RotinasInterface.h"

namespace kavri::test {
namespace {

// Builds on TituloPagarDetalheFixture with three helpers: preencheNovo fills a new title in an
// open editor, abreLista stores a title and opens the list on it, and novos counts committed rows
// numbered NF-777.
class TituloDetalhe : public TituloPagarDetalheFixture {
protected:
    // What the title's header lookups would have filled, then the number and the value typed.
    void preencheNovo(TF_Titulo_Pagar_Detalhe& j) {
        // The header fields go straight into the main table, while the number and the value are
        // typed into focused widgets so that the widgets' own input handling runs; selectAll comes
        // first so "250,00" replaces what DBEdit7 shows instead of being appended to it.
        db::Query& t = *j.MainTable;
        t.FieldByName("CODIGO_FORNECEDOR").SetAsInteger(101);
        t.FieldByName("RAZAO_SOCIAL_FORNECEDOR").SetAsString("Papelaria Central S.A.");
        t.FieldByName("DATA_VENCIMENTO_ORIGINAL").SetAsDate(db::Date::FromYmd(2030, 1, 10));
        t.FieldByName("DATA_VENCIMENTO").SetAsDate(db::Date::FromYmd(2030, 1, 10));
        j.DBEdit1->setFocus();
        QTest::keyClicks(j.DBEdit1, "NF-777");
        j.DBEdit7->setFocus();
        j.DBEdit7->selectAll();
        QTest::keyClicks(j.DBEdit7, "250,00");
    }
    // The list open on a stored title, as when the user presses "Novo" there.
    void abreLista() {
        titulo();
        abre();
    }
    // committedValue sees only committed rows, so novos stays "0" while a save's transaction is
    // open and reads "1" only after exactly one title numbered NF-777 was committed.
    static std::string novos() {
        return committedValue("SELECT count(*) FROM kavri_fin.titulo_pagar WHERE numero_titulo = 'NF-777'");
    }
};

TEST_F(TituloDetalhe, ANewTitleIsSavedInOneTransaction) {
    abreLista();
    TF_Titulo_Pagar_Detalhe& j = janela();
    std::string vistoAqui, vistoPorOutros;
    // The hook counts the title on the editor's own connection and then through committedValue;
    // the test expects "1" and "0", joined as "10", which shows the hook ran after the insert but
    // before the commit.
    j.OnCommit = [&](int) {
        const std::string sql = "SELECT count(*) FROM kavri_fin.titulo_pagar WHERE numero_titulo = 'NF-777'";
        vistoAqui = queryValue(j.MainTable->GetDatabase()->Handle(), sql);
        vistoPorOutros = committedValue(sql);
    };
    bool fechou = false;
    dirige([&] {
        // The window is already in its insert state here, so these steps run while NovoRegistro is
        // showing it.
        EXPECT_EQ(j.MainTable->State(), db::DataSetState::Insert);
        preencheNovo(j);
        j.B_Grava->click();
        // The window is hidden once the save has succeeded.
        fechou = !j.isVisible();
    });
    j.NovoRegistro(lista().Q_TituloPagar);
    EXPECT_TRUE(dialogs_.messageTexts().isEmpty()) << dialogs_.messageTexts().join("|").toStdString();
    EXPECT_TRUE(fechou);
    // "10" joins two counts: "1" on the save's own connection and "0" for other readers.
    EXPECT_EQ(vistoAqui + vistoPorOutros, "10") << "the commit hook ran inside the save's transaction";
    EXPECT_EQ(novos(), "1");
    EXPECT_EQ(committedValue("SELECT valor FROM kavri_fin.titulo_pagar WHERE numero_titulo = 'NF-777'"), "250.00");
    EXPECT_FALSE(db_->InTransaction());
}

TEST_F(TituloDetalhe, AFailedApplyRollsBackKeepsTheRowInEditAndTheRetrySavesOnce) {
    abreLista();
    TF_Titulo_Pagar_Detalhe& j = janela();
    // It is held in an optional so that reset can drop it between the two clicks, leaving the
    // second save to run without the provoked failure.
    std::optional<FailingInsert> falha;
    falha.emplace("kavri_fin.titulo_pagar", 1);
    dirige([&] {
        preencheNovo(j);
        j.B_Grava->click();
        EXPECT_TRUE(j.isVisible()) << "the window stays open on a failed save";
        // After the failed save the row is back in Edit, not Insert, and it still holds the typed
        // number, so the user can retry without retyping.
        EXPECT_EQ(j.MainTable->State(), db::DataSetState::Edit);
        EXPECT_EQ(j.MainTable->FieldByName("NUMERO_TITULO").AsString(), "NF-777");
        EXPECT_FALSE(db_->InTransaction());
        EXPECT_EQ(novos(), "0");
        falha.reset();
        j.B_Grava->click();
    });
    j.NovoRegistro(lista().Q_TituloPagar);
    // Exactly one message, the provoked failure, so the successful retry added none.
    ASSERT_EQ(dialogs_.messageTexts().size(), 1);
    EXPECT_TRUE(dialogs_.messageTexts().first().contains("falha provocada"));
    EXPECT_EQ(novos(), "1");
}

TEST_F(TituloDetalhe, ASaveThatFailedAtTheCommitIsSavedByTheRetry) {
    abreLista();
    TF_Titulo_Pagar_Detalhe& j = janela();
    // It stays in scope through both clicks, yet the test expects the retry to commit.
    FailingCommit falha("kavri_fin.titulo_pagar");
    dirige([&] {
        preencheNovo(j);
        j.B_Grava->click();
        EXPECT_TRUE(j.isVisible());
        EXPECT_EQ(novos(), "0");
        j.B_Grava->click();
    });
    j.NovoRegistro(lista().Q_TituloPagar);
    EXPECT_EQ(dialogs_.messageTexts().size(), 1) << "the commit's failure reached the error window";
    EXPECT_EQ(novos(), "1");
}

TEST_F(TituloDetalhe, NovoSavesTheTitleAndStartsTheNextInTheSameShowing) {
    abreLista();
    TF_Titulo_Pagar_Detalhe& j = janela();
    dirige([&] {
        preencheNovo(j);
        // B_Novo saves the title and then starts another insert: the number is empty, the controls
        // are enabled again and the first tab is current.
        j.B_Novo->click();
        EXPECT_TRUE(j.isVisible());
        EXPECT_EQ(j.MainTable->State(), db::DataSetState::Insert);
        EXPECT_TRUE(j.MainTable->FieldByName("NUMERO_TITULO").IsNull());
        EXPECT_TRUE(j.b_parcela->isEnabled());
        EXPECT_TRUE(j.DBEdit20->isEnabled());
        EXPECT_EQ(j.PageControl1->currentWidget(), j.TabSheet1) << "the show step ran again";
        // Cancel drops the blank second insert before leaving, so the only title counted is the
        // one that was saved.
        j.MainTable->Cancel();
        j.B_Sair->click();
    });
    j.NovoRegistro(lista().Q_TituloPagar);
    EXPECT_EQ(novos(), "1");
}

TEST_F(TituloDetalhe, AfterInstalmentsTheListSearchesAgainForThem) {
    titulo();
    lista().show();
    abre();
    TF_Titulo_Pagar_Detalhe& j = janela();
    TF_Titulo_Pagar& l = lista();
    // Boxes 2 and 3 are checked and another search text is set so that the list's reset after the
    // instalments can be seen.
    l.CheckBox2->setChecked(true);
    l.CheckBox3->setChecked(true);
    l.Word_Search->setText("outro");
    dirige([&] {
        // These values mark the title as if instalments had been generated for number NF-5001.
        j.gerou_parcela = 1;
        j.numero = QStringLiteral("NF-5001");
        j.B_Sair->click();
    });
    j.AlteraRegistro(l.Q_TituloPagar);
    EXPECT_TRUE(dialogs_.messageTexts().isEmpty()) << dialogs_.messageTexts().join("|").toStdString();
    // On close the list checks box 1, clears boxes 2 and 3, searches for the title's number and
    // sets the company key to 0.
    EXPECT_TRUE(l.CheckBox1->isChecked());
    EXPECT_FALSE(l.CheckBox2->isChecked());
    EXPECT_FALSE(l.CheckBox3->isChecked());
    EXPECT_EQ(l.Word_Search->text(), "NF-5001");
    EXPECT_EQ(db::ToInteger(l.Combo_Empresa->KeyValue()), 0);
}

// One answer to the close question: whether the window should stay open, which number should be
// committed and the expected nao_gravou.
struct Resposta {
    ui::Answer resposta;
    bool aberta;
    const char* numero;
    bool naoGravou;
};

class PerguntaAoFechar : public TituloDetalhe, public ::testing::WithParamInterface<Resposta> {};

TEST_P(PerguntaAoFechar, DecidesAboutTheChangedTitle) {
    titulo();
    abre();
    TF_Titulo_Pagar_Detalhe& j = janela();
    dialogs_.answer(GetParam().resposta);
    bool aberta = false;
    dirige([&] {
        j.DBEdit1->setFocus();
        j.DBEdit1->selectAll();
        // Typing NF-9 over the stored NF-5001 changes the row, so B_Sair has to ask.
        QTest::keyClicks(j.DBEdit1, "NF-9");
        j.B_Sair->click();
        aberta = j.isVisible();
    });
    j.AlteraRegistro(lista().Q_TituloPagar);
    ASSERT_FALSE(dialogs_.messageTexts().isEmpty());
    EXPECT_EQ(dialogs_.messageTexts().first(), "Dados alterados. Deseja gravar o registro?");
    EXPECT_EQ(dialogs_.asks()[1].buttons, ui::MessageButtons::YesNoCancel);
    EXPECT_EQ(aberta, GetParam().aberta);
    EXPECT_EQ(comprometido("numero_titulo"), GetParam().numero);
    EXPECT_EQ(j.nao_gravou, GetParam().naoGravou);
}

// Yes saves NF-9 and closes; No closes, keeps NF-5001 and sets nao_gravou; Cancel keeps the window
// open and saves nothing.
INSTANTIATE_TEST_SUITE_P(Respostas, PerguntaAoFechar,
                         ::testing::Values(Resposta{ui::Answer::Yes, false, "NF-9", false},
                                           Resposta{ui::Answer::No, false, "NF-5001", true},
                                           Resposta{ui::Answer::Cancel, true, "NF-5001", false}));

TEST_F(TituloDetalhe, ANewTitleOfAUserWithoutTheUpdateRightIsNotDiscardedUnasked) {
    // This user has no update right, yet the new title still gets the question, and Yes saves it.
    rows().rights({.noUpdate = true});
    abreLista();
    TF_Titulo_Pagar_Detalhe& j = janela();
    dialogs_.answer(ui::Answer::Yes);
    dirige([&] {
        preencheNovo(j);
        j.B_Sair->click();
    });
    j.NovoRegistro(lista().Q_TituloPagar);
    ASSERT_FALSE(dialogs_.messageTexts().isEmpty());
    EXPECT_EQ(dialogs_.messageTexts().first(), "Dados alterados. Deseja gravar o registro?");
    EXPECT_EQ(novos(), "1") << "Yes saved the new title";
}

// A title whose cost rows the entry invoice would regenerate, in the national currency with no exchange closing:
// the regeneration and the exchange panel are what could turn a view into a change.
class Visao : public TituloDetalhe {
protected:
    void SetUp() override {
        TituloDetalhe::SetUp();
        hostExec("INSERT INTO kavri_ger.empenho (codigo_empenho, descricao) VALUES (10, 'MATERIAL')");
        hostExec("INSERT INTO kavri_mat.nota_entrada (sequencial_nota_entrada) VALUES (77)");
        hostExec("INSERT INTO kavri_mat.nota_entrada_custo VALUES (77, 10, NULL, 1)");
        linhas().config("data_sistema_custo_ne", "DATE '2000-01-01'");
        titulo("sequencial_nota_entrada = 77, situacao_aprovacao = 'A', valor_fechamento_cambio = NULL");
        linhas().approval(5001, 'A');
    }
    // Each check covers a way a mere view could write: a message, committed cost rows, an exchange
    // closing value, or pending updates on the list's query.
    void confereNadaEscrito() {
        EXPECT_TRUE(dialogs_.messageTexts().isEmpty()) << dialogs_.messageTexts().join("|").toStdString();
        EXPECT_EQ(committedValue("SELECT count(*) FROM kavri_fin.custo_titulo_pagar"), "0");
        EXPECT_EQ(comprometido("valor_fechamento_cambio IS NULL"), "t");
        EXPECT_FALSE(lista().Q_TituloPagar.UpdatesPending());
    }
};

TEST_F(Visao, WithoutTheUpdateRightOpensReadOnlyWritesAndAsksNothing) {
    // Without the update right the table is read-only, saving is disabled and the exchange panel
    // stays hidden; TabSheet2 is visited before leaving so that what happens when that page shows
    // is also covered by confereNadaEscrito.
    rows().rights({.noUpdate = true});
    abre();
    TF_Titulo_Pagar_Detalhe& j = janela();
    dirige([&] {
        EXPECT_TRUE(j.MainTable->ReadOnly());
        EXPECT_FALSE(j.B_Grava->isEnabled());
        EXPECT_FALSE(j.pnlFechamentoCambio->isVisible());
        j.PageControl1->setCurrentWidget(j.TabSheet2);
        j.B_Sair->click();
    });
    j.AlteraRegistro(lista().Q_TituloPagar);
    confereNadaEscrito();
}

TEST_F(Visao, AnApprovedTitleItsCompanyKeepsShowsReadOnlyWritesAndAsksNothing) {
    // Approval is turned on for an approved title and AtivaOuDesativa is set false before the
    // window is shown; the window is opened modally without AlteraRegistro, and the fields are
    // expected to be read-only or disabled in Browse.
    linhas().config("aprovacao_pagamento", "1");
    abre();
    TF_Titulo_Pagar_Detalhe& j = janela();
    j.AtivaOuDesativa = false;
    dirige([&] {
        EXPECT_EQ(j.MainTable->State(), db::DataSetState::Browse);
        EXPECT_TRUE(j.edmObservacao->isReadOnly());
        EXPECT_TRUE(j.RG_Origem->isReadOnly());
        EXPECT_FALSE(j.DBEdit7->isEnabled());
        EXPECT_FALSE(j.DBEdit13->isEnabled());
        j.PageControl1->setCurrentWidget(j.TabSheet2);
        j.B_Sair->click();
    });
    ui::dialogs().execModal(j);
    confereNadaEscrito();
}

}  // namespace
}  // namespace kavri::test
