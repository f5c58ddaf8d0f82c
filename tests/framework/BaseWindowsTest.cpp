// The plain base windows: Enter navigation, the exit commands and sorting a
// consultation window's grid by a title click.
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QVBoxLayout>

#include "WindowFixture.h"
#include "framework/C_Consult_Form5.h"
#include "framework/C_Filter.h"
#include "framework/C_Single_Form.h"
#include "framework/C_Single_Form5.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/GridControl.h"

namespace kavri::test {
namespace {

// Which base window a parametrized Enter case builds.
enum class Janela { Single, Single5, Filter };
enum class Foco { Edit, Memo, DataGrid, PackGrid };
// Expected outcomes of Enter: focus leaves the control, the memo gets a newline, the data grid
// moves to the next column, or the pack grid's view takes the focus at column 0.
enum class Efeito { ProximoControle, NovaLinha, ProximaColuna, PassaAoGrid };

// One row of the Enter table: a window, the control that holds the focus and the outcome the test
// then checks.
struct EnterCase {
    Janela janela;
    Foco foco;
    Efeito efeito;
};

// Returns nullptr only for a value outside the enum, since every listed case returns.
std::unique_ptr<QDialog> criaJanela(Janela j) {
    switch (j) {
    case Janela::Single: return std::make_unique<TF_Single_Form>();
    case Janela::Single5: return std::make_unique<TF_Single_Form5>();
    case Janela::Filter: return std::make_unique<TFilter>();
    }
    return nullptr;
}

// Fills the window's Panel_Client with edit, memo, dataGrid, packGrid and depois in that tab
// order, so the last grid still has a control after it to pass the focus to.
class EnterKey : public WindowFixture, public ::testing::WithParamInterface<EnterCase> {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        // The query is opened before the grids attach, so both grids have rows; the test then uses
        // row 1, so the table needs at least two rows.
        q_.SQL().SetText("SELECT id, nome, valor, vencimento, registro FROM item");
        q_.Open();
        janela = criaJanela(GetParam().janela);
        QWidget* client = janela->findChild<QWidget*>("Panel_Client");
        auto* layout = new QVBoxLayout(client);
        edit = new QLineEdit(client);
        memo = new QPlainTextEdit(client);
        dataGrid = new ui::DBGrid(client);
        dataGrid->SetDataSource(&source);
        // Hiding column 4 makes column 3 the last shown column, which the ProximaColuna case
        // relies on: Enter there must wrap to column 0 on the same row.
        dataGrid->setColumnHidden(4, true);
        packGrid = new ui::GridControl(client);
        packGrid->SetDataSource(&source);
        depois = new QLineEdit(client);
        for (QWidget* w : std::initializer_list<QWidget*>{edit, memo, dataGrid, packGrid, depois}) layout->addWidget(w);
        janela->show();
        // Without an active window, setFocus has no effect and the hasFocus checks would fail.
        QApplication::setActiveWindow(janela.get());
    }

    // For the pack grid it returns the inner view, because that view, not the GridControl, takes
    // the keyboard focus and receives the key.
    QWidget* focado() const {
        switch (GetParam().foco) {
        case Foco::Edit: return edit;
        case Foco::Memo: return memo;
        case Foco::DataGrid: return dataGrid;
        case Foco::PackGrid: return packGrid->View();
        }
        return nullptr;
    }

