// Pages shown and hidden through the layer: the visible tabs stay in the bar
// at their own places and answer the mouse, whatever tab is current.
#include <gtest/gtest.h>

#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "ui/TabPages.h"

namespace kavri::ui::test {
namespace {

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
    QWidget* Pagina(const char* nome) { return abas.findChild<QWidget*>(QString::fromLatin1(nome)); }
    QStringList Textos() {
        QStringList t;
        for (int i = 0; i < abas.count(); ++i) t << abas.tabText(i);
        return t;
    }
    QTabWidget abas;
};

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

TEST_F(TabPagesTest, ACaptionGivenWhileHiddenComesBackWithThePage) {
    MostraAba(&abas, Pagina("C"), false);
    LegendaAba(&abas, Pagina("C"), QStringLiteral("Compensação"), true);
    LegendaAba(&abas, Pagina("A"), QStringLiteral("Primeira"));
    EXPECT_EQ(abas.tabText(0), QStringLiteral("Primeira"));
    MostraAba(&abas, Pagina("C"), true);
    EXPECT_EQ(abas.tabText(abas.indexOf(Pagina("C"))), QStringLiteral("Compensação"));
    EXPECT_EQ(abas.tabToolTip(abas.indexOf(Pagina("C"))), QStringLiteral("Compensação"));
}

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

}  // namespace
}  // namespace kavri::ui::test
