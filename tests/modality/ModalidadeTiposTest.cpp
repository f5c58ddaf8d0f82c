// The fixed kind lists: what each pick stores and writes.
#include "ModalidadeFixture.h"
#include "modality/ModalidadeTipos.h"
#include "ui/DBComboBox.h"

namespace kavri::test {
namespace {

class Tipos : public ModalidadeFixture {
protected:
    void pagina(int banco, int titulo, int id) {
        // A row kept from an earlier window keeps its stored columns.
        const std::string existe =
            hostValue("SELECT count(*) FROM kavri_fin.titulo_pagar_modalidade WHERE id_titulo_pagar_modalidade = " +
                      std::to_string(id));
        if (id && existe == "0") linha(id, titulo, "codigo_banco_modalidade", std::to_string(banco));
        mostra(titulo, id);
        if (!id) campo("CODIGO_BANCO_MODALIDADE").SetAsInteger(banco);
        ui::guarded(janela.get(), [&] { janela->MostraTabBanco(); });
    }
    ui::DBComboBox* lista(const char* nome) { return janela->findChild<ui::DBComboBox*>(QString::fromLatin1(nome)); }
    // The user picks position `i` of the list.
    void escolhe(const char* nome, int i) {
        ui::DBComboBox* l = lista(nome);
        l->setCurrentIndex(i);
        emit l->activated(i);
    }
    int posicao(const char* nome, const char* codigo) {
        const auto& ts = janela->findChild<ui::DBComboBox*>(QString::fromLatin1(nome));
        return ts->findData(QString::fromLatin1(codigo));
    }
};

TEST_F(Tipos, EveryPositionStoresItsCodeAndCaption) {
    for (const tipos::Lista& l : tipos::Listas()) {
        if (l.banco == 237) hostExec("UPDATE kavri_fin.banco SET leiaute_pagfor = 'CNAB 240' WHERE codigo_banco = 237");
        pagina(l.banco, 2, 0);
        for (std::size_t i = 0; i < l.tipos.size(); ++i) {
            SCOPED_TRACE(std::string(l.nome) + " " + std::to_string(i));
            escolhe(l.nome, int(i));
            EXPECT_EQ(texto("MODALIDADE_PAGAMENTO"), l.tipos[i].codigo);
            EXPECT_EQ(texto("DESCRICAO_MODALIDADE"), l.tipos[i].legenda);
        }
        janela.reset();
    }
}

TEST_F(Tipos, BradescoCaptionsKeepTheirTrailingBlankAndTab) {
    const tipos::Lista& l = tipos::ListaDe(237, true);
    const std::pair<int, const char*> casos[] = {{0, "Cadastro de favorecidos \t"}, {1, "Cartão Salário\t"},
                                                 {12, "Liquidação de Títulos do Próprio Banco"},
                                                 {19, "TED - Mesma Titularidade \t"}, {31, "Tributo - IPVA\t"}};
    for (const auto& [i, legenda] : casos) EXPECT_STREQ(l.tipos[i].legenda, legenda) << i;
    EXPECT_STREQ(l.tipos[31].codigo, "25");
    EXPECT_STREQ(l.tipos[12].codigo, "30");
    EXPECT_STREQ(l.tipos[0].codigo, "99");
    EXPECT_EQ(l.tipos.size(), 33u);
}

TEST_F(Tipos, BrasilPicksAndTheStoredCaption) {
    pagina(1, 1, 1);
    campo("CODIGO_BANCO_FORNECEDOR").SetAsInteger(341);
    escolhe("dbFormaLancamento", 5);  // "OP à disposição"
    for (const char* c : {"CODIGO_BANCO_FORNECEDOR", "BANCO_CREDITO", "CODIGO_AGENCIA_FORNECEDOR",
                          "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"})
        EXPECT_TRUE(campo(c).IsNull()) << c;
    EXPECT_EQ(texto("MODALIDADE_PAGAMENTO"), "10");
    escolhe("dbFormaLancamento", 0);
    EXPECT_EQ(texto("CODIGO_BANCO_FORNECEDOR"), "1");
    EXPECT_EQ(texto("MODALIDADE_PAGAMENTO"), "01");
    janela.reset();

    // A stored caption matching no item keeps its code at show; the social-security code is cleared.
    hostExec("UPDATE kavri_fin.titulo_pagar_modalidade SET descricao_modalidade = 'OUTRA COISA',"
             " modalidade_pagamento = '77', id_parametro_pagamento_inss = 5");
    pagina(1, 1, 1);
    EXPECT_EQ(texto("MODALIDADE_PAGAMENTO"), "77");
    EXPECT_TRUE(campo("ID_PARAMETRO_PAGAMENTO_INSS").IsNull());
}

TEST_F(Tipos, RealPicks) {
    pagina(356, 1, 1);
    campo("RAZAO_SOCIAL_FAVORECIDO").SetAsString("PAPELARIA");
    escolhe("dbFormaLancamentoReal", 17);  // TED - Outra Titularidade
    EXPECT_EQ(texto("RAZAO_SOCIAL_FAVORECIDO"), "PAPELARIA");
    escolhe("dbFormaLancamentoReal", 5);  // DARF Normal
    EXPECT_EQ(texto("RAZAO_SOCIAL_FAVORECIDO"), "");
    EXPECT_EQ(texto("TIPO_PESSOA_FAVORECIDO"), "");
    // DARF Simples on a changed row keeps the revenue code.
    campo("CODIGO_RECEITA_TRIBUTO").SetAsString("1234");
    escolhe("dbFormaLancamentoReal", 7);
    EXPECT_EQ(texto("CODIGO_RECEITA_TRIBUTO"), "1234");
    janela.reset();

    struct Caso {
        const char* fgts;
        const char* finalidade;
    } casos[] = {{"0", "98"}, {nullptr, "98"}, {"1", "22"}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.fgts ? k.fgts : "null");
        pagina(356, 1, 0);
        if (k.fgts) campo("PAGAMENTO_FGTS").SetAsString(k.fgts);
        else campo("PAGAMENTO_FGTS").Clear();
        escolhe("dbFormaLancamentoReal", 4);
        EXPECT_EQ(texto("FINALIDADE_DOC"), k.finalidade);
        janela.reset();
    }
    pagina(356, 1, 0);
    escolhe("dbFormaLancamentoReal", 7);
    EXPECT_EQ(texto("CODIGO_RECEITA_TRIBUTO"), "6106");
}

TEST_F(Tipos, SantanderCreditNeedsASantanderAccount) {
    pagina(33, 1, 1);
    struct Caso {
        std::optional<int> banco;
        bool mensagem;
    } casos[] = {{33, false}, {341, true}, {std::nullopt, true}};
    for (const Caso& k : casos) {
        dialogs_.clear();
        if (k.banco) campo("CODIGO_BANCO_FORNECEDOR").SetAsInteger(*k.banco);
        else campo("CODIGO_BANCO_FORNECEDOR").Clear();
        escolhe("dbFormaLancamentoSantander", 0);
        EXPECT_EQ(texto("CODIGO_BANCO_FORNECEDOR"), "33");
        EXPECT_EQ(texto("CODIGO_COMPENSACAO"), "000");
        const QStringList textos = dialogs_.messageTexts();
        EXPECT_EQ(textos.contains(QStringLiteral("Atenção !\n\nÉ necessário que o fornecedor, possua uma conta no Banco "
                                                 "Santander para efetuar o pagamento!!")),
                  k.mensagem);
        if (k.mensagem) {
            EXPECT_EQ(dialogs_.asks().first().caption, QStringLiteral(".:: Somente Transferência Bancária ::."));
        }
    }
}

TEST_F(Tipos, SantanderPayeeBankLookupAndObservationWarning) {
    // Title 2's supplier has no bank of its own; its entity's active account is of bank 33.
    pagina(33, 2, 1);
    campo("CODIGO_BANCO_FORNECEDOR").SetAsInteger(237);
    escolhe("dbFormaLancamentoSantander", 2);
    EXPECT_EQ(texto("CODIGO_BANCO_FORNECEDOR"), "33");
    EXPECT_EQ(texto("BANCO_CREDITO"), "BANCO SANTANDER S.A.");
    janela.reset();
    hostExec("UPDATE kavri_fin.conta_corrente_entidade SET ativa = 0");
    pagina(33, 2, 1);
    escolhe("dbFormaLancamentoSantander", 2);
    EXPECT_EQ(texto("CODIGO_BANCO_FORNECEDOR"), "0");
    EXPECT_EQ(texto("BANCO_CREDITO"), "");
    janela.reset();

    // Title 1 carries an electronic-payment observation.
    pagina(33, 1, 2);
    const QString aviso = QStringLiteral(
        "Atenção! O Título possui observação Pagamento Eletrônico e a Modalidade selecionada não permite o envio.\n"
        "Por Favor verificar.");
    dialogs_.clear();
    escolhe("dbFormaLancamentoSantander", 6);  // GPS
    EXPECT_EQ(dialogs_.messageTexts(), QStringList{aviso});
    EXPECT_EQ(dialogs_.lastAsk().messageKind, ui::MessageKind::Warning);
    EXPECT_EQ(texto("MODALIDADE_PAGAMENTO"), "17");
    dialogs_.clear();
    escolhe("dbFormaLancamentoSantander", 2);  // Poupança
    EXPECT_TRUE(dialogs_.messageTexts().isEmpty());
}

TEST_F(Tipos, PixTransferKeepsATypedKeyAndQrCodeClearsIt) {
    hostExec("UPDATE kavri_fin.banco SET leiaute_pagfor = 'CNAB 240' WHERE codigo_banco = 237");
    for (const auto& [banco, lista, transf, qr] :
         {std::tuple{341, "dbFormaLancamentoItau", 21, 22}, std::tuple{237, "DBCBFormaLancamentoBradesco", 18, 17}}) {
        SCOPED_TRACE(banco);
        pagina(banco, 1, 0);
        campo("CHAVE_PIX").SetAsString("DIGITADA@X.COM");
        campo("TIPO_CHAVE").Clear();
        escolhe(lista, transf);
        EXPECT_EQ(texto("CHAVE_PIX"), "DIGITADA@X.COM");
        EXPECT_EQ(texto("TIPO_CHAVE"), "02");
        EXPECT_TRUE(campo("CODIGO_BANCO_FORNECEDOR").IsNull());
        campo("CHAVE_PIX").Clear();
        escolhe(lista, transf);
        EXPECT_EQ(texto("CHAVE_PIX"), "PAPELARIA@EXEMPLO.COM.BR");
        escolhe(lista, qr);
        EXPECT_TRUE(campo("CHAVE_PIX").IsNull());
        EXPECT_TRUE(campo("TIPO_CHAVE").IsNull());
        EXPECT_EQ(texto("MODALIDADE_PAGAMENTO"), "47");
        janela.reset();
    }
}

TEST_F(Tipos, CitibankBranchStaysOnlyForTheCashiersCheque) {
    pagina(745, 1, 1);
    campo("CODIGO_FILIAL").SetAsString("003");
    escolhe("dbFormaLancamentoCtb", 2);
    EXPECT_EQ(texto("CODIGO_FILIAL"), "003");
    for (int i : {0, 1, 3, 4}) {
        campo("CODIGO_FILIAL").SetAsString("003");
        escolhe("dbFormaLancamentoCtb", i);
        EXPECT_TRUE(campo("CODIGO_FILIAL").IsNull()) << i;
    }
}


TEST_F(Tipos, OldListsRefuseEveryKey) {
    hostExec("UPDATE kavri_fin.banco SET leiaute_pagfor = 'CNAB 400' WHERE codigo_banco = 237");
    pagina(237, 1, 1);
    for (const char* nome : {"DBComboBox1", "DBComboBox2"}) {
        ui::DBComboBox* l = lista(nome);
        escolhe(nome, 2);
        const QString antes = l->currentText();
        const std::string descricao = texto("DESCRICAO_MODALIDADE");
        l->setFocus();
        QTest::keyClicks(l, QStringLiteral("AB"));
        QTest::keyClick(l, Qt::Key_Down);
        QTest::keyClick(l->lineEdit(), Qt::Key_Backspace);
        EXPECT_EQ(l->currentIndex(), 2) << nome;
        EXPECT_EQ(l->currentText(), antes) << nome;
        EXPECT_EQ(texto("DESCRICAO_MODALIDADE"), descricao) << nome;
        EXPECT_EQ(texto("MODALIDADE_PAGAMENTO"), "03") << nome;
    }
}

TEST_F(Tipos, OlderBradescoTedCipAndStr) {
    hostExec("UPDATE kavri_fin.banco SET leiaute_pagfor = 'CNAB 400' WHERE codigo_banco = 237");
    pagina(237, 1, 0);
    escolhe("DBComboBox1", 4);
    EXPECT_EQ(texto("MODALIDADE_PAGAMENTO"), "07");
    EXPECT_EQ(texto("CAMPO_LIVRE"), "C");
    EXPECT_TRUE(janela->DBEdit1->isReadOnly());
    EXPECT_EQ(janela->PageControl2->tabText(janela->PageControl2->indexOf(janela->TabSheet_doc)), "TED CIP");
    escolhe("DBComboBox1", 5);
    EXPECT_EQ(texto("MODALIDADE_PAGAMENTO"), "08");
    EXPECT_FALSE(janela->DBEdit1->isReadOnly());
    EXPECT_EQ(janela->PageControl2->tabText(janela->PageControl2->indexOf(janela->TabSheet_doc)), "TED STR");
}

TEST_F(Tipos, HsbcPayeeBankByKind) {
    pagina(399, 2, 0);  // supplier 102 has no bank of its own
    campo("CODIGO_BANCO_FORNECEDOR").Clear();
    campo("TIPO_CONTA").Clear();
    escolhe("DBComboBox2", 0);
    EXPECT_EQ(texto("CODIGO_BANCO_FORNECEDOR"), "399");
    EXPECT_EQ(texto("TIPO_CONTA"), "1");
    EXPECT_FALSE(janela->Controle(QStringLiteral("DBEdit11"))->isVisibleTo(janela->TabHSBC));
    campo("CODIGO_BANCO_FORNECEDOR").SetAsInteger(237);
    escolhe("DBComboBox2", 2);  // DOC keeps the bank
    EXPECT_EQ(texto("CODIGO_BANCO_FORNECEDOR"), "237");
    escolhe("DBComboBox2", 7);  // other banks' slips: only 399 is cleared
    EXPECT_EQ(texto("CODIGO_BANCO_FORNECEDOR"), "237");
    campo("CODIGO_BANCO_FORNECEDOR").SetAsInteger(399);
    escolhe("DBComboBox2", 7);
    EXPECT_TRUE(campo("CODIGO_BANCO_FORNECEDOR").IsNull());
    EXPECT_EQ(texto("MODALIDADE_PAGAMENTO"), "31");
    escolhe("DBComboBox2", 8);  // the blank item
    EXPECT_EQ(texto("MODALIDADE_PAGAMENTO"), "31");
    EXPECT_EQ(janela->PageControl3->currentWidget(), janela->TabSheet2);
    janela.reset();

    // On a changed row the account kind stays.
    pagina(399, 2, 1);
    campo("TIPO_CONTA").SetAsString("2");
    escolhe("DBComboBox2", 0);
    EXPECT_EQ(texto("TIPO_CONTA"), "2");
    escolhe("DBComboBox2", 5);
    EXPECT_TRUE(janela->Controle(QStringLiteral("DBEdit11"))->isVisibleTo(janela->TabHSBC));
    EXPECT_TRUE(janela->DBEdit7->isReadOnly());
    EXPECT_EQ(texto("FINALIDADE_DOC"), "95");
}

TEST_F(Tipos, TheShowLaysTheOldPagesOutFromTheStoredKindWritingNothing) {
    linha(1, 1, "codigo_banco_modalidade, modalidade_pagamento, codigo_banco_fornecedor, tipo_conta",
          "399, '31', 399, '2'");
    abre(1);
    altera(1, [&] {
        EXPECT_EQ(janela->PageControl3->currentWidget(), janela->TabSheet2);
        EXPECT_EQ(janela->PageControl3->tabText(janela->PageControl3->indexOf(janela->TabSheet2)),
                  QStringLiteral("Liquidação de Títulos em Carteira em outros Bancos"));
        EXPECT_EQ(texto("CODIGO_BANCO_FORNECEDOR"), "399");
        EXPECT_EQ(texto("TIPO_CONTA"), "2");
        EXPECT_FALSE(ui::AbaVisivel(janela->PageControl3, janela->TabSheet1));
    });
    hostExec("UPDATE kavri_fin.banco SET leiaute_pagfor = 'CNAB 400' WHERE codigo_banco = 237");
    linha(2, 1, "codigo_banco_modalidade, modalidade_pagamento", "237, '07'");
    janela.reset();
    abre(1);
    altera(2, [&] {
        EXPECT_EQ(janela->PageControl2->currentWidget(), janela->TabSheet_doc);
        EXPECT_TRUE(janela->DBEdit1->isReadOnly());
        EXPECT_TRUE(campo("CAMPO_LIVRE").IsNull());
    });
}

}  // namespace
}  // namespace kavri::test
