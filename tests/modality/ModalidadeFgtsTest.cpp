// The Banco do Brasil "Pagamento de FGTS" box as the clerk uses it on a bar-code
// payment: on a new row he picks the kind, ticks the box on the slip sheet,
// types the FGTS identification on the tax sheet the tick brings and saves;
// on the stored row he unticks and ticks it again. On every page whose FGTS
// panel he can bring, he types the identification, the Conectividade Social
// seal and its digit there, moving with Tab, saves and reopens the row.
// Grabs go where KAVRI_PNG_DIR points.
#include <QLineEdit>

#include "ModalidadeFixture.h"
#include "NaTela.h"

namespace kavri::test {
namespace {

constexpr int kTituloFgts = 900;  // the demo title SetUpDemoComTitulo adds
const QString kContasTributos = QStringLiteral("Pagamento de Contas e Tributos com Código de Barras");
const QString kIdFgts = QStringLiteral("123456789012345");

class Fgts : public ModalidadeFixture {
protected:
    void SetUp() override {
        SetUpDemoComTitulo("FGTS");
        hostExec("UPDATE kavri_fin.banco SET leiaute_pagfor = 'CNAB 240' WHERE codigo_banco IN (1, 33, 237, 341, 356)");
    }

    std::string gravado(const std::string& id, const char* coluna) {
        return committedValue("SELECT coalesce(" + std::string(coluna) + "::text, '<null>') FROM"
                              " kavri_fin.titulo_pagar_modalidade WHERE id_titulo_pagar_modalidade = " + id);
    }
    std::string ultimaLinha() {
        return committedValue("SELECT max(id_titulo_pagar_modalidade) FROM kavri_fin.titulo_pagar_modalidade");
    }
    void guarda(const QString& caso) {
        if (const QByteArray pasta = qgetenv("KAVRI_PNG_DIR"); !pasta.isEmpty())
            janela->grab().save(QString::fromLocal8Bit(pasta) + "/ModalidadeFgts-" + caso + u'-' +
                                qEnvironmentVariable("KAVRI_SCREEN") + ".png");
    }
};

class FgtsBrasil : public Fgts {
protected:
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
    const std::string linha = ultimaLinha();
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

// A page whose FGTS panel the clerk brings on a new row: he types the bank, picks the kind, ticks the FGTS box where
// the kind's sheet has one, and opens the panel's sheet by its tab where the kind opened another.
struct PaginaFgts {
    int banco;
    const char* lista;   // the page's kind list
    const char* tipo;    // the kind's caption there
    const char* caixa;   // the FGTS box; nullptr: the kind's sheet shows the panel as it is
    const char* folha;   // the sheet of the FGTS panel
    const char* painel;
    const char* sufixo;  // of the names of the panel's edits
};

const PaginaFgts kPaginasFgts[] = {
    {1, "dbFormaLancamento", "Pagamento de Contas e Tributos com Código de Barras", "ckPagFGTSBB", "TabTributoBB",
     "pnlFGTSBB", "BB"},
    {356, "dbFormaLancamentoReal", "Pagamento de Contas e Tributos com Código de Barras", "ckPagFGTSReal",
     "TabTributoReal", "pnlFGTSReal", "Real"},
    {237, "DBCBFormaLancamentoBradesco", "Tributo - DARF Normal\t", nullptr, "TabTributoBradesco", "Panel23",
     "Bradesco"},
    {341, "dbFormaLancamentoItau", "DARF NORMAL", nullptr, "TabTributoItau", "pnlFGTSItau", "Itau"},
};

// The seal and its digit as the clerk types them, one character past what their columns hold: the edits take the
// columns' lengths.
const QString kLacreDigitado = QStringLiteral("987654321098765432107");
const QString kDigitoDigitado = QStringLiteral("456");
const QString kLacre = kLacreDigitado.left(20);
const QString kDigito = kDigitoDigitado.left(2);

class FgtsLacre : public Fgts {
protected:
    QLineEdit* edit(const char* nome, const char* sufixo) {
        return janela->findChild<QLineEdit*>(QString::fromLatin1(nome) + QString::fromLatin1(sufixo));
    }
    QLineEdit* id(const char* sufixo) { return edit("dbeIdFgts", sufixo); }
    QLineEdit* lacre(const char* sufixo) { return edit("dbeLacreFgts", sufixo); }
    QLineEdit* digito(const char* sufixo) { return edit("dbeDigitoLacreFgts", sufixo); }
    // The panel holds the identification, the seal and its digit, so they show and hide with it.
    bool painelCompleto(const char* painel, const char* sufixo) {
        const auto* p = janela->findChild<QWidget*>(QString::fromLatin1(painel));
        return p && id(sufixo) && lacre(sufixo) && digito(sufixo) && p->isAncestorOf(id(sufixo)) &&
               p->isAncestorOf(lacre(sufixo)) && p->isAncestorOf(digito(sufixo));
    }

