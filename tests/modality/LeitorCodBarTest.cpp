// The serial bar-code reader in the payment-modality window over a socat
// pseudo-terminal pair: the station's row opens one end, the test writes the
// other as a reader would.
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "ModalidadeFixture.h"
#include "framework/U_RotinasBD.h"
#include "framework/U_RotinasInterface.h"
#include "modality/U_ConfiguraLeitor.h"

namespace kavri::test {
namespace {

// The longest wait, in milliseconds, for the pty links to appear, for a code to reach its edit and
// for a box to show; every qWaitFor that runs out fails the check that holds it.
constexpr int kEsperaMs = 5000;
// The whole text of the one box a failing port shows; it is compared as is against the recorded
// message texts, including the \r between its two sentences.
const QString kProblemas = QStringLiteral(
    "Problemas ao abrir conexão com o leitor de CodBar!\rVerifique as suas configurações no cadastro de parâmetros ou "
    "no botão \"Leitor\" desta Tela!");

// Each test gets its own temporary directory with two linked pty ends made by socat. porta_ is the
// end the station row names for the window's port, and outraPonta_ is the end envia writes to, so
// its bytes reach the window as a reader's would.
class Leitor : public ModalidadeFixture {
protected:
    void SetUp() override {
        ModalidadeFixture::SetUp();
        ASSERT_TRUE(dir_.isValid());
        porta_ = dir_.filePath(QStringLiteral("leitor"));
        outraPonta_ = dir_.filePath(QStringLiteral("codbar"));
        socat_.setProgram(QStringLiteral(KAVRI_SOCAT));
        // Raw mode with echo off passes the bytes unchanged, and the link option puts each pty end
        // at a fixed path in the temporary directory.
        socat_.setArguments({QStringLiteral("pty,raw,echo=0,link=%1").arg(porta_),
                             QStringLiteral("pty,raw,echo=0,link=%1").arg(outraPonta_)});
        socat_.start();
        ASSERT_TRUE(socat_.waitForStarted());
        // waitForStarted only says the process runs, so the test waits until socat has also made
        // both link paths before any test uses them.
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(porta_) && QFileInfo::exists(outraPonta_); }, kEsperaMs));
    }
    void TearDown() override {
        // The window is dropped first, so its port lets go of its pty end before socat ends. socat
        // is then waited for before the base fixture tears down.
        janela.reset();
        socat_.terminate();
        socat_.waitForFinished();
        ModalidadeFixture::TearDown();
    }
    // The station's row, naming the pty end and the settings given.
    void estacao(const std::string& porta, const std::string& parada = "1", const std::string& paridade = "Nenhum") {
        // The row is keyed by the company and the upper-cased station name, with baud 19200 and 8
        // data bits fixed. Stop bits and parity come from the arguments, so a test can give
        // settings the port refuses, such as 1.5 stop bits.
        hostExec("INSERT INTO kavri_pcp.parametro_balanca VALUES (" + std::to_string(EmpresaAtual()) + ", '" +
                 NomeEstacao().toUpper().toStdString() + "', '" + porta + "', 19200, 8, " + parada + ", '" + paridade +
                 "', 'Nenhum')");
    }
    // Row 1 of title 1 on bank `banco`, kind `modalidade`.
    void abre(const std::string& banco, const std::string& modalidade = "31") {
        // banco goes into the SQL as written, so "null" stores a row with no modality bank; the
        // supplier's bank is always 341.
        linha(1, 1, "codigo_banco_modalidade, codigo_banco_fornecedor, modalidade_pagamento",
              banco + ", 341, '" + modalidade + "'");
        mostra(1, 1);
    }
    void envia(const QByteArray& bytes) {
        QFile leitor(outraPonta_);
        // The end is opened unbuffered so each write goes straight to the pty, and the size check
        // fails the test on a short write.
        ASSERT_TRUE(leitor.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        ASSERT_EQ(leitor.write(bytes), bytes.size());
    }

    QTemporaryDir dir_;
    QString porta_, outraPonta_;
    QProcess socat_;
};

