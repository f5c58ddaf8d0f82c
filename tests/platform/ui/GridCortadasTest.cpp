// Columns too long for the fit's limit while the grid has room: they share
// what the viewport has left, each up to what it needs, again when the
// viewport is resized and when a row with a longer value is posted; and a
// cell still drawn cut shows its whole value as its tool tip, a whole one
// none. Read as the cells paint their texts.
#include <QHeaderView>
#include <QTest>

#include "TextoMostrado.h"
#include "WindowFixture.h"
#include "ui/GridControl.h"

namespace kavri::ui::test {
namespace {

using kavri::test::CelulaInteira;
using kavri::test::DicaDaCelula;
using kavri::test::TextoDaCelula;

constexpr int kLimite = QueryTableView::kMaxFitWidth;
constexpr int kId = 0, kObs = 1, kNota = 2;

// Words of a note until it is drawn at least `largura` px wide.
QString textoDe(const QFontMetrics& medida, int largura) {
    const QStringList palavras = {QStringLiteral("conservação"), QStringLiteral("predial"), QStringLiteral("das"),
                                  QStringLiteral("instalações"), QStringLiteral("e"), QStringLiteral("armazenagem")};
    QString texto;
    for (int i = 0; medida.horizontalAdvance(texto) < largura; ++i)
        texto += (texto.isEmpty() ? QString() : QStringLiteral(" ")) + palavras[i % palavras.size()];
    return texto;
}

class GridCortadas : public kavri::test::WindowFixture {
protected:
    void SetUp() override {
        kavri::test::WindowFixture::SetUp();
        kavri::test::execSql("ALTER TABLE item ADD COLUMN nota text");
        q_.SQL().SetText("SELECT id, obs, nota FROM item ORDER BY id");
        q_.SetUpdateObject(&upd_);
        q_.SetCachedUpdates(true);
        upd_.InsertSQL().SetText("INSERT INTO item (id, obs, nota) VALUES (:id, :obs, :nota)");
        grid.SetDataSource(&source_);
        grid.AddColumn(ColumnOf("ID", "Id"));
        grid.AddColumn(ColumnOf("OBS", "Observação"));
        grid.AddColumn(ColumnOf("NOTA", "Nota"));
        const QFontMetrics medida = grid.View()->fontMetrics();
        // One a little past the limit, one far past it.
        obs = textoDe(medida, kLimite + 150);
        nota = textoDe(medida, kLimite + 600);
        precisaObs = medida.horizontalAdvance(obs);
        precisaNota = medida.horizontalAdvance(nota);
        grid.resize(600, 240);
        grid.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    }
    void escreveLongas() {
        kavri::test::execSql("UPDATE item SET obs = '" + obs.toStdString() + "', nota = '" + nota.toStdString() +
                             "' WHERE id = 2");
    }
    // The grid resized so that its viewport is `largura` px wide.
    void viewport(int largura) {
        QWidget* v = grid.View()->viewport();
        grid.resize(grid.width() + largura - v->width(), grid.height());
        QCoreApplication::processEvents();
        ASSERT_EQ(v->width(), largura);
    }
    int largura(int column) const { return grid.View()->horizontalHeader()->sectionSize(column); }
    int colunas() const { return grid.View()->horizontalHeader()->length(); }
    bool inteira(int column) const { return CelulaInteira(*grid.View(), 1, column); }
    DataSource source_{nullptr, &q_};
    GridControl grid;
    QString obs, nota;
    int precisaObs = 0, precisaNota = 0;
};

TEST_F(GridCortadas, LongColumnsShareTheRoomTheViewportLeavesAgainAtEveryResize) {
    escreveLongas();
    q_.Open();
    const int id = largura(kId);
    const int folga = 30;  // more than a cell's margins and grid line
    struct Caso {
        const char* nome;
        int viewport;
        bool obsInteira, notaInteira;
    };
    // Narrower and wider in turn: each resize shares the room again.
    const Caso casos[] = {
        {"room for both", id + precisaObs + precisaNota + 2 * folga, true, true},
        {"no room: both at the limit", id + 2 * kLimite - 50, false, false},
        {"room for the shorter one and part of the longer", id + precisaObs + folga + kLimite + 200, true, false},
        {"less room than either needs: shared evenly", id + 2 * kLimite + 100, false, false},
        {"room for both again", id + precisaObs + precisaNota + 2 * folga, true, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        viewport(c.viewport);
        EXPECT_EQ(inteira(kObs), c.obsInteira) << TextoDaCelula(*grid.View(), 1, kObs).toStdString();
        EXPECT_EQ(inteira(kNota), c.notaInteira) << TextoDaCelula(*grid.View(), 1, kNota).toStdString();
        EXPECT_EQ(largura(kId), id) << "a column that shows whole keeps its width";
        if (c.viewport < id + 2 * kLimite) {
            EXPECT_EQ(largura(kObs), kLimite);
            EXPECT_EQ(largura(kNota), kLimite);
        } else if (!c.notaInteira) {
            EXPECT_EQ(colunas(), c.viewport) << "a column still cut takes all the room left, and no more";
            EXPECT_GT(largura(kNota), kLimite);
        } else {
            EXPECT_LE(colunas(), c.viewport) << "no column asks for more than it needs";
        }
        if (!c.obsInteira && !c.notaInteira && c.viewport > id + 2 * kLimite) {
            EXPECT_LE(std::abs(largura(kObs) - largura(kNota)), 1) << "the room shared evenly";
        }
    }
    EXPECT_EQ(TextoDaCelula(*grid.View(), 1, kNota), nota);
    if (const QByteArray pasta = qgetenv("KAVRI_PNG_DIR"); !pasta.isEmpty())
        grid.grab().save(QString::fromLocal8Bit(pasta) + "/grid_cortadas.png");
}

TEST_F(GridCortadas, ARowPostedWithLongValuesTakesTheRoomLeft) {
    q_.Open();
    const int id = largura(kId);
    viewport(id + precisaObs + precisaNota + 100);
    q_.Append();
    q_.FieldByName("ID").SetAsInteger(4);
    q_.FieldByName("OBS").SetAsString(obs.toStdString());
    q_.FieldByName("NOTA").SetAsString(nota.toStdString());
    q_.Post();
    const QTableView& v = *grid.View();
    const int linha = q_.RecNo() - 1;
    EXPECT_EQ(TextoDaCelula(v, linha, kObs), obs);
    EXPECT_EQ(TextoDaCelula(v, linha, kNota), nota);
    EXPECT_LE(colunas(), v.viewport()->width());
}

TEST_F(GridCortadas, ACellDrawnCutShowsItsWholeValueAsItsToolTip) {
    escreveLongas();
    q_.Open();
    viewport(largura(kId) + precisaObs + 30 + kLimite + 200);
    ASSERT_TRUE(inteira(kObs));
    ASSERT_FALSE(inteira(kNota));
    EXPECT_EQ(DicaDaCelula(*grid.View(), 1, kNota), nota) << "still cut";
    EXPECT_EQ(DicaDaCelula(*grid.View(), 1, kObs), QString()) << "drawn whole";
    EXPECT_EQ(DicaDaCelula(*grid.View(), 0, kObs), QString()) << "a short value";
    EXPECT_EQ(DicaDaCelula(*grid.View(), 1, kId), QString());

    // A column the clerk narrowed cuts a short value too.
    QHeaderView* h = grid.View()->horizontalHeader();
    const int x = h->sectionViewportPosition(kObs) + h->sectionSize(kObs) - 1;
    QTest::mousePress(h->viewport(), Qt::LeftButton, {}, QPoint(x, h->height() / 2));
    QTest::mouseMove(h->viewport(), QPoint(x - h->sectionSize(kObs) + 30, h->height() / 2));
    QTest::mouseRelease(h->viewport(), Qt::LeftButton, {}, QPoint(x - h->sectionSize(kObs) + 30, h->height() / 2));
    ASSERT_FALSE(CelulaInteira(*grid.View(), 0, kObs));
    EXPECT_EQ(DicaDaCelula(*grid.View(), 0, kObs), QStringLiteral("primeira"));
}

}  // namespace
}  // namespace kavri::ui::test
