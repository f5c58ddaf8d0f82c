// A window fitted to its screen: a content larger than the screen goes into
// a scroll area and the window's frame stays inside the available area
// wherever it was, its far corner reached by scrolling; a smaller window
// keeps the size it asks for; Tab never stops at the scroll area.
#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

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

TEST(CabeNaTela, TabGoesFromControlToControlScrollingToEach) {
    Janela j({1500, 1400});
    j.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&j));
    j.primeiro->setFocus();
    QTest::keyClick(j.primeiro, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), j.ultimo) << "the scroll area takes no focus of its own";
    EXPECT_TRUE(kavri::test::Inteiro(*j.ultimo)) << "the focused edit is scrolled into view";
}

}  // namespace
}  // namespace kavri::ui::test
