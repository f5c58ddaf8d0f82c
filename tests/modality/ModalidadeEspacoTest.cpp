// The payment-modality window gives each page the room it needs, on a
// laptop's screen and on a larger one (the suite runs once per size): on a
// new row the clerk types the paying bank, then picks a kind (right after the
// bank, or every kind of every page's list in turn, opening each sheet the
// kind shows and ticking its FGTS box) and, where the kind's sheet has one,
// chooses the typed line; after every change the window's frame lies
// inside the screen, no scroll bar shows where the screen has room for a
// larger window, and every control shown is whole (reached by scrolling where
// the screen is too small) and takes a click at its centre. Room the clerk
// gave the window by dragging its frame stays through later picks, where it
// is and as scrolled; a window smaller than a pick's page grows, moved only as
// far as the screen asks.
// Grabs go where KAVRI_PNG_DIR points.
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "ModalidadeFixture.h"
#include "NaTela.h"

namespace kavri::test {
namespace {

QString Tela() { return qEnvironmentVariable("KAVRI_SCREEN"); }

// A bank page on which the clerk picks kinds after typing the bank.
struct Pagina {
    int banco;
    const char* leiaute;  // the bank's electronic-payment layout
    const char* lista;    // the page's kind list
};

constexpr int kTitulo = 900;
constexpr int kLinhaFgts = 9001;  // past the demo's rows

// Where a window's frame stands and how far its content is scrolled.
struct Lugar {
    QRect quadro;
    QPoint rolagem;
    bool operator==(const Lugar&) const = default;
};
std::string EmTexto(const QRect& q) {
    return std::to_string(q.x()) + ',' + std::to_string(q.y()) + ' ' + std::to_string(q.width()) + 'x' +
           std::to_string(q.height());
}
void PrintTo(const Lugar& l, std::ostream* os) {
    *os << "frame " << EmTexto(l.quadro) << ", scrolled " << l.rolagem.x() << ',' << l.rolagem.y();
}

class Espaco : public ModalidadeFixture {
protected:
    void SetUp() override {
        const QSize tela = QGuiApplication::primaryScreen()->geometry().size();
        ASSERT_EQ(QStringLiteral("%1x%2").arg(tela.width()).arg(tela.height()), Tela())
            << "the offscreen screen has the suite's size";
        SetUpDemoComTitulo("ESPACO");
    }

    static QString nome(const QWidget& w) {
        return w.objectName().isEmpty() ? QString::fromLatin1(w.metaObject()->className()) : w.objectName();
    }

    // What the clerk cannot reach of the window as it stands: its frame out of the screen, a scroll bar in a
    // direction in which the screen has room for a larger window, a control cut, or one no scrolling shows whole.
    QStringList foraDeAlcance() {
        QCoreApplication::processEvents();
        QStringList fora;
        if (!JanelaNaTela(*janela)) {
            const QRect q = janela->frameGeometry();
            fora << QStringLiteral("frame at %1,%2 %3x%4").arg(q.x()).arg(q.y()).arg(q.width()).arg(q.height());
        }
        const QSize tela = janela->screen()->availableSize();
        const QSize quadro = janela->frameGeometry().size();
        auto* area = janela->findChild<QScrollArea*>(QStringLiteral("Panel_Client_Rolagem"));
        const bool rola = area->horizontalScrollBar()->isVisible() || area->verticalScrollBar()->isVisible();
        if (area->horizontalScrollBar()->isVisible() && quadro.width() < tela.width())
            fora << QStringLiteral("a horizontal scroll bar on a frame %1 wide").arg(quadro.width());
        if (area->verticalScrollBar()->isVisible() && quadro.height() < tela.height())
            fora << QStringLiteral("a vertical scroll bar on a frame %1 high").arg(quadro.height());
        for (QWidget* w : janela->findChildren<QWidget*>()) {
            const bool controle = qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractButton*>(w) ||
                                  qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w);
            if (!controle || !w->isVisible() || qobject_cast<QTabBar*>(w->parentWidget()) || w->window() != janela.get())
                continue;
            if (rola ? !AoAlcance(*w) : !Inteiro(*w))
                fora << nome(*w);
            else if (!CliqueNoCentroChega(*w))
                fora << nome(*w) + QStringLiteral(" under another control at its centre");
        }
        return fora;
    }
    // A click at the centre of `w` lands on it (or on a part of it), not on a control laid over it.
    bool CliqueNoCentroChega(QWidget& w) {
        const QWidget* alvo = janela->childAt(w.mapTo(janela.get(), w.rect().center()));
        return alvo && (alvo == &w || w.isAncestorOf(alvo));
    }
    void guarda(const QString& caso) {
        if (const QByteArray pasta = qgetenv("KAVRI_PNG_DIR"); !pasta.isEmpty())
            janela->grab().save(QString::fromLocal8Bit(pasta) + "/ModalidadeEspaco-" + caso + u'-' + Tela() + ".png");
    }

