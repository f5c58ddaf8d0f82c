// The slip pages: the code edit's checks and slicing by the slip field
// layout, the slip-field grid and its write-back, the bar-code type edit and
// the slip payee bank, on the live stand-in.
#include <QTest>
#include <map>

#include "ModalidadeFixture.h"
#include "framework/U_PesquisaGlobal.h"
#include "modality/ModalidadeTela.h"
#include "ui/ScriptedDialogs.h"
#include "ui/EventGuard.h"

namespace kavri::test {
namespace {

// A published Banco do Brasil slip, as bar code and as typed line.
const QString kCodigo = QStringLiteral("00193373700000001000500940144816060680935031");
const QString kLinha = QStringLiteral("00190500954014481606906809350314337370000000100");

class Boleto : public ModalidadeFixture {
protected:
    void SetUp() override {
        ModalidadeFixture::SetUp();
        // Type 10 of bank 341 (its default) with both layouts; type 11 of bank 341 without rows; 20 of bank 237.
        hostExec("INSERT INTO kavri_fin.tipo_codbar (id_tipo_codbar, descricao, codigo_banco, codigo_barra_padrao)"
                 " VALUES (10, 'BOLETO ITAU', 341, 1), (11, 'CONVENIO ITAU', 341, 0), (20, 'BOLETO BRADESCO', 237, 1)");
        layout(10, 0, {{"CODIGO_BANCO", 1, 3, "Banco"}, {"DIGITO_CODIGO_BARRA", 5, 1, "Dígito"},
                       {"FATOR_VENCIMENTO", 6, 4, "Fator"}, {"VALOR_DOCUMENTO", 10, 10, "Valor"},
                       {"CAMPO_LIVRE", 20, 25, "Campo livre"}});
        layout(10, 1, {{"NOSSO_NUMERO", 5, 2, "Nosso número"}, {"NOSSO_NUMERO", 7, 2, "Nosso número"},
                       {"VALOR_DOCUMENTO", 38, 10, "Valor"}});
        ui::setErrorHandler([this](QObject*, const std::exception& e) { erros << QString::fromUtf8(e.what()); });
    }
    void TearDown() override {
        ui::setErrorHandler({});
        ModalidadeFixture::TearDown();
    }

    struct Campo {
        const char* nome;
        int posicao, tamanho;
        const char* descricao;
    };
    void layout(int tipo, int tipoLayout, std::initializer_list<Campo> campos) {
        int ordem = 1;
        for (const Campo& c : campos)
            hostExec("INSERT INTO kavri_fin.config_boleto (sequencial_config_boleto, ordem, codigo_banco, nome_campo,"
                     " posicao, tamanho, descricao, tipo, id_tipo_codbar) VALUES (nextval('kavri_fin.sq_config_boleto'), " +
                     std::to_string(ordem++) + ", 341, '" + c.nome + "', " + std::to_string(c.posicao) + ", " +
                     std::to_string(c.tamanho) + ", '" + c.descricao + "', " + std::to_string(tipoLayout) + ", " +
                     std::to_string(tipo) + ")");
    }

    // Row 1 of title 1 on the Itaú page, kind `modalidade`, type `tipo`, shown in edit.
    void itau(const std::string& modalidade = "31", int tipo = 10) {
        linha(1, 1, "codigo_banco_modalidade, codigo_banco_fornecedor, modalidade_pagamento, id_tipo_codbar",
              "341, 341, '" + modalidade + "', " + std::to_string(tipo));
        mostra(1, 1);
    }

