// The modality window opened again and again on stored rows, as the title
// window reuses it: it opens where it opened before, and a sheet the clerk
// opens by its tab starts him in its first field, not where the last
// opening left the focus; a press on a tab that brings no page moves no focus
// when a later pick brings that page.
#include <QLineEdit>
#include <ostream>

#include "ModalidadeFixture.h"

namespace kavri::test {
namespace {

constexpr int kLinhaReaberta = 9001;

struct LinhaGravada {
    const char* nome;
    int banco;
    const char* modalidade;
    const char* descricao;
};
void PrintTo(const LinhaGravada& l, std::ostream* os) { *os << l.nome; }

// Rows of pages of different heights, so that the window's frame is of either parity.
const LinhaGravada kLinhas[] = {
    {"FgtsBrasil", 1, "11", "Pagamento de Contas e Tributos com Código de Barras"},
    {"DarfBradesco", 237, "16", "Tributo - DARF Normal"},
    {"DarfItau", 341, "16", "DARF NORMAL"},
    {"CreditoReal", 356, "01", "Crédito em Conta Corrente"},
};

class Reaberta : public ModalidadeFixture {
protected:
    void SetUp() override {
        ModalidadeFixture::SetUp();
        hostExec("UPDATE kavri_fin.banco SET leiaute_pagfor = 'CNAB 240' WHERE codigo_banco IN (1, 237, 341, 356)");
    }
    void grava(const LinhaGravada& l, const char* fgts = "0") {
        linha(kLinhaReaberta, 1, "codigo_banco_modalidade, modalidade_pagamento, descricao_modalidade, pagamento_fgts",
              std::to_string(l.banco) + ", '" + l.modalidade + "', '" + l.descricao + "', " + fgts);
    }
};

class ReabertaNoLugar : public Reaberta, public ::testing::WithParamInterface<LinhaGravada> {};

TEST_P(ReabertaNoLugar, OpensWhereItOpenedBefore) {
    grava(GetParam());
    abre(1);
    std::vector<QRect> quadros;
    for (int vez = 0; vez < 3; ++vez) {
        const ModalRun run = altera(kLinhaReaberta, [&] {
            QCoreApplication::processEvents();
            quadros.push_back(janela->frameGeometry());
            QTest::mouseClick(janela->B_Sair, Qt::LeftButton);
        });
        ASSERT_FALSE(run.leftOpen) << dialogs_.messageTexts().join('|').toStdString();
    }
    ASSERT_EQ(quadros.size(), 3u);
    for (std::size_t vez = 1; vez < quadros.size(); ++vez)
        EXPECT_EQ(quadros[vez], quadros[0]) << "opening " << vez + 1 << " of a " << quadros[0].width() << 'x'
                                            << quadros[0].height() << " frame at " << quadros[0].y();
}

INSTANTIATE_TEST_SUITE_P(Linhas, ReabertaNoLugar, ::testing::ValuesIn(kLinhas),
                         [](const ::testing::TestParamInfo<LinhaGravada>& i) { return std::string(i.param.nome); });

// Where the focus is when the clerk clicks the Banco do Brasil "Tributo" tab of the reopened FGTS row.
struct Partida {
    const char* nome;
    const char* campo;    // the field he clicked before
    const char* focado;   // where the focus is after the tab's click
};
void PrintTo(const Partida& p, std::ostream* os) { *os << p.nome; }

class TributoReaberto : public Reaberta, public ::testing::WithParamInterface<Partida> {};

TEST_P(TributoReaberto, TheSheetsFirstFieldTakesTheFocusAtTheTabsClick) {
    grava(kLinhas[0], "1");
    abre(1);
    QTabWidget* folhas = janela->pgFormaLancBB;
    const auto clicaTributo = [&] {
        QTabBar* barra = folhas->tabBar();
        QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(folhas->indexOf(c("TabTributoBB"))).center());
        QCoreApplication::processEvents();
    };
    // The first opening ends with the clerk in the seal's digit, the sheet's last field.
    ModalRun run = altera(kLinhaReaberta, [&] {
        clicaTributo();
        QTest::mouseClick(c("dbeDigitoLacreFgtsBB"), Qt::LeftButton);
        EXPECT_EQ(janela->focusWidget(), c("dbeDigitoLacreFgtsBB"));
        QTest::mouseClick(janela->B_Sair, Qt::LeftButton);
    });
    ASSERT_FALSE(run.leftOpen);
    QString foco;
    run = altera(kLinhaReaberta, [&] {
        ASSERT_EQ(folhas->currentWidget(), c("TabDupBancariaBB")) << "the kind opens the slip sheet";
        QTest::mouseClick(c(GetParam().campo), Qt::LeftButton);
        ASSERT_EQ(janela->focusWidget(), c(GetParam().campo));
        clicaTributo();
        ASSERT_EQ(folhas->currentWidget(), c("TabTributoBB"));
        foco = janela->focusWidget() ? janela->focusWidget()->objectName() : QStringLiteral("(none)");
        if (const QByteArray pasta = qgetenv("KAVRI_PNG_DIR"); !pasta.isEmpty())
            janela->grab().save(QString::fromLocal8Bit(pasta) + "/ModalidadeReaberta-Tributo-" +
                                QString::fromLatin1(GetParam().nome) + u'-' + qEnvironmentVariable("KAVRI_SCREEN") +
                                ".png");
        QTest::mouseClick(janela->B_Sair, Qt::LeftButton);
    });
    ASSERT_FALSE(run.leftOpen);
    // On a sheet, the focus goes to the FGTS identification, which heads the sheet; in the bank field it stays, and
    // the field's exit does not run for a tab's click.
    EXPECT_EQ(foco, QString::fromLatin1(GetParam().focado));
}

// A press on the "Tributo" tab that brings no page, with the clerk in the slip sheet's bar code; then he picks a tax
// kind from the keyboard, and its configuration brings that sheet: the focus stays in the list he picked from.
TEST_F(Reaberta, APressOnATabThatBringsNoPageLeavesThePickThatBringsItAlone) {
    grava(kLinhas[0], "1");
    abre(1);
    QTabWidget* folhas = janela->pgFormaLancBB;
    for (const Qt::MouseButton botao : {Qt::RightButton, Qt::MiddleButton}) {
        SCOPED_TRACE(botao == Qt::RightButton ? "right click" : "middle click");
        QString foco;
        altera(kLinhaReaberta, [&] {
            QTest::mouseClick(c("edtCodBarBB"), Qt::LeftButton);
            QTabBar* barra = folhas->tabBar();
            QTest::mouseClick(barra, botao, {}, barra->tabRect(folhas->indexOf(c("TabTributoBB"))).center());
            QCoreApplication::processEvents();
            ASSERT_EQ(folhas->currentWidget(), c("TabDupBancariaBB")) << "the press brought no page";
            ASSERT_EQ(janela->focusWidget(), c("edtCodBarBB"));
            // He goes to the list, closes it and takes the next kind with the arrow key.
            auto* lista = qobject_cast<QComboBox*>(c("dbFormaLancamento"));
            abreALista(lista);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            QCoreApplication::processEvents();
            ASSERT_EQ(janela->focusWidget(), lista);
            ASSERT_EQ(lista->itemText(lista->currentIndex() + 1), QStringLiteral("Tributo - DARF Normal"));
            QTest::keyClick(lista, Qt::Key_Down);
            QCoreApplication::processEvents();
            ASSERT_EQ(lista->currentText(), QStringLiteral("Tributo - DARF Normal"));
            ASSERT_EQ(folhas->currentWidget(), c("TabTributoBB"));
            foco = janela->focusWidget() ? janela->focusWidget()->objectName() : QStringLiteral("(none)");
            QTest::mouseClick(janela->B_Sair, Qt::LeftButton);
        });
        EXPECT_EQ(foco, QStringLiteral("dbFormaLancamento"));
    }
}

INSTANTIATE_TEST_SUITE_P(Partidas, TributoReaberto,
                         ::testing::Values(Partida{"NaFolhaDoBoleto", "edtCodBarBB", "dbeIdFgtsBB"},
                                           Partida{"NoBanco", "DBEdit2", "DBEdit2"}),
                         [](const ::testing::TestParamInfo<Partida>& i) { return std::string(i.param.nome); });

}  // namespace
}  // namespace kavri::test