    QScrollArea* area() { return janela->findChild<QScrollArea*>(QStringLiteral("Panel_Client_Rolagem")); }
    QRect telaLivre() { return janela->screen()->availableGeometry(); }
    // Where the window's frame stands and how far its content is scrolled, once the events have run.
    Lugar lugar() {
        QCoreApplication::processEvents();
        const QScrollArea& a = *area();
        return {janela->frameGeometry(), {a.horizontalScrollBar()->value(), a.verticalScrollBar()->value()}};
    }
    // The clerk drags the window's frame to `quadro`, as a window manager resizes and moves the window.
    void arrasta(const QRect& quadro) {
        janela->resize(quadro.size() - (janela->frameGeometry().size() - janela->size()));
        janela->move(quadro.topLeft());
        QCoreApplication::processEvents();
    }

    // The bar-code or typed-line choice shown on the page, if any.
    ui::RadioGroup* layoutMostrado() {
        for (ui::RadioGroup* g : janela->findChildren<ui::RadioGroup*>())
            if (g->isVisible() && g->Items().size() == 2 && g->Items().contains(QStringLiteral("Linha Digitável")))
                return g;
        return nullptr;
    }
    // The clerk clicks the option of that caption.
    static void clicaOpcao(ui::RadioGroup* g, const QString& legenda) {
        for (QRadioButton* b : g->findChildren<QRadioButton*>())
            if (b->text() == legenda) {
                AoAlcance(*b);
                QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
            }
    }

