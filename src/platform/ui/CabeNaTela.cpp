#include "CabeNaTela.h"

#include <QApplication>
#include <QLayout>
#include <QRect>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>
#include <algorithm>
#include <optional>

namespace kavri::ui {
namespace {

// Asks for its whole content (a plain scroll area caps its hint at a few
// dozen lines), while its minimum stays the scroll area's own.
class AreaRolavel : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    QSize sizeHint() const override {
        const int moldura = 2 * frameWidth();
        const QWidget& conteudo = *widget();
        QSize hint = conteudo.sizeHint().expandedTo(conteudo.minimumSizeHint()).expandedTo(conteudo.minimumSize());
        // Pages whose height follows their width need that height at the hinted width.
        if (conteudo.hasHeightForWidth()) hint.setHeight(std::max(hint.height(), conteudo.heightForWidth(hint.width())));
        return hint + QSize(moldura, moldura);
    }
};

// The room the window manager's frame takes around the window. Before the
// manager has framed a window its size is not known yet: a title bar and
// borders of the style's size are allowed for.
QSize Moldura(const QWidget* janela) {
    const QSize conhecida = janela->frameGeometry().size() - janela->size();
    if (!conhecida.isEmpty() || janela->windowFlags().testFlag(Qt::FramelessWindowHint)) return conhecida;
    const QStyle* estilo = janela->style();
    const int borda = estilo->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, janela);
    return {2 * borda, estilo->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, janela) + 2 * borda};
}

// The start of a span of `tamanho` inside [inicio, inicio + extensao), as near `desejado` as it fits.
int Dentro(int desejado, int tamanho, int inicio, int extensao) {
    return std::max(inicio, std::min(desejado, inicio + extensao - tamanho));
}

// What `janela` needs now and the room its screen gives it.
struct Espaco {
    QRect area;     // the screen's available area
    QSize moldura;  // the window manager's frame
    QSize cabe;     // the largest window whose frame the area holds
    QSize pedido;   // the window's size hint, grown to what the caller needs and to the scroll bar a cut side brings
};

std::optional<Espaco> Mede(QWidget* janela, QSize necessario) {
    const QScreen* tela = janela->screen();
    if (!tela) return std::nullopt;
    // Every widget of the window (a child window has its own) asked what it needs now: a hint cached above a
    // control shown or hidden while its sheet was hidden is never told of the change. Their layouts are redone
    // before the window's own is asked.
    const auto pergunta = [janela] {
        for (QWidget* w : janela->findChildren<QWidget*>())
            if (w->window() == janela) w->updateGeometry();
    };
    pergunta();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (QLayout* layout = janela->layout()) layout->activate();
    // Redoing a layout may change a hint that the layout above had already taken again, and the requests that
    // change posts wait for the event loop: asked once more, every layout takes its widgets' hints as they stand.
    pergunta();
    Espaco e{tela->availableGeometry(), Moldura(janela), {}, janela->sizeHint().expandedTo(necessario)};
    e.cabe = e.area.size() - e.moldura;
    // Where one side is cut, the scroll bar it brings takes room from the other, which is given it when it fits.
    const int barra = janela->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, janela);
    if (e.pedido.height() > e.cabe.height()) e.pedido.rwidth() += barra;
    if (e.pedido.width() > e.cabe.width()) e.pedido.rheight() += barra;
    return e;
}

// The window's own scroll areas, a child window's left out.
QList<AreaRolavel*> Rolagens(QWidget* janela) {
    QList<AreaRolavel*> r;
    for (QWidget* w : janela->findChildren<QWidget*>())
        if (auto* rolagem = dynamic_cast<AreaRolavel*>(w); rolagem && rolagem->window() == janela) r << rolagem;
    return r;
}

// The focused control, where it lies in `rolagem`'s content, scrolled into view.
void MostraFoco(AreaRolavel& rolagem) {
    if (QWidget* foco = rolagem.window()->focusWidget(); foco && rolagem.widget()->isAncestorOf(foco))
        MostraInteiro(rolagem, *foco);
}

}  // namespace

void MostraInteiro(QScrollArea& area, const QWidget& controle) {
    // ensureWidgetVisible would show an edit's cursor only.
    const QRect r(controle.mapTo(area.widget(), QPoint()), controle.size());
    area.ensureVisible(r.center().x(), r.center().y(), r.width() / 2 + 1, r.height() / 2 + 1);
}

QScrollArea* RolaConteudo(QWidget* conteudo) {
    QWidget* pai = conteudo->parentWidget();
    auto* area = new AreaRolavel(pai);
    area->setObjectName(conteudo->objectName() + QStringLiteral("_Rolagem"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    // Tab goes from control to control, never to the area; the control that takes the focus is scrolled into view.
    area->setFocusPolicy(Qt::NoFocus);
    QObject::connect(qApp, &QApplication::focusChanged, area, [area](QWidget*, QWidget* focado) {
        if (focado && area->widget() && area->widget()->isAncestorOf(focado)) MostraInteiro(*area, *focado);
    });
    // The area scrolls the content as a whole: its page controls show every tab, asking the room for them, rather
    // than scroll their tabs within the few a page control asks room for.
    for (QTabWidget* abas : conteudo->findChildren<QTabWidget*>()) abas->setUsesScrollButtons(false);
    if (QLayout* layout = pai->layout()) delete layout->replaceWidget(conteudo, area);
    area->setWidget(conteudo);
    return area;
}

void CabeNaTela(QWidget* janela, QSize necessario) {
    const std::optional<Espaco> espaco = Mede(janela, necessario);
    if (!espaco) return;
    // The centre by halving the size, as the move below places the frame: QRect::center() rounds an even side
    // half a pixel short, and a window shown again would creep up and left by a pixel at each show.
    const QRect antes = janela->frameGeometry();
    const QPoint centro = antes.topLeft() + QPoint(antes.width() / 2, antes.height() / 2);
    janela->resize(espaco->pedido.boundedTo(espaco->cabe));
    const QSize quadro = janela->size() + espaco->moldura;
    janela->move(Dentro(centro.x() - quadro.width() / 2, quadro.width(), espaco->area.x(), espaco->area.width()),
                 Dentro(centro.y() - quadro.height() / 2, quadro.height(), espaco->area.y(), espaco->area.height()));
    // A window shown again starts from its top left, not where the last use scrolled it, with its focus in view.
    for (AreaRolavel* rolagem : Rolagens(janela)) {
        rolagem->horizontalScrollBar()->setValue(0);
        rolagem->verticalScrollBar()->setValue(0);
        MostraFoco(*rolagem);
    }
}

void CresceNaTela(QWidget* janela) {
    const std::optional<Espaco> espaco = Mede(janela, {});
    if (!espaco) return;
    const QSize antes = janela->size();
    const QSize tamanho = antes.expandedTo(espaco->pedido.boundedTo(espaco->cabe));
    if (tamanho != antes) {
        janela->resize(tamanho);
        // Grown past the area's edge, the frame is moved in just as far as it must.
        const QRect quadro(janela->frameGeometry().topLeft(), tamanho + espaco->moldura);
        if (!espaco->area.contains(quadro))
            janela->move(Dentro(quadro.x(), quadro.width(), espaco->area.x(), espaco->area.width()),
                         Dentro(quadro.y(), quadro.height(), espaco->area.y(), espaco->area.height()));
    }
    for (AreaRolavel* rolagem : Rolagens(janela)) MostraFoco(*rolagem);
}

}  // namespace kavri::ui