    // The grid's lines as "description=value".
    QStringList grade() {
        QStringList r;
        if (!janela->Q_Grid.Active()) return r;
        for (janela->Q_Grid.First(); !janela->Q_Grid.Eof(); janela->Q_Grid.Next())
            r << QString::fromStdString(janela->Q_Grid.FieldByName("DESCRICAO_CAMPO").AsString() + "=" +
                                        janela->Q_Grid.FieldByName("VALOR_CAMPO").AsString());
        return r;
    }
    // The clerk types the code into the Itaú slip sheet's code edit and presses Enter.
    void digitaComEnter(const QString& codigo) {
        janela->pgFormaLancItau->setCurrentWidget(janela->edtCodBarItau->parentWidget());
        janela->edtCodBarItau->setFocus();
        QTest::keyClicks(janela->edtCodBarItau, codigo);
        QTest::keyClick(janela->edtCodBarItau, Qt::Key_Return);
    }
    void fatia(const QString& codigo) {
        janela->edtCodBarItau->setText(codigo);
        ui::guarded(janela.get(), [&] { janela->SetarCodBarraBoleto(); });
    }
    std::string cortados() {
        return texto("CODIGO_BANCO") + "|" + texto("DIGITO_CODIGO_BARRA") + "|" + texto("FATOR_VENCIMENTO") + "|" +
               texto("VALOR_DOCUMENTO") + "|" + texto("CAMPO_LIVRE");
    }

