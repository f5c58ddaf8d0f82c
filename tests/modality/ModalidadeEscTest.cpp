// Esc in the modality window with the Santander kind list open: the list
// closes and nothing else; the window's "Sair" and its question come only
// with an Esc pressed while no list is open.
#include "ModalidadeFixture.h"
#include "ui/DBComboBox.h"

namespace kavri::test {
namespace {

class ModalidadeEsc : public ModalidadeFixture {};

TEST_F(ModalidadeEsc, EscWithTheKindListOpenClosesOnlyTheList) {
    abre(2);
    bool listaAberta = false, listaFechou = false, janelaAberta = false, linhaNova = false;
    QStringList perguntasComLista, perguntasSemLista;
    const ModalRun run = novo([&] {
        campo("CODIGO_BANCO_MODALIDADE").SetAsInteger(33);
        ui::guarded(janela.get(), [&] { janela->MostraTabBanco(); });
        auto* tipos = janela->findChild<ui::DBComboBox*>(QStringLiteral("dbFormaLancamentoSantander"));
        ASSERT_NE(tipos, nullptr);
        ASSERT_TRUE(tipos->isVisible());
        QTest::mouseClick(tipos, Qt::LeftButton);
        listaAberta = tipos->view()->isVisible();
        dialogs_.clear();
        if (QWidget* popup = QApplication::activePopupWidget())
            QTest::keyClick(popup->focusWidget() ? popup->focusWidget() : popup, Qt::Key_Escape);
        listaFechou = !tipos->view()->isVisible();
        janelaAberta = janela->isVisible();
        linhaNova = origem->Q_Titulo_Modalidade().State() == db::DataSetState::Insert;
        perguntasComLista = dialogs_.messageTexts();
        // The same key with no list open is the window's exit, which asks about the new row.
        dialogs_.clear();
        dialogs_.answer(ui::Answer::No);
        QTest::keyClick(tipos, Qt::Key_Escape);
        perguntasSemLista = dialogs_.messageTexts();
    });
    EXPECT_TRUE(listaAberta);
    EXPECT_TRUE(listaFechou);
    EXPECT_TRUE(janelaAberta);
    EXPECT_TRUE(linhaNova) << "the new row is not lost";
    EXPECT_EQ(perguntasComLista, QStringList{});
    EXPECT_EQ(perguntasSemLista, QStringList{QStringLiteral("Dados alterados. Deseja gravar o registro?")});
    EXPECT_FALSE(run.leftOpen);
}

}  // namespace
}  // namespace kavri::test
