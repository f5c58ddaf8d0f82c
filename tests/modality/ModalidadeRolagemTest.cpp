// The payment-modality window on a screen smaller than its pages (a netbook's): the window's content scrolls, and
// every control shown is reached by scrolling to it and takes a click at its centre; a view the clerk scrolled
// stays as scrolled through a kind pick.
#include "EspacoFixture.h"

namespace kavri::test {
namespace {

class EspacoPequeno : public Espaco {
protected:
    // What the clerk cannot reach of the window as it stands: its frame out of the screen, a scroll bar in a
    // direction in which the screen has room for a larger window, a control no scrolling shows whole or one a
    // click at its centre misses once scrolled to.
    QStringList foraDeAlcance() override {
        QCoreApplication::processEvents();
        QStringList fora;
        if (!JanelaNaTela(*janela)) fora << QStringLiteral("frame at %1").arg(Texto(janela->frameGeometry()));
        const QSize tela = janela->screen()->availableSize();
        const QSize quadro = janela->frameGeometry().size();
        if (area()->horizontalScrollBar()->isVisible() && quadro.width() < tela.width())
            fora << QStringLiteral("a horizontal scroll bar on a frame %1 wide").arg(quadro.width());
        if (area()->verticalScrollBar()->isVisible() && quadro.height() < tela.height())
            fora << QStringLiteral("a vertical scroll bar on a frame %1 high").arg(quadro.height());
        for (QWidget* w : controles()) {
            if (!AoAlcance(*w))
                fora << nome(*w);
            else if (!SobOClique(*w))
                fora << nome(*w) + QStringLiteral(" under another widget at its centre");
        }
        return fora;
    }
};

// The clerk scrolls the content until the kind list sits at the top of the view and picks another kind of that
// page: the view stays as scrolled.
TEST_F(EspacoPequeno, AScrolledViewKeepsItsScrollAsAKindIsPicked) {
    const QStringList falhas = novaLinha(kBradesco, [&](QComboBox* lista, const auto& confere) {
        escolhe(lista, QStringLiteral("Pix Transferência"), QStringLiteral("rolada"), confere);
        QScrollBar* barra = area()->verticalScrollBar();
        ASSERT_TRUE(barra->isVisible()) << "the PIX page is taller than this screen";
        barra->setValue(barra->maximum());
        ui::MostraInteiro(*area(), *lista);
        const Lugar rolado = lugar();
        ASSERT_GT(rolado.rolagem.y(), 0) << "the list lies below the top of the content";
        escolheNaLista(lista, item(lista, QStringLiteral("Pix QR-CODE")));
        EXPECT_EQ(lugar(), rolado);
        EXPECT_TRUE(Inteiro(*lista)) << "the list the clerk used stays in view";
        confere(QStringLiteral("rolada Pix QR-CODE"));
    });
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join('\n').toStdString();
}

}  // namespace
}  // namespace kavri::test
