// The payment-modality window gives each page the room it needs, on a
// laptop's screen and on a larger one (the suite runs once per size): on a
// new row the clerk types the paying bank, then picks a kind (right after the
// bank, or every kind of the list in turn) and, where the kind's sheet has
// one, chooses the typed line; after every change the window's frame lies
// inside the screen, no scroll bar shows where the screen has room for a
// larger window, and every control shown is whole (reached by scrolling where
// the screen is too small). Grabs go where KAVRI_PNG_DIR points.
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <functional>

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
            if (rola ? !AoAlcance(*w) : !Inteiro(*w)) fora << nome(*w);
        }
        return fora;
    }
    void guarda(const QString& caso) {
        if (const QByteArray pasta = qgetenv("KAVRI_PNG_DIR"); !pasta.isEmpty())
            janela->grab().save(QString::fromLocal8Bit(pasta) + "/ModalidadeEspaco-" + caso + u'-' + Tela() + ".png");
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
    // The kind of that caption (some lists end theirs in a tab) picked, then the typed line chosen where its sheet
    // offers the choice.
    void escolhe(QComboBox* lista, const QString& legenda, const QString& caso,
                 const std::function<void(const QString&)>& confere) {
        QString item = legenda;
        for (int i = 0; i < lista->count(); ++i)
            if (lista->itemText(i).trimmed() == legenda.trimmed()) item = lista->itemText(i);
        escolheNaLista(lista, item);
        confere(caso + u' ' + legenda.trimmed());
        if (ui::RadioGroup* layout = layoutMostrado()) {
            clicaOpcao(layout, QStringLiteral("Linha Digitável"));
            confere(caso + " Linha Digitável");
            clicaOpcao(layout, layout->Items().value(0));
        }
    }
};

const Pagina kSantander{33, "CNAB 240", "dbFormaLancamentoSantander"};
const Pagina kSicoob{756, "CNAB 240", "DBLkC_ModalidadeSicoob"};
const Pagina kBradesco{237, "CNAB 240", "DBCBFormaLancamentoBradesco"};
const Pagina kBrasil{1, "CNAB 240", "dbFormaLancamento"};
const Pagina kItau{341, "CNAB 240", "dbFormaLancamentoItau"};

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

// Every kind of these pages picked one after the other on one new row, each taking the room its page needs.
TEST_F(Espaco, EachKindPickedInTurnGetsTheRoomItsPageNeeds) {
    for (const Pagina& p : {kSantander, kSicoob, kBradesco, kBrasil, kItau}) {
        const QStringList falhas = novaLinha(p, [&](QComboBox* lista, const auto& confere) {
            for (int i = 0; i < lista->count(); ++i) {
                const QString legenda = lista->itemText(i);
                if (legenda.trimmed().isEmpty() || legenda == lista->currentText()) continue;
                escolhe(lista, legenda, QString::fromLatin1(p.lista) + u'-' + QString::number(i), confere);
            }
        });
        EXPECT_TRUE(falhas.isEmpty()) << falhas.join('\n').toStdString();
    }
}

}  // namespace
}  // namespace kavri::test
