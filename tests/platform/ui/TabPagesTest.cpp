// Pages shown and hidden through the layer: the visible tabs stay in the bar
// at their own places and answer the mouse, whatever tab is current. A click
// that brings a page starts the clerk in its first field; nothing else does.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>
#include <functional>

#include "ui/TabPages.h"

namespace kavri::ui::test {
namespace {

// Eight pages named A to H, with the texts "Aba A" to "Aba H". The widget is shown and exposed so
// the tab rects are laid out before any click.
class TabPagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* nome : {"A", "B", "C", "D", "E", "F", "G", "H"}) {
            auto* p = new QWidget;
            p->setObjectName(QString::fromLatin1(nome));
            abas.addTab(p, QStringLiteral("Aba %1").arg(QString::fromLatin1(nome)));
        }
        abas.resize(700, 300);
        abas.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&abas));
    }
    // A page whose tab is hidden is still found here, so it stays a descendant of abas.
    QWidget* Pagina(const char* nome) { return abas.findChild<QWidget*>(QString::fromLatin1(nome)); }
    // Lists the texts of the tabs in the bar, in bar order.
    QStringList Textos() {
        QStringList t;
        for (int i = 0; i < abas.count(); ++i) t << abas.tabText(i);
        return t;
    }
    QTabWidget abas;
};

// Hiding B, D, E and G removes their tabs. Showing E and B puts each back between its old
// neighbours, not at the end, and showing B twice changes nothing. Paginas still lists all eight
// in the first order, with D at index 3.
TEST_F(TabPagesTest, HiddenPagesLeaveTheBarAndComeBackAtTheirPlace) {
    for (const char* nome : {"B", "D", "E", "G"}) MostraAba(&abas, Pagina(nome), false);
    EXPECT_EQ(Textos(), (QStringList{"Aba A", "Aba C", "Aba F", "Aba H"}));
    EXPECT_FALSE(AbaVisivel(&abas, Pagina("D")));
    EXPECT_EQ(Pagina("D")->objectName(), QStringLiteral("D"));  // still found by name

    MostraAba(&abas, Pagina("E"), true);
    MostraAba(&abas, Pagina("B"), true);
    MostraAba(&abas, Pagina("B"), true);  // already shown: nothing changes
    EXPECT_EQ(Textos(), (QStringList{"Aba A", "Aba B", "Aba C", "Aba E", "Aba F", "Aba H"}));
    EXPECT_EQ(Paginas(&abas).size(), 8);
    EXPECT_EQ(Paginas(&abas).at(3), Pagina("D"));
}

// Each visible tab is clicked at its centre twice over and must become current. After every click,
// every tab's rect lies wholly inside the bar, so none is scrolled out whichever tab is current.
TEST_F(TabPagesTest, EveryVisibleTabLiesInTheBarAndTakesAClick) {
    for (const char* nome : {"B", "D", "E", "G"}) MostraAba(&abas, Pagina(nome), false);
    QTabBar* barra = abas.tabBar();
    for (int vez = 0; vez < 2; ++vez) {
        for (int i = 0; i < barra->count(); ++i) {
            QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(i).center());
            ASSERT_EQ(abas.currentIndex(), i) << abas.tabText(i).toStdString();
            for (int j = 0; j < barra->count(); ++j)
                EXPECT_TRUE(barra->rect().contains(barra->tabRect(j))) << abas.tabText(j).toStdString() << " after " << i;
        }
    }
}

// A caption given to hidden C is kept until C is shown. With true, it also becomes the tip, as the
// last check shows.
TEST_F(TabPagesTest, ACaptionGivenWhileHiddenComesBackWithThePage) {
    MostraAba(&abas, Pagina("C"), false);
    LegendaAba(&abas, Pagina("C"), QStringLiteral("Compensação"), true);
    LegendaAba(&abas, Pagina("A"), QStringLiteral("Primeira"));
    EXPECT_EQ(abas.tabText(0), QStringLiteral("Primeira"));
    MostraAba(&abas, Pagina("C"), true);
    EXPECT_EQ(abas.tabText(abas.indexOf(Pagina("C"))), QStringLiteral("Compensação"));
    EXPECT_EQ(abas.tabToolTip(abas.indexOf(Pagina("C"))), QStringLiteral("Compensação"));
}

// A disabled state and a text set through plain QTabWidget calls survive hiding and showing, and C
// is back at index 2.
TEST_F(TabPagesTest, AHiddenTabKeepsItsTextAndState) {
    abas.setTabEnabled(abas.indexOf(Pagina("C")), false);
    abas.setTabText(abas.indexOf(Pagina("C")), QStringLiteral("Outra"));
    MostraAba(&abas, Pagina("C"), false);
    MostraAba(&abas, Pagina("C"), true);
    const int i = abas.indexOf(Pagina("C"));
    EXPECT_EQ(i, 2);
    EXPECT_EQ(abas.tabText(i), QStringLiteral("Outra"));
    EXPECT_FALSE(abas.isTabEnabled(i));
}

