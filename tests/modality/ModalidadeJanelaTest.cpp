// The payment-modality window's frame on the live stand-in: a new row, the
// page of each paying bank, the PIX kinds at show time, the payee lock, the
// closed invoice, the save with the Banrisul PIX rules and a failed save, and
// the window over the demo data set.
#include <QPalette>

#include "ModalidadeFixture.h"
#include "ServerFailure.h"
#include "TestDb.h"
#include "framework/U_RotinasInterface.h"

namespace kavri::test {
namespace {

// Adds nothing to ModalidadeFixture; it only gives the window tests their own group name.
class Janela : public ModalidadeFixture {};

// The AfterInsert hook presets the agency to 777 before the show runs. The show then fills the
// other payee fields (341, 5, 98765, 0) and leaves 777 in place, so the supplier's account only
// fills empty fields.
TEST_F(Janela, ANewRowIsOfKind01WithNoPageAndThePayeeAccountOfTheSupplierWhereEmpty) {
    abre(1);
    db::Query& q = origem->Q_Titulo_Modalidade();
    // Wraps the fixture's own handler and calls it first, so its defaults still apply before the
    // agency is preset.
    const auto antes = q.AfterInsert;
    q.AfterInsert = [antes](db::Query& m) {
        antes(m);
        m.FieldByName("CODIGO_AGENCIA_FORNECEDOR").SetAsString("777");
    };
    // Seeded with a placeholder, so an empty list proves the lambda ran and found no page, rather
    // than never running.
    QStringList visiveis{"não lido"};
    novo([&] { visiveis = paginasVisiveis(); });
    // A brand-new row shows no bank page. The joined page names print if it does.
    EXPECT_TRUE(visiveis.isEmpty()) << visiveis.join(',').toStdString();
    // The row was cancelled on return; read what the show wrote before through a second run.
    novo([&] {
        EXPECT_EQ(texto("MODALIDADE_PAGAMENTO"), "01");
        EXPECT_EQ(texto("CODIGO_BANCO_FORNECEDOR"), "341");
        EXPECT_EQ(texto("CODIGO_AGENCIA_FORNECEDOR"), "777");
        EXPECT_EQ(texto("DIGITO_AGENCIA_FORNECEDOR"), "5");
        EXPECT_EQ(texto("CONTA_CORRENTE_FORNECEDOR"), "98765");
        EXPECT_EQ(texto("DIGITO_CONTA_FORNECEDOR"), "0");
        EXPECT_TRUE(janela->B_Novo->isEnabled());
        EXPECT_TRUE(janela->B_AtualizaCadForn->isEnabled());
    });
    // Each dialog raised in both runs must have been scripted. Any stray message texts are printed
    // on failure.
    EXPECT_EQ(dialogs_.unscriptedCount(), 0) << dialogs_.messageTexts().join('|').toStdString();
}

struct CasoPagina {
    int banco;
    const char* leiaute;
    const char* pagina;  // empty: none
};

// MostraTabBanco is called directly on one edited row, so each case changes only the bank code and
// leiaute_pagfor. Bank 237 shows that the layout matters: "CNAB 240" gives TabBradescoCNAB240,
// while "PAGFOR BRADESCO" or an empty layout gives TabBradesco. Banks 104 and 0 show no page.
TEST_F(Janela, ThePayingBankAndItsLayoutChooseThePage) {
    linha(1, 1, "codigo_banco_modalidade, modalidade_pagamento", "1, '01'");
    abre(1);
    origem->VaiPara(1);
    origem->Q_Titulo_Modalidade().Edit();
    // Called outside the show here, so MainTable is pointed by hand at the query being edited.
    janela->MainTable = &origem->Q_Titulo_Modalidade();
    const CasoPagina casos[] = {{1, "CNAB 240", "TabBrasil"},          {33, "CNAB 240", "TabSantander"},
                                {41, "CNAB 240", "tabBanrisul"},       {237, "CNAB 240", "TabBradescoCNAB240"},
                                {237, "PAGFOR BRADESCO", "TabBradesco"}, {237, "", "TabBradesco"},
                                {341, "CNAB 240", "TabItau"},          {356, "CNAB 240", "TabReal"},
                                {399, "CNAB 240", "TabHSBC"},          {409, "CNAB 240", "TabUnibanco"},
                                {422, "CNAB 240", "tabSafra"},         {637, "CNAB 240", "tabSofisa"},
                                {745, "CNAB 240", "TabCitibank"},      {756, "CNAB 240", "TbSSicoob"},
                                {104, "", ""},                         {0, "CNAB 240", ""}};
    for (const CasoPagina& c : casos) {
        campo("CODIGO_BANCO_MODALIDADE").SetAsInteger(c.banco);
        janela->leiaute_pagfor = QString::fromLatin1(c.leiaute);
        janela->MostraTabBanco();
        // An empty page name in the table becomes an empty list, meaning no page may be visible.
        const QStringList esperado = *c.pagina ? QStringList{QString::fromLatin1(c.pagina)} : QStringList{};
        EXPECT_EQ(paginasVisiveis(), esperado) << c.banco << " " << c.leiaute;
    }
}

// Three kind rows are added, two for bank 41 and one for 422. A count of 2 proves the Banrisul
// list is filtered to the row's paying bank through the CODIGO_BANCO parameter. The current entry
// is the one whose code matches the row's kind '45'.
TEST_F(Janela, TheListsOfTheNewerPagesFollowThePayingBank) {
    hostExec("INSERT INTO kavri_fin.modalidade_pagto_banco VALUES (41, '01', 'Crédito em Conta', NULL, 0),"
             " (41, '45', 'Transferências via PIX', NULL, 0), (422, 'CC', 'Conta Corrente Safra', NULL, 0)");
    linha(1, 1, "codigo_banco_modalidade, modalidade_pagamento", "41, '45'");
    abre(1);
    altera(1, [&] {
        EXPECT_EQ(janela->cmbBanrisulModalidade->count(), 2);
        EXPECT_EQ(janela->cmbBanrisulModalidade->currentText(), QStringLiteral("Transferências via PIX"));
        EXPECT_EQ(janela->Q_ModalidadePagFor.ParamByName("CODIGO_BANCO").AsValue(), db::Value(std::int64_t{41}));
    });
}

// Both rows carry the same payee and PIX data on bank 237. Kind 45 keeps key type and key but
// loses the payee bank, credit bank, agency, account and QR code. Kind 47 keeps the QR code but
// loses the payee bank, agency, key type and key.
TEST_F(Janela, PixKindsLoseTheirPayeeBankAndTheOtherKindOfPixDataAtShow) {
    linha(1, 1,
          "codigo_banco_modalidade, modalidade_pagamento, codigo_banco_fornecedor, codigo_agencia_fornecedor,"
          " conta_corrente_fornecedor, tipo_chave, chave_pix, pix_qrcode",
          "237, '45', 1, '10', '20', '02', 'A@B.COM', 'QR45'");
    linha(2, 1,
          "codigo_banco_modalidade, modalidade_pagamento, codigo_banco_fornecedor, codigo_agencia_fornecedor,"
          " conta_corrente_fornecedor, tipo_chave, chave_pix, pix_qrcode",
          "237, '47', 1, '10', '20', '02', 'A@B.COM', 'QR47'");
    abre(1);
    altera(1, [&] {
        for (const char* c : {"CODIGO_BANCO_FORNECEDOR", "BANCO_CREDITO", "CODIGO_AGENCIA_FORNECEDOR",
                              "CONTA_CORRENTE_FORNECEDOR", "PIX_QRCODE"})
            EXPECT_TRUE(campo(c).IsNull()) << c;
        EXPECT_EQ(texto("CHAVE_PIX"), "A@B.COM");
        EXPECT_EQ(texto("TIPO_CHAVE"), "02");
        // Bank 237 with its layout still picks the Bradesco CNAB 240 page for a PIX kind.
        EXPECT_EQ(paginasVisiveis(), QStringList{"TabBradescoCNAB240"});
        // The screen configuration shows the PIX sheet's tab alone for a PIX kind.
        EXPECT_EQ(abasVisiveis("TabPix"), QStringList{"TabPix"});
    });
    altera(2, [&] {
        for (const char* c : {"CODIGO_BANCO_FORNECEDOR", "CODIGO_AGENCIA_FORNECEDOR", "TIPO_CHAVE", "CHAVE_PIX"})
            EXPECT_TRUE(campo(c).IsNull()) << c;
        EXPECT_EQ(texto("PIX_QRCODE"), "QR47");
    });
}

// The row belongs to title 3, whose payee locks the payee edits on every bank's page: they turn
// read-only with a clBtnFace background. The bank search buttons and the supplier update button
// are disabled too. DBEdit2 stays editable.
TEST_F(Janela, ATitleWithItsOwnPayeeLocksThePayeeOnEveryPageUntilAnotherTitle) {
    linha(1, 3, "codigo_banco_modalidade, modalidade_pagamento", "341, '01'");
    abre(3);
    altera(1, [&] {
        EXPECT_FALSE(janela->B_AtualizaCadForn->isEnabled());
        for (ui::DBEdit* e : {janela->dbeCodBancoFornItau, janela->DBEdit19, janela->DBEdit156, janela->DBEdit4,
                              janela->edtBanrisulAgenciaFornecedor, janela->DBEdit8, janela->edtSafraFavorecido}) {
            EXPECT_TRUE(e->isReadOnly()) << e->objectName().toStdString();
            EXPECT_EQ(e->palette().color(QPalette::Base), clBtnFace) << e->objectName().toStdString();
        }
        EXPECT_FALSE(janela->DBEdit2->isReadOnly());
        EXPECT_TRUE(janela->rgTipoPessoaBB->isReadOnly());
        for (QToolButton* b : {janela->psqBancoItau1, janela->SpeedButton29, janela->psqBancoBradesco})
            EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    });
    // The same window on a title without a payee of its own.
    linha(2, 1, "codigo_banco_modalidade, modalidade_pagamento", "341, '01'");
    // The same window is switched to title 1. The lock lifts there, so it is worked out again for
    // each title rather than kept from the last show.
    origem->AbreTitulo(1);
    altera(2, [&] {
        EXPECT_TRUE(janela->B_AtualizaCadForn->isEnabled());
        EXPECT_FALSE(janela->dbeCodBancoFornItau->isReadOnly());
        EXPECT_TRUE(janela->psqBancoItau1->isEnabled());
        EXPECT_FALSE(janela->rgTipoPessoaBB->isReadOnly());
    });
}

// notaFechada is set after abre and before altera, so the show reads it. Every edit and action is
// disabled except B_Sair, and clicking it ends the modal run. Clearing the flag and showing again
// brings editing back.
TEST_F(Janela, AClosedInvoiceOpensReadOnlyWithOnlySairAtWork) {
    linha(1, 1, "codigo_banco_modalidade, modalidade_pagamento", "341, '01'");
    abre(1);
    origem->notaFechada = 1;
    altera(1, [&] {
        EXPECT_TRUE(janela->dbeCodBancoFornItau->isReadOnly());
        EXPECT_FALSE(janela->memoChave->isEnabled());
        EXPECT_FALSE(janela->cxTipoChave->isEnabled());
        for (QWidget* w : std::initializer_list<QWidget*>{janela->DBEdit2, janela->SpeedButton6, janela->SpeedButton7,
                                                          janela->B_Novo, janela->B_Grava, janela->B_AtualizaCadForn,
                                                          janela->B_Leitor})
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        EXPECT_TRUE(janela->B_Sair->isEnabled());
        janela->B_Sair->click();
    });
    origem->notaFechada = 0;
    altera(1, [&] {
        EXPECT_FALSE(janela->dbeCodBancoFornItau->isReadOnly());
        EXPECT_TRUE(janela->B_Grava->isEnabled());
        EXPECT_TRUE(janela->cxTipoChave->isEnabled());
    });
}

// Without the update right, the row still enters Edit and its page is still chosen. Save, new,
// supplier update and SpeedButton6 are all disabled. The stored value stays at the seeded 100.00.
TEST_F(Janela, WithoutTheUpdateRightOnlySairWorksAndTheRowStaysInEdit) {
    rows().rights({.noUpdate = true});
    linha(1, 1, "codigo_banco_modalidade, modalidade_pagamento", "341, '01'");
    abre(1);
    altera(1, [&] {
        EXPECT_EQ(origem->Q_Titulo_Modalidade().State(), db::DataSetState::Edit);
        EXPECT_EQ(paginasVisiveis(), QStringList{"TabItau"});
        for (QToolButton* b : {janela->B_Grava, janela->B_Novo, janela->B_AtualizaCadForn, janela->SpeedButton6})
            EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
        EXPECT_TRUE(janela->B_Sair->isEnabled());
    });
    EXPECT_EQ(committedValue("SELECT valor FROM kavri_fin.titulo_pagar_modalidade"), "100.00");
}

// Banrisul rows: clearing house, kind, key type and key, and whether the save goes through.
struct CasoBanrisul {
    // Clearing-house code written into codigo_compensacao. Every case uses the same one.
    const char* compensacao;
    const char* modalidade;
    const char* tipoChave;
    const char* chave;
    const char* mensagem;  // empty: saved
};

// The cases run in order. Kind 01 is refused under that clearing house. Kind 45 is refused without
// a key type, and refused with type 01 and a key of spaces only, so blanks count as no key. Kind
// 45 with type 05 and no key saves and closes.
TEST_F(Janela, BanrisulPixRulesRefuseTheSaveUnderTheirCaption) {
    const CasoBanrisul casos[] = {
        {"009", "01", "", "", "Atenção: Somente é permitido PIX para Forma de Lançamento = \"Transferências via PIX\""},
        {"009", "45", "", "",
         "Atenção: para Forma de Lançamento = \"Transferências via PIX\" é obrigatório o campo \"Tipo PIX\" prenchido! "
         "Por favor verifique"},
        {"009", "45", "01", "   ",
         "Atenção: para Forma de Lançamento = \"Transferências via PIX\" é obrigatório o campo \"CHAVE PIX\" prenchido! "
         "Por favor verifique"},
        {"009", "45", "05", "", ""},
    };
    // Each case gets its own row id under title 2, so the committed-value checks filter by that
    // id.
    int id = 0;
    for (const CasoBanrisul& c : casos) {
        ++id;
        // An empty case string becomes SQL NULL; anything else becomes a quoted literal.
        auto opcional = [](const char* v) { return *v ? "'" + std::string(v) + "'" : std::string("NULL"); };
        linha(id, 2, "codigo_banco_modalidade, modalidade_pagamento, codigo_compensacao, tipo_chave, chave_pix",
              "41, '" + std::string(c.modalidade) + "', '" + c.compensacao + "', " + opcional(c.tipoChave) + ", " +
                  opcional(c.chave));
        // Title 2 is reopened so the row just inserted is loaded. The dialog log is cleared so
        // only this case's messages are compared.
        abre(2);
        dialogs_.clear();
        const ModalRun run = altera(id, [&] {
            campo("VALOR").SetAsInteger(250);
            janela->B_Grava->click();
        });
        // A refusal must raise exactly one Information message under the given caption, keep the
        // window open and leave 100.00 stored. A pass raises nothing, closes the window and
        // commits 250.00.
        if (*c.mensagem) {
            ASSERT_EQ(dialogs_.messageTexts(), QStringList{QString::fromUtf8(c.mensagem)});
            EXPECT_EQ(dialogs_.lastAsk().caption, QStringLiteral(".:: Opção Não Disponível ::."));
            EXPECT_EQ(dialogs_.lastAsk().messageKind, ui::MessageKind::Information);
            EXPECT_TRUE(run.leftOpen);
            EXPECT_EQ(committedValue("SELECT valor FROM kavri_fin.titulo_pagar_modalidade WHERE id_titulo_pagar_modalidade = " +
                                     std::to_string(id)),
                      "100.00");
        } else {
            EXPECT_TRUE(dialogs_.messageTexts().isEmpty()) << dialogs_.messageTexts().join('|').toStdString();
            EXPECT_FALSE(run.leftOpen);
            EXPECT_EQ(committedValue("SELECT valor FROM kavri_fin.titulo_pagar_modalidade WHERE id_titulo_pagar_modalidade = " +
                                     std::to_string(id)),
                      "250.00");
        }
    }
}

// Bank 1 has no page rule of its own, yet a key of type 02 without '@' is refused with the e-mail
// pattern message. The window stays open and nothing is committed.
TEST_F(Janela, ARefusedPixKeyStopsTheSaveWhateverThePayingBank) {
    linha(1, 1, "codigo_banco_modalidade, modalidade_pagamento, tipo_chave, chave_pix", "1, '45', '02', 'sem-arroba'");
    abre(1);
    const ModalRun run = altera(1, [&] {
        campo("VALOR").SetAsInteger(250);
        janela->B_Grava->click();
    });
    EXPECT_EQ(dialogs_.messageTexts(), QStringList{"O padrão do Tipo Chave E-mail está incorreto\nFavor verificar."});
    EXPECT_TRUE(run.leftOpen);
    EXPECT_EQ(committedValue("SELECT valor FROM kavri_fin.titulo_pagar_modalidade"), "100.00");
}

// While falha lives, inserts into titulo_pagar_modalidade fail. The state is read inside the
// lambda, right after the click, because the row is cancelled once the run returns.
TEST_F(Janela, AFailedApplyRollsBackAndKeepsTheRowInEdit) {
    abre(1);
    FailingInsert falha("kavri_fin.titulo_pagar_modalidade", 1);
    // Starts as Inactive, so the check fails if the lambda never ran.
    db::DataSetState estado = db::DataSetState::Inactive;
    novo([&] {
        campo("CODIGO_BANCO_MODALIDADE").SetAsInteger(341);
        janela->B_Grava->click();
        estado = origem->Q_Titulo_Modalidade().State();
    });
    EXPECT_TRUE(estado == db::DataSetState::Edit || estado == db::DataSetState::Insert);
    // A count of zero shows the failed apply left no row behind.
    EXPECT_EQ(committedValue("SELECT count(*) FROM kavri_fin.titulo_pagar_modalidade"), "0");
    ASSERT_FALSE(dialogs_.messageTexts().isEmpty());
    // The last message carries the provoked failure's text.
    EXPECT_TRUE(dialogs_.messageTexts().last().contains("falha provocada"));
}

// Only the paying bank is set before saving. The stored row shows the kind defaulting to 01 and
// the payee bank filled with 341 from the supplier.
TEST_F(Janela, ASavedNewRowLandsInTheTable) {
    abre(1);
    const ModalRun run = novo([&] {
        campo("CODIGO_BANCO_MODALIDADE").SetAsInteger(341);
        janela->B_Grava->click();
    });
    EXPECT_FALSE(run.leftOpen);
    EXPECT_EQ(committedValue("SELECT codigo_banco_modalidade || ' ' || modalidade_pagamento || ' ' || codigo_banco_fornecedor"
                             " FROM kavri_fin.titulo_pagar_modalidade"),
              "341 01 341");
}

// The demo database, loaded the way the host's set-up does.
class Demo : public ModalidadeFixture {
protected:
    // Runs HostFixture::SetUp directly rather than ModalidadeFixture's, then loads the demo data.
    void SetUp() override {
        HostFixture::SetUp();
        loadDemo();
    }
};

TEST_F(Demo, TheWindowOpensOnTheDemoRowsOfEachPayingBank) {
    // std::stoi throws if the demo set has no title numbered MOD-001.
    const int titulo = std::stoi(hostValue("SELECT sequencial_titulo_pagar FROM kavri_fin.titulo_pagar"
                                           " WHERE numero_titulo = 'MOD-001'"));
    abre(titulo);
    QStringList paginas;
    // Shows the window once per modality row of the demo title. The expected list fixes both the
    // row order and each row's page.
    for (origem->Q_Titulo_Modalidade().First(); !origem->Q_Titulo_Modalidade().Eof();
         origem->Q_Titulo_Modalidade().Next()) {
        const int id = static_cast<int>(campo("ID_TITULO_PAGAR_MODALIDADE").AsInteger());
        altera(id, [&] { paginas << paginasVisiveis(); });
    }
    EXPECT_EQ(paginas, (QStringList{"TabBrasil", "TabBradescoCNAB240", "TabItau", "tabBanrisul"}));
    EXPECT_EQ(dialogs_.unscriptedCount(), 0) << dialogs_.messageTexts().join('|').toStdString();
    // Reopens the row the cursor rests on after the loop and switches to the Banrisul page. The
    // grab is saved in the working folder and must be written for the test to pass.
    altera(static_cast<int>(origem->Q_Titulo_Modalidade().FieldByName("ID_TITULO_PAGAR_MODALIDADE").AsInteger()), [&] {
        janela->PageControl1->setCurrentWidget(janela->tabBanrisul);
        // For a look at the page: the test's working folder.
        EXPECT_TRUE(janela->grab().save(QStringLiteral("modalidade_demo.png")));
    });
}

}  // namespace
}  // namespace kavri::test