    // Both grids read from this one source over the fixture's query q_.
    ui::DataSource source{nullptr, &q_};
    std::unique_ptr<QDialog> janela;
    QLineEdit* edit;
    QPlainTextEdit* memo;
    ui::DBGrid* dataGrid;
    ui::GridControl* packGrid;
    QLineEdit* depois;
};

TEST_P(EnterKey, FollowsTheWindowsRule) {
    QWidget* alvo = focado();
    alvo->setFocus();
    ASSERT_TRUE(alvo->hasFocus());
    // Both grids get a known current cell whichever control is focused, so the column checks start
    // from row 1, column 3 or column 0.
    dataGrid->setCurrentIndex(dataGrid->model()->index(1, 3));  // the last shown column
    packGrid->View()->setCurrentIndex(packGrid->Model()->index(1, 0));
    QTest::keyClick(alvo, Qt::Key_Return);
    switch (GetParam().efeito) {
    case Efeito::ProximoControle:
        EXPECT_FALSE(alvo->hasFocus());
        // The empty memo shows that Enter moved the focus without also typing a newline.
        EXPECT_EQ(memo->toPlainText(), "");
        break;
    case Efeito::NovaLinha:
        EXPECT_TRUE(memo->hasFocus());
        EXPECT_EQ(memo->toPlainText(), "\n");
        break;
    case Efeito::ProximaColuna:
        EXPECT_TRUE(dataGrid->hasFocus());
        EXPECT_EQ(dataGrid->currentIndex().column(), 0) << "after the last shown column, the first";
        EXPECT_EQ(dataGrid->currentIndex().row(), 1);
        break;
    case Efeito::PassaAoGrid:
        EXPECT_TRUE(packGrid->View()->hasFocus());
        EXPECT_EQ(packGrid->View()->currentIndex().column(), 0);
        break;
    }
}

// The data grid moves to the next column in all three windows; the memo takes a newline only in
// Single5 and Filter; only Single5 passes Enter from the pack grid into that grid.
INSTANTIATE_TEST_SUITE_P(
    Rules, EnterKey,
    ::testing::Values(EnterCase{Janela::Single, Foco::Edit, Efeito::ProximoControle},
                      EnterCase{Janela::Single, Foco::Memo, Efeito::ProximoControle},
                      EnterCase{Janela::Single, Foco::DataGrid, Efeito::ProximaColuna},
                      EnterCase{Janela::Single, Foco::PackGrid, Efeito::ProximoControle},
                      EnterCase{Janela::Single5, Foco::Edit, Efeito::ProximoControle},
                      EnterCase{Janela::Single5, Foco::Memo, Efeito::NovaLinha},
                      EnterCase{Janela::Single5, Foco::DataGrid, Efeito::ProximaColuna},
                      EnterCase{Janela::Single5, Foco::PackGrid, Efeito::PassaAoGrid},
                      EnterCase{Janela::Filter, Foco::Edit, Efeito::ProximoControle},
                      EnterCase{Janela::Filter, Foco::Memo, Efeito::NovaLinha},
                      EnterCase{Janela::Filter, Foco::DataGrid, Efeito::ProximaColuna},
                      EnterCase{Janela::Filter, Foco::PackGrid, Efeito::ProximoControle}));

// Typing "x" first shows that ordinary keys still reach the edit; the keypad Enter is used here,
// while the table uses Return.
TEST(EnterKeyOrder, TheFocusGoesToTheNextControlInTabOrderAndOtherKeysPass) {
    TF_Single_Form5 janela;
    auto* a = new QLineEdit(janela.Panel_Client);
    auto* b = new QLineEdit(janela.Panel_Client);
    auto* c = new QLineEdit(janela.Panel_Client);
    b->setEnabled(false);
    janela.show();
    QApplication::setActiveWindow(&janela);
    a->setFocus();
    QTest::keyClicks(a, "x");
    EXPECT_EQ(a->text(), "x");
    QTest::keyClick(a, Qt::Key_Enter);
    EXPECT_TRUE(c->hasFocus()) << "a disabled control is skipped";
}

// Triggering the menu entry clicks B_Sair exactly once, and that click hides the window.
TEST(ExitCommands, EscapeClicksTheExitButtonWhichCloses) {
    TF_Single_Form5 janela;
    int saidas = 0;
    QObject::connect(janela.B_Sair, &QAbstractButton::clicked, [&] { ++saidas; });
    janela.show();
    QApplication::setActiveWindow(&janela);
    janela.Sair1->trigger();
    EXPECT_EQ(saidas, 1);
    EXPECT_FALSE(janela.isVisible());
    EXPECT_EQ(janela.Sair1->shortcut(), QKeySequence(Qt::Key_Escape));
    EXPECT_EQ(janela.B_Sair->toolTip(), "Fechar a tela");
}

// AdicionaBotao ties a tool button to a menu action, so the button follows the action's enabled
// state and text, and a click runs the action.
TEST(ToolBarButtons, AButtonMirrorsItsMenuEntryEnabledStateCaptionAndHint) {
    TF_Consult_Form5 janela;
    QMenu menu;
    QAction* novo1 = menu.addAction(QStringLiteral("&Novo"));
    QToolButton* novo = janela.AdicionaBotao(QStringLiteral("B_Novo"), QStringLiteral("&Novo"),
                                             QStringLiteral("Inclui um registro"), novo1);
    int novos = 0;
    QObject::connect(novo1, &QAction::triggered, [&] { ++novos; });
    janela.show();
    EXPECT_EQ(novo->text(), "&Novo") << "the caption keeps its mnemonic";
    EXPECT_EQ(novo->toolTip(), "Inclui um registro");
    QTest::mouseClick(novo, Qt::LeftButton);
    EXPECT_EQ(novos, 1) << "a click runs the menu entry";

    novo1->setEnabled(false);
    EXPECT_FALSE(novo->isEnabled()) << "disabling the entry disables the button";
    QTest::mouseClick(novo, Qt::LeftButton);
    EXPECT_EQ(novos, 1);
    novo1->setEnabled(true);
    novo1->setIconText(QStringLiteral("&Visualiza"));
    EXPECT_TRUE(novo->isEnabled());
    EXPECT_EQ(novo->text(), "&Visualiza") << "a new caption reaches the button";
    // The new button is laid out to the right of b_imprime.
    EXPECT_GT(novo->x(), janela.b_imprime->x()) << "placed after the buttons before it";
}

// Routes each title click on the grid's header to the window's CliqueTitulo with the clicked
// column, which rewrites q_'s SQL and reopens it.
class TitleClick : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        grid = new ui::DBGrid(janela.Panel_Client);
        grid->SetDataSource(&source);
        QObject::connect(grid, &ui::DBGrid::TitleClick, &janela, [this](int c) { janela.CliqueTitulo(grid, c); });
        // The constructor installs the layout on Panel_Client, which layout() then fetches.
        new QVBoxLayout(janela.Panel_Client);
        janela.Panel_Client->layout()->addWidget(grid);
        // The wide window keeps every header section inside the viewport, which clickTitle asserts
        // before clicking.
        janela.resize(1000, 500);
        janela.show();
    }
    void clickTitle(int column) {
        // Pending events are processed so the layout is applied and the header geometry is current
        // before positions are read.
        QApplication::processEvents();
        QHeaderView* h = grid->horizontalHeader();
        ASSERT_LT(h->sectionViewportPosition(column), h->viewport()->width());
        // Clicks the middle of the section, at half its width and half the header height.
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(column) + h->sectionSize(column) / 2, h->height() / 2));
    }
    // Reads column 1, the nome column, of the given row.
    QString nome(int row) const { return grid->model()->index(row, 1).data().toString(); }

    TF_Consult_Form5 janela;
    ui::DataSource source{nullptr, &q_};
    ui::DBGrid* grid;
};

