// The grid over a real query: columns by field, check columns, footer
// summaries, row colours, the current row both ways, sorting by title.
#include <QHeaderView>
#include <QTest>

#include "ImagemNaFalha.h"
#include "WindowFixture.h"
#include "ui/DBGrid.h"
#include "ui/EventGuard.h"
#include "ui/GridControl.h"
#include "ui/ScriptedDialogs.h"

namespace kavri::ui::test {
namespace {

// Each test starts with q_ opened on the items by OpenItems and the grid bound to it through
// source_; the checks below count on three rows there, with row 2 holding the NULL VENCIMENTO.
class Grid : public kavri::test::WindowFixture {
protected:
    void SetUp() override {
        kavri::test::WindowFixture::SetUp();
        // The query is opened before SetDataSource, so the grid binds to rows that are already
        // there; several tests later close and reopen it to check what the grid keeps across a
        // reopen.
        OpenItems();
        grid.SetDataSource(&source_);
    }
    // Reads the DisplayRole text of the model cell, so it is what the grid shows with any display
    // format applied, not the raw field value.
    QString cell(int row, int column) const { return grid.Model()->index(row, column).data().toString(); }

    // Declared before grid, so by member order grid is destroyed first and source_ outlives it.
    DataSource source_{nullptr, &q_};
    GridControl grid;
};

// With no columns added the model makes one column per query field, in field order; column 3 of
// row 2 is the NULL date and shows as an empty string.
TEST_F(Grid, WithoutColumnsEveryFieldIsShown) {
    EXPECT_EQ(grid.Model()->columnCount(), q_.FieldCount());
    EXPECT_EQ(grid.Model()->rowCount(), 3);
    EXPECT_EQ(cell(0, 1), "Alpha");
    EXPECT_EQ(cell(2, 3), "") << "NULL date";
}

TEST_F(Grid, ColumnsShowTheirFieldsWithFormatsAndHiddenColumnsStayOut) {
    GridColumn id = ColumnOf("ID", "Código");
    id.Visible = false;
    grid.AddColumn(id);
    grid.AddColumn(ColumnOf("NOME", "Nome"));
    GridColumn valor = ColumnOf("VALOR", "Valor");
    valor.DisplayFormat = ",0.00";
    valor.Summary = SummaryKind::Sum;
    valor.SummaryFormat = "##,###,##0.00";
    grid.AddColumn(valor);
    GridColumn count = ColumnOf("VENCIMENTO", "Vencimento");
    count.Summary = SummaryKind::Count;
    count.SummaryFormat = "Total:,0";
    grid.AddColumn(count);

    EXPECT_EQ(grid.VisibleColumns(), (QList<int>{1, 2, 3}));
    EXPECT_EQ(grid.Model()->headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), "Valor");
    EXPECT_EQ(cell(0, 2), "10,50");
    EXPECT_EQ(cell(1, 3), "29/02/2024");
    EXPECT_EQ(grid.FooterText(2), "123.456.789.023,50");
    EXPECT_EQ(grid.FooterText(3), "Total:2") << "a count leaves NULLs out";