    // A new row of `p`'s bank, typed and left with Tab, then `passos`; `confere(caso)` notes what is out of reach
    // as the window stands. What was out of reach, by the change that left it so.
    QStringList novaLinha(const Pagina& p, const std::function<void(QComboBox*, const std::function<void(const QString&)>&)>& passos) {
        hostExec("UPDATE kavri_fin.banco SET leiaute_pagfor = '" + std::string(p.leiaute) +
                 "' WHERE codigo_banco = " + std::to_string(p.banco));
        abre(kTitulo);
        QStringList falhas;
        const auto confere = [&](const QString& caso) {
            for (const QString& f : foraDeAlcance()) falhas << caso + ": " + f;
            guarda(caso);
        };
        const QString lista = QString::fromLatin1(p.lista);
        novo([&] {
            janela->DBEdit2->setFocus();
            QTest::keyClicks(janela->DBEdit2, QString::number(p.banco));
            QTest::keyClick(janela->DBEdit2, Qt::Key_Tab);
            confere(lista);
            passos(janela->findChild<QComboBox*>(lista), confere);
            QTest::mouseClick(janela->B_Sair, Qt::LeftButton);
        });
        return falhas;
    }
    // The list's item of that caption: some lists end theirs in a tab.
    static QString item(const QComboBox* lista, const QString& legenda) {
        for (int i = 0; i < lista->count(); ++i)
            if (lista->itemText(i).trimmed() == legenda.trimmed()) return lista->itemText(i);
        return legenda;
    }
    // The kind of that caption picked, then the typed line chosen where its sheet
    // offers the choice.
    void escolhe(QComboBox* lista, const QString& legenda, const QString& caso,
                 const std::function<void(const QString&)>& confere) {
        escolheNaLista(lista, item(lista, legenda));
        confere(caso + u' ' + legenda.trimmed());
        if (ui::RadioGroup* layout = layoutMostrado()) {
            clicaOpcao(layout, QStringLiteral("Linha Digitável"));
            confere(caso + " Linha Digitável");
            clicaOpcao(layout, layout->Items().value(0));
        }
    }
    // Each other sheet whose tab the page shows, opened by its tab, then the one the kind opened again.
    void abreAsFolhas(const QString& caso, const std::function<void(const QString&)>& confere) {
        QTabWidget* folhas = nullptr;
        for (QTabWidget* t : janela->PageControl1->currentWidget()->findChildren<QTabWidget*>())
            if (t->isVisible()) folhas = t;
        if (!folhas) return;
        const int aberta = folhas->currentIndex();
        for (int i = 0; i < folhas->count(); ++i) {
            if (i == aberta || !folhas->isTabVisible(i)) continue;
            ASSERT_TRUE(AoAlcance(*folhas->tabBar())) << caso.toStdString();
            QTest::mouseClick(folhas->tabBar(), Qt::LeftButton, {}, folhas->tabBar()->tabRect(i).center());
            ASSERT_EQ(folhas->currentIndex(), i) << caso.toStdString() << ": the tab opens its sheet";
            confere(caso + u' ' + folhas->widget(i)->objectName());
        }
        QTest::mouseClick(folhas->tabBar(), Qt::LeftButton, {}, folhas->tabBar()->tabRect(aberta).center());
    }
    // The FGTS box the kind's sheet shows, if any.
    ui::DBCheckBox* fgtsMostrado() {
        for (ui::DBCheckBox* b : janela->findChildren<ui::DBCheckBox*>())
            if (b->isVisible() && b->DataLink()->DataField() == QLatin1String("PAGAMENTO_FGTS")) return b;
        return nullptr;
    }
    // The kind picked as `escolhe` picks it, then every sheet the page shows opened; where the sheet has an FGTS
    // box, ticked and its sheets opened again, then unticked.
    void escolheEAbre(QComboBox* lista, const QString& legenda, const QString& caso,
                      const std::function<void(const QString&)>& confere) {
        escolhe(lista, legenda, caso, confere);
        abreAsFolhas(caso + u' ' + legenda.trimmed(), confere);
        if (ui::DBCheckBox* fgts = fgtsMostrado()) {
            for (const char* estado : {" FGTS", " sem FGTS"}) {
                ASSERT_TRUE(AoAlcance(*fgts)) << caso.toStdString();
                QTest::mouseClick(fgts, Qt::LeftButton, {}, QPoint(8, fgts->height() / 2));
                confere(caso + QString::fromLatin1(estado));
                abreAsFolhas(caso + QString::fromLatin1(estado), confere);
            }
        }
    }
};

const Pagina kSantander{33, "CNAB 240", "dbFormaLancamentoSantander"};
const Pagina kSicoob{756, "CNAB 240", "DBLkC_ModalidadeSicoob"};
const Pagina kBradesco{237, "CNAB 240", "DBCBFormaLancamentoBradesco"};
const Pagina kBrasil{1, "CNAB 240", "dbFormaLancamento"};
const Pagina kItau{341, "CNAB 240", "dbFormaLancamentoItau"};
// Every page the window shows for a paying bank.
const Pagina kPaginas[] = {kBrasil,
                           kSantander,
                           {41, "CNAB 240", "cmbBanrisulModalidade"},
                           {237, "PAGFOR", "DBComboBox1"},
                           kBradesco,
                           kItau,
                           {356, "CNAB 240", "dbFormaLancamentoReal"},
                           {399, "CNAB 240", "DBComboBox2"},
                           {409, "CNAB 240", "dbFormaLancamentoUnb"},
                           {422, "CNAB 240", "cmbSafraModalidade"},
                           {637, "CNAB 240", "cmbSofisaModalidade"},
                           {745, "CNAB 240", "dbFormaLancamentoCtb"},
                           kSicoob};

// A kind picked on a new row right after its bank, and on a slip sheet the typed line chosen.
TEST_F(Espaco, TheKindPickedAfterTheBankGetsTheRoomItsPageNeeds) {
    const std::pair<Pagina, const char*> casos[] = {
        {kSantander, "Pagamento de Contas e Tributos com Código de Barras"},
        {kSicoob, "Tributo - DARF Normal"},
        {kBradesco, "Pagamento de Títulos de Outros Bancos"},
        {kBrasil, "Liquidação de Títulos do próprio Banco"},
        {kItau, "PAGAMENTO DE TÍTULOS EM COBRANÇA NO ITAÚ"}};
    for (const auto& [p, legenda] : casos) {
        const QStringList falhas = novaLinha(p, [&, legenda = legenda](QComboBox* lista, const auto& confere) {
            escolhe(lista, QString::fromUtf8(legenda), QStringLiteral("nova"), confere);
        });
        EXPECT_TRUE(falhas.isEmpty()) << falhas.join('\n').toStdString();
    }
}

// Every kind of a page picked one after the other on one new row, each taking the room its page needs, with every
// sheet the kind shows opened by its tab and, where its sheet has one, the FGTS box ticked and unticked.
class EspacoPorPagina : public Espaco, public ::testing::WithParamInterface<Pagina> {};

TEST_P(EspacoPorPagina, EachKindPickedInTurnGetsTheRoomItsPageNeeds) {
    const Pagina& p = GetParam();
    int tipos = 0;
    const QStringList falhas = novaLinha(p, [&](QComboBox* lista, const auto& confere) {
        abreAsFolhas(QString::fromLatin1(p.lista), confere);
        for (int i = 0; i < lista->count(); ++i) {
            const QString legenda = lista->itemText(i);
            if (legenda.trimmed().isEmpty()) continue;
            ++tipos;
            if (legenda == lista->currentText()) continue;
            escolheEAbre(lista, legenda, QString::fromLatin1(p.lista) + u'-' + QString::number(i), confere);
        }
    });
    EXPECT_GT(tipos, 1) << "the page offers its kinds";
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Paginas, EspacoPorPagina, ::testing::ValuesIn(kPaginas),
                         [](const ::testing::TestParamInfo<Pagina>& i) {
                             return std::string(i.param.lista) + '_' + std::to_string(i.param.banco);
                         });

// The clerk makes a new row's window larger than its page and moves it; kinds whose sheets need no more room keep
// its size, its place and its scroll.
TEST_F(Espaco, AWindowDraggedLargerKeepsItsSizeAndPlaceAsKindsArePicked) {
    const std::pair<Pagina, std::vector<const char*>> casos[] = {
        {kSantander, {"Crédito em Conta Corrente", "Crédito em Conta Poupança", "Tributo - DARF Normal",
                      "Tributo - GARE SP ICMS"}},
        {kSicoob, {"DOC", "TED - Mesma Titularidade", "Crédito em Conta Poupança"}}};
    for (const auto& [p, legendas] : casos) {
        const QStringList falhas = novaLinha(p, [&, &legendas = legendas](QComboBox* lista, const auto& confere) {
            const QSize maior = janela->frameGeometry().size() + QSize(120, 60);
            arrasta(QRect(telaLivre().topLeft() + QPoint(40, 30), maior));
            const Lugar arrastado = lugar();
            ASSERT_EQ(arrastado.quadro.size(), maior) << "the window manager gave the window that size";
            for (const char* legenda : legendas) {
                escolheNaLista(lista, QString::fromUtf8(legenda));
                EXPECT_EQ(lugar(), arrastado) << p.lista << ": " << legenda;
                confere(QStringLiteral("arrastada ") + QString::fromUtf8(legenda));
            }
        });
        EXPECT_TRUE(falhas.isEmpty()) << falhas.join('\n').toStdString();
    }
}

// A stored Banco do Brasil FGTS row opened with "Modifica": the clerk makes the window larger and unticks the box.
TEST_F(Espaco, AWindowDraggedLargerKeepsItsSizeAndPlaceAsTheFgtsBoxChanges) {
    hostExec("UPDATE kavri_fin.banco SET leiaute_pagfor = 'CNAB 240' WHERE codigo_banco = 1");
    linha(kLinhaFgts, kTitulo, "codigo_banco_modalidade, modalidade_pagamento, descricao_modalidade, pagamento_fgts",
          "1, '11', 'Pagamento de Contas e Tributos com Código de Barras', 1");
    abre(kTitulo);
    altera(kLinhaFgts, [&] {
        ui::DBCheckBox* fgts = janela->ckPagFGTSBB;
        const QSize maior = janela->frameGeometry().size() + QSize(100, 40);
        arrasta(QRect(telaLivre().topLeft() + QPoint(30, 20), maior));
        const Lugar arrastado = lugar();
        ASSERT_EQ(arrastado.quadro.size(), maior) << "the window manager gave the window that size";
        // The box is on the slip sheet, which the kind opens.
        ASSERT_EQ(ativa("TabDupBancariaBB"), QStringLiteral("TabDupBancariaBB"));
        ASSERT_TRUE(aba("TabTributoBB")) << "the stored FGTS row shows its tax sheet's tab";
        ASSERT_TRUE(AoAlcance(*fgts) && fgts->isChecked()) << "the stored row shows its FGTS box ticked";
        const Lugar rolado = lugar();
        QTest::mouseClick(fgts, Qt::LeftButton, {}, QPoint(8, fgts->height() / 2));
        EXPECT_EQ(texto("PAGAMENTO_FGTS"), "0");
        EXPECT_EQ(lugar(), rolado);
        EXPECT_EQ(rolado.quadro, arrastado.quadro);
        const QStringList fora = foraDeAlcance();
        EXPECT_TRUE(fora.isEmpty()) << fora.join('\n').toStdString();
        QTest::mouseClick(janela->B_Sair, Qt::LeftButton);
    });
}

// Where the screen is too small for the page, the clerk scrolls the content until the kind list sits at the top of
// the view and picks another kind of that page: the view stays as scrolled.
TEST_F(Espaco, AScrolledViewKeepsItsScrollAsAKindIsPicked) {
    const QStringList falhas = novaLinha(kBradesco, [&](QComboBox* lista, const auto& confere) {
        escolhe(lista, QStringLiteral("Pix Transferência"), QStringLiteral("rolada"), confere);
        QScrollBar* barra = area()->verticalScrollBar();
        if (!barra->isVisible()) GTEST_SKIP() << "the PIX page fits this screen: nothing scrolls";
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

// The clerk makes a new Santander row's window smaller than the page and puts it near the screen's top or bottom, then
// picks a kind whose sheet needs more room: the window grows to the room the page needs; it stays where it was
// unless its larger frame would leave the screen, and is then moved in just as far as that.
TEST_F(Espaco, AWindowSmallerThanThePageNeedsGrowsToItOnAKindPick) {
    const QSize pequena(420, 260);
    for (const bool naBorda : {false, true}) {
        const QStringList falhas = novaLinha(kSantander, [&](QComboBox* lista, const auto& confere) {
            const QRect tela = telaLivre();
            const QPoint onde(tela.left() + 20, naBorda ? tela.bottom() - pequena.height() - 10 : tela.top() + 20);
            arrasta(QRect(onde, pequena));
            ASSERT_EQ(EmTexto(lugar().quadro), EmTexto(QRect(onde, pequena))) << "the window manager took the drag";
            const QString legenda = QStringLiteral("Liquidação de Títulos do Próprio Banco");
            escolheNaLista(lista, legenda);
            const QRect quadro = lugar().quadro;
            EXPECT_EQ(janela->size().width(), janela->sizeHint().width()) << "the page's need, no more";
            EXPECT_EQ(janela->size().height(), janela->sizeHint().height()) << "the page's need, no more";
            // Moved up as far as the grown frame must, or left where the clerk put it.
            const QPoint esperado(onde.x(), naBorda ? tela.bottom() - quadro.height() + 1 : onde.y());
            EXPECT_EQ(EmTexto(quadro), EmTexto(QRect(esperado, quadro.size())));
            confere(QStringLiteral("encolhida ") + legenda);
        });
        EXPECT_TRUE(falhas.isEmpty()) << (naBorda ? "at the corner: " : "at the top left: ")
                                      << falhas.join('\n').toStdString();
    }
}

}  // namespace
}  // namespace kavri::test