TEST_F(Leitor, WithoutAStationRowThePortStaysClosedSilently) {
    abre("1");
    EXPECT_FALSE(janela->ComPortLeitor.Connected());
    EXPECT_TRUE(dialogs_.messageTexts().isEmpty());
    EXPECT_FALSE(janela->ComLed3->Lit());
    EXPECT_EQ(janela->lblCodBarBrasil->text(), QStringLiteral("Leitor CodBar")) << "no change, no new caption";
    EXPECT_EQ(janela->lblCodBarBrd->text(), QStringLiteral("Leitor CodBar desativado"));
}

TEST_F(Leitor, TheStationRowOpensThePortAndLightsEveryLight) {
    estacao(porta_.toStdString());
    abre("1");
    ASSERT_TRUE(janela->ComPortLeitor.Connected()) << dialogs_.messageTexts().join('|').toStdString();
    EXPECT_EQ(janela->ComPortLeitor.Settings.baudRate, 19200);
    for (TComLed* l : {janela->ComLed1, janela->ComLed9, janela->ComLedCtoSicoob}) EXPECT_TRUE(l->Lit());
    EXPECT_EQ(janela->lblCodBarBrasil->text(), QStringLiteral("Leitor CodBar ativado"));
    janela->ComPortLeitor.Close();
    EXPECT_EQ(janela->LblCodBarCtoSicoob->text(), QStringLiteral("Leitor CodBar desativado"));
}

struct Rota {
    const char* caso;
    const char* banco;
    const char* modalidade;
    ui::DBEdit* TF_Titulo_Pagar_Detalhe_Modalidade::*edit;
};

class RotaLeitor : public Leitor, public testing::WithParamInterface<Rota> {};