    q_.Edit();
    q_.FieldByName("VALOR").SetAsMoney(db::Money::FromCents(100));
    EXPECT_EQ(cell(0, 2), "1,00") << "the row shows the change at once";
    EXPECT_EQ(grid.FooterText(2), "123.456.789.014,00");
}

// Row 0 holds "S" and shows as checked; row 1 holds the other value and shows as unchecked.
// Ticking row 1 writes ValueChecked and calls OnChange with the model row (1). The handler posts,
// so Seen reads "S" back from the server for id 2.
TEST_F(Grid, ACheckColumnWritesItsValuesAndRunsItsChangeStep) {
    GridColumn ativo = ColumnOf("ATIVO", "");
    ativo.Check = true;
    ativo.ValueChecked = "S";
    ativo.ValueUnchecked = "N";
    std::vector<int> changed;
    ativo.OnChange = [&](int row) {
        changed.push_back(row);
        q_.Post();
    };
    grid.AddColumn(ativo);
    QAbstractItemModel* m = grid.Model();
    EXPECT_EQ(m->index(0, 0).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(m->index(1, 0).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_TRUE(m->flags(m->index(1, 0)) & Qt::ItemIsUserCheckable);

    ASSERT_TRUE(m->setData(m->index(1, 0), Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(changed, std::vector<int>{1});
    // RecNo counts from 1, so model row 1 is RecNo 2: the tick also moved the query to the ticked
    // row.
    EXPECT_EQ(q_.RecNo(), 2);
    EXPECT_EQ(Seen("SELECT ativo FROM item WHERE id = 2"), "S");
    EXPECT_EQ(m->index(1, 0).data(Qt::CheckStateRole).toInt(), Qt::Checked);
}

// A ReadOnly column refuses setData, and the query stays in Browse, so the refused edit never put
// it into edit state.
TEST_F(Grid, AReadOnlyColumnTakesNoEdit) {
    GridColumn nome = ColumnOf("NOME", "Nome");
    nome.ReadOnly = true;
    grid.AddColumn(nome);
    EXPECT_FALSE(grid.Model()->setData(grid.Model()->index(0, 0), "X", Qt::EditRole));
    EXPECT_EQ(q_.State(), db::DataSetState::Browse);
}

// setReadOnly on the view removes the checkable flag and makes setData fail. Turning it off again
// lets the same setData through, and the text reaches the NOME field.
TEST_F(Grid, AReadOnlyViewTakesNoEditOrTick) {
    GridColumn ativo = ColumnOf("ATIVO", "");
    ativo.Check = true;
    grid.AddColumn(ativo);
    grid.AddColumn(ColumnOf("NOME", "Nome"));
    grid.View()->setReadOnly(true);
    QAbstractItemModel* m = grid.Model();
    EXPECT_FALSE(m->flags(m->index(0, 0)) & Qt::ItemIsUserCheckable);
    EXPECT_FALSE(m->setData(m->index(0, 1), "X", Qt::EditRole));
    grid.View()->setReadOnly(false);
    EXPECT_TRUE(m->setData(m->index(0, 1), "X", Qt::EditRole));
    EXPECT_EQ(q_.FieldByName("NOME").AsString(), "X");
}

// "abc" cannot become a VALOR amount, so the conversion error goes to the dialogs as exactly one
// ask. Its text starts with the quoted input, the same form as the conversion messages checked in
// NumbersTest.
TEST_F(Grid, ATypedCellThatDoesNotConvertReachesTheErrorHandler) {
    grid.AddColumn(ColumnOf("VALOR", "Valor"));
    grid.Model()->setData(grid.Model()->index(0, 0), "abc", Qt::EditRole);
    ASSERT_EQ(dialogs_.asks().size(), 1);
    EXPECT_TRUE(dialogs_.lastAsk().text.startsWith("'abc'"));
}

TEST_F(Grid, RowColoursComeFromTheCallback) {
    // The callback gets the model row and reads that row's value by field index; only row 2, whose
    // VENCIMENTO is NULL, comes back red. For nullopt the model gives no BackgroundRole value at
    // all.
    grid.SetRowColour([this](int row) -> std::optional<QColor> {
        if (db::IsNull(q_.ValueAt(row, q_.FieldByName("VENCIMENTO").Index()))) return QColor(Qt::red);
        return std::nullopt;
    });
    EXPECT_FALSE(grid.Model()->index(0, 0).data(Qt::BackgroundRole).isValid());
    EXPECT_EQ(grid.Model()->index(2, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::red));
}

// Both hooks fail on the 'S' held in ATIVO: the Sum footer and the text-colour hook that reads it
// as an integer. grab() paints with no report yet; the single report arrives only once events are
// processed. Repainting the same rows reports nothing new, and reopening the query lets the
// failure be reported again.
TEST_F(Grid, AFailingColourOrTotalDrawsThePlainCellAndReportsOnceAfterThePaint) {
    QStringList reports;
    setErrorHandler([&](QObject*, const std::exception& e) { reports << QString::fromUtf8(e.what()); });
    grid.AddColumn(ColumnOf("NOME", "Nome"));
    GridColumn total = ColumnOf("ATIVO", "Ativo");
    total.Summary = SummaryKind::Sum;  // 'S' is no amount
    grid.AddColumn(total);
    grid.SetFooterVisible(true);
    // The flag held as S/N read as a number, as a colour hook might.
    grid.SetRowTextColour([this](int row) -> std::optional<QColor> {
        return db::ToInteger(q_.ValueAt(row, q_.FieldByName("ATIVO").Index())) == 1 ? QColor(Qt::red) : QColor(Qt::black);
    });
    // The grid is sized, shown and waited on so that grab() really paints the rows and the footer,
    // which is where the hooks run.
    grid.resize(400, 200);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    grid.grab();
    EXPECT_EQ(reports, QStringList{}) << "nothing is shown inside the paint";
    QCoreApplication::processEvents();
    ASSERT_EQ(reports.size(), 1) << reports.join('|').toStdString();
    EXPECT_TRUE(reports[0].startsWith("'S'")) << reports[0].toStdString();
    EXPECT_FALSE(grid.Model()->index(0, 0).data(Qt::ForegroundRole).isValid()) << "drawn plain";
    EXPECT_EQ(grid.Model()->index(0, 0).data().toString(), "Alpha");

    grid.grab();
    QCoreApplication::processEvents();
    EXPECT_EQ(reports.size(), 1) << "the same rows fail again without a second report";
    q_.Close();
    q_.Open();
    grid.grab();
    QCoreApplication::processEvents();
    EXPECT_EQ(reports.size(), 2) << "a reopened list reports again";
    // Clears the handler before the lambda's captured reports list goes out of scope.
    setErrorHandler({});
}

TEST_F(Grid, AFooterTotalUnderANarrowColumnIsDrawnWhole) {
    grid.AddColumn(ColumnOf("NOME", "Nome"));
    GridColumn valor = ColumnOf("VALOR", "Valor");
    valor.Summary = SummaryKind::Sum;
    valor.SummaryFormat = ",0.00";
    grid.AddColumn(valor);
    grid.SetFooterVisible(true);
    grid.resize(400, 200);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    QHeaderView* h = grid.View()->horizontalHeader();
    h->resizeSection(1, 30);
    // Lets the grid's width adjustment run before the section size is read.
    QCoreApplication::processEvents();
    const QString total = grid.FooterText(1);
    ASSERT_EQ(total, "123.456.789.023,50");
    EXPECT_GT(h->sectionSize(1), grid.fontMetrics().horizontalAdvance(total)) << "the column holds its total";
}

// The current row is kept in step both ways: q_.Last() moves the view to row 2, and setting the
// view's current index to row 1 moves the query to RecNo 2, which is "Beta".
TEST_F(Grid, TheViewAndTheQueryShareTheCurrentRow) {
    QueryTableView* view = grid.View();
    q_.Last();
    EXPECT_EQ(view->currentIndex().row(), 2);
    view->setCurrentIndex(grid.Model()->index(1, 1));
    EXPECT_EQ(q_.RecNo(), 2);
    EXPECT_EQ(q_.FieldByName("NOME").AsString(), "Beta");
}

// AddBand returns the band's id; only columns whose Band is that id take its colour as header
// background, and the column with no band has no BackgroundRole.
TEST_F(Grid, BandsColourTheirColumnHeaders) {
    const int dda = grid.AddBand({"Dados DDA", QColor(0xDB, 0xDB, 0xB7)});
    GridColumn nome = ColumnOf("NOME", "Nome");
    nome.Band = dda;
    grid.AddColumn(nome);
    grid.AddColumn(ColumnOf("VALOR", "Valor"));
    EXPECT_EQ(grid.Model()->headerData(0, Qt::Horizontal, Qt::BackgroundRole).value<QColor>(), QColor(0xDB, 0xDB, 0xB7));
    EXPECT_FALSE(grid.Model()->headerData(1, Qt::Horizontal, Qt::BackgroundRole).isValid());
}

TEST_F(Grid, ATitleClickSortsTheQueryThroughItsOrderByMarker) {
    q_.Close();
    q_.SQL().SetText("SELECT * FROM item\n/* Clausula WHERE */\n/* Clausula ORDER BY */\nORDER BY id");
    q_.Open();
    grid.SetSortByTitleClick(true);
    grid.AddColumn(ColumnOf("ID", "Id"));
    grid.AddColumn(ColumnOf("VALOR", "Valor"));
    grid.AddColumn(ColumnOf("NOME", "Nome"));
    grid.show();
    QHeaderView* h = grid.View()->horizontalHeader();
    // Clicks the middle of section 1 of the header, in header viewport coordinates.
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(1) + h->sectionSize(1) / 2, h->height() / 2));
    EXPECT_EQ(cell(0, 2), "Beta");
    EXPECT_EQ(cell(2, 2), "Gamma");
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(2) + h->sectionSize(2) / 2, h->height() / 2));
    EXPECT_EQ(q_.SQL().Text(),
              "SELECT * FROM item\n/* Clausula WHERE */\n/* Clausula ORDER BY */\nORDER BY \"nome\"\n");
    EXPECT_EQ(cell(0, 2), "Alpha");
}


// A column takes at least its heading's width, then widens to its longest content when rows
// arrive. The Width 40 set on TIPO is kept. OBS, holding text past kMaxFitWidth, takes only the
// room left, so the header's total length equals the viewport width. A width dragged by hand
// survives the next reopen.
TEST_F(Grid, ColumnsTakeTheWidthTheirHeadingAndContentsNeedWhenTheRowsArrive) {
    grid.AddColumn(ColumnOf("ID", "Código do Item"));
    grid.AddColumn(ColumnOf("NOME", "Nome"));
    GridColumn fixa = ColumnOf("TIPO", "T");
    fixa.Width = 40;
    grid.AddColumn(fixa);
    grid.AddColumn(ColumnOf("OBS", "Observação"));
    grid.resize(900, 200);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    QHeaderView* h = grid.View()->horizontalHeader();
    const auto needs = [&](const QString& text) { return grid.View()->fontMetrics().horizontalAdvance(text); };
    EXPECT_GE(h->sectionSize(0), h->fontMetrics().horizontalAdvance("Código do Item")) << "the heading whole";

    const QString longo = QStringLiteral("Gráfica Paraná Indústria de Papéis");
    // repeat('observação ', 80) makes an 880-character OBS, far past any fitting limit; the reopen
    // brings in the changed row.
    kavri::test::execSql("UPDATE item SET nome = '" + longo.toStdString() + "', obs = repeat('observação ', 80) WHERE id = 2");
    q_.Close();
    q_.Open();
    EXPECT_GE(h->sectionSize(1), needs(longo)) << "the longest name shows whole";
    EXPECT_EQ(h->sectionSize(2), 40) << "a width the window fixed stays";
    EXPECT_GT(h->sectionSize(3), QueryTableView::kMaxFitWidth) << "a long text past the limit takes the room left";
    EXPECT_EQ(h->length(), grid.View()->viewport()->width()) << "and no more";

    // A width the clerk dragged stays across the next list.
    const int x = h->sectionViewportPosition(1) + h->sectionSize(1) - 1;
    QTest::mousePress(h->viewport(), Qt::LeftButton, {}, QPoint(x, h->height() / 2));
    QTest::mouseMove(h->viewport(), QPoint(x + 60, h->height() / 2));
    QTest::mouseRelease(h->viewport(), Qt::LeftButton, {}, QPoint(x + 60, h->height() / 2));
    const int arrastada = h->sectionSize(1);
    // Makes sure the drag really changed the width, or the check after the reopen would pass
    // whether widths are kept or not.
    ASSERT_NE(arrastada, needs(longo));
    q_.Close();
    q_.Open();
    EXPECT_EQ(h->sectionSize(1), arrastada);
    const kavri::test::ImagemNaFalha imagem(QStringLiteral("kavri_grid_widths"), grid.grab().toImage());
}

TEST_F(Grid, AFormatSetAfterOpenWidensItsColumn) {
    grid.AddColumn(ColumnOf("NOME", "Nome"));
    grid.AddColumn(ColumnOf("VALOR", "V"));
    q_.AfterOpen = [](db::Query& q) { q.FieldByName("VALOR").DisplayFormat = "R$ ,0.00"; };
    q_.Close();
    q_.Open();
    EXPECT_EQ(cell(2, 1), "R$ 123.456.789.012,99");
    EXPECT_GE(grid.View()->columnWidth(1), grid.View()->fontMetrics().horizontalAdvance(cell(2, 1)));
}

// Clicking the cell at row 1, column 3 selects column 3. After a reopen the selected column stays
// 3, while the current row returns to 0 because it follows the query.
TEST_F(Grid, AReopenKeepsTheClerksColumn) {
    grid.resize(600, 200);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    QueryTableView* view = grid.View();
    const QRect celula = view->visualRect(grid.Model()->index(1, 3));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, celula.center());
    ASSERT_EQ(view->SelectedIndex(), 3);
    q_.Close();
    q_.Open();
    EXPECT_EQ(view->SelectedIndex(), 3);
    EXPECT_EQ(view->currentIndex().row(), 0) << "the row is the query's";
}


}  // namespace
}  // namespace kavri::ui::test
