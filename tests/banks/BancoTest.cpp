// The bank list and detail on the live stand-in: buttons by rights and rows,
// inserts and code changes written by the old code, the save that opens the
// cheque layout, the re-read, the account search and the default account of
// the bank's own accounts, the slip procedure dialog and the listing.
#include <QTemporaryDir>

#include "BancoFixture.h"
#include "PdfReader.h"
#include "banks/U_BancoDetalheCheque.h"
#include "banks/U_BancoNomeProcedureBoleto.h"
#include "framework/U_PesquisaGlobal5.h"
#include "framework/U_Preview.h"
#include "framework/U_Relatorio_Default.h"
#include "report/ReportRenderer.h"

namespace kavri::test {
namespace {

// Every bank test uses the fixture as it is; the name only groups the suites.
class Bancos : public BancoFixture {};

// One case of the button test: the rights given, whether the bank table is emptied, and the
// enabled state expected for each of the four buttons.
struct Botoes {
    const char* nome;
    ProgramRights direitos;
    bool vazia;
    bool novo, altera, exclui, imprime;
};

class BotoesDoBanco : public Bancos, public ::testing::WithParamInterface<Botoes> {};

TEST_P(BotoesDoBanco, FollowTheRightsAndTheRows) {
    const Botoes& c = GetParam();
    rows().rights(c.direitos);
    // Clears the account link, then deletes accounts, agencies and banks in that order, to leave
    // the list empty.
    if (c.vazia)
        hostExec("UPDATE kavri_fin.banco SET sequencial_conta_corrente = NULL; DELETE FROM kavri_fin.conta_corrente;"
                 " DELETE FROM kavri_fin.agencia; DELETE FROM kavri_fin.banco");
    TF_Banco lista;
    mostra(lista);
    EXPECT_EQ(lista.B_Novo->isEnabled(), c.novo);
    EXPECT_EQ(lista.B_Altera->isEnabled(), c.altera);
    EXPECT_EQ(lista.B_Exclui->isEnabled(), c.exclui);
    EXPECT_EQ(lista.B_Print->isEnabled(), c.imprime);
    // In every case Localiza stays enabled, the filter button is hidden and its panel is not
    // shown.
    EXPECT_TRUE(lista.B_Localiza->isEnabled());
    EXPECT_TRUE(lista.B_Filtro->isHidden());
    EXPECT_FALSE(lista.Filtro1->isVisible());
    EXPECT_EQ(lista.windowTitle(), "Banco");
}

// SemBancos has all rights but no rows, and only Novo stays enabled; the lambda names each case
// after its nome.
INSTANTIATE_TEST_SUITE_P(Casos, BotoesDoBanco,
                         ::testing::Values(Botoes{"Todos", {}, false, true, true, true, true},
                                           Botoes{"SemInserir", {.noInsert = true}, false, false, true, true, true},
                                           Botoes{"SemExcluir", {.noDelete = true}, false, true, true, false, true},
                                           Botoes{"SemBancos", {}, true, true, false, false, false}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST_F(Bancos, WithoutTheUpdateRightAlteraOpensTheDetailToLookAtOnly) {
    rows().rights({.noUpdate = true});
    TF_Banco lista;
    mostra(lista, 237);
    QList<bool> ligados;
    // Every button but Sair is expected to be off, and the Insert key on the slip grid must open
    // no window, as abertas() then checks.
    em("F_BancoDetalhe", [&](QDialog&) {
        TF_BancoDetalhe& d = *lista.F_BancoDetalhe;
        for (QToolButton* b : {d.B_Grava, d.B_Novo, d.B_Cheque, d.B_Boleto, d.B_AdicionaConfig, d.B_ModificaConfig,
                               d.B_ExcluiConfig, d.B_CopiaConfig, d.B_PesquisaConta, d.B_Sair})
            ligados << b->isEnabled();
        QTest::keyClick(d.DBGrid_ConfigBoleto, Qt::Key_Insert);
        d.B_Sair->click();
    });
    lista.B_Altera->click();
    EXPECT_EQ(ligados, (QList<bool>{false, false, false, false, false, false, false, false, false, true}));
    EXPECT_EQ(abertas(), QStringList{"F_BancoDetalhe"});
    EXPECT_EQ(dialogs_.messageTexts(), QStringList{});
}

TEST_F(Bancos, ListsCodeNameAndHomePageSortedByCodeAndByTitle) {
    hostExec("UPDATE kavri_fin.banco SET home_page = 'www.bb.com.br' WHERE codigo_banco = 1");
    TF_Banco lista;
    mostra(lista);
    ui::QueryModel* modelo = lista.DBGrid1->Model();
    ASSERT_EQ(modelo->columnCount(), 3);
    QStringList titulos;
    for (int c = 0; c < 3; ++c) titulos << modelo->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    EXPECT_EQ(titulos, (QStringList{"Código", "Nome", "Home Page"}));
    EXPECT_EQ(modelo->data(modelo->index(0, 2), Qt::DisplayRole).toString(), "www.bb.com.br");
    EXPECT_TRUE(lista.DBGrid1->isReadOnly());
    const auto codigos = [&] {
        QStringList r;
        for (int row = 0; row < modelo->rowCount(); ++row) r << modelo->data(modelo->index(row, 0), Qt::DisplayRole).toString();
        return r.join(',');
    };
    // The list opens in code order; a title click on column 1 (Nome) reorders the rows by name
    // into the order listed.
    EXPECT_EQ(codigos(), "1,33,104,237,341");
    emit lista.DBGrid1->TitleClick(1);
    EXPECT_EQ(codigos(), "237,1,341,33,104") << "by name";
    EXPECT_EQ(dialogs_.messageTexts(), QStringList{});
}

TEST_F(Bancos, InsertWithCodeAndNameOnlyStoresTheChequeDefaultsAndOpensTheChequeLayout) {
    TF_Banco lista;
    mostra(lista);
    std::string gravadoAoAbrirCheque;
    bool detalheAbertoSobOCheque = false;
    em("F_BancoDetalhe", [&](QDialog&) {
        TF_BancoDetalhe& d = *lista.F_BancoDetalhe;
        EXPECT_EQ(d.windowTitle(), "Banco Detalhe");
        // A new bank opens on the electronic payment page, with the focus on the code field.
        EXPECT_EQ(d.PageControl1->currentWidget(), d.TabSheet_PagamentoEletronico);
        EXPECT_EQ(d.focusWidget(), d.DBEdit_Codigo);
        digita(d.DBEdit_Codigo, "999");
        // The accented letters go through digita's key-event path, and the stored name comes back
        // in upper case.
        digita(d.DBEdit_Nome, "banco teste ação");
        d.B_Grava->click();
    });
    em("F_BancoDetalheCheque", [&](QDialog& w) {
        // Captured while the cheque layout is open, to prove that the save came first and that the
        // detail stayed open beneath it.
        gravadoAoAbrirCheque = banco(999, "nome");
        detalheAbertoSobOCheque = lista.F_BancoDetalhe->isVisible();
        dynamic_cast<TF_Single_Form5&>(w).B_Sair->click();
    });
    lista.B_Novo->click();
    EXPECT_EQ(abertas(), (QStringList{"F_BancoDetalhe", "F_BancoDetalheCheque"}));
    EXPECT_EQ(gravadoAoAbrirCheque, "BANCO TESTE AÇÃO") << "saved before the cheque layout opens";
    EXPECT_TRUE(detalheAbertoSobOCheque);
    EXPECT_FALSE(lista.F_BancoDetalhe->isVisible()) << "leaving the cheque layout closes the detail";
    // Every cheque layout column of the new row is expected to be 0, except quantidade_cheques,
    // which is 1.
    EXPECT_EQ(banco(999,
                    "concat_ws(',', quantidade_linhas, largura, impressao_oitavos, quantidade_cheques, linha_valor,"
                    " linha_extenso1, linha_extenso2, linha_nominal, linha_data, linha_ano, coluna_valor,"
                    " coluna_extenso1, coluna_extenso2, coluna_nominal, coluna_data, coluna_ano)"),
              "0,0,0,1,0,0,0,0,0,0,0,0,0,0,0,0");
    EXPECT_EQ(banco(999,
                    "concat_ws(',', coluna_valor_cheque2, coluna_extenso1_cheque2, coluna_extenso2_cheque2,"
                    " coluna_nominal_cheque2, coluna_data_cheque2, coluna_ano_cheque2, coluna_valor_cheque3,"
                    " coluna_extenso1_cheque3, coluna_extenso2_cheque3, coluna_nominal_cheque3, coluna_data_cheque3,"
                    " coluna_ano_cheque3)"),
              "0,0,0,0,0,0,0,0,0,0,0,0");
    EXPECT_EQ(dialogs_.messageTexts(), QStringList{});
    // No transaction may be left open after the insert and the cheque layout.
    EXPECT_FALSE(db_->InTransaction());
}

TEST_F(Bancos, ACodeChangeUpdatesTheRowFoundByItsOldCode) {
    // Columns the detail does not edit get values first, so the test can see them survive the code
    // change.
    hostExec("UPDATE kavri_fin.banco SET home_page = 'caixa.gov.br', taxa = 2.5 WHERE codigo_banco = 104");
    TF_Banco lista;
    mostra(lista, 104);
    em("F_BancoDetalhe", [&](QDialog&) {
        digita(lista.F_BancoDetalhe->DBEdit_Codigo, "105");
        // Ctrl+S is expected to save the detail just as B_Grava does.
        QTest::keySequence(lista.F_BancoDetalhe, QKeySequence(Qt::CTRL | Qt::Key_S));
    });
    em("F_BancoDetalheCheque", [](QDialog& w) { w.close(); });
    // A double click on the row is "&Altera".
    const QModelIndex celula = lista.DBGrid1->Model()->index(lista.MainTable.RecNo() - 1, 1);
    QTest::mouseClick(lista.DBGrid1->viewport(), Qt::LeftButton, {}, lista.DBGrid1->visualRect(celula).center());  // the press a double click starts with
    QTest::mouseDClick(lista.DBGrid1->viewport(), Qt::LeftButton, {}, lista.DBGrid1->visualRect(celula).center());
    EXPECT_EQ(abertas(), (QStringList{"F_BancoDetalhe", "F_BancoDetalheCheque"}));
    // The old key's row is gone and the table still holds five banks, so the change updated the
    // row instead of adding one.
    EXPECT_EQ(banco(104, "count(*)"), "0");
    EXPECT_EQ(banco(105, "concat_ws(',', nome, home_page, taxa)"), "CAIXA ECONOMICA FEDERAL,caixa.gov.br,2.50")
        << "the columns the registry does not write stay as they were";
    EXPECT_EQ(committedValue("SELECT count(*) FROM kavri_fin.banco"), "5");
}

TEST_F(Bancos, AFailedSaveOpensNoChequeLayoutAndKeepsTheDetailOpen) {
    TF_Banco lista;
    mostra(lista);
    bool abertoDepois = false;
    em("F_BancoDetalhe", [&](QDialog&) {
        TF_BancoDetalhe& d = *lista.F_BancoDetalhe;
        digita(d.DBEdit_Codigo, "237");  // the key of another bank
        digita(d.DBEdit_Nome, "REPETIDO");
        d.B_Grava->click();
        abertoDepois = d.isVisible();
        // After the failed save, the detail stays in Edit with its updates still pending, so
        // leaving it asks whether to save.
        EXPECT_EQ(lista.MainTable.State(), db::DataSetState::Edit);
        EXPECT_TRUE(lista.MainTable.UpdatesPending());
        // No to the save question makes leaving discard the insert.
        dialogs_.answer(ui::Answer::No);
        d.B_Sair->click();
    });
    lista.B_Novo->click();
    EXPECT_TRUE(abertoDepois);
    EXPECT_EQ(abertas(), QStringList{"F_BancoDetalhe"});
    // The first message comes from the failed save; the second is the question asked on leaving.
    ASSERT_EQ(dialogs_.messageTexts().size(), 2);
    EXPECT_EQ(dialogs_.messageTexts()[1], "Dados alterados. Deseja gravar o registro?");
    // Bank 237 keeps its name, so the repeated key wrote nothing.
    EXPECT_EQ(banco(237, "nome"), "BANCO BRADESCO S.A.");
    EXPECT_FALSE(db_->InTransaction());
}

TEST_F(Bancos, DeleteAsksCommitsAndLeavesTheSlipLayoutRows) {
    TF_Banco lista;
    mostra(lista, 33);
    // The first Exclui, answered No, leaves the row; the second, answered Yes, deletes it, so the
    // question is asked twice.
    dialogs_.answer(ui::Answer::No);
    lista.B_Exclui->click();
    EXPECT_EQ(banco(33, "count(*)"), "1");
    dialogs_.answer(ui::Answer::Yes);
    lista.B_Exclui->click();
    EXPECT_EQ(dialogs_.messageTexts(), (QStringList{"Deseja excluir registro?", "Deseja excluir registro?"}));
    EXPECT_EQ(banco(33, "count(*)"), "0");
    // The bank's four slip layout rows remain after the delete, and the list drops to four banks.
    EXPECT_EQ(committedValue("SELECT count(*) FROM kavri_fin.config_boleto WHERE codigo_banco = 33"), "4");
    EXPECT_EQ(lista.MainTable.RecordCount(), 4);
}

TEST_F(Bancos, LocalizaShowsABankInsertedByAnotherConnection) {
    TF_Banco lista;
    mostra(lista);
    // The insert comes from outside the list's query, which does not see the row until Localiza
    // reads the table again.
    execSql("INSERT INTO kavri_fin.banco (codigo_banco, nome) VALUES (748, 'SICREDI')");
    EXPECT_FALSE(lista.MainTable.Locate("CODIGO_BANCO", {db::Value(std::int64_t{748})}));
    lista.DBGrid1->setFocus();
    lista.B_Localiza->click();
    EXPECT_EQ(lista.focusWidget(), nullptr) << "the focus left the grid";
    ASSERT_TRUE(lista.MainTable.Locate("CODIGO_BANCO", {db::Value(std::int64_t{748})}));
    EXPECT_EQ(lista.MainTable.FieldByName("NOME").AsString(), "SICREDI");
}

// The account search lists the accounts of the bank in the "Banco" box only.
class PesquisaConta : public Bancos {
protected:
    // Bank 341 gets two accounts of its own, on top of the fixture rows.
    void SetUp() override {
        Bancos::SetUp();
        rows().account(2, 2, 341, "ITAU MOVIMENTO", "777-1");
        rows().account(3, 2, 341, "ITAU APLICACAO", "888-2");
    }
    // The accounts the search listed, and what it preselected.
    QStringList listadas;
    QString coluna, operador;
    void escolhe(const char* numero) {
        // The steps record the listed rows and the preselected column and operator before
        // choosing; a null number cancels the search.
        em("F_PesquisaGlobal5", [this, numero](QDialog&) {
            TF_PesquisaGlobal5& p = *F_PesquisaGlobal5;
            for (int r = 0; r < p.Query.RecordCount(); ++r)
                listadas << QString::fromStdString(db::ToText(p.Query.ValueAt(r, 0)) + "/" +
                                                   db::ToText(p.Query.ValueAt(r, 1)));
            coluna = p.ComboBox1->currentText();
            operador = p.ComboBox2->currentText();
            if (!numero) {
                p.B_Cancela->click();
                return;
            }
            // The row is found by its "Número Conta" field, so the pick goes by account number,
            // not by position.
            ASSERT_TRUE(p.Query.Locate("Número Conta", {db::Value(std::string(numero))}));
            p.B_OK->click();
        });
    }
};

TEST_F(PesquisaConta, AnEmptyBancoBoxListsNoAccount) {
    TF_Banco lista;
    mostra(lista);
    // A new bank has no code in the Banco box, so F3 on the account number opens a search that
    // lists nothing.
    escolhe(nullptr);
    em("F_BancoDetalhe", [&](QDialog&) {
        TF_BancoDetalhe& d = *lista.F_BancoDetalhe;
        d.DBEdit_NumeroConta->setFocus();
        QTest::keyClick(d.DBEdit_NumeroConta, Qt::Key_F3);
        d.B_Sair->click();
    });
    lista.B_Novo->click();
    EXPECT_EQ(abertas(), (QStringList{"F_BancoDetalhe", "F_PesquisaGlobal5"}));
    EXPECT_EQ(listadas, QStringList{});
}

TEST_F(PesquisaConta, PicksAnAccountOfTheBankAndShowsItsName) {
    TF_Banco lista;
    mostra(lista, 341);
    escolhe("888-2");
    QString nomeMostrado;
    em("F_BancoDetalhe", [&](QDialog&) {
        TF_BancoDetalhe& d = *lista.F_BancoDetalhe;
        EXPECT_EQ(d.B_PesquisaConta->toolTip(), "Pesquisa Número das Contas");
        d.B_PesquisaConta->click();
        nomeMostrado = d.DBText_NomeConta->text();
        d.B_Grava->click();
    });
    em("F_BancoDetalheCheque", [](QDialog& w) { w.close(); });
    lista.B_Altera->click();
    // Only bank 341's two accounts are listed, with Conta Corrente and Iniciado preselected.
    EXPECT_EQ(listadas, (QStringList{"ITAU MOVIMENTO/777-1", "ITAU APLICACAO/888-2"}));
    EXPECT_EQ(coluna, "Conta Corrente");
    EXPECT_EQ(operador, "Iniciado");
    EXPECT_EQ(nomeMostrado, "ITAU APLICACAO") << "the box's exit step ran after the pick";
    // The saved link is the key of the chosen account: 3 for 888-2.
    EXPECT_EQ(banco(341, "sequencial_conta_corrente"), "3");
}

// One account number at two banks: each bank gets its own account, the lowest key of its own first.
TEST_F(Bancos, AnAccountNumberUsedAtTwoBanksGivesEachBankItsOwnAccount) {
    // Key 5 is added before key 4 for the same number, so the order of insertion cannot explain
    // why key 4 is chosen.
    rows().account(5, 2, 341, "ITAU OUTRA", "12345-6");
    rows().account(4, 2, 341, "ITAU MOVIMENTO", "12345-6");
    TF_Banco lista;
    mostra(lista, 341);
    QString nomeMostrado;
    em("F_BancoDetalhe", [&](QDialog&) {
        TF_BancoDetalhe& d = *lista.F_BancoDetalhe;
        digita(d.DBEdit_NumeroConta, "12345-6");
        // Moving the focus away runs the account box's exit step, which looks the number up.
        d.DBEdit_HomePage->setFocus();
        nomeMostrado = d.DBText_NomeConta->text();
        d.B_Grava->click();
    });
    em("F_BancoDetalheCheque", [](QDialog& w) { w.close(); });
    lista.B_Altera->click();
    EXPECT_EQ(nomeMostrado, "ITAU MOVIMENTO");
    // Bank 341 gets its lowest key for the number, 4, while bank 237's link stays at 1.
    EXPECT_EQ(banco(341, "sequencial_conta_corrente"), "4");
    EXPECT_EQ(banco(237, "sequencial_conta_corrente"), "1");
}

TEST_F(Bancos, AnUnknownAccountNumberKeepsTheKeyAndShowsNoName) {
    TF_Banco lista;
    mostra(lista, 237);
    QString nomeAntes, nomeDepois;
    em("F_BancoDetalhe", [&](QDialog&) {
        TF_BancoDetalhe& d = *lista.F_BancoDetalhe;
        nomeAntes = d.DBText_NomeConta->text();
        // An unknown number blanks the shown name, yet after the save bank 237 still holds key 1.
        digita(d.DBEdit_NumeroConta, "000-0");
        d.DBEdit_HomePage->setFocus();
        nomeDepois = d.DBText_NomeConta->text();
        d.B_Grava->click();
    });
    em("F_BancoDetalheCheque", [](QDialog& w) { w.close(); });
    lista.B_Altera->click();
    EXPECT_EQ(nomeAntes, "BRADESCO MOVIMENTO");
    EXPECT_EQ(nomeDepois, "");
    EXPECT_EQ(banco(237, "sequencial_conta_corrente"), "1");
}

TEST_F(Bancos, TheSlipProcedureIsPostedIntoTheCacheAndSavedWithTheDetail) {
    TF_Banco lista;
    mostra(lista, 33);
    std::string noCache, noBanco;
    db::DataSetState estado{};
    em("F_BancoNomeProcedureBoleto", [&](QDialog& w) {
        auto& dialogo = dynamic_cast<TF_BancoNomeProcedureBoleto&>(w);
        EXPECT_EQ(dialogo.windowTitle(), "Impressão de Boletos");
        digita(dialogo.DBEdit_Procedure, "PRC_BOLETO_SANTANDER");
        dialogo.B_Ok->click();
    });
    em("F_BancoDetalhe", [&](QDialog&) {
        TF_BancoDetalhe& d = *lista.F_BancoDetalhe;
        d.PageControl1->setCurrentWidget(d.TabSheet_Modelos);
        d.B_Boleto->click();
        // Read while the detail is still open: the procedure is in the cached row, but the table
        // row has none yet, which coalesce turns into "-".
        estado = lista.MainTable.State();
        noCache = lista.MainTable.FieldByName("PROCEDURE_IMPRIME_BOLETO").AsString();
        noBanco = banco(33, "coalesce(procedure_imprime_boleto, '-')");
        // Yes to the save question on leaving writes the cached procedure.
        dialogs_.answer(ui::Answer::Yes);
        d.B_Sair->click();
    });
    lista.B_Altera->click();
    EXPECT_EQ(estado, db::DataSetState::Edit) << "back in change mode";
    EXPECT_EQ(noCache, "PRC_BOLETO_SANTANDER");
    EXPECT_EQ(noBanco, "-") << "nothing written before the detail saves";
    EXPECT_EQ(dialogs_.messageTexts(), QStringList{"Dados alterados. Deseja gravar o registro?"});
    EXPECT_EQ(banco(33, "procedure_imprime_boleto"), "PRC_BOLETO_SANTANDER");
}

TEST_F(Bancos, BoletoSavesAChangedBankFirst) {
    TF_Banco lista;
    mostra(lista, 33);
    std::string aoAbrir;
    em("F_BancoNomeProcedureBoleto", [&](QDialog& w) {
        // The home page typed in the detail is already in the table when the procedure dialog
        // opens, so Boleto saved first.
        aoAbrir = banco(33, "home_page");
        dynamic_cast<TF_BancoNomeProcedureBoleto&>(w).B_Cancela->click();
    });
    em("F_BancoDetalhe", [&](QDialog&) {
        TF_BancoDetalhe& d = *lista.F_BancoDetalhe;
        digita(d.DBEdit_HomePage, "santander.com.br");
        d.B_Boleto->click();
        // After the save and the cancelled dialog, the detail is back in Edit.
        EXPECT_EQ(lista.MainTable.State(), db::DataSetState::Edit);
        d.B_Sair->click();
    });
    lista.B_Altera->click();
    EXPECT_EQ(aoAbrir, "santander.com.br");
}

TEST_F(Bancos, ImprimeListsTheBankGrid) {
    TF_Banco lista;
    mostra(lista);
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath(QStringLiteral("bancos.pdf"));
    // This handler replaces the fixture's: the preview is never shown, its report is exported to a
    // PDF, and the window counts as rejected.
    dialogs_.onModal = [&](QDialog& w) {
        const auto* relatorio = static_cast<const TF_Relatorio_Default*>(dynamic_cast<TF_Preview&>(w).ppViewer1->GetReport());
        report::ExportReportPdf(*relatorio, pdf);
        return int(QDialog::Rejected);
    };
    lista.B_Print->click();
    // Page 1 of the PDF must hold the title, two column captions and two bank names.
    const QString texto = PdfPageText(pdf, 1);
    for (const char* esperado : {"Listagem Banco", "Código", "Home Page", "BANCO BRADESCO S.A.", "CAIXA ECONOMICA FEDERAL"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();
}

}  // namespace
}  // namespace kavri::test
