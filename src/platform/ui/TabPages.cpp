#include "TabPages.h"

#include <QApplication>
#include <QIcon>
#include <QPointer>
#include <QScopeGuard>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>
#include <stdexcept>

namespace kavri::ui {
namespace {

// What a tab shows, kept while its page is out of the bar.
struct Aba {
    QPointer<QWidget> pagina;
    QString texto;
    QIcon icone;
    QString dica;
    bool habilitada = true;
};

class RegistroAbas : public QObject {
public:
    explicit RegistroAbas(QTabWidget* abas) : QObject(abas) { setObjectName(kNome); }
    static constexpr const char* kNome = "kavri_registro_abas";
    std::vector<Aba> abas;
};

bool NaBarra(const QTabWidget* abas, const QWidget* pagina) { return abas->indexOf(const_cast<QWidget*>(pagina)) >= 0; }

// The full order of the pages: those already known, with any page the window
// added since put after the known page that precedes it in the bar.
RegistroAbas* Registro(QTabWidget* abas) {
    auto* r = abas->findChild<RegistroAbas*>(RegistroAbas::kNome, Qt::FindDirectChildrenOnly);
    if (!r) r = new RegistroAbas(abas);
    auto& lista = r->abas;
    lista.erase(std::remove_if(lista.begin(), lista.end(), [](const Aba& a) { return a.pagina.isNull(); }),
                lista.end());
    auto posicao = lista.begin();
    for (int i = 0; i < abas->count(); ++i) {
        QWidget* w = abas->widget(i);
        auto achada = std::find_if(lista.begin(), lista.end(), [w](const Aba& a) { return a.pagina == w; });
        if (achada == lista.end()) achada = lista.insert(posicao, Aba{w, {}, {}, {}, true});
        posicao = achada + 1;
    }
    return r;
}

// A page the bar brings while it serves one of its own mouse presses or releases was brought by the click (a style
// brings it at either): only then, and only with the focus on one of the pages, does the focus go to the page's first
// field (Qt would move it to the field the page last had). A focus outside stays, and its field's exit does not run; a
// press that brings no page (another button, the current tab) leaves nothing behind for the next time the code brings
// one.
class CliqueNaAba : public QObject {
public:
    explicit CliqueNaAba(QTabWidget* abas) : QObject(abas), abas_(abas) {
        abas->tabBar()->installEventFilter(this);
        connect(abas, &QTabWidget::currentChanged, this, [this] { PaginaTrazida(); });
    }

protected:
    bool eventFilter(QObject* barra, QEvent* e) override {
        if (servindo_ || (e->type() != QEvent::MouseButtonPress && e->type() != QEvent::MouseButtonRelease))
            return false;
        QWidget* foco = QApplication::focusWidget();
        focoNasPaginas_ = foco && abas_->isAncestorOf(foco);
        servindo_ = true;
        const auto fim = qScopeGuard([this] { servindo_ = false; });
        // Served here, so that the end of the click is known; the bar's handler as it would have run.
        barra->event(e);
        return true;
    }

private:
    void PaginaTrazida() {
        QWidget* pagina = abas_->currentWidget();
        if (!servindo_ || !focoNasPaginas_ || !pagina) return;
        focoNasPaginas_ = false;
        for (QWidget* w = pagina->nextInFocusChain(); w != pagina; w = w->nextInFocusChain())
            if (pagina->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled() &&
                !w->focusProxy()) {
                w->setFocus(Qt::TabFocusReason);
                return;
            }
    }

    QTabWidget* abas_;
    bool servindo_ = false;
    bool focoNasPaginas_ = false;
};

}  // namespace

void MostraAba(QTabWidget* abas, QWidget* pagina, bool visivel) {
    if (!abas || !pagina) throw std::logic_error("MostraAba: sem abas ou sem página");
    auto& lista = Registro(abas)->abas;
    auto aba = std::find_if(lista.begin(), lista.end(), [pagina](const Aba& a) { return a.pagina == pagina; });
    if (aba == lista.end()) throw std::logic_error("MostraAba: a página não é destas abas");
    const int indice = abas->indexOf(pagina);
    if (!visivel && indice >= 0) {
        aba->texto = abas->tabText(indice);
        aba->icone = abas->tabIcon(indice);
        aba->dica = abas->tabToolTip(indice);
        aba->habilitada = abas->isTabEnabled(indice);
        abas->removeTab(indice);
    } else if (visivel && indice < 0) {
        const int antes = static_cast<int>(std::count_if(lista.begin(), aba, [abas](const Aba& a) {
            return NaBarra(abas, a.pagina);
        }));
        const int novo = abas->insertTab(antes, pagina, aba->icone, aba->texto);
        abas->setTabToolTip(novo, aba->dica);
        abas->setTabEnabled(novo, aba->habilitada);
    }
}

void LegendaAba(QTabWidget* abas, QWidget* pagina, const QString& legenda, bool comoDica) {
    if (const int indice = abas->indexOf(pagina); indice >= 0) {
        abas->setTabText(indice, legenda);
        if (comoDica) abas->setTabToolTip(indice, legenda);
        return;
    }
    auto& lista = Registro(abas)->abas;
    auto aba = std::find_if(lista.begin(), lista.end(), [pagina](const Aba& a) { return a.pagina == pagina; });
    if (aba == lista.end()) throw std::logic_error("LegendaAba: a página não é destas abas");
    aba->texto = legenda;
    if (comoDica) aba->dica = legenda;
}

bool AbaVisivel(const QTabWidget* abas, const QWidget* pagina) { return abas && pagina && NaBarra(abas, pagina); }

QList<QWidget*> Paginas(const QTabWidget* abas) {
    QList<QWidget*> paginas;
    for (const Aba& a : Registro(const_cast<QTabWidget*>(abas))->abas) paginas.append(a.pagina);
    return paginas;
}

void PrimeiroCampoAoClicar(QTabWidget* abas) { new CliqueNaAba(abas); }

}  // namespace kavri::ui
