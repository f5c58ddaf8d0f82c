// The grid's hooks for list windows: rows selected as bookmarks, cell and
// row styles, a validate step that may refuse a typed text, the sort shown,
// a cell editor with a button that F3 also presses.
#include <QAction>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QTest>
#include <QToolButton>

#include "WindowFixture.h"
#include "ui/GridButtonEdit.h"
#include "ui/GridControl.h"

namespace kavri::ui::test {
namespace {

// Fixture data as the tests read it: three rows, Alpha, Beta and Gamma, in id order. By value,
// Beta is the smallest, then Alpha. The grid shows Id, Nome and Valor in columns 0, 1 and 2.
class GridHooks : public kavri::test::WindowFixture {
protected:
    void SetUp() override {
        kavri::test::WindowFixture::SetUp();
        // The query text keeps the two comment lines before the ORDER BY. The sort test expects a
        // title click to leave the text ending in ORDER BY "nome" DESC.
        q_.SQL().SetText("SELECT * FROM item\n/* Clausula WHERE */\n/* Clausula ORDER BY */\nORDER BY id");
        q_.SetUpdateObject(&upd_);
        q_.Open();
        grid.SetDataSource(&source_);
        grid.AddColumn(ColumnOf("ID", "Id"));
        grid.AddColumn(ColumnOf("NOME", "Nome"));
        grid.AddColumn(ColumnOf("VALOR", "Valor"));
        grid.resize(420, 160);
        grid.show();
    }
    // RowOf maps the bookmark to the row it holds now, so names read correctly even after a
    // re-sort or a delete has moved rows.
    QString nomeOf(const db::Bookmark& b) const {
        return QString::fromStdString(db::ToText(q_.ValueAt(q_.RowOf(b), q_.FieldByName("NOME").Index())));
    }
    // The names come in the order SelectedBookmarks returns them, and the tests compare them as
    // ordered lists.
    QStringList selectedNames() const {
        QStringList out;
        for (const db::Bookmark& b : grid.View()->SelectedBookmarks()) out << nomeOf(b);
        return out;
    }
    // The click goes to the centre of the row's Nome cell. Ctrl as a modifier adds the row to the
    // selection instead of replacing it.
    void clickRow(int row, Qt::KeyboardModifiers modifiers = {}) {
        QTableView* v = grid.View();
        QTest::mouseClick(v->viewport(), Qt::LeftButton, modifiers, v->visualRect(grid.Model()->index(row, 1)).center());
    }
    // The position is taken in the header viewport's coordinates, so the click lands mid-section
    // even if the header has scrolled.
    void clickTitle(int column) {
        QHeaderView* h = grid.View()->horizontalHeader();
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                          QPoint(h->sectionViewportPosition(column) + h->sectionSize(column) / 2, h->height() / 2));
    }