// The first field at a tab's click: a window of two pages of three fields each, and a field outside them.
class PrimeiroCampoTest : public ::testing::Test {
protected:
    // A field outside the tabs, then pages A and B with edits A1 to A3 and B1 to B3. The
    // first-field behaviour is installed before the window shows.
    void SetUp() override {
        auto* layout = new QVBoxLayout(&janela);
        layout->addWidget(fora);
        layout->addWidget(abas);
        for (const char* pagina : {"A", "B"}) {
            auto* p = new QWidget;
            auto* campos = new QVBoxLayout(p);
            for (int i = 1; i <= 3; ++i) {
                auto* campo = new QLineEdit(p);
                campo->setObjectName(QStringLiteral("%1%2").arg(QString::fromLatin1(pagina)).arg(i));
                campos->addWidget(campo);
            }
            abas->addTab(p, QString::fromLatin1(pagina));
        }
        PrimeiroCampoAoClicar(abas);
        janela.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
        // B was last left in its second field, A is current with the clerk in its third.
        Clica(Qt::LeftButton, 1);
        // B is left with B2, then A is made current with the focus in A3.
        QTest::mouseClick(Campo("B2"), Qt::LeftButton);
        Clica(Qt::LeftButton, 0);
        QTest::mouseClick(Campo("A3"), Qt::LeftButton);
        ASSERT_EQ(janela.focusWidget(), Campo("A3"));
    }
    QLineEdit* Campo(const char* nome) { return janela.findChild<QLineEdit*>(QString::fromLatin1(nome)); }
    // Events are processed after the click so whatever it posted has run before the focus is read.
    void Clica(Qt::MouseButton botao, int aba) {
        QTabBar* barra = abas->tabBar();
        QTest::mouseClick(barra, botao, {}, barra->tabRect(aba).center());
        QCoreApplication::processEvents();
    }
    // A window with no focus reads "(none)" in a failure message.
    QString Foco() { return janela.focusWidget() ? janela.focusWidget()->objectName() : QStringLiteral("(none)"); }
    QWidget janela;
    QLineEdit* fora = new QLineEdit(&janela);
    QTabWidget* abas = new QTabWidget(&janela);
};

// A click bringing B puts the focus in B1, not in B2, where B was left. With the focus in fora, a
// click bringing A moves nothing, since only a focus inside the pages is moved.
TEST_F(PrimeiroCampoTest, AClickThatBringsAPageTakesTheFocusToItsFirstFieldFromAPageOnly) {
    Clica(Qt::LeftButton, 1);
    EXPECT_EQ(Foco(), QStringLiteral("B1"));
    fora->setFocus();
    Clica(Qt::LeftButton, 0);
    EXPECT_EQ(abas->currentIndex(), 0);
    EXPECT_EQ(janela.focusWidget(), fora) << "a focus outside the pages stays";
}

// A press that brings no page, and then the code brings B: the focus goes where Qt takes it, the field B last had.
TEST_F(PrimeiroCampoTest, APressThatBringsNoPageLeavesTheNextBringingAlone) {
    // Each press leaves A current. The later setCurrentIndex(1) must then give B2, so the press
    // left no move to the first field waiting for the next page change.
    const struct {
        const char* caso;
        std::function<void()> aperta;
    } casos[] = {
        {"right click on B", [&] { Clica(Qt::RightButton, 1); }},
        {"middle click on B", [&] { Clica(Qt::MiddleButton, 1); }},
        {"click on the current tab", [&] { Clica(Qt::LeftButton, 0); }},
        {"click on B disabled", [&] {
             abas->setTabEnabled(1, false);
             Clica(Qt::LeftButton, 1);
             // B is enabled again so the setCurrentIndex(1) that follows can bring it.
             abas->setTabEnabled(1, true);
         }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Each case starts with B last left in B2 and A current with A3.
        abas->setCurrentIndex(1);
        Campo("B2")->setFocus();
        abas->setCurrentIndex(0);
        Campo("A3")->setFocus();
        c.aperta();
        ASSERT_EQ(abas->currentIndex(), 0) << "the press brought no page";
        EXPECT_EQ(Foco(), QStringLiteral("A3"));
        abas->setCurrentIndex(1);
        EXPECT_EQ(Foco(), QStringLiteral("B2"));
    }
}

}  // namespace
}  // namespace kavri::ui::test