TEST_P(RotaLeitor, ACodeLandsInTheRoutedEditWithoutItsExit) {
    estacao(porta_.toStdString());
    abre(GetParam().banco, GetParam().modalidade);
    ASSERT_TRUE(janela->ComPortLeitor.Connected());
    const std::string antes = texto("CODIGO_BARRA_BOLETO");
    ui::DBEdit* edit = janela.get()->*GetParam().edit;
    const QByteArray codigo = "00193373700000001000500940144816060680935031";
    // The leading space and the trailing CR LF are not expected in the edit, which must end up
    // with the 44 digits alone.
    envia(" " + codigo + "\r\n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return edit->text() == QString::fromLatin1(codigo); }, kEsperaMs)) << edit->text().toStdString();
    // The bar-code column staying as before and VALOR_DOCUMENTO staying empty show that the edit's
    // exit step, which would use the code, did not run.
    EXPECT_EQ(texto("CODIGO_BARRA_BOLETO"), antes) << "no exit step ran";
    EXPECT_TRUE(texto("VALOR_DOCUMENTO").empty());
    EXPECT_TRUE(dialogs_.messageTexts().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Bancos, RotaLeitor,
    testing::Values(Rota{"BancoDoBrasil", "1", "11", &TF_Titulo_Pagar_Detalhe_Modalidade::edtCodBarBB},
                    Rota{"SantanderTributo", "33", "11",
                         &TF_Titulo_Pagar_Detalhe_Modalidade::edtCodBarraSantanderCtaTriComCodigoBarra},
                    Rota{"SantanderBoleto", "33", "30", &TF_Titulo_Pagar_Detalhe_Modalidade::edtCodBarSantander},
                    Rota{"Sicoob", "756", "31", &TF_Titulo_Pagar_Detalhe_Modalidade::EdtCodBarraSicoob}),
    [](const testing::TestParamInfo<Rota>& info) { return info.param.caso; });

TEST_F(Leitor, ACodeOverTheEditsLimitIsSetWhole) {
    estacao(porta_.toStdString());
    abre("341");
    // Sixty digits, over the edit's limit; the wait passes only when all 60 reach the text.
    const QByteArray longo(60, '7');
    envia(longo + "\r\n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return janela->edtCodBarItau->text().size() == 60; }, kEsperaMs));
}

TEST_F(Leitor, TwoCodesInOneBurstLeaveTheSecond) {
    estacao(porta_.toStdString());
    abre("409");
    // Two lines in a single write; the edit must end with the second code, so each code replaces
    // the text before it.
    envia("111\r\n222\r\n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return janela->edtCodBarUnb->text() == QLatin1String("222"); }, kEsperaMs))
        << janela->edtCodBarUnb->text().toStdString();
}

TEST_F(Leitor, ABankWithoutAReaderEditDropsTheCode) {
    estacao(porta_.toStdString());
    // 422 is a bank with no reader edit and "null" leaves the row with no bank. Each pass drops
    // the window and its source and deletes the rows, so the next abre stores row 1 afresh.
    for (const char* banco : {"422", "null"}) {
        abre(banco);
        ASSERT_TRUE(janela->ComPortLeitor.Connected());
        dialogs_.clear();
        envia("12345\r\n");
        ASSERT_TRUE(QTest::qWaitFor([&] { return !dialogs_.messageTexts().isEmpty(); }, kEsperaMs)) << banco;
        EXPECT_EQ(dialogs_.messageTexts(), QStringList{"Atenção!\rInforme o Banco da Modalidade para Ler o Codbar!"});
        EXPECT_TRUE(janela->edtSafraCodBarraTT->text().isEmpty());
        janela.reset();
        origem.reset();
        hostExec("DELETE FROM kavri_fin.titulo_pagar_modalidade");
    }
}

TEST_F(Leitor, APortThatFailsShowsTheBoxAndTheWindowOpens) {
    // The first pass gives 1.5 stop bits on the real pty, and the second gives 1 stop bit on a
    // path that does not exist. Each pass first deletes the station row, so only one row is
    // present.
    for (const std::string& parada : {std::string("1.5"), std::string("1")}) {
        hostExec("DELETE FROM kavri_pcp.parametro_balanca");
        estacao(parada == "1" ? dir_.filePath(QStringLiteral("nenhum")).toStdString() : porta_.toStdString(), parada);
        dialogs_.clear();
        abre("1");
        EXPECT_EQ(dialogs_.messageTexts(), QStringList{kProblemas}) << parada;
        EXPECT_FALSE(janela->ComPortLeitor.Connected());
        EXPECT_TRUE(janela->isVisible());
        janela.reset();
        origem.reset();
        hostExec("DELETE FROM kavri_fin.titulo_pagar_modalidade");
    }
}

TEST_F(Leitor, TheSetupDialogReopensThePort) {
    abre("1");
    ASSERT_FALSE(janela->ComPortLeitor.Connected());
    // Answers the setup dialog by pointing it at the pty end and choosing the first flow-control
    // item, then accepting.
    dialogs_.onModal = [this](QDialog& w) {
        auto& configura = dynamic_cast<TF_ConfiguraLeitor&>(w);
        configura.cbPorta->setEditText(porta_);
        configura.cbControleFluxo->setCurrentIndex(0);
        return int(QDialog::Accepted);
    };
    janela->B_Leitor->click();
    EXPECT_TRUE(janela->ComPortLeitor.Connected());
    EXPECT_TRUE(janela->ComLed7->Lit());
    // On the second click the dialog is refused, and the port's setting is moved to a missing path
    // by hand. The port must stay closed, with no box shown.
    dialogs_.onModal = [](QDialog&) { return int(QDialog::Rejected); };
    janela->ComPortLeitor.Settings.port = dir_.filePath(QStringLiteral("nenhum"));
    janela->B_Leitor->click();
    EXPECT_FALSE(janela->ComPortLeitor.Connected()) << "a port that cannot open stays closed, silently";
    EXPECT_TRUE(dialogs_.messageTexts().isEmpty());
}

}  // namespace
}  // namespace kavri::test
