#pragma once
// The payment-modality window as the clerk brings its pages on a screen of
// the suite's size: a new row's bank typed, kinds picked, sheets opened, the
// window dragged; what the clerk cannot reach as the window stands. Grabs go
// where KAVRI_PNG_DIR points.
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

inline QString Tela() { return qEnvironmentVariable("KAVRI_SCREEN"); }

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
inline std::string EmTexto(const QRect& q) {
    return std::to_string(q.x()) + ',' + std::to_string(q.y()) + ' ' + std::to_string(q.width()) + 'x' +
           std::to_string(q.height());
}
inline void PrintTo(const Lugar& l, std::ostream* os) {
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

    // What the clerk cannot reach of the window as it stands, without scrolling it: its frame out of the screen,
    // its content larger than the view (scroll bars shown), a control not shown whole inside the screen or one a
    // click at its centre misses.
    virtual QStringList foraDeAlcance() {
        QCoreApplication::processEvents();
        QStringList fora;
        if (!JanelaNaTela(*janela)) fora << QStringLiteral("frame at %1").arg(Texto(janela->frameGeometry()));
        const QScrollArea& a = *area();
        const QSize conteudo = a.widget()->size();
        const QSize vista = a.viewport()->size();
        if (conteudo.height() > vista.height())
            fora << QStringLiteral("content %1 high in a view %2 high: scrolls %3")
                        .arg(conteudo.height()).arg(vista.height()).arg(conteudo.height() - vista.height());
        if (conteudo.width() > vista.width())
            fora << QStringLiteral("content %1 wide in a view %2 wide: scrolls %3")
                        .arg(conteudo.width()).arg(vista.width()).arg(conteudo.width() - vista.width());
        if (a.verticalScrollBar()->isVisible()) fora << QStringLiteral("a vertical scroll bar");
        if (a.horizontalScrollBar()->isVisible()) fora << QStringLiteral("a horizontal scroll bar");
        for (QWidget* w : controles()) {
            const QRect naTela(w->mapToGlobal(QPoint()), w->size());
            if (!Inteiro(*w))
                fora << nome(*w) + QStringLiteral(" at ") + Texto(naTela);
            else if (!SobOClique(*w))
                fora << nome(*w) + QStringLiteral(" under another widget at its centre");
        }
        return fora;
    }
    // The controls the window shows, a tab of a tab bar left out.
    std::vector<QWidget*> controles() {
        std::vector<QWidget*> r;
        for (QWidget* w : janela->findChildren<QWidget*>()) {
            const bool controle = qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractButton*>(w) ||
                                  qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w);
            if (controle && w->isVisible() && !qobject_cast<QTabBar*>(w->parentWidget()) && w->window() == janela.get())
                r.push_back(w);
        }
        return r;
    }
    static QString Texto(const QRect& r) { return QString::fromStdString(EmTexto(r)); }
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

inline const Pagina kSantander{33, "CNAB 240", "dbFormaLancamentoSantander"};
inline const Pagina kSicoob{756, "CNAB 240", "DBLkC_ModalidadeSicoob"};
inline const Pagina kBradesco{237, "CNAB 240", "DBCBFormaLancamentoBradesco"};
inline const Pagina kBrasil{1, "CNAB 240", "dbFormaLancamento"};
inline const Pagina kItau{341, "CNAB 240", "dbFormaLancamentoItau"};
inline const Pagina kSofisa{637, "CNAB 240", "cmbSofisaModalidade"};

}  // namespace kavri::test
