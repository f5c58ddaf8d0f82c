// The paying bank's check and lookup, the payee-bank default it brings, the
// five checks of the payee bank on the credit pages, the payee-bank lookups
// and the Citibank branch, on the live stand-in.
#include <QPointer>

#include "ModalidadeFixture.h"
#include "framework/U_PesquisaGlobal.h"
#include "ui/EventGuard.h"

namespace kavri::test {
namespace {

// Fixture for the paying-bank and payee-bank tests; it adds a scripted answer for the search
// dialogs that the lookup buttons and F3 open.
class Banco : public ModalidadeFixture {
protected:
    // The next search dialog: the rows it lists (first column), then the word typed, then the row chosen.
    struct Pesquisa {
        // Filled by the dialog hook with the first column of every row the query holds after any
        // search, in query order.
        QStringList linhas;
        QString palavra;
        int escolha = -1;  // -1: Cancel
        std::string sqlParametro;
    };
    // Each call replaces the previous modal hook. The lambda keeps a reference to p, so the
    // Pesquisa must outlive every dialog opened after the call.
    void responde(Pesquisa& p) {
        dialogs_.onModal = [&p](QDialog& w) {
            auto& dialogo = dynamic_cast<TF_PesquisaGlobal&>(w);
            // The word is typed and the search run before the rows are collected, so linhas holds
            // the filtered result; with no word it holds what the dialog lists on opening.
            if (!p.palavra.isEmpty()) {
                dialogo.Word_Search->setText(p.palavra);
                dialogo.B_Pesquisa->click();
            }
            for (dialogo.Query.First(); !dialogo.Query.Eof(); dialogo.Query.Next())
                p.linhas << QString::fromStdString(dialogo.Query.FieldAt(0).AsString());
            if (p.escolha < 0) return int(QDialog::Rejected);
            // Record numbers start at 1 while escolha starts at 0, so escolha 0 selects the first
            // listed row, and escolha 7 the eighth.
            dialogo.Query.SetRecNo(p.escolha + 1);
            return int(QDialog::Accepted);
        };
    }
};

TEST_F(Banco, APayingBankWithoutRemittanceOrLayoutIsNotFoundAndHidesEveryPage) {
    linha(1, 1, "codigo_banco_modalidade", "341");
    // Each bank gets a fresh window, since janela.reset() ends every pass. The Itau page shows
    // before each exit, so an empty page list afterwards means the check hid it.
    for (int banco : {555, 104, 999}) {
        mostra(1, 1);
        ASSERT_EQ(paginasVisiveis(), QStringList{"TabItau"});
        // Cleared here so only the message from this bank's exit is counted.
        dialogs_.clear();
        campo("CODIGO_BANCO_MODALIDADE").SetAsInteger(banco);
        sai(janela->DBEdit2);
        EXPECT_EQ(dialogs_.messageTexts(), QStringList{"Banco não Localizado! Por favor, verifique!"}) << banco;
        EXPECT_EQ(dialogs_.lastAsk().messageKind, ui::MessageKind::Error);
        EXPECT_TRUE(paginasVisiveis().isEmpty()) << banco;
        janela.reset();
    }
}

TEST_F(Banco, AKnownPayingBankShowsItsPageNameAndLayout) {
    linha(1, 1, "codigo_banco_modalidade", "341");
    mostra(1, 1);
    campo("CODIGO_BANCO_MODALIDADE").SetAsInteger(237);
    sai(janela->DBEdit2);
    EXPECT_TRUE(dialogs_.messageTexts().isEmpty());
    EXPECT_EQ(texto("BANCO_MODALIDADE"), "BANCO BRADESCO S.A.");
    EXPECT_EQ(janela->leiaute_pagfor, QStringLiteral("CNAB 240"));
    EXPECT_EQ(paginasVisiveis(), QStringList{"TabBradescoCNAB240"});
    EXPECT_EQ(janela->DBText2->text(), QStringLiteral("BANCO BRADESCO S.A."));
}

// An edited row takes the stored, the supplier's or the entity account's bank over a typed one.
TEST_F(Banco, OnAnEditedRowThePayingBankBringsBackTheDefaultPayeeBank) {
    // Row 1 stores payee bank 237. Row 2 stores none. Row 3 belongs to title 2, whose entity is
    // given an account at bank 409 below.
    linha(1, 1, "codigo_banco_modalidade, codigo_banco_fornecedor", "341, 237");
    linha(2, 1, "codigo_banco_modalidade", "341");
    linha(3, 2, "codigo_banco_modalidade", "341");
    // The entity's first active account is the one of the lowest key, whatever order the rows come in.
    rows().entityAccount({.id = 0, .entidade = 102, .banco = 409, .agencia = "1", .digitoAgencia = "1",
                          .conta = "2", .digitoConta = "3"});
    // Expected payee bank per row: row 1 keeps its stored 237, row 2 gets 341, and row 3 gets the
    // entity account's 409.
    const std::pair<int, int> casos[] = {{1, 237}, {2, 341}, {3, 409}};
    for (const auto& [id, esperado] : casos) {
        mostra(id == 3 ? 2 : 1, id);
        // Both codes are set to 1 before the exit, so the expected value can only come from the
        // default the exit writes over the typed 1.
        campo("CODIGO_BANCO_FORNECEDOR").SetAsInteger(1);
        campo("CODIGO_BANCO_MODALIDADE").SetAsInteger(1);
        sai(janela->DBEdit2);
        EXPECT_EQ(campo("CODIGO_BANCO_FORNECEDOR").AsInteger(), esperado) << id;
        EXPECT_FALSE(texto("BANCO_CREDITO").empty()) << id;
        janela.reset();
    }
}

TEST_F(Banco, OnAnInsertedRowAPresentPayeeBankStaysAndAnEmptyOneIsFilled) {
    // Row key 0 opens the window on an inserted row rather than a stored one.
    mostra(1, 0);
    campo("CODIGO_BANCO_FORNECEDOR").SetAsInteger(1);
    campo("CODIGO_BANCO_MODALIDADE").SetAsInteger(33);
    sai(janela->DBEdit2);
    EXPECT_EQ(texto("CODIGO_BANCO_FORNECEDOR"), "1");
    EXPECT_EQ(texto("BANCO_CREDITO"), "BANCO DO BRASIL S.A.");
    // With the payee bank cleared, the same exit fills it with 341 even though the paying bank is
    // now 33.
    campo("CODIGO_BANCO_FORNECEDOR").Clear();
    sai(janela->DBEdit2);
    EXPECT_EQ(texto("CODIGO_BANCO_FORNECEDOR"), "341");
    EXPECT_EQ(texto("BANCO_CREDITO"), "BANCO ITAU S.A.");
}

// One payee-bank exit check: the edit's object name, the code typed, the expected name afterwards
// and the expected message. A name of "ANTES" means the check left BANCO_CREDITO untouched.
struct CasoCredito {
    const char* edit;
    const char* banco;     // typed; empty: none
    const char* nome;      // BANCO_CREDITO afterwards
    const char* mensagem;  // empty: none
};

TEST_F(Banco, TheFiveCreditChecksOverKnownUnknownAndEmptyBanks) {
    linha(1, 1, "codigo_banco_modalidade", "341");
    const CasoCredito casos[] = {
        {"dbeCodBancoFornItau", "237", "BANCO BRADESCO S.A.", ""},
        {"dbeCodBancoFornItau", "555", "", ""},
        {"dbeCodBancoFornItau", "", "", ""},
        {"dbeCodBancoForn", "237", "BANCO BRADESCO S.A.", ""},
        {"dbeCodBancoForn", "", "ANTES", ""},
        {"DBEdit19", "33", "BANCO SANTANDER S.A.", ""},
        {"DBEdit19", "555", "", ""},
        {"DBEdit6", "0", "ANTES", ""},
        {"DBEdit6", "1", "BANCO DO BRASIL S.A.", ""},
        {"dbeCodBancoFornBradesco", "555", "", "Banco não encontrado. Verifique!"},
        {"dbeCodBancoFornBradesco", "1", "BANCO DO BRASIL S.A.", ""},
        {"DBEdit156", "555", "", "Banco do Fornecedor não Localizado! Por favor, verifique!"},
        {"DBEdit156", "", "ANTES", ""},
        {"edtSofisaBancoFornecedor", "341", "BANCO ITAU S.A.", ""},
    };
    // A single window serves every case; only the two fields are reset between cases.
    mostra(1, 1);
    // Out of the paying bank's edit, whose exit would bring the default payee bank back.
    janela->dbeCodBancoFornBradesco->setFocus();
    for (const CasoCredito& c : casos) {
        dialogs_.clear();
        // The edits are found by object name, so a renamed edit fails at the ASSERT rather than
        // skipping its case.
        auto* edit = janela->findChild<ui::DBEdit*>(QString::fromLatin1(c.edit));
        ASSERT_NE(edit, nullptr) << c.edit;
        // The marker "ANTES" separates a check that leaves the name alone from one that clears it
        // to empty.
        campo("BANCO_CREDITO").SetAsString("ANTES");
        // An empty C string means the code field is cleared rather than set.
        if (*c.banco) campo("CODIGO_BANCO_FORNECEDOR").SetAsString(c.banco);
        else campo("CODIGO_BANCO_FORNECEDOR").Clear();
        sai(edit);
        EXPECT_EQ(texto("BANCO_CREDITO"), c.nome) << c.edit << " " << c.banco;
        const QStringList esperadas = *c.mensagem ? QStringList{QString::fromUtf8(c.mensagem)} : QStringList{};
        EXPECT_EQ(dialogs_.messageTexts(), esperadas) << c.edit << " " << c.banco;
    }
}

TEST_F(Banco, BancoDoBrasilAsPayeeBankClearsTheClearingHouseAndTheDdaPanelFollowsTheBank) {
    // The row starts with clearing house '700', and bank 237 is given the PAGFOR layout.
    linha(1, 1, "codigo_banco_modalidade, codigo_compensacao", "237, '700'");
    hostExec("UPDATE kavri_fin.banco SET leiaute_pagfor = 'PAGFOR' WHERE codigo_banco = 237");
    mostra(1, 1);
    campo("CODIGO_BANCO_FORNECEDOR").SetAsInteger(237);
    sai(janela->dbeCodBancoForn);
    EXPECT_EQ(texto("CODIGO_COMPENSACAO"), "700");
    campo("CODIGO_BANCO_FORNECEDOR").SetAsInteger(1);
    sai(janela->dbeCodBancoForn);
    EXPECT_TRUE(campo("CODIGO_COMPENSACAO").IsNull());

    // The DDA panel is expected to show only for bank 33; bank 237 and an empty code both hide it.
    const std::pair<const char*, bool> dda[] = {{"33", true}, {"237", false}, {"", false}};
    for (const auto& [banco, visivel] : dda) {
        if (*banco) campo("CODIGO_BANCO_FORNECEDOR").SetAsString(banco);
        else campo("CODIGO_BANCO_FORNECEDOR").Clear();
        sai(janela->DBEdit115);
        // isVisibleTo checks the panel relative to TabDDA, so the result holds whether or not that
        // sheet is the current one.
        EXPECT_EQ(janela->Panel14->isVisibleTo(janela->TabDDA), visivel) << banco;
    }
}

TEST_F(Banco, ThePayingBankLookupListsOnlyBanksWithARemittance) {
    linha(1, 1, "codigo_banco_modalidade", "341");
    mostra(1, 1);
    // The paying bank's lookup is cancelled. Its list must lack CAIXA ECONOMICA FEDERAL, which the
    // payee lookup below does list.
    Pesquisa p;
    p.escolha = -1;
    responde(p);
    janela->SpeedButton6->click();
    EXPECT_FALSE(p.linhas.contains(QStringLiteral("CAIXA ECONOMICA FEDERAL")));
    EXPECT_TRUE(p.linhas.contains(QStringLiteral("BANCO BRADESCO S.A.")));
    EXPECT_EQ(texto("CODIGO_BANCO_MODALIDADE"), "341");  // Cancel changes nothing

    // The default escolha of -1 cancels this lookup too. Only the listed rows matter here.
    Pesquisa todos;
    responde(todos);
    janela->psqBancoItau1->click();
    EXPECT_TRUE(todos.linhas.contains(QStringLiteral("CAIXA ECONOMICA FEDERAL")));
}

TEST_F(Banco, AChoiceInTheLookupsWritesTheCodeAndRunsTheCheck) {
    // Bank 70 has a remittance layout but no page of its own, so picking it hides every page.
    rows().bank({70, "BANCO D'OESTE", "PAGFOR", "CNAB 240"});
    linha(1, 1, "codigo_banco_modalidade", "341");
    mostra(1, 1);
    Pesquisa p;
    // The lowercase word with an apostrophe must still find "BANCO D'OESTE" as the only row.
    p.palavra = QStringLiteral("d'oeste");
    p.escolha = 0;
    responde(p);
    janela->SpeedButton6->click();
    EXPECT_EQ(p.linhas, QStringList{"BANCO D'OESTE"});
    EXPECT_EQ(texto("CODIGO_BANCO_MODALIDADE"), "70");
    EXPECT_EQ(texto("BANCO_MODALIDADE"), "BANCO D'OESTE");
    EXPECT_TRUE(paginasVisiveis().isEmpty());

    Pesquisa favorecido;
    favorecido.palavra = QStringLiteral("SANTANDER");
    favorecido.escolha = 0;
    responde(favorecido);
    janela->SpeedButton29->click();
    EXPECT_EQ(texto("CODIGO_BANCO_FORNECEDOR"), "33");
    EXPECT_EQ(texto("BANCO_CREDITO"), "BANCO SANTANDER S.A.");

    // The DOC sheet's button runs the credit sheet's check.
    Pesquisa doc;
    // The DOC sheet's lookup button writes the same payee-bank field that the credit-sheet check
    // uses.
    doc.palavra = QStringLiteral("BRADESCO");
    doc.escolha = 0;
    responde(doc);
    janela->SpeedButton3->click();
    EXPECT_EQ(texto("CODIGO_BANCO_FORNECEDOR"), "237");
    EXPECT_EQ(texto("BANCO_CREDITO"), "BANCO BRADESCO S.A.");
}

TEST_F(Banco, F3OpensTheLookupOfItsEditWhileItsButtonIsEnabled) {
    linha(1, 1, "codigo_banco_modalidade", "356");
    mostra(1, 1);
    Pesquisa p;
    responde(p);
    janela->DBEdit2->setFocus();
    // The search dialog opens from F3 in the paying-bank edit, listing a bank that has a
    // remittance.
    QTest::keyClick(janela->DBEdit2, Qt::Key_F3);
    EXPECT_TRUE(p.linhas.contains(QStringLiteral("BANCO ITAU S.A.")));
    Pesquisa real;
    responde(real);
    // Leaving the paying bank configures the screen again, which enables the button: disabled afterwards.
    janela->dbeCodBancoFornReal->setFocus();
    // The button is disabled only after the focus move, because leaving DBEdit2 enables it again.
    // F3 must then open nothing.
    janela->psqBancoReal1->setEnabled(false);
    QTest::keyClick(janela->dbeCodBancoFornReal, Qt::Key_F3);
    EXPECT_TRUE(real.linhas.isEmpty());
    janela->psqBancoReal1->setEnabled(true);
    QTest::keyClick(janela->dbeCodBancoFornReal, Qt::Key_F3);
    EXPECT_TRUE(real.linhas.contains(QStringLiteral("CAIXA ECONOMICA FEDERAL")));
}

TEST_F(Banco, TheCitibankBranchLookupAndExit) {
    linha(1, 1, "codigo_banco_modalidade", "745");
    mostra(1, 1);
    Pesquisa p;
    // escolha 7 selects the eighth of the 11 branches listed.
    p.escolha = 7;
    responde(p);
    janela->psqFilialCitiBank->click();
    EXPECT_EQ(p.linhas.size(), 11);
    EXPECT_EQ(p.linhas.value(7), QStringLiteral("010"));
    EXPECT_EQ(texto("CODIGO_FILIAL"), "010");
    // The label stays empty after a pick because only the edit's exit fills it.
    EXPECT_TRUE(janela->lblFilialCitiBank->text().isEmpty());  // no exit check after a choice
    sai(janela->dbeFilialCitiBank);
    EXPECT_EQ(janela->lblFilialCitiBank->text(), QStringLiteral("CURITUBA"));
    // A branch code with no match clears the label on exit.
    campo("CODIGO_FILIAL").SetAsString("999");
    sai(janela->dbeFilialCitiBank);
    EXPECT_TRUE(janela->lblFilialCitiBank->text().isEmpty());
}

TEST_F(Banco, EveryCadastrarBancosButtonOpensTheBankRegistryAndReleasesItEvenOnAnError) {
    linha(1, 1, "codigo_banco_modalidade", "341");
    mostra(1, 1);
    QStringList abertas;
    // QPointer turns null once its dialog is deleted, which lets the final loop check that every
    // opened registry was released.
    std::vector<QPointer<QDialog>> janelas;
    bool falha = false;
    // Every registry dialog is recorded by name. Once falha is set, the hook throws from inside
    // the modal run.
    dialogs_.onModal = [&](QDialog& w) {
        abertas << w.objectName();
        janelas.emplace_back(&w);
        if (falha) throw std::runtime_error("registro falhou");
        return int(QDialog::Rejected);
    };
    const QList<QToolButton*> botoes{janela->SpeedButton7,   janela->SpeedButton5,  janela->SpeedButton11,
                                     janela->SpeedButton31,  janela->SpeedButton36, janela->SpeedButton35,
                                     janela->btnCadastraBancoSafra, janela->cadBanco, janela->SpeedButton15,
                                     janela->SpeedButton17,  janela->SpeedButton19, janela->SpeedButton21,
                                     janela->SpeedButton14,  janela->SpeedButton25};
    for (QToolButton* b : botoes) {
        EXPECT_EQ(b->toolTip(), QStringLiteral("Cadastrar Bancos")) << b->objectName().toStdString();
        b->click();
    }
    // Each of the 14 buttons must have opened exactly one dialog named F_Banco, in button order.
    EXPECT_EQ(abertas, QStringList(QList<QString>(botoes.size(), QStringLiteral("F_Banco"))));
    falha = true;
    janela->SpeedButton7->click();
    // The exception thrown from the dialog must reach the clerk as a message, not escape the
    // click.
    EXPECT_TRUE(dialogs_.messageTexts().contains(QStringLiteral("registro falhou")))
        << dialogs_.messageTexts().join('|').toStdString();
    for (const QPointer<QDialog>& w : janelas) EXPECT_TRUE(w.isNull());
}

}  // namespace
}  // namespace kavri::test
