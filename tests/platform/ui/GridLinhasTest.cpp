// The grid while its rows change under it: the columns take the room what
// they show needs after a row is inserted or removed, and a column the room
// a value written or read again into its field needs, the others left as
// they are (the clerk's own widths stay), read as the cells paint their texts; and a row removed from
// under the view's current row does not move the query, so a new row
// cancelled is never posted on the way out.
#include <QDir>
#include <QHeaderView>
#include <QTest>
#include <tuple>

#include "TextoMostrado.h"
#include "WindowFixture.h"
#include "ui/DBGrid.h"
#include "ui/GridControl.h"

namespace kavri::ui::test {
namespace {

using kavri::test::CelulaInteira;
using kavri::test::TextoDaCelula;

// This name is wider than the Nome column gets from the fixture's rows, so writing it forces that
// column to grow.
const QString kLongo = QStringLiteral("Gráfica Paraná Indústria de Papéis");

class GridLinhas : public kavri::test::WindowFixture {
protected:
    void SetUp() override {
        kavri::test::WindowFixture::SetUp();
        // The rows shown depend on :desde. abre(99) gives an empty list and abre(0) gives all
        // three rows.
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
    // The query is closed before the parameter changes, so the reopen runs with the new value.
    void abre(int desde) {
        q_.Close();
        q_.ParamByName("desde").SetAsInteger(desde);
        q_.Open();
    }
    // The row is appended and posted at once. The value is given in cents, so 123456789 is
    // 1234567.89 and 150000 is 1500.00.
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
        // Every cell is checked, and cells not drawn whole are listed by their painted text, so an
        // empty list means nothing is cut.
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

// A value put into a field widens that field's column when it does not fit
// there, and only that column: the others keep their widths.
enum class Via { Edicao, Inclusao, Releitura };

struct CasoValor {
    const char* nome;
    const char* campo;
    int coluna;
    const char* texto;
    const char* literal;  // the same value in SQL, for the row read again
    bool cabe;
};

// This builds names such as "NOMENaoCabeRelida". vias is indexed by the enum's value, so its order
// must follow Via's.
std::string NomeDoCaso(const std::tuple<CasoValor, Via>& caso) {
    const auto& [c, via] = caso;
    const char* const vias[] = {"Editada", "Nova", "Relida"};
    return std::string(c.campo) + (c.cabe ? "Cabe" : "NaoCabe") + vias[static_cast<int>(via)];
}

class ValorPosto : public GridLinhas, public ::testing::WithParamInterface<std::tuple<CasoValor, Via>> {};

TEST_P(ValorPosto, WidensItsOwnColumnWhenItDoesNotFit) {
    const auto& [c, via] = GetParam();
    abre(0);
    // A second query selects the literal under the field's name. RefreshRowFrom ByName then copies
    // it into the current row as a value read again.
    db::Query releitura{"Data_Base"};
    releitura.SQL().SetText(std::string("SELECT ") + c.literal + " AS " + c.campo);
    releitura.Open();
    if (via == Via::Edicao) q_.Edit();
    if (via == Via::Inclusao) q_.Append();
    // RecNo counts from 1, so subtracting 1 gives the model row, including the new row after
    // Append.
    const int linha = q_.RecNo() - 1;
    // Widths are taken after Edit or Append but before the write, so only the write's effect is
    // compared.
    QList<int> antes;
    for (int coluna = 0; coluna < 3; ++coluna) antes << largura(coluna);
    if (via == Via::Releitura)
        q_.RefreshRowFrom(releitura, db::RowMatch::ByName);
    else
        q_.FieldByName(c.campo).SetAsString(c.texto);
    ASSERT_EQ(grid.Model()->index(linha, c.coluna).data().toString(), QString::fromUtf8(c.texto)) << c.nome;
    EXPECT_TRUE(CelulaInteira(*grid.View(), linha, c.coluna)) << c.nome;
    // Only the written column may grow, and only when its value does not fit. The "cabe" cases
    // expect every width unchanged.
    for (int coluna = 0; coluna < 3; ++coluna)
        if (coluna == c.coluna && !c.cabe)
            EXPECT_GT(largura(coluna), antes[coluna]) << c.nome << ": the column written";
        else
            EXPECT_EQ(largura(coluna), antes[coluna]) << c.nome << ": column " << coluna;
}

// Each of the three values is combined with each of the three ways in, giving nine instances.
INSTANTIATE_TEST_SUITE_P(
    Casos, ValorPosto,
    ::testing::Combine(
        ::testing::Values(CasoValor{"a name longer than the column", "NOME", 1, "Gráfica Paraná Indústria de Papéis",
                                    "'Gráfica Paraná Indústria de Papéis'", false},
                          CasoValor{"a name the column holds", "NOME", 1, "Zeta", "'Zeta'", true},
                          CasoValor{"a number longer than the column", "ID", 0, "999999999999", "999999999999", false}),
        ::testing::Values(Via::Edicao, Via::Inclusao, Via::Releitura)),
    [](const ::testing::TestParamInfo<std::tuple<CasoValor, Via>>& i) { return NomeDoCaso(i.param); });

// The widths that kLongo's write gave must survive its Post. They must also survive an Edit to
// "Zeta" that Cancel undoes.
TEST_F(GridLinhas, APostOrACancelLeavesTheWidthsTheWritesGave) {
    abre(0);
    q_.Edit();
    q_.FieldByName("NOME").SetAsString(kLongo.toStdString());
    QList<int> escritas;
    for (int coluna = 0; coluna < 3; ++coluna) escritas << largura(coluna);
    q_.Post();
    q_.Edit();
    q_.FieldByName("NOME").SetAsString("Zeta");
    q_.Cancel();
    for (int coluna = 0; coluna < 3; ++coluna) EXPECT_EQ(largura(coluna), escritas[coluna]) << "column " << coluna;
    EXPECT_EQ(cortadas(), QStringList{});
}

// Append leaves the new row current, so Delete removes exactly that row, and Nome goes back to the
// width the other rows need.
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
    // x is the last pixel inside section 1, the edge a drag resizes from. The drag makes the
    // column 30 px wider by hand.
    const int x = h->sectionViewportPosition(1) + h->sectionSize(1) - 1;
    QTest::mousePress(h->viewport(), Qt::LeftButton, {}, QPoint(x, h->height() / 2));
    QTest::mouseMove(h->viewport(), QPoint(x + 30, h->height() / 2));
    QTest::mouseRelease(h->viewport(), Qt::LeftButton, {}, QPoint(x + 30, h->height() / 2));
    const int arrastada = largura(1);
    novo(4, kLongo, 100);
    EXPECT_EQ(largura(1), arrastada);
}

// Clicking row 1 makes RecNo 2, and Insert adds the new row there. Cancel must drop it without any
// post: BeforePost stays uncalled, the query returns to Browse and the count stays 3.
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