    QStringList erros;
};

TEST_F(Boleto, TheBarCodeLayoutCutsTheCodeIntoTheRowAndTheGrid) {
    itau();
    fatia(kCodigo);
    EXPECT_TRUE(dialogs_.messageTexts().isEmpty()) << dialogs_.messageTexts().join('|').toStdString();
    EXPECT_EQ(cortados(), "1|3|3737|1|0500940144816060680935031");
    EXPECT_EQ(grade(), (QStringList{"Banco=1", "Dígito=3", "Fator=3737", "Valor=1", "Campo livre=0500940144816060680935031"}));
    // Each panel of the page's grid shows its own line's description and value.
    auto* grid = janela->findChild<ui::DBCtrlGrid*>(QStringLiteral("DBCtrlGriddbeCampoBoletoItau"));
    ASSERT_NE(grid, nullptr);
    auto* descricao = grid->Panel()->findChild<ui::DBText*>();
    janela->Q_Grid.First();
    EXPECT_EQ(grid->SlotText(1, descricao), QStringLiteral("Dígito"));
    EXPECT_EQ(grid->SlotText(2, janela->dbeCampoBoletoItau), QStringLiteral("3737"));
}

TEST_F(Boleto, TenDigitsHolding12345GiveTheValue12345Cents) {
    itau();
    QString codigo = kCodigo;
    codigo.replace(9, 10, QStringLiteral("0000012345"));
    fatia(codigo);
    EXPECT_EQ(campo("VALOR_DOCUMENTO").AsMoney().Cents(), 12345);
    EXPECT_TRUE(grade().contains(QStringLiteral("Valor=123,45")));
}

TEST_F(Boleto, TwoRowsForOneTextColumnJoinTheirPieces) {
    itau();
    janela->rgTipoLayoutItau->SetItemIndex(1);
    fatia(QStringLiteral("00191234000000000000000000000000000000000012345"));
    EXPECT_EQ(texto("NOSSO_NUMERO"), "1234");
    EXPECT_EQ(campo("VALOR_DOCUMENTO").AsMoney().Cents(), 12345);
}

TEST_F(Boleto, ACodeShorterThanTheLayoutNamesBothLengthsAndChangesNothing) {
    itau();
    campo("CAMPO_LIVRE").SetAsString("ANTES");
    fatia(kCodigo.left(40));
    EXPECT_EQ(dialogs_.messageTexts(),
              QStringList{"Atenção! Quantidade de dígitos do Código de Barra é insuficiente para a parametrização desse "
                          "banco!\rExistem campos parametrizados que vão até a posição 44 e o código de barras "
                          "informado possui apenas 40 posições."});
    EXPECT_EQ(cortados(), "||||ANTES");
    EXPECT_EQ(grade().size(), 5) << "the grid is reloaded all the same";
}

// Mended: the layout is checked whole before the first piece is written.
TEST_F(Boleto, ABadLayoutRowIsNamedAndLeavesTheRowUnchanged) {
    struct Caso {
        const char* sql;
        const char* campo;
        QString codigo;
    };
    QString letras = kCodigo;
    letras.replace(9, 10, QStringLiteral("00000ABCDE"));
    const Caso casos[] = {
        {"SELECT 1", "VALOR_DOCUMENTO", letras},
        {"UPDATE kavri_fin.config_boleto SET nome_campo = 'COLUNA_INEXISTENTE' WHERE nome_campo = 'CAMPO_LIVRE'",
         "COLUNA_INEXISTENTE", kCodigo}};
    for (const Caso& c : casos) {
        hostExec(c.sql);
        itau();
        dialogs_.clear();
        campo("CODIGO_BANCO").SetAsInteger(7);
        fatia(c.codigo);
        EXPECT_EQ(dialogs_.messageTexts(),
                  QStringList{QStringLiteral("Atenção! Parametrização do boleto inválida no campo %1!").arg(c.campo)});
        EXPECT_EQ(cortados(), "7||||") << c.campo;
        EXPECT_TRUE(erros.isEmpty());
        janela.reset();
        origem.reset();
        hostExec("DELETE FROM kavri_fin.titulo_pagar_modalidade");
    }
}

TEST_F(Boleto, NothingIsCutFromAnExclamationMarkOrWithoutLayoutRows) {
    itau("31", 11);
    ASSERT_EQ(texto("ID_TIPO_CODBAR"), "11") << "the first show keeps the type";
    fatia(kCodigo);
    EXPECT_EQ(cortados(), "||||");
    EXPECT_FALSE(janela->Q_Grid.Active()) << "a type without rows leaves the grid empty";
    janela.reset();
    hostExec("DELETE FROM kavri_fin.titulo_pagar_modalidade");
    itau();
    fatia(QStringLiteral("!"));
    EXPECT_EQ(cortados(), "||||");
}

TEST_F(Boleto, EmptyColumnsShowABlankOrZeroAndAreNotWrittenBack) {
    itau();
    ui::guarded(janela.get(), [&] { janela->CarregaGridCamposBoleto(); });
    EXPECT_EQ(grade(), (QStringList{"Banco=0", "Dígito= ", "Fator= ", "Valor=0", "Campo livre= "}));
    ui::guarded(janela.get(), [&] { janela->SetaValorCampoBoleto(true); });
    EXPECT_EQ(cortados(), "||||");
}

TEST_F(Boleto, TheGridWritesBackOnlyWhileTheRowIsEdited) {
    itau();
    fatia(kCodigo);
    janela->Q_Grid.First();
    janela->Q_Grid.Edit();
    janela->Q_Grid.FieldByName("VALOR_CAMPO").SetAsString("237");
    ui::guarded(janela.get(), [&] { janela->SetaValorCampoBoleto(false); });
    EXPECT_EQ(texto("CODIGO_BANCO"), "237");
    origem->Q_Titulo_Modalidade().Post();
    janela->Q_Grid.Edit();
    janela->Q_Grid.FieldByName("VALOR_CAMPO").SetAsString("33");
    ui::guarded(janela.get(), [&] { janela->SetaValorCampoBoleto(true); });
    EXPECT_EQ(texto("CODIGO_BANCO"), "237");
    EXPECT_TRUE(erros.isEmpty());
}

TEST_F(Boleto, AMoveInTheGridWritesTheLineBack) {
    itau();
    fatia(kCodigo);
    janela->Q_Grid.First();
    janela->Q_Grid.Edit();
    janela->Q_Grid.FieldByName("VALOR_CAMPO").SetAsString("104");
    janela->Q_Grid.Next();
    EXPECT_EQ(texto("CODIGO_BANCO"), "104");
    EXPECT_THROW(janela->Q_Grid.Append(), ui::SilentAbort);
    EXPECT_EQ(janela->Q_Grid.RecordCount(), 5);
}

struct Saida {
    const char* caso;
    const char* modalidade;
    int layout;
    QString codigo;
    QString mensagem;
    bool fatia;
};

class SaidaCodigo : public Boleto, public testing::WithParamInterface<Saida> {};

TEST_P(SaidaCodigo, ChecksThenSlicesInTheTypedLineLayoutOnly) {
    const Saida& s = GetParam();
    itau(s.modalidade);
    janela->rgTipoLayoutItau->SetItemIndex(s.layout);
    janela->edtCodBarItau->setText(s.codigo);
    sai(janela->edtCodBarItau);
    EXPECT_EQ(dialogs_.messageTexts(), s.mensagem.isEmpty() ? QStringList{} : QStringList{s.mensagem});
    EXPECT_EQ(!texto("VALOR_DOCUMENTO").empty(), s.fatia) << texto("VALOR_DOCUMENTO");
}

INSTANTIATE_TEST_SUITE_P(
    Casos, SaidaCodigo,
    testing::Values(
        Saida{"CodigoCertoNaoFatia", "31", 0, kCodigo, {}, false},
        Saida{"Codigo45", "31", 0, kCodigo + u'0', "Atenção! Quantidade de dígitos do Código de Barra Incorreta!", false},
        Saida{"Codigo45ForaDaTabela", "01", 0, kCodigo + u'0', {}, false},
        Saida{"DigitoErrado", "30", 0, QString(kCodigo).replace(4, 1, u'4'),
              "Atenção! Código de Barra Incorreto!\rDígito verificador do Código de Barras não confere!", false},
        Saida{"LinhaCertaFatia", "31", 1, kLinha, {}, true},
        Saida{"Linha48", "31", 1, kLinha + u'0', "Atenção! Quantidade de dígitos da Linha Digitável Incorreta!", false},
        Saida{"Linha48ForaDaTabela", "01", 1, kLinha + u'0', {}, true},
        Saida{"LinhaErrada", "13", 1, QString(kLinha).replace(9, 1, u'0'),
              "Atenção! Linha Digitável Incorreta!\rDac´s da Linha Digitável não conferem!", false}),
    [](const testing::TestParamInfo<Saida>& info) { return info.param.caso; });

TEST_F(Boleto, EnterSlicesTheBarCodeWithoutTheCheck) {
    // A slip kind: the screen configuration shows the slip sheet only for those.
    itau("30");
    digitaComEnter(kCodigo);
    EXPECT_EQ(cortados(), "1|3|3737|1|0500940144816060680935031");
    EXPECT_NE(janela->focusWidget(), janela->edtCodBarItau) << "Enter still moves on";
}

// The clerk slices the code, corrects a slip field in the grid and presses Enter in the payee-bank edit: the
// correction stays.
TEST_F(Boleto, EnterInThePayeeBankEditKeepsTheCorrectedSlipFields) {
    itau("30");
    digitaComEnter(kCodigo);
    ASSERT_EQ(grade().value(0), QStringLiteral("Banco=1"));
    janela->Q_Grid.First();
    janela->dbeCampoBoletoItau->setFocus();
    janela->dbeCampoBoletoItau->selectAll();
    QTest::keyClicks(janela->dbeCampoBoletoItau, QStringLiteral("104"));
    QTest::mouseClick(janela->dbtCodBancoFornItau, Qt::LeftButton);
    ASSERT_EQ(janela->focusWidget(), janela->dbtCodBancoFornItau);
    QTest::keyClick(janela->dbtCodBancoFornItau, Qt::Key_Return);
    EXPECT_EQ(grade().value(0), QStringLiteral("Banco=104"));
    EXPECT_TRUE(erros.isEmpty()) << erros.join('|').toStdString();
}

// The clerk types the code and leaves it with Tab, which checks but does not slice, then saves: the save slices it.
TEST_F(Boleto, ACodeLeftWithTabIsSlicedWhenTheRowIsSaved) {
    linha(1, 1, "codigo_banco_modalidade, codigo_banco_fornecedor, modalidade_pagamento, id_tipo_codbar",
          "341, 341, '31', 10");
    abre(1);
    const ModalRun run = altera(1, [&] {
        QTest::mouseClick(janela->edtCodBarItau, Qt::LeftButton);
        QTest::keyClicks(janela->edtCodBarItau, kCodigo);
        QTest::keyClick(janela->edtCodBarItau, Qt::Key_Tab);
        EXPECT_TRUE(texto("CAMPO_LIVRE").empty()) << "Tab slices nothing";
        QTest::mouseClick(janela->B_Grava, Qt::LeftButton);
    });
    EXPECT_FALSE(run.leftOpen);
    EXPECT_EQ(committedValue("SELECT concat_ws('|', codigo_banco, digito_codigo_barra, fator_vencimento, valor_documento,"
                             " campo_livre) FROM kavri_fin.titulo_pagar_modalidade"),
              "1|3|3737|1.00|0500940144816060680935031");
}

// What the clerk typed in a slip code edit is gone when the window is shown again, on every bank page: each page's
// bank from the window's pages, a slip kind of the page and its code edit.
TEST_F(Boleto, TheCodeEditIsEmptyWhenTheWindowIsShownAgain) {
    using T = TF_Titulo_Pagar_Detalhe_Modalidade;
    const std::map<std::string, std::pair<const char*, ui::DBEdit* T::*>> boletos{
        {"TabBrasil", {"30", &T::edtCodBarBB}},         {"TabSantander", {"30", &T::edtCodBarSantander}},
        {"tabBanrisul", {"30", &T::edtBanrisulCodBarraTT}}, {"TabBradesco", {"31", &T::ed_Codigo_Barra}},
        {"TabBradescoCNAB240", {"30", &T::edtCodBarBradesco}}, {"TabItau", {"30", &T::edtCodBarItau}},
        {"TabReal", {"30", &T::edtCodBarReal}},         {"TabHSBC", {"31", &T::edtCodBarHSBC}},
        {"TabUnibanco", {"30", &T::edtCodBarUnb}},      {"tabSafra", {"CAB", &T::edtSafraCodBarraTT}},
        {"tabSofisa", {"30", &T::edtSofisaCodBarraTT}}, {"TabCitibank", {"081", &T::edtCodBarCtb}},
        {"TbSSicoob", {"30", &T::EdtCodBarraSicoob}}};
    int id = 0;
    QStringList paginas;
    for (const tela::PaginaDeBanco& p : tela::PaginasDeBanco()) {
        SCOPED_TRACE(p.pagina);
        const auto boleto = boletos.find(p.pagina);
        ASSERT_NE(boleto, boletos.end()) << "a page without its slip";
        const auto [modalidade, membro] = boleto->second;
        if (p.cnab240 >= 0)
            hostExec(std::string("UPDATE kavri_fin.banco SET leiaute_pagfor = '") + (p.cnab240 ? "CNAB 240" : "PAGFOR") +
                     "' WHERE codigo_banco = " + std::to_string(p.banco));
        linha(++id, 1, "codigo_banco_modalidade, codigo_banco_fornecedor, modalidade_pagamento",
              std::to_string(p.banco) + ", 341, '" + modalidade + "'");
        abre(1);
        ui::DBEdit* codigo = janela.get()->*membro;
        bool mostrado = false;
        altera(id, [&] {
            paginas << janela->PageControl1->currentWidget()->objectName();
            mostrado = codigo->isVisible();
            codigo->setFocus();
            QTest::keyClicks(codigo, kCodigo);
            QTest::mouseClick(janela->B_Sair, Qt::LeftButton);
        });
        EXPECT_TRUE(mostrado) << "the clerk types where the edit is shown";
        QString depois = QStringLiteral("não lido");
        altera(id, [&] {
            depois = codigo->text();
            QTest::mouseClick(janela->B_Sair, Qt::LeftButton);
        });
        EXPECT_EQ(depois, QString());
    }
    QStringList todas;
    for (QWidget* pagina : ui::Paginas(janela->PageControl1)) todas << pagina->objectName();
    EXPECT_EQ(paginas, todas) << "every page of the window";
}

TEST_F(Boleto, ANonDigitReachesTheErrorWindow) {
    itau();
    janela->edtCodBarItau->setText(kCodigo.left(43) + u'X');
    sai(janela->edtCodBarItau);
    ASSERT_EQ(erros.size(), 1);
    EXPECT_TRUE(erros[0].contains(QStringLiteral("'X'"))) << erros[0].toStdString();
}

TEST_F(Boleto, TheSantanderPageKeepsTheCheckedCodeAsBarCode) {
    linha(1, 1, "codigo_banco_modalidade, codigo_banco_fornecedor, modalidade_pagamento", "33, 341, '11'");
    mostra(1, 1);
    janela->rgTipoLayoutSantander->SetItemIndex(1);
    janela->edtCodBarSantander->setText(kLinha);
    sai(janela->edtCodBarSantander);
    EXPECT_EQ(texto("CODIGO_BARRA_BOLETO"), kCodigo.toStdString());
}

TEST_F(Boleto, TheTypedLineShowsItsFieldsOnEveryPage) {
    hostExec("UPDATE kavri_fin.tipo_codbar SET codigo_banco = NULL WHERE id_tipo_codbar = 10");
    const std::pair<int, std::string> bancos[] = {{1, ""},   {33, ""},  {41, ""},  {237, "CNAB 240"}, {237, "OUTRO"},
                                                  {341, ""}, {356, ""}, {399, ""}, {409, ""},         {422, ""},
                                                  {637, ""}, {745, ""}, {756, ""}};
    for (const auto& [banco, leiaute] : bancos) {
        if (!leiaute.empty()) hostExec("UPDATE kavri_fin.banco SET leiaute_pagfor = '" + leiaute + "' WHERE codigo_banco = 237");
        linha(1, 1, "codigo_banco_modalidade, codigo_banco_fornecedor, id_tipo_codbar", std::to_string(banco) + ", 341, 10");
        mostra(1, 1);
        ASSERT_EQ(paginasVisiveis().size(), 1) << banco;
        ui::RadioGroup* escolha = nullptr;
        for (auto* g : janela->PageControl1->currentWidget()->findChildren<ui::RadioGroup*>())
            if (g->title() == QLatin1String(" Tipo Lay-Out ") && g->objectName().indexOf(QLatin1String("CtaTri")) < 0 &&
                g->objectName().indexOf(QLatin1String("Tributos")) < 0)
                escolha = g;
        ASSERT_NE(escolha, nullptr) << banco;
        escolha->SetItemIndex(1);
        emit escolha->itemChosen(1);
        EXPECT_EQ(grade(), (QStringList{"Nosso número= ", "Valor=0"})) << banco << " " << leiaute;
        janela.reset();
        origem.reset();
        hostExec("DELETE FROM kavri_fin.titulo_pagar_modalidade");
    }
}

TEST_F(Boleto, OnBank1TheTypeLookupWantsThePayeeBankFirst) {
    linha(1, 1, "codigo_banco_modalidade, modalidade_pagamento", "1, '31'");
    mostra(1, 1);
    janela->pgFormaLancBB->setCurrentWidget(janela->edtCodBarBB->parentWidget());
    janela->dbtTipoCodBarBB->setFocus();  // the paying bank's exit, which brings the payee bank back, has run
    campo("CODIGO_BANCO_FORNECEDOR").Clear();
    bool aberto = false;
    dialogs_.onModal = [&](QDialog&) {
        aberto = true;
        return int(QDialog::Rejected);
    };
    janela->psqTipoCodBarBB->click();
    EXPECT_FALSE(aberto);
    // The lookup says nothing; the type edit's exit, which the focus move runs, asks for the bank.
    EXPECT_EQ(dialogs_.messageTexts(), QStringList{"Informe o banco do fornecedor/pagamento para continuar!"});
    EXPECT_EQ(janela->focusWidget(), janela->dbtCodBancoFornBB);
}

// The older pages swallow a failed type lookup and keep the label; the newer ones report it.
TEST_F(Boleto, AFailedTypeLookupIsSwallowedOnlyOnTheOlderPages) {
    itau("31", 10);
    janela->lblTipoCodBarItau->setText(QStringLiteral("ANTES"));
    execSql("ALTER TABLE kavri_fin.tipo_codbar RENAME TO tipo_codbar_fora");
    sai(janela->dbtTipoCodBarItau);
    EXPECT_EQ(janela->lblTipoCodBarItau->text(), QStringLiteral("ANTES"));
    EXPECT_TRUE(erros.isEmpty()) << erros.join('|').toStdString();
    janela.reset();
    origem.reset();
    hostExec("DELETE FROM kavri_fin.titulo_pagar_modalidade");
    linha(1, 1, "codigo_banco_modalidade, codigo_banco_fornecedor, modalidade_pagamento, id_tipo_codbar",
          "41, 341, '30', 10");
    // The show lays the slip sheet out with the types.
    execSql("ALTER TABLE kavri_fin.tipo_codbar_fora RENAME TO tipo_codbar");
    mostra(1, 1);
    execSql("ALTER TABLE kavri_fin.tipo_codbar RENAME TO tipo_codbar_fora");
    sai(janela->edtBanrisulTipoCodBarraTT);
    EXPECT_EQ(erros.size(), 1);
}

TEST_F(Boleto, TheLayoutChoiceCaptionsTheCodeLabel) {
    itau();
    janela->rgTipoLayoutItau->SetItemIndex(1);
    emit janela->rgTipoLayoutItau->itemChosen(1);
    EXPECT_EQ(janela->findChild<QLabel*>(QStringLiteral("lblCodBarItau"))->text(), QStringLiteral("Linha Digitável"));
    EXPECT_EQ(grade(), (QStringList{"Nosso número= ", "Valor=0"}));
}

TEST_F(Boleto, BankWithoutASlipPageDoesNothing) {
    linha(1, 1, "codigo_banco_modalidade, codigo_banco_fornecedor, id_tipo_codbar", "104, 341, 10");
    mostra(1, 1);
    ui::guarded(janela.get(), [&] {
        janela->SetarCodBarraBoleto();
        janela->CarregaGridCamposBoleto();
        janela->SetaValorCampoBoleto(true);
    });
    EXPECT_FALSE(janela->Q_Grid.Active());
    EXPECT_EQ(cortados(), "||||");
    EXPECT_TRUE(dialogs_.messageTexts().isEmpty());
}

// The next search dialog chooses the row whose first column is `escolha` (empty cancels) and tells the first
// column of its rows, sorted.
void Responde(ui::ScriptedDialogs& d, const QString& escolha, QStringList* linhas = nullptr) {
    d.onModal = [escolha, linhas](QDialog& w) {
        auto& dialogo = dynamic_cast<TF_PesquisaGlobal&>(w);
        int achada = 0;
        for (dialogo.Query.First(); !dialogo.Query.Eof(); dialogo.Query.Next()) {
            const QString primeira = QString::fromStdString(dialogo.Query.FieldAt(0).AsString());
            if (linhas) *linhas << primeira;
            if (primeira == escolha) achada = dialogo.Query.RecNo();
        }
        if (linhas) linhas->sort();
        if (!achada) return int(QDialog::Rejected);
        dialogo.Query.SetRecNo(achada);
        return int(QDialog::Accepted);
    };
}

TEST_F(Boleto, ThePayeeBankLookupWritesTheBankAndRunsTheCheck) {
    hostExec("DELETE FROM kavri_fin.banco WHERE codigo_banco NOT IN (237, 341)");
    itau("31", 11);
    QStringList bancos;
    Responde(dialogs_, QString(), &bancos);
    janela->psqBancoItau->click();
    EXPECT_EQ(bancos, (QStringList{"BANCO BRADESCO S.A.", "BANCO ITAU S.A."})) << "every bank, remittance or not";
    EXPECT_EQ(texto("CODIGO_BANCO_FORNECEDOR"), "341") << "a cancel changes nothing";
    EXPECT_EQ(texto("ID_TIPO_CODBAR"), "11");
    Responde(dialogs_, QStringLiteral("BANCO BRADESCO S.A."));
    janela->psqBancoItau->click();
    EXPECT_EQ(texto("CODIGO_BANCO_FORNECEDOR"), "237");
    EXPECT_EQ(texto("ID_TIPO_CODBAR"), "20") << "another bank brings its default type";
    EXPECT_EQ(janela->lblBancoFornItau->text(), QStringLiteral("BANCO BRADESCO S.A."));
    EXPECT_EQ(janela->lblTipoCodBarItau->text(), QStringLiteral("BOLETO BRADESCO"));
}

TEST_F(Boleto, TheSameBankKeepsTheTypeAndABankWithoutDefaultKeepsIt) {
    itau("31", 11);
    janela->NovoCodBanco = std::int64_t{341};
    sai(janela->dbtCodBancoFornItau);
    EXPECT_EQ(texto("ID_TIPO_CODBAR"), "11");
    EXPECT_EQ(janela->lblTipoCodBarItau->text(), QStringLiteral("CONVENIO ITAU"));
    campo("CODIGO_BANCO_FORNECEDOR").SetAsInteger(33);
    janela->dbtCodBancoFornItau->setText(QStringLiteral("33"));
    sai(janela->dbtCodBancoFornItau);
    EXPECT_EQ(texto("ID_TIPO_CODBAR"), "11") << "bank 33 has no default type";
    EXPECT_EQ(janela->lblTipoCodBarItau->text(), QString()) << "type 11 is not bank 33's";
    EXPECT_TRUE(dialogs_.messageTexts().isEmpty());
}

TEST_F(Boleto, AnEmptyPayeeBankEndsInTheTypeCheckWarning) {
    itau("31", 11);
    campo("CODIGO_BANCO_FORNECEDOR").Clear();
    sai(janela->dbtCodBancoFornItau);
    EXPECT_EQ(dialogs_.messageTexts(), QStringList{"Informe o banco do fornecedor/pagamento para continuar!"});
    EXPECT_EQ(dialogs_.lastAsk().caption, QStringLiteral(".:: Advertência ::."));
}

TEST_F(Boleto, ANewerPageWantsThePayeeBankBeforeTheCode) {
    linha(1, 1, "codigo_banco_modalidade, modalidade_pagamento", "41, '30'");
    mostra(1, 1);
    janela->pgcBanrisulTipoDocumentos->setCurrentWidget(janela->edtBanrisulCodBarraTT->parentWidget());
    janela->edtBanrisulCodBarraTT->setFocus();  // after the paying bank's exit
    campo("CODIGO_BANCO_FORNECEDOR").Clear();
    janela->edtBanrisulCodBarraTT->setText(kCodigo);
    janela->edtBanrisulTipoCodBarraTT->setFocus();
    EXPECT_EQ(dialogs_.messageTexts(), QStringList{"Informe o banco do fornecedor/pagamento para continuar!"});
    EXPECT_EQ(janela->focusWidget(), janela->edtBanrisulBancoFornecedorTT);
}

TEST_F(Boleto, TheTypeLookupListsThePayeeBanksTypes) {
    itau("31", 11);
    QStringList tipos;
    Responde(dialogs_, QStringLiteral("CONVENIO ITAU"), &tipos);
    janela->psqTipoCodBarItau->click();
    EXPECT_EQ(tipos, (QStringList{"BOLETO ITAU", "CONVENIO ITAU"}));
    EXPECT_EQ(texto("ID_TIPO_CODBAR"), "11");
    EXPECT_EQ(janela->lblTipoCodBarItau->text(), QStringLiteral("CONVENIO ITAU"));
    EXPECT_EQ(grade(), QStringList{}) << "type 11 has no rows";
}

}  // namespace
}  // namespace kavri::test
