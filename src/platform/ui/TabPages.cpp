#include "TabPages.h"

#include <QApplication>
#include <QIcon>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>
#include <memory>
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

void PrimeiroCampoAoClicar(QTabWidget* abas) {
    // The bar reports the click before it brings the page: the page clicked, until it is brought. Only a focus on
    // one of the pages follows the click (Qt would move it to the field the page last had); one outside stays, and
    // its field's exit does not run.
    const auto clicada = std::make_shared<QPointer<QWidget>>();
    QObject::connect(abas->tabBar(), &QTabBar::tabBarClicked, abas, [abas, clicada](int i) {
        QWidget* foco = QApplication::focusWidget();
        const bool nasPaginas = foco && abas->isAncestorOf(foco);
        *clicada = i == abas->currentIndex() || !nasPaginas ? nullptr : abas->widget(i);
    });
    QObject::connect(abas, &QTabWidget::currentChanged, abas, [abas, clicada] {
        QWidget* pagina = abas->currentWidget();
        if (!pagina || pagina != *clicada) return;
        *clicada = nullptr;
        for (QWidget* w = pagina->nextInFocusChain(); w != pagina; w = w->nextInFocusChain())
            if (pagina->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled() &&
                !w->focusProxy()) {
                w->setFocus(Qt::TabFocusReason);
                return;
            }
    });
}

}  // namespace kavri::ui