    // source_ is declared before grid, so it is built first and destroyed after the grid that
    // points to it.
    DataSource source_{nullptr, &q_};
    GridControl grid;
};

TEST_F(GridHooks, ClickedRowsReadBackAsBookmarksThatHoldAcrossScrollDeleteAndResort) {
    grid.View()->SetMultiSelect(true);
    grid.View()->SetSelectionKey("ID");
    grid.SetSortByTitleClick(true);
    clickRow(0);
    clickRow(2, Qt::ControlModifier);
    EXPECT_EQ(selectedNames(), (QStringList{"Alpha", "Gamma"}));
    // RecNo counts from 1, so the last click on view row 2 makes it 3.
    EXPECT_EQ(q_.RecNo(), 3) << "the last click is the current row";

    q_.First();
    EXPECT_EQ(selectedNames(), (QStringList{"Alpha", "Gamma"})) << "moving the query keeps the selection";

    clickTitle(2);  // by value: Beta 0.01, Alpha 10.50, Gamma
    EXPECT_EQ(grid.Model()->index(0, 1).data().toString(), "Beta");
    EXPECT_EQ(selectedNames(), (QStringList{"Alpha", "Gamma"})) << "a re-sort finds the rows by their keys";
    const auto shown = grid.View()->selectionModel()->selectedRows();
    ASSERT_EQ(shown.size(), 2);
    // After the sort, Alpha sits at row 1 and Gamma at row 2. The sum checks both without
    // depending on the order of selectedRows.
    EXPECT_EQ(shown[0].row() + shown[1].row(), 1 + 2) << "and the view shows them where they are now";

    // After the sort by value, record 2 is Alpha.
    q_.SetRecNo(2);  // Alpha
    q_.Delete();
    EXPECT_EQ(selectedNames(), QStringList{"Gamma"}) << "a deleted row leaves the selection";
}

TEST_F(GridHooks, BookmarksGivenInCodeShowAsTheSelection) {
    grid.View()->SetMultiSelect(true);
    // BookmarkAt counts from 0 here, so 1 and 2 are Beta and Gamma.
    grid.View()->SelectBookmarks({q_.BookmarkAt(1), q_.BookmarkAt(2)});
    EXPECT_EQ(grid.View()->selectionModel()->selectedRows().size(), 2);
    EXPECT_EQ(selectedNames(), (QStringList{"Beta", "Gamma"}));
    clickRow(0);
    EXPECT_EQ(selectedNames(), QStringList{"Alpha"}) << "a plain click starts a new selection";
}

TEST_F(GridHooks, CellStylesOverRowColoursGiveTextColourAlignmentAndIcon) {
    QPixmap dot(12, 12);
    dot.fill(Qt::blue);
    const QIcon icon(dot);
    grid.SetRowTextColour([](int row) -> std::optional<QColor> {
        if (row == 1) return QColor(Qt::red);
        return std::nullopt;
    });
    // The hook is called per cell and fills only the fields it sets. Unset fields fall back to the
    // row colour or the field's defaults, as the assertions below show.
    grid.SetCellStyle([&](int row, int column, CellStyle& style) {
        if (column == 2 && row == 1) style.TextColour = QColor(Qt::darkGreen);
        if (column == 1) style.Alignment = Qt::AlignCenter;
        if (column == 0 && row == 2) style.Icon = icon;
        if (row == 2) style.Colour = QColor(0xFF, 0xDC, 0xB9);
    });
    QAbstractItemModel* m = grid.Model();
    EXPECT_EQ(m->index(1, 1).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red)) << "the row's colour";
    EXPECT_EQ(m->index(1, 2).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::darkGreen)) << "the cell's wins";
    EXPECT_FALSE(m->index(0, 1).data(Qt::ForegroundRole).isValid());
    EXPECT_EQ(m->index(0, 1).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    EXPECT_EQ(m->index(0, 2).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter))
        << "unstyled cells keep the field's alignment";
    EXPECT_FALSE(m->index(0, 0).data(Qt::DecorationRole).isValid());
    EXPECT_FALSE(m->index(2, 0).data(Qt::DecorationRole).value<QIcon>().isNull());

    // The selection and the current cell are cleared before grabbing, so highlight colours do not
    // paint over the red text or the icon.
    grid.View()->clearSelection();
    grid.View()->setCurrentIndex({});
    const QImage image = grid.grab().toImage();
    if (const char* dir = std::getenv("KAVRI_GRAB_DIR")) image.save(QString::fromUtf8(dir) + "/grid-styles.png");
    // visualRect is in viewport coordinates. Shifting it by the viewport's position inside the
    // grid places it in the grabbed image.
    const QRect red = grid.View()->visualRect(m->index(1, 1)).translated(grid.View()->viewport()->mapTo(&grid, QPoint()));
    bool redText = false;
    // The cell's pixels are scanned for one clearly red pixel, using ranges rather than an exact
    // colour so that blended text pixels still count.
    for (int x = red.left(); x <= red.right() && !redText; ++x)
        for (int y = red.top(); y <= red.bottom() && !redText; ++y) {
            const QColor c = image.pixelColor(x, y);
            redText = c.red() > 150 && c.green() < 90 && c.blue() < 90;
        }
    EXPECT_TRUE(redText) << "the red row's text is painted red";
    const QRect iconCell = grid.View()->visualRect(m->index(2, 0)).translated(grid.View()->viewport()->mapTo(&grid, QPoint()));
    bool blue = false;
    // Only the first 24 px of the cell's middle line are scanned. An exact match on the pure blue
    // is expected there because the 12×12 pixmap is filled flat.
    for (int x = iconCell.left(); x < iconCell.left() + 24 && !blue; ++x)
        blue = image.pixelColor(x, iconCell.center().y()) == QColor(Qt::blue);
    EXPECT_TRUE(blue) << "the icon is painted at the cell's left";
}

struct ValidateCase {
    const char* typed;
    bool accept;
    const char* stored;  // the field afterwards
    bool withButton = false;
};

class GridValidate : public GridHooks, public ::testing::WithParamInterface<ValidateCase> {};

