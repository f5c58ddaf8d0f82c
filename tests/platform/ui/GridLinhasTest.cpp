// The grid while its rows change under it: the columns take the room what
// they show needs after a row is inserted, posted or removed (the clerk's own
// widths stay), read as the cells paint their texts; and a row removed from
// under the view's current row does not move the query, so a new row
// cancelled is never posted on the way out.
#include <QDir>
#include <QHeaderView>
#include <QTest>

#include "TextoMostrado.h"
#include "WindowFixture.h"
#include "ui/DBGrid.h"
#include "ui/GridControl.h"

namespace kavri::ui::test {
namespace {

using kavri::test::CelulaInteira;
using kavri::test::TextoDaCelula;

const QString kLongo = QStringLiteral("Gráfica Paraná Indústria de Papéis");

class GridLinhas : public kavri::test::WindowFixture {
protected:
    void SetUp() override {
        kavri::test::WindowFixture::SetUp();
        q_.SQL().SetText("SELECT * FROM item WHERE id > :desde\nORDER BY id");
        q_.SetUpdateObject(&upd_);
        q_.SetCachedUpdates(true);
        grid.SetDataSource(&source_);
        grid.AddColumn(ColumnOf("ID", "Id"));
        grid.AddColumn(ColumnOf("NOME", "Nome"));
        GridColumn valor = ColumnOf("VALOR", "V");
        valor.DisplayFormat = ",0.00";
        grid.AddColumn(valor);
        grid.resize(900, 220);
        grid.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    }
    void abre(int desde) {
        q_.Close();
        q_.ParamByName("desde").SetAsInteger(desde);
        q_.Open();
    }
    void novo(int id, const QString& nome, std::int64_t centavos) {
        q_.Append();
        q_.FieldByName("ID").SetAsInteger(id);
        q_.FieldByName("NOME").SetAsString(nome.toStdString());
        q_.FieldByName("VALOR").SetAsMoney(db::Money::FromCents(centavos));
        q_.Post();
    }
    // Every cell of the grid as it paints, those cut short marked.
    QStringList cortadas() const {
        QStringList out;
        const QTableView& v = *grid.View();
        for (int r = 0; r < v.model()->rowCount(); ++r)
            for (int c = 0; c < v.model()->columnCount(); ++c)
                if (!CelulaInteira(v, r, c)) out << TextoDaCelula(v, r, c);
        return out;
    }
    int largura(int column) const { return grid.View()->horizontalHeader()->sectionSize(column); }

    DataSource source_{nullptr, &q_};
    GridControl grid;
};

TEST_F(GridLinhas, RowsAddedToAnEmptyListShowWhole) {
    abre(99);
    ASSERT_EQ(q_.RecordCount(), 0);
    novo(1, kLongo, 123456789);
    novo(23, QStringLiteral("Administração"), 150000);
    EXPECT_EQ(cortadas(), QStringList{});
    EXPECT_EQ(grid.Model()->index(0, 1).data().toString(), kLongo);
    if (const QByteArray pasta = qgetenv("KAVRI_PNG_DIR"); !pasta.isEmpty())
        grid.grab().save(QString::fromLocal8Bit(pasta) + "/grid_linhas_novas.png");
}

TEST_F(GridLinhas, AChangePostedWidensItsColumn) {
    abre(0);
    q_.First();
    q_.Edit();
    q_.FieldByName("NOME").SetAsString(kLongo.toStdString());
    q_.Post();
    EXPECT_EQ(cortadas(), QStringList{});
}

TEST_F(GridLinhas, ARowRemovedGivesBackTheRoomItNeeded) {
    abre(0);
    const int antes = largura(1);
    novo(4, kLongo, 100);
    ASSERT_GT(largura(1), antes);
    q_.Delete();
    EXPECT_EQ(largura(1), antes);
}

TEST_F(GridLinhas, AWidthTheClerkDraggedStaysWhenRowsChange) {
    abre(0);
    QHeaderView* h = grid.View()->horizontalHeader();
    const int x = h->sectionViewportPosition(1) + h->sectionSize(1) - 1;
    QTest::mousePress(h->viewport(), Qt::LeftButton, {}, QPoint(x, h->height() / 2));
    QTest::mouseMove(h->viewport(), QPoint(x + 30, h->height() / 2));
    QTest::mouseRelease(h->viewport(), Qt::LeftButton, {}, QPoint(x + 30, h->height() / 2));
    const int arrastada = largura(1);
    novo(4, kLongo, 100);
    EXPECT_EQ(largura(1), arrastada);
}

TEST_F(GridLinhas, ANewRowCancelledUnderTheViewsCurrentRowIsNeverPosted) {
    abre(0);
    int postagens = 0;
    q_.BeforePost = [&](db::Query&) { ++postagens; };
    QTest::mouseClick(grid.View()->viewport(), Qt::LeftButton, {}, grid.View()->visualRect(grid.Model()->index(1, 1)).center());
    ASSERT_EQ(q_.RecNo(), 2);
    q_.Insert();
    ASSERT_EQ(grid.View()->currentIndex().row(), q_.RecNo() - 1) << "the view follows the new row";
    q_.Cancel();
    EXPECT_EQ(postagens, 0);
    EXPECT_EQ(q_.State(), db::DataSetState::Browse);
    EXPECT_EQ(q_.RecordCount(), 3);
    EXPECT_EQ(grid.View()->currentIndex().row(), q_.RecNo() - 1) << "the view shows the query's row";
}

}  // namespace
}  // namespace kavri::ui::test