// With no markers in the SQL, a WHERE marker and an ORDER BY marker are appended, followed by the
// quoted column name; Beta comes first because the grid is now sorted by valor.
TEST_F(TitleClick, WithoutMarkersTheWhereAndOrderByMarkersAreAppended) {
    q_.Open();
    clickTitle(2);
    EXPECT_EQ(q_.SQL().Text(), "SELECT * FROM item\n/* Clausula WHERE */\n/* Clausula ORDER BY */\nORDER BY \"valor\"\n");
    EXPECT_TRUE(q_.Active());
    EXPECT_EQ(nome(0), "Beta");
    EXPECT_EQ(nome(1), "Alpha");
}

// The second click replaces the first clause instead of adding a marker, and clicking nome again
// keeps ascending order rather than toggling it.
TEST_F(TitleClick, TwoClicksLeaveOneMarkerAndTheSecondColumnsClause) {
    q_.Open();
    clickTitle(2);
    clickTitle(1);
    EXPECT_EQ(q_.SQL().Text(), "SELECT * FROM item\n/* Clausula WHERE */\n/* Clausula ORDER BY */\nORDER BY \"nome\"\n");
    EXPECT_EQ(nome(0), "Alpha");
    clickTitle(1);
    EXPECT_EQ(nome(0), "Alpha") << "always ascending";
}

// A marker that shares its line with the SELECT is left untouched, and a full set of markers is
// still appended at the end.
TEST_F(TitleClick, AMarkerOnTheFirstLineIsKept) {
    q_.SQL().SetText("/* Clausula ORDER BY */ SELECT * FROM item");
    q_.Open();
    clickTitle(0);
    EXPECT_EQ(q_.SQL().Text(),
              "/* Clausula ORDER BY */ SELECT * FROM item\n/* Clausula WHERE */\n/* Clausula ORDER BY */\nORDER BY \"id\"\n");
}

// After Localiza, no control in the window holds the focus, and the chart button stays hidden.
TEST_F(TitleClick, LocalizaTakesTheFocusOffEveryControl) {
    QApplication::setActiveWindow(&janela);
    grid->setFocus();
    ASSERT_TRUE(grid->hasFocus());
    janela.B_Localiza->click();
    EXPECT_EQ(janela.focusWidget(), nullptr);
    EXPECT_TRUE(janela.b_grafico->isHidden());
}

}  // namespace
}  // namespace kavri::test
