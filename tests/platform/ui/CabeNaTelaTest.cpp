// A window fitted to its screen: a content larger than the screen goes into
// a scroll area and the window's frame stays inside the available area
// wherever it was, its far corner reached by scrolling; a smaller window
// keeps the size it asks for; Tab never stops at the scroll area. A shown
// window whose content comes to need more room grows to it, where it stands
// unless its frame would leave the area, never losing room the user gave it
// nor the scroll of its content, save to keep the focused control in view.
#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <vector>

#include "NaTela.h"
#include "ui/CabeNaTela.h"

namespace kavri::ui::test {
namespace {

using kavri::test::AoAlcance;
using kavri::test::JanelaNaTela;

// A tool strip above a content of the given minimum size with an edit at each far corner.
class Janela : public QDialog {
public:
    explicit Janela(QSize conteudo) {
        auto* v = new QVBoxLayout(this);
        barra = new QToolButton(this);
        barra->setText(QStringLiteral("&Sair"));
        v->addWidget(barra);
        corpo = new QWidget(this);
        auto* g = new QVBoxLayout(corpo);
        primeiro = new QLineEdit(corpo);
        ultimo = new QLineEdit(corpo);
        g->addWidget(primeiro, 0, Qt::AlignLeft);
        g->addStretch();
        g->addWidget(ultimo, 0, Qt::AlignRight);
        corpo->setMinimumSize(conteudo);
        v->addWidget(corpo, 1);
        RolaConteudo(corpo);
    }
    void showEvent(QShowEvent* e) override {
        QDialog::showEvent(e);
        CabeNaTela(this);
    }
    QToolButton* barra;
    QWidget* corpo;
    QLineEdit* primeiro;
    QLineEdit* ultimo;
};

struct Caso {
    const char* nome;
    QSize conteudo;
    QPoint antes;  // where the window stood before it was shown
};

class CabeNaTelaTest : public ::testing::TestWithParam<Caso> {};

TEST_P(CabeNaTelaTest, TheFrameLiesInTheAvailableAreaAndEveryControlIsReached) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const Caso& c = GetParam();
    Janela j(c.conteudo);
    j.move(area.topLeft() + c.antes);
    j.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&j));
    EXPECT_TRUE(JanelaNaTela(j)) << j.frameGeometry().x() << ',' << j.frameGeometry().y() << ' '
                                 << j.frameGeometry().width() << 'x' << j.frameGeometry().height();
    for (QWidget* w : std::initializer_list<QWidget*>{j.barra, j.primeiro, j.ultimo})
        EXPECT_TRUE(AoAlcance(*w)) << w->metaObject()->className();
    if (c.conteudo.width() < area.width() / 2 && c.conteudo.height() < area.height() / 2) {
        EXPECT_EQ(j.size(), j.sizeHint()) << "a window the screen holds opens at the size it asks for";
    }
}

INSTANTIATE_TEST_SUITE_P(Tamanhos, CabeNaTelaTest,
                         ::testing::Values(Caso{"MaiorQueATela", {1500, 1400}, {0, 0}},
                                           Caso{"MaisLarga", {1500, 100}, {300, 200}},
                                           Caso{"ForaDaTela", {200, 150}, {5000, 5000}},
                                           Caso{"Pequena", {200, 150}, {10, 10}}),
                         [](const auto& info) { return std::string(info.param.nome); });

// Shown again, a window opens where it opened before, whether its sides are of even or odd length.
TEST(CabeNaTela, AWindowShownAgainOpensWhereItOpenedBefore) {
    for (const QSize conteudo : {QSize(200, 150), QSize(201, 151)}) {
        Janela j(conteudo);
        std::vector<QRect> quadros;
        for (int vez = 0; vez < 3; ++vez) {
            j.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&j));
            quadros.push_back(j.frameGeometry());
            j.hide();
        }
        for (const QRect& q : quadros)
            EXPECT_EQ(q, quadros[0]) << "content " << conteudo.width() << 'x' << conteudo.height() << ", frame "
                                     << quadros[0].width() << 'x' << quadros[0].height();
    }
}