    // The sheet of the panel opened by its tab where another is open; whether the panel's edits are then in the
    // clerk's reach.
    bool abreFolha(const char* folha, const char* sufixo) {
        QCoreApplication::processEvents();
        QTabWidget* t = abas(c(folha));
        const int i = t->indexOf(c(folha));
        if (t->currentIndex() != i) {
            if (!t->isTabVisible(i) || !AoAlcance(*t->tabBar())) return false;
            QTest::mouseClick(t->tabBar(), Qt::LeftButton, {}, t->tabBar()->tabRect(i).center());
            QCoreApplication::processEvents();
        }
        return t->currentIndex() == i && AoAlcance(*id(sufixo)) && AoAlcance(*lacre(sufixo)) &&
               AoAlcance(*digito(sufixo));
    }
    // Into the identification edit by a click, then the identification, the seal and the digit typed, each edit
    // left with Tab into the next.
    void digitaPainel(const char* sufixo) {
        QTest::mouseClick(id(sufixo), Qt::LeftButton);
        for (const auto& [texto, proximo] :
             {std::pair{kIdFgts, lacre(sufixo)}, std::pair{kLacreDigitado, digito(sufixo)},
              std::pair{kDigitoDigitado, static_cast<QLineEdit*>(nullptr)}}) {
            QWidget* foco = janela->focusWidget();
            ASSERT_TRUE(foco) << "the click puts the focus in the window";
            QTest::keyClicks(foco, texto);
            QTest::keyClick(foco, Qt::Key_Tab);
            if (proximo) {
                ASSERT_EQ(janela->focusWidget(), proximo)
                    << "Tab leaves " << foco->objectName().toStdString() << " for "
                    << (janela->focusWidget() ? janela->focusWidget()->objectName().toStdString() : "nothing");
            }
        }
    }
    void confereGravado(const std::string& linha) {
        EXPECT_EQ(gravado(linha, "id_fgts"), kIdFgts.toStdString());
        EXPECT_EQ(gravado(linha, "numero_lacre_conect_social"), kLacre.toStdString());
        EXPECT_EQ(gravado(linha, "digito_lacre_conect_social"), kDigito.toStdString());
    }
    // The stored row reopened in a window of its own: the panel's edits show what was stored.
    void confereReaberto(int linha, const char* folha, const char* sufixo) {
        abre(kTituloFgts);
        const ModalRun run = altera(linha, [&] {
            ASSERT_TRUE(abreFolha(folha, sufixo)) << "the stored row brings its FGTS panel back";
            EXPECT_EQ(id(sufixo)->text(), kIdFgts);
            EXPECT_EQ(lacre(sufixo)->text(), kLacre);
            EXPECT_EQ(digito(sufixo)->text(), kDigito);
            QTest::mouseClick(janela->B_Sair, Qt::LeftButton);
        });
        EXPECT_FALSE(run.leftOpen) << dialogs_.messageTexts().join('|').toStdString();
    }
};

class FgtsLacrePorPagina : public FgtsLacre, public ::testing::WithParamInterface<PaginaFgts> {};

TEST_P(FgtsLacrePorPagina, ANewRowTakesTheSealAndItsDigitTypedInTheFgtsPanel) {
    const PaginaFgts& p = GetParam();
    abre(kTituloFgts);
    const ModalRun run = novo([&] {
        janela->DBEdit2->setFocus();
        QTest::keyClicks(janela->DBEdit2, QString::number(p.banco));
        QTest::keyClick(janela->DBEdit2, Qt::Key_Tab);
        escolheNaLista(janela->findChild<QComboBox*>(QString::fromLatin1(p.lista)), QString::fromUtf8(p.tipo));
        if (p.caixa) {
            auto* caixa = qobject_cast<QAbstractButton*>(c(p.caixa));
            ASSERT_TRUE(AoAlcance(*caixa)) << "the kind's sheet shows its FGTS box";
            QTest::mouseClick(caixa, Qt::LeftButton, {}, QPoint(8, caixa->height() / 2));
        }
        ASSERT_TRUE(painelCompleto(p.painel, p.sufixo)) << p.painel << " holds the identification, seal and digit";
        ASSERT_TRUE(abreFolha(p.folha, p.sufixo)) << "the FGTS panel lies in the clerk's reach";
        ASSERT_NO_FATAL_FAILURE(digitaPainel(p.sufixo));
        guarda(QStringLiteral("lacre-") + QString::fromLatin1(p.sufixo));
        QTest::mouseClick(janela->B_Grava, Qt::LeftButton);
    });
    ASSERT_FALSE(run.leftOpen) << dialogs_.messageTexts().join('|').toStdString();
    const std::string linha = ultimaLinha();
    confereGravado(linha);
    confereReaberto(std::stoi(linha), p.folha, p.sufixo);
}

INSTANTIATE_TEST_SUITE_P(Paginas, FgtsLacrePorPagina, ::testing::ValuesIn(kPaginasFgts),
                         [](const ::testing::TestParamInfo<PaginaFgts>& i) { return std::string(i.param.sufixo); });

// On the Santander page the FGTS panel sits on the credit sheet and no kind shows it; a stored row of a kind that
// leaves it alone ("Caixa "Autenticação"") shows it in a window that has not hidden it.
TEST_F(FgtsLacre, AStoredSantanderRowTakesTheSealAndItsDigitTypedInTheFgtsPanel) {
    constexpr int kLinha = 9001;  // past the demo's rows
    linha(kLinha, kTituloFgts, "codigo_banco_modalidade, modalidade_pagamento, descricao_modalidade",
          "33, '20', 'Caixa \"Autenticação\"'");
    abre(kTituloFgts);
    const ModalRun run = altera(kLinha, [&] {
        ASSERT_TRUE(painelCompleto("pnlFGTSSantander", "Santander"))
            << "the panel holds the identification, seal and digit";
        ASSERT_TRUE(abreFolha("TabCreditoCCSantander", "Santander")) << "the FGTS panel lies in the clerk's reach";
        ASSERT_NO_FATAL_FAILURE(digitaPainel("Santander"));
        guarda(QStringLiteral("lacre-Santander"));
        QTest::mouseClick(janela->B_Grava, Qt::LeftButton);
    });
    ASSERT_FALSE(run.leftOpen) << dialogs_.messageTexts().join('|').toStdString();
    confereGravado(std::to_string(kLinha));
    confereReaberto(kLinha, "TabCreditoCCSantander", "Santander");
}

}  // namespace
}  // namespace kavri::test
