// What a clerk's keys and clicks do in the title window opened by the list's
// "&Novo": Esc with the discount-type list open closes only the list, and
// "&Sair" answered "Não" leaves the new title unsaved and the window closed
// without a word about fields the clerk never filled, whether the list behind
// it is empty, holds one title or the demo's titles.
#include <QAbstractItemView>
#include <QApplication>
#include <QTest>

#include "TituloPagarDetalheFixture.h"

namespace kavri::test {
namespace {

const QString kPerguntaGravar = QStringLiteral("Dados alterados. Deseja gravar o registro?");

// Where a key typed while a popup is open goes: the popup's focused control, else the popup.
QWidget* alvoNoPopup() {
    QWidget* popup = QApplication::activePopupWidget();
    if (!popup) return nullptr;
    return popup->focusWidget() ? popup->focusWidget() : popup;
}

class TeclasTitulo : public TituloPagarDetalheFixture {
protected:
    std::string titulosGravados() { return committedValue("SELECT count(*) FROM kavri_fin.titulo_pagar"); }

    // "&Novo" in the list, then "&Sair" clicked and "Não" answered; the messages shown.
    QStringList novoSairNao(bool& fechou) {
        TF_Titulo_Pagar& l = lista();
        l.show();
        TF_Titulo_Pagar_Detalhe& j = *l.F_Titulo_Pagar_Detalhe;
        dirige([&] {
            dialogs_.answer(ui::Answer::No);
            QTest::mouseClick(j.B_Sair, Qt::LeftButton);
            fechou = !j.isVisible();
        });
        dialogs_.clear();
        const int antes = l.Q_TituloPagar.RecordCount();
        l.B_Novo->click();
        EXPECT_EQ(l.Q_TituloPagar.State(), db::DataSetState::Browse);
        EXPECT_EQ(l.Q_TituloPagar.RecordCount(), antes) << "the new row is gone from the list";
        return dialogs_.messageTexts();
    }
};

TEST_F(TeclasTitulo, EscWithTheDiscountTypeListOpenClosesOnlyTheList) {
    TF_Titulo_Pagar& l = lista();
    l.show();
    TF_Titulo_Pagar_Detalhe& j = *l.F_Titulo_Pagar_Detalhe;
    bool listaAberta = false, listaFechou = false, janelaAberta = false;
    QStringList perguntasDoEsc;
    dirige([&] {
        j.PageControl1->setCurrentWidget(j.TabSheet1);
        // A discount typed enables the type and moves there, as the clerk sees it.
        j.AdrockDBCalcEdit4->setFocus();
        QTest::keyClicks(j.AdrockDBCalcEdit4, QStringLiteral("10"));
        QTest::keyClick(j.AdrockDBCalcEdit4, Qt::Key_Tab);
        ASSERT_TRUE(j.DBComboBox1->isEnabled());
        QTest::mouseClick(j.DBComboBox1, Qt::LeftButton);
        listaAberta = j.DBComboBox1->view()->isVisible();
        dialogs_.clear();
        if (QWidget* alvo = alvoNoPopup()) QTest::keyClick(alvo, Qt::Key_Escape);
        listaFechou = !j.DBComboBox1->view()->isVisible();
        janelaAberta = j.isVisible();
        perguntasDoEsc = dialogs_.messageTexts();
        dialogs_.answer(ui::Answer::No);
        QTest::mouseClick(j.B_Sair, Qt::LeftButton);
    });
    l.B_Novo->click();
    EXPECT_TRUE(listaAberta);
    EXPECT_TRUE(listaFechou);
    EXPECT_TRUE(janelaAberta) << "Esc on the open list is not the window's \"Sair\"";
    EXPECT_EQ(perguntasDoEsc, QStringList{});
    EXPECT_EQ(titulosGravados(), "0");
}

TEST_F(TeclasTitulo, NovoSairNaoOnAnEmptyListClosesWithoutAWord) {
    bool fechou = false;
    EXPECT_EQ(novoSairNao(fechou), QStringList{kPerguntaGravar});
    EXPECT_TRUE(fechou);
    EXPECT_EQ(titulosGravados(), "0");
}

TEST_F(TeclasTitulo, NovoSairNaoOverAListedTitleClosesWithoutAWordAndLeavesTheTitle) {
    titulo();
    bool fechou = false;
    EXPECT_EQ(novoSairNao(fechou), QStringList{kPerguntaGravar});
    EXPECT_TRUE(fechou);
    EXPECT_EQ(titulosGravados(), "1");
    EXPECT_EQ(comprometido("numero_titulo || ' ' || valor"), "NF-5001 1000.00");
}

// The listed title's own allocation is not the new title's: it is not checked when the new one is discarded.
TEST_F(TeclasTitulo, NovoSairNaoOverATitleWhoseAllocationIsShortClosesWithoutAWord) {
    titulo();
    hostExec("UPDATE kavri_fin.especie_titulo SET obrigatorio_rateio_custo_pagar = 1");
    bool fechou = false;
    EXPECT_EQ(novoSairNao(fechou), QStringList{kPerguntaGravar});
    EXPECT_TRUE(fechou);
    EXPECT_EQ(lista().Q_TituloPagar.State(), db::DataSetState::Browse);
}

class TeclasDemo : public TeclasTitulo {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        loadDemo();
    }
};

TEST_F(TeclasDemo, NovoSairNaoOverTheDemosTitlesClosesWithoutAWord) {
    const std::string antes = titulosGravados();
    for (int vez = 1; vez <= 2; ++vez) {
        bool fechou = false;
        EXPECT_EQ(novoSairNao(fechou), QStringList{kPerguntaGravar}) << "time " << vez;
        EXPECT_TRUE(fechou) << "time " << vez;
    }
    EXPECT_EQ(titulosGravados(), antes);
}

}  // namespace
}  // namespace kavri::test