TEST(CabeNaTela, TabGoesFromControlToControlScrollingToEach) {
    Janela j({1500, 1400});
    j.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&j));
    j.primeiro->setFocus();
    QTest::keyClick(j.primeiro, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), j.ultimo) << "the scroll area takes no focus of its own";
    EXPECT_TRUE(kavri::test::Inteiro(*j.ultimo)) << "the focused edit is scrolled into view";
}

// A small window shown, then framed by the user (as a window manager resizes and moves it) and its content made to
// need more room.
class CresceNaTelaTest : public ::testing::Test {
protected:
    void SetUp() override {
        j.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&j));
    }
    void arrasta(const QRect& quadro) {
        j.resize(quadro.size() - (j.frameGeometry().size() - j.size()));
        j.move(quadro.topLeft());
        QCoreApplication::processEvents();
        ASSERT_EQ(j.frameGeometry(), quadro) << "the window manager took the frame";
    }
    void pede(QSize conteudo) {
        j.corpo->setMinimumSize(conteudo);
        CresceNaTela(&j);
        QCoreApplication::processEvents();
    }
    QPoint rolagem() {
        const auto* area = j.findChild<QScrollArea*>();
        return {area->horizontalScrollBar()->value(), area->verticalScrollBar()->value()};
    }

    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    Janela j{{200, 150}};
};

TEST_F(CresceNaTelaTest, AWindowTheUserMadeLargerKeepsItsSizeAndPlace) {
    const QRect quadro(area.topLeft() + QPoint(30, 20), j.frameGeometry().size() + QSize(200, 100));
    arrasta(quadro);
    pede({300, 200});
    EXPECT_EQ(j.frameGeometry(), quadro);
}

TEST_F(CresceNaTelaTest, ASmallerWindowGrowsToItsContentWhereItStands) {
    const QPoint onde = area.topLeft() + QPoint(10, 10);
    arrasta({onde, j.frameGeometry().size()});
    pede({400, 300});
    EXPECT_EQ(j.size(), j.sizeHint());
    EXPECT_EQ(j.frameGeometry().topLeft(), onde);
}

// Near the bottom edge: the grown frame is moved up to the edge and keeps its left side.
TEST_F(CresceNaTelaTest, AFrameThatWouldGrowPastTheAreaIsMovedJustInside) {
    const QSize quadro = j.frameGeometry().size();
    arrasta({QPoint(area.left() + 10, area.bottom() - quadro.height() - 4), quadro});
    pede({400, 300});
    EXPECT_EQ(j.size(), j.sizeHint());
    EXPECT_EQ(j.frameGeometry().left(), area.left() + 10);
    EXPECT_EQ(j.frameGeometry().bottom(), area.bottom());
}

// Content larger than the screen: the window takes the area and no more; a scrolled view stays as scrolled while
// the focus is out of the content, and a focused control the growth pushes out of view is scrolled back into it.
TEST_F(CresceNaTelaTest, ContentLargerThanTheScreenKeepsItsScrollSaveToShowTheFocus) {
    pede(area.size() * 2);
    EXPECT_TRUE(JanelaNaTela(j));
    auto* rolada = j.findChild<QScrollArea*>();
    rolada->horizontalScrollBar()->setValue(rolada->horizontalScrollBar()->maximum() / 2);
    rolada->verticalScrollBar()->setValue(rolada->verticalScrollBar()->maximum() / 2);
    j.barra->setFocus();
    const QPoint antes = rolagem();
    ASSERT_GT(antes.y(), 0);
    pede(area.size() * 2 + QSize(0, 200));
    EXPECT_EQ(rolagem(), antes) << "the focus lies outside the content";
    EXPECT_TRUE(JanelaNaTela(j));

    j.ultimo->setFocus();
    ASSERT_TRUE(kavri::test::Inteiro(*j.ultimo));
    pede(area.size() * 2 + QSize(0, 500));
    EXPECT_TRUE(kavri::test::Inteiro(*j.ultimo)) << "the focused edit the growth pushed down is brought back";
}

}  // namespace
}  // namespace kavri::ui::test