TEST_P(GridValidate, TheHookSeesTheTypedTextFirstAndMayRefuseIt) {
    QStringList seen;
    db::DataSetState stateSeen{};
    // The hook gets the text by reference. Upper-casing it changes what is stored when it returns
    // true, so "delta" is stored as "DELTA". Returning false or throwing leaves "Beta", and a
    // throw's message ends up as the one dialog.
    grid.Column(1).OnValidate = [&](int row, QString& text) {
        seen << QString::number(row) + ":" + text;
        stateSeen = q_.State();
        if (text == "boom") throw std::runtime_error("Título inválido");
        text = text.toUpper();
        return GetParam().accept;
    };
    // Just setting a button hook is enough for the editor to be a GridButtonEdit, which is checked
    // below.
    if (GetParam().withButton) grid.Column(1).OnButtonClick = [](int) {};
    QTableView* v = grid.View();
    v->setCurrentIndex(grid.Model()->index(1, 1));
    v->edit(v->currentIndex());
    auto* editor = v->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(qobject_cast<GridButtonEdit*>(editor) != nullptr, GetParam().withButton);
    // The whole text is selected so that the typed text replaces "Beta" rather than appending to
    // it.
    editor->selectAll();
    QTest::keyClicks(editor, GetParam().typed);
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();  // the delegate commits queued
    // The hook runs once, for view row 1, and sees the text as typed before any upper-casing.
    EXPECT_EQ(seen, QStringList{QString("1:") + GetParam().typed});
    EXPECT_EQ(stateSeen, db::DataSetState::Edit) << "the query is in editing when the hook runs";
    EXPECT_EQ(q_.FieldByName("NOME").AsString(), GetParam().stored);
    EXPECT_EQ(grid.Model()->index(1, 1).data().toString().toStdString(), GetParam().stored);
    if (std::string(GetParam().typed) == "boom") {
        ASSERT_EQ(dialogs_.asks().size(), 1);
        EXPECT_EQ(dialogs_.lastAsk().text, "Título inválido");
    } else {
        EXPECT_TRUE(dialogs_.asks().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Typed, GridValidate,
                         ::testing::Values(ValidateCase{"delta", true, "DELTA"}, ValidateCase{"delta", false, "Beta"},
                                           ValidateCase{"boom", true, "Beta"}, ValidateCase{"delta", true, "DELTA", true},
                                           ValidateCase{"delta", false, "Beta", true},
                                           ValidateCase{"boom", true, "Beta", true}));

enum class Press { Button, F3InEditor, F3InCell };

struct ButtonCase {
    const char* name;
    int column;  // only column 1 has a button
    bool readOnly;
    Press press;
    bool runs;     // the hook runs; otherwise F3 is the window's shortcut
    bool raises;   // the hook raises before it writes
    const char* stored;
};

class GridButton : public GridHooks, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(GridButton, TheButtonAndF3RunTheHookOnTheRowDroppingTheTypedText) {
    const ButtonCase& c = GetParam();
    QStringList seen;
    int validated = 0;
    bool editorOpen = false;
    grid.Column(1).ReadOnly = c.readOnly;
    // The hook counts its calls and always accepts. The test expects zero calls, which shows that
    // "digitado" never reaches commit.
    grid.Column(1).OnValidate = [&](int, QString&) { return ++validated > 0; };
    // The hook records the view row and the query's RecNo, so "1:2" means the query stands on row
    // 1 when the hook runs.
    grid.Column(1).OnButtonClick = [&](int row) {
        seen << QString::number(row) + ":" + QString::number(q_.RecNo());
        editorOpen = grid.View()->indexWidget(grid.View()->currentIndex()) != nullptr;
        if (c.raises) throw std::runtime_error("Título não encontrado");
        q_.Edit();
        q_.FieldByName("NOME").SetAsString("Escolhido");
        q_.Post();
    };
    int shortcut = 0;
    // A window action on F3 shows whether the key falls through to the window when the cell has no
    // button or is read-only.
    QAction pesquisar(QStringLiteral("Pesquisar"));
    pesquisar.setShortcut(Qt::Key_F3);
    grid.addAction(&pesquisar);
    QObject::connect(&pesquisar, &QAction::triggered, [&] { ++shortcut; });
    // The grid is made the active window so its F3 shortcut can fire.
    QApplication::setActiveWindow(&grid);

    QueryTableView* v = grid.View();
    v->setFocus();
    v->setCurrentIndex(grid.Model()->index(1, c.column));
    if (c.press == Press::F3InCell) {
        QTest::keyClick(v, Qt::Key_F3);
    } else {
        v->edit(v->currentIndex());
        auto* editor = v->findChild<GridButtonEdit*>();
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, "digitado");
        if (c.press == Press::Button)
            QTest::mouseClick(editor->Button(), Qt::LeftButton);
        else
            QTest::keyClick(editor, Qt::Key_F3);
    }
    QApplication::processEvents();

    EXPECT_EQ(seen, c.runs ? QStringList{"1:2"} : QStringList{}) << "the hook gets the row, the query stands on it";
    EXPECT_EQ(shortcut, c.runs ? 0 : 1) << "F3 in a cell with a button is the button's";
    EXPECT_FALSE(editorOpen) << "the editor is closed before the hook runs";
    EXPECT_EQ(validated, 0) << "the typed text is not committed";
    EXPECT_EQ(v->indexWidget(v->currentIndex()), nullptr) << "and stays closed";
    EXPECT_EQ(q_.FieldByName("NOME").AsString(), c.stored);
    // Seen reads the stored row back from the database, so the hook's own Post must have reached
    // it.
    EXPECT_EQ(Seen("SELECT nome FROM item WHERE id = 2"), c.stored);
    EXPECT_EQ(grid.Model()->index(1, 1).data().toString().toStdString(), c.stored);
    if (c.raises) {
        ASSERT_EQ(dialogs_.asks().size(), 1);
        EXPECT_EQ(dialogs_.lastAsk().text, "Título não encontrado");
    } else {
        EXPECT_TRUE(dialogs_.asks().empty());
    }
}

// The last argument names each instance after ButtonCase::name.
INSTANTIATE_TEST_SUITE_P(
    Presses, GridButton,
    ::testing::Values(ButtonCase{"Button", 1, false, Press::Button, true, false, "Escolhido"},
                      ButtonCase{"F3InTheEditor", 1, false, Press::F3InEditor, true, false, "Escolhido"},
                      ButtonCase{"F3InTheCell", 1, false, Press::F3InCell, true, false, "Escolhido"},
                      ButtonCase{"ARaisingHookShowsItsError", 1, false, Press::Button, true, true, "Beta"},
                      ButtonCase{"F3InACellWithoutButton", 2, false, Press::F3InCell, false, false, "Beta"},
                      ButtonCase{"F3InAReadOnlyCell", 1, true, Press::F3InCell, false, false, "Beta"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GridHooks, TheButtonEditorShowsItsButtonAtTheCellsRight) {
    grid.Column(1).OnButtonClick = [](int) {};
    // At 140 px, the cell leaves room for both the text and the button.
    grid.View()->setColumnWidth(1, 140);
    grid.View()->setCurrentIndex(grid.Model()->index(0, 1));
    grid.View()->edit(grid.View()->currentIndex());
    auto* editor = grid.View()->findChild<GridButtonEdit*>();
    ASSERT_NE(editor, nullptr);
    const QRect cell = grid.View()->visualRect(grid.View()->currentIndex());
    // The button's geometry is relative to the editor. Shifting it by the editor's position puts
    // it in the same viewport coordinates as visualRect.
    const QRect button = editor->Button()->geometry().translated(editor->pos());
    EXPECT_TRUE(editor->Button()->isVisible());
    EXPECT_EQ(button.right(), cell.right()) << "flush with the cell's right";
    EXPECT_TRUE(cell.contains(button.center()));
    EXPECT_GE(editor->textMargins().right(), button.width()) << "the text stops before the button";
    EXPECT_EQ(editor->text(), "Alpha");
    if (const char* dir = std::getenv("KAVRI_GRAB_DIR")) grid.grab().save(QString::fromUtf8(dir) + "/grid-button.png");
}

// There is no sort column (-1) before any click. Then clicks on the same title go ascending,
// descending and back to ascending. The descending click rewrites the query's ORDER BY, and Gamma
// comes first.
TEST_F(GridHooks, TheSortIndicatorFollowsTitleClicksAndTurnsOnTheSecond) {
    grid.SetSortByTitleClick(true);
    QueryTableView* v = grid.View();
    EXPECT_EQ(v->SortColumn(), -1);
    clickTitle(1);
    EXPECT_EQ(v->SortColumn(), 1);
    EXPECT_EQ(v->SortOrder(), Qt::AscendingOrder);
    EXPECT_EQ(v->horizontalHeader()->sortIndicatorSection(), 1);
    EXPECT_EQ(v->horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);
    clickTitle(1);
    EXPECT_EQ(v->SortOrder(), Qt::DescendingOrder);
    EXPECT_EQ(v->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
    EXPECT_EQ(grid.Model()->index(0, 1).data().toString(), "Gamma");
    EXPECT_TRUE(q_.SQL().Text().ends_with("ORDER BY \"nome\" DESC\n"));
    clickTitle(1);
    EXPECT_EQ(v->SortOrder(), Qt::AscendingOrder) << "descending turns back to ascending";
    EXPECT_EQ(grid.Model()->index(0, 1).data().toString(), "Alpha");
}

}  // namespace
}  // namespace kavri::ui::test
