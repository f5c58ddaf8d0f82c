// The Banco do Brasil "Pagamento de FGTS" box as the clerk uses it on a bar-code
// payment: on a new row he picks the kind, ticks the box on the slip sheet,
// types the FGTS identification on the tax sheet the tick brings and saves;
// on the stored row he unticks and ticks it again. Grabs go where
// KAVRI_PNG_DIR points.
#include <QLineEdit>

#include "ModalidadeFixture.h"
#include "NaTela.h"

namespace kavri::test {
namespace {

constexpr int kTituloFgts = 900;  // the demo title SetUpDemoComTitulo adds
const QString kContasTributos = QStringLiteral("Pagamento de Contas e Tributos com Código de Barras");
const QString kIdFgts = QStringLiteral("123456789012345");

class FgtsBrasil : public ModalidadeFixture {
protected:
    void SetUp() override {
        SetUpDemoComTitulo("FGTS");
        hostExec("UPDATE kavri_fin.banco SET leiaute_pagfor = 'CNAB 240' WHERE codigo_banco = 1");
    }

    std::string gravado(const std::string& id, const char* coluna) {
        return committedValue("SELECT coalesce(" + std::string(coluna) + "::text, '<null>') FROM"
                              " kavri_fin.titulo_pagar_modalidade WHERE id_titulo_pagar_modalidade = " + id);
    }
    void guarda(const char* caso) {
        if (const QByteArray pasta = qgetenv("KAVRI_PNG_DIR"); !pasta.isEmpty())
            janela->grab().save(QString::fromLocal8Bit(pasta) + "/ModalidadeFgts-" + caso + u'-' +
                                qEnvironmentVariable("KAVRI_SCREEN") + ".png");
    }

    ui::DBCheckBox* caixa() { return janela->ckPagFGTSBB; }
    QTabWidget* folhas() { return janela->pgFormaLancBB; }
    bool abaTributo() { return aba("TabTributoBB"); }

    // The clerk clicks the box beside its caption, where he sees it; false when it lies out of his reach.
    bool clicaCaixa() {
        QCoreApplication::processEvents();
        if (!AoAlcance(*caixa())) return false;
        QTest::mouseClick(caixa(), Qt::LeftButton, {}, QPoint(8, caixa()->height() / 2));
        QCoreApplication::processEvents();
        return true;
    }
    // After a tick: the row is an FGTS payment of a company, and the tax sheet's tab is shown; the clerk opens
    // that sheet by its tab. The FGTS identification edit, where he reaches it, or null.
    QLineEdit* marcada(const char* caso) {
        EXPECT_TRUE(caixa()->isChecked());
        EXPECT_EQ(texto("PAGAMENTO_FGTS"), "1");
        EXPECT_EQ(texto("TIPO_CONTRIBUINTE"), "2");
        guarda(caso);
        const int i = folhas()->indexOf(c("TabTributoBB"));
        if (!folhas()->isTabVisible(i) || !AoAlcance(*folhas()->tabBar())) return nullptr;
        QTest::mouseClick(folhas()->tabBar(), Qt::LeftButton, {}, folhas()->tabBar()->tabRect(i).center());
        EXPECT_EQ(ativa("TabTributoBB"), QStringLiteral("TabTributoBB"));
        auto* id = qobject_cast<QLineEdit*>(c("dbeIdFgtsBB"));
        return AoAlcance(*id) ? id : nullptr;
    }
};

TEST_F(FgtsBrasil, ANewBarCodeRowIsTickedAsAnFgtsPaymentSavedAndTickedAgainAfterAnUntick) {
    abre(kTituloFgts);
    const ModalRun run = novo([&] {
        janela->DBEdit2->setFocus();
        QTest::keyClicks(janela->DBEdit2, QStringLiteral("1"));
        QTest::keyClick(janela->DBEdit2, Qt::Key_Tab);
        escolheNaLista(janela->findChild<QComboBox*>(QStringLiteral("dbFormaLancamento")), kContasTributos);
        ASSERT_EQ(ativa("TabDupBancariaBB"), QStringLiteral("TabDupBancariaBB")) << "the kind opens the slip sheet";
        EXPECT_FALSE(abaTributo()) << "no tax sheet before the tick";
        guarda("nova-desmarcada");
        ASSERT_TRUE(clicaCaixa()) << "the box lies on the sheet the kind opens";
        QLineEdit* id = marcada("nova-marcada");
        ASSERT_TRUE(id) << "the tick brings the tax sheet with the FGTS panel";
        QTest::mouseClick(id, Qt::LeftButton);
        QTest::keyClicks(id, kIdFgts);
        QTest::keyClick(id, Qt::Key_Tab);
        guarda("nova-tributo");
        QTest::mouseClick(janela->B_Grava, Qt::LeftButton);
    });
    ASSERT_FALSE(run.leftOpen) << dialogs_.messageTexts().join('|').toStdString();
    const std::string linha = committedValue("SELECT max(id_titulo_pagar_modalidade) FROM kavri_fin.titulo_pagar_modalidade");
    EXPECT_EQ(gravado(linha, "modalidade_pagamento"), "11");
    EXPECT_EQ(gravado(linha, "pagamento_fgts"), "1");
    EXPECT_EQ(gravado(linha, "tipo_contribuinte"), "2");
    EXPECT_EQ(gravado(linha, "id_fgts"), kIdFgts.toStdString());

    // The stored row reopened: the box stays in reach ticked and unticked, its tab and panel follow it.
    abre(kTituloFgts);
    altera(std::stoi(linha), [&] {
        ASSERT_EQ(ativa("TabDupBancariaBB"), QStringLiteral("TabDupBancariaBB"));
        EXPECT_TRUE(caixa()->isChecked());
        EXPECT_TRUE(abaTributo());
        ASSERT_TRUE(clicaCaixa()) << "the stored FGTS row shows its box";
        EXPECT_EQ(texto("PAGAMENTO_FGTS"), "0");
        EXPECT_FALSE(abaTributo()) << "unticked, the tax sheet goes";
        EXPECT_FALSE(c("pnlFGTSBB")->isVisibleTo(c("TabTributoBB")));
        EXPECT_EQ(texto("FINALIDADE_DOC"), "98");
        EXPECT_EQ(ativa("TabDupBancariaBB"), QStringLiteral("TabDupBancariaBB"));
        guarda("gravada-desmarcada");
        ASSERT_TRUE(clicaCaixa()) << "the unticked box is still there to tick";
        const QLineEdit* id = marcada("gravada-marcada");
        ASSERT_TRUE(id) << "ticked again, the tax sheet with the FGTS panel is back";
        EXPECT_EQ(id->text(), kIdFgts);
        QTest::mouseClick(janela->B_Grava, Qt::LeftButton);
    });
    EXPECT_EQ(gravado(linha, "pagamento_fgts"), "1");
    EXPECT_EQ(gravado(linha, "id_fgts"), kIdFgts.toStdString());
}

}  // namespace
}  // namespace kavri::test
