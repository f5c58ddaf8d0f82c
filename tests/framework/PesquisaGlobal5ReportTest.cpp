// The multi-select search dialog on the live server: which column filters
// active rows, the grid's columns bound by position, ticks in memory and the
// three forms of the result, the "Ativos"/"Inativos" boxes and row colours,
// and a failure inside Open raising instead of passing for a Cancel.
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>

#include "PesquisaFixture.h"
#include "db/DatabaseError.h"
#include "framework/U_PesquisaGlobal5Report.h"
#include "ui/EventGuard.h"

namespace kavri::test {
namespace {

constexpr const char* kPessoas = "SELECT id, nome, cidade, ativo FROM pesq_pessoa ORDER BY id";
// Starts with a constant `sel` column, which takes the tick column at grid position 0. With
// descending ids and only active rows listed, the rows are DANIEL (4), CARLA (3), ANA (1), so row
// 2 is ANA.
constexpr const char* kMarcaveis = "SELECT 0 AS sel, id, nome, ativo FROM pesq_pessoa ORDER BY id DESC";

class PesquisaReport : public PesquisaFixture {
protected:
    void SetUp() override {
        PesquisaFixture::SetUp();
        // Rows 2 and 5 hold ativo 0, so the default active-only list is {1, 3, 4} and the inactive
        // one is {2, 5}.
        execSql(
            "DROP TABLE IF EXISTS pesq_pessoa;"
            "CREATE TABLE pesq_pessoa (id integer PRIMARY KEY, nome varchar(40), cidade varchar(20), ativo integer);"
            "INSERT INTO pesq_pessoa VALUES"
            " (1, 'ANA', 'SANTOS', 1), (2, 'BRUNO', 'SANTOS', 0), (3, 'CARLA', 'RECIFE', 1),"
            " (4, 'DANIEL', 'OLINDA', 1), (5, 'INATIVO LTDA', 'NATAL', 0)");
    }

    // The dialog resets its record after every Open, so each call must set the SQL and the
    // selection mode again.
    void pede(const char* sql, bool multipla = false) {
        janela.parametrosPesquisa.Sql = sql;
        janela.parametrosPesquisa.utilizaMultiplasSelecao = multipla;
    }

    // A click on the row's check box, where the user clicks it.
    void marca(int row) {
        // Asks the style where it draws the check indicator in the selection column's cell for
        // this row, then clicks that point's centre.
        ui::QueryTableView* v = janela.cxGrid1DBTableView1;
        QStyleOptionViewItem opcao;
        opcao.initFrom(v);
        opcao.rect = v->visualRect(v->Model()->index(row, TF_PesquisaGlobal5Report::grdColunSelecionado));
        opcao.features |= QStyleOptionViewItem::HasCheckIndicator;
        const QRect caixa = v->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opcao, v);
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, caixa.center());
    }

    // Reads column 0 of every row by index. With kMarcaveis that column is `sel`, so the list
    // gives "1" or "0" per row in grid order.
    QStringList marcas() {
        QStringList r;
        for (int row = 0; row < janela.Query.RecordCount(); ++row)
            r << QString::fromStdString(db::ToText(janela.Query.ValueAt(row, 0)));
        return r;
    }

    // True once any recorded ask is a modal window, that is, once Open reached its modal run and
    // did not return or raise before it.
    bool janelaMostrada() const {
        for (const ui::Ask& a : dialogs_.asks())
            if (a.kind == ui::AskKind::ModalWindow) return true;
        return false;
    }

    // One dialog serves the whole test, and several tests call Open on it more than once.
    TF_PesquisaGlobal5Report janela;
};

// `painel` is whether pnlAtivo shows and `listados` is the ids the query lists. An empty
// `nomeCampoAtivo` leaves the dialog's own flag column name.
struct AtivoCase {
    const char* sql;
    const char* nomeCampoAtivo;
    bool painel;
    std::set<int> listados;
};

class ColunaAtivo : public PesquisaReport, public ::testing::WithParamInterface<AtivoCase> {};

// Only a result column named exactly as the flag column filters rows. In the last case FECHADO = 1
// - ativo is 1 for ids 2 and 5, so only those are listed.
TEST_P(ColunaAtivo, FiltersOnlyOnAColumnOfThatName) {
    const AtivoCase& c = GetParam();
    janela.parametrosPesquisa.nomeCampoAtivo = c.nomeCampoAtivo;
    pede(c.sql);
    bool painel = false;
    std::set<int> listados;
    durante([&](QDialog&) {
        painel = janela.pnlAtivo->isVisible();
        listados = ids(janela.Query);
    });
    // The steps leave the window open, so the modal run rejects it and Open gives nothing. No
    // message may appear for any case.
    EXPECT_EQ(janela.Open(), std::nullopt);
    EXPECT_EQ(dialogs_.messageTexts(), QStringList{});
    EXPECT_EQ(painel, c.painel);
    EXPECT_EQ(listados, c.listados);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ColunaAtivo,
    ::testing::Values(AtivoCase{"SELECT id, nome, ativo FROM pesq_pessoa", "", true, {1, 3, 4}},
                      AtivoCase{"SELECT id, nome, ativo AS \"ATIVO\" FROM pesq_pessoa", "", true, {1, 3, 4}},
                      // ATIVO inside another name or a literal is no flag column
                      AtivoCase{"SELECT id, nome, ativo AS inativo FROM pesq_pessoa", "", false, {1, 2, 3, 4, 5}},
                      AtivoCase{"SELECT id, nome FROM pesq_pessoa WHERE nome <> 'ATIVO'", "", false, {1, 2, 3, 4, 5}},
                      AtivoCase{"SELECT id, nome, 1 - ativo AS fechado FROM pesq_pessoa", "FECHADO", true, {2, 5}}));

TEST_F(PesquisaReport, BindsTheGridByPositionAndListsTheSearchableColumns) {
    struct Caso {
        const char* sql;
        bool multipla;
        QStringList lista;
        QList<int> visiveis;
        QStringList campos;  // grid columns 0 to 10
    };
    const Caso casos[] = {
        {kPessoas, false, {"id", "nome", "cidade"}, {1, 2, 3}, {"", "id", "nome", "cidade", "ativo", "", "", "", "", "", "ativo"}},
        {kMarcaveis, true, {"id", "nome"}, {0, 1, 2}, {"sel", "id", "nome", "ativo", "", "", "", "", "", "", "ativo"}},
    };
    // Without a `sel` column, grid column 0 stays unbound and the query's fields start at column
    // 1. The flag column is bound but not shown, is left out of the searchable list, and is also
    // bound at column 10 (grdAtivo).
    for (const Caso& c : casos) {
        pede(c.sql, c.multipla);
        QString coluna, operador;
        QList<int> visiveis;
        QStringList lista, campos;
        durante([&](QDialog&) {
            for (int i = 0; i < janela.ComboBox1->count(); ++i) lista << janela.ComboBox1->itemText(i);
            coluna = janela.ComboBox1->currentText();
            operador = janela.ComboBox2->currentText();
            visiveis = janela.cxGrid1->VisibleColumns();
            for (int g = 0; g <= TF_PesquisaGlobal5Report::grdAtivo; ++g) campos << janela.cxGrid1->Column(g).FieldName;
        });
        janela.Open();
        EXPECT_EQ(lista, c.lista);
        EXPECT_EQ(coluna, "nome") << "DefaultField 2 counts without the flag and SEL";
        EXPECT_EQ(operador, "Contendo");
        EXPECT_EQ(visiveis, c.visiveis);
        EXPECT_EQ(campos, c.campos);
    }
}

// In single selection, OK gives every column of the current row as text, in query order. The
// located row 3 gives "3", "CARLA", "RECIFE", "1".
TEST_F(PesquisaReport, ASingleSelectionGivesEveryColumnOfTheRowAndCancelGivesNothing) {
    pede(kPessoas);
    durante([&](QDialog&) {
        janela.Query.Locate("ID", {db::Value(std::int64_t(3))});
        janela.B_OK->click();
    });
    EXPECT_EQ(janela.Open(), (QStringList{"3", "CARLA", "RECIFE", "1"}));

    // Changes to the record before a Cancel must not outlive the call: ResultField returns to 1,
    // multiple selection is off, and the query is closed.
    janela.parametrosPesquisa.ResultField = 2;
    pede(kPessoas, true);
    durante([&](QDialog&) { janela.B_Cancela->click(); });
    EXPECT_EQ(janela.Open(), std::nullopt);
    EXPECT_EQ(janela.parametrosPesquisa.ResultField, 1) << "the record is reset after every call";
    EXPECT_FALSE(janela.parametrosPesquisa.utilizaMultiplasSelecao);
    EXPECT_FALSE(janela.Query.Active());
}

// ResultField 2 picks query column 2 (nome, since sel is 0 and id is 1). The rows are ticked as 2
// then 0 but come back in row order, DANIEL before ANA.
TEST_F(PesquisaReport, TwoTickedRowsComeBackInRowOrder) {
    janela.parametrosPesquisa.ResultField = 2;
    pede(kMarcaveis, true);
    durante([&](QDialog&) {
        marca(2);  // ANA
        marca(0);  // DANIEL
        janela.B_OK->click();
    });
    EXPECT_EQ(janela.Open(), (QStringList{"DANIEL", "ANA"}));
    EXPECT_EQ(queryValue("SELECT count(*) FROM pesq_pessoa"), "5") << "ticks are never written";
}

TEST_F(PesquisaReport, OneRowFoundClosesTheDialogWithTheWholeRow) {
    // several selections, one row: the first search picks it before the window shows
    pede("SELECT 0 AS sel, id, nome, ativo FROM pesq_pessoa WHERE id = 3", true);
    // With a single matching row, the whole row comes back, `sel` value included, instead of only
    // the result column. The window is never shown.
    EXPECT_EQ(janela.Open(), (QStringList{"0", "3", "CARLA", "1"}));
    EXPECT_FALSE(janelaMostrada());

    // a word typed in the window that leaves one row
    pede(kMarcaveis, true);
    durante([&](QDialog&) {
        // Typing "dan" and pressing Return leaves DANIEL as the only row, which ends the dialog
        // the same way.
        QTest::keyClicks(janela.Word_Search, "dan");
        QTest::keyClick(janela.Word_Search, Qt::Key_Return);
    });
    EXPECT_EQ(janela.Open(), (QStringList{"0", "4", "DANIEL", "1"}));
}

// Rows 0 and 1 are ticked, giving 1, 1, 0. A new search through Pesquisar1 clears every tick. The
// double click on row 2 (ANA) then ticks it and confirms, and the default result column 1 gives
// ANA's id, "1".
TEST_F(PesquisaReport, ASearchDropsTheTicksAndADoubleClickTicksAndConfirms) {
    pede(kMarcaveis, true);
    QStringList antes, depois;
    durante([&](QDialog&) {
        marca(0);
        marca(1);
        antes = marcas();
        janela.Pesquisar1->trigger();
        depois = marcas();
        ui::QueryTableView* v = janela.cxGrid1DBTableView1;
        const QPoint celula = v->visualRect(v->Model()->index(2, 2)).center();
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, celula);  // the press a double click starts with
        QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, celula);
    });
    EXPECT_EQ(janela.Open(), QStringList{"1"});
    EXPECT_EQ(antes, (QStringList{"1", "1", "0"}));
    EXPECT_EQ(depois, (QStringList{"0", "0", "0"}));
}

// Row 1 (CARLA) is ticked and record 3 is made current before each button. Invert turns 0, 1, 0
// into 1, 0, 1. Every button must leave record 3 current.
TEST_F(PesquisaReport, TheSelectionButtonsWalkEveryRowAndKeepTheCurrentOne) {
    struct Caso {
        const char* botao;
        QStringList marcas;
    };
    const Caso casos[] = {{"b_SelecionarTodos", {"1", "1", "1"}},
                          {"b_DesmarcarTodos", {"0", "0", "0"}},
                          {"b_InverterSelecao", {"1", "0", "1"}}};
    for (const Caso& c : casos) {
        // Set again on each pass, because the record was reset by the previous Open.
        pede(kMarcaveis, true);
        QStringList depois;
        int atual = 0;
        durante([&](QDialog&) {
            marca(1);
            janela.Query.SetRecNo(3);
            janela.findChild<QToolButton*>(c.botao)->click();
            depois = marcas();
            atual = janela.Query.RecNo();
        });
        janela.Open();
        EXPECT_EQ(depois, c.marcas) << c.botao;
        EXPECT_EQ(atual, 3) << c.botao;
    }
}

// Ticking Inativos alongside Ativos lists all five rows. Unticking Ativos leaves 2 and 5.
// Unticking Inativos as well would leave neither box, so a message shows and the list stays {2,
// 5}.
TEST_F(PesquisaReport, TheBoxesChooseActiveInactiveOrAllRowsDrawnInRed) {
    pede(kPessoas);
    struct Passo {
        const char* caixa;
        std::set<int> listados;
        QStringList mensagens;
    };
    const Passo passos[] = {{"chkInativos", {1, 2, 3, 4, 5}, {}},
                            {"chkAtivos", {2, 5}, {}},
                            {"chkInativos", {2, 5}, {"Informe uma das situações, \"Ativo\" ou \"Inativo\" !"}}};
    std::vector<std::set<int>> listados;
    std::vector<QStringList> mensagens;
    QList<QColor> cores;
    std::string sql;
    durante([&](QDialog&) {
        // Read before any click. The caller's SQL becomes the derived table T, the typed word
        // filters Upper(nome) through LIKE, and the active filter follows the ORDER BY marker as
        // ativo::text IN ('1', 'S').
        sql = janela.Query.SQL().Text();
        for (const Passo& p : passos) {
            // Cleared per step, so each step records only its own messages.
            dialogs_.clear();
            QTest::mouseClick(janela.findChild<QCheckBox*>(p.caixa), Qt::LeftButton);
            listados.push_back(ids(janela.Query));
            mensagens.push_back(dialogs_.messageTexts());
            // Colours are read once, at the first step, when all five rows are listed. The
            // inactive rows 2 and 5 must be red.
            if (cores.isEmpty())
                for (int row = 0; row < janela.Query.RecordCount(); ++row)
                    cores << janela.cxGrid1->Model()->data(janela.cxGrid1->Model()->index(row, 2), Qt::ForegroundRole).value<QColor>();
        }
    });
    janela.Open();
    EXPECT_EQ(sql, std::string("SELECT T.*  FROM (\n") + kPessoas +
                       "\n) T \n/* Clausula WHERE */\nWHERE Upper(\"nome\"::text) LIKE :Palavra_Pesquisa\n"
                       "/* Clausula ORDER BY */\n AND \"ativo\"::text IN ('1', 'S') \n");
    for (std::size_t i = 0; i < std::size(passos); ++i) {
        EXPECT_EQ(listados[i], passos[i].listados) << i;
        EXPECT_EQ(mensagens[i], passos[i].mensagens) << i;
    }
    EXPECT_EQ(cores, (QList<QColor>{Qt::black, Qt::red, Qt::black, Qt::black, Qt::red}));
}

// The flag is held as 'S'/'N' text. 'S' passes the IN ('1', 'S') filter and 'N' is drawn red. The
// handler collects any exception thrown in an event handler, and none may occur.
TEST_F(PesquisaReport, AFlagHeldAsSOrNFiltersAndColoursWithoutFailing) {
    execSql(
        "DROP TABLE IF EXISTS pesq_flag;"
        "CREATE TABLE pesq_flag (id integer PRIMARY KEY, nome varchar(40), ativo char(1));"
        "INSERT INTO pesq_flag VALUES (1, 'ANA', 'S'), (2, 'BRUNO', 'N'), (3, 'CARLA', 'S')");
    QStringList erros;
    ui::setErrorHandler([&](QObject*, const std::exception& e) { erros << QString::fromUtf8(e.what()); });
    pede("SELECT id, nome, ativo FROM pesq_flag ORDER BY id");
    std::set<int> ativos, todos;
    QList<QColor> cores;
    durante([&](QDialog&) {
        ativos = ids(janela.Query);
        QTest::mouseClick(janela.chkInativos, Qt::LeftButton);
        todos = ids(janela.Query);
        // Painting every row makes any per-row drawing code run before the colours are read.
        janela.cxGrid1->grab();  // paints every row
        QCoreApplication::processEvents();
        for (int row = 0; row < janela.Query.RecordCount(); ++row)
            cores << janela.cxGrid1->Model()->data(janela.cxGrid1->Model()->index(row, 2), Qt::ForegroundRole).value<QColor>();
    });
    janela.Open();
    // Restores the default handler so that later tests are not affected by this one.
    ui::setErrorHandler({});
    EXPECT_EQ(erros, QStringList{});
    EXPECT_EQ(ativos, (std::set<int>{1, 3}));
    EXPECT_EQ(todos, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(cores, (QList<QColor>{Qt::black, Qt::red, Qt::black}));
}

// With RadioIdentico and Contendo, the word "\" must match only C:\TEMP. A single match makes Open
// return that whole row, so ANA_100% must not match.
TEST_F(PesquisaReport, ABackslashInTheWordFindsItsOwnRow) {
    execSql("INSERT INTO pesq_pessoa VALUES (6, 'C:\\TEMP', 'NATAL', 1), (7, 'ANA_100%', 'NATAL', 1)");
    pede(kMarcaveis, true);
    durante([&](QDialog&) {
        janela.RadioIdentico->setChecked(true);
        janela.ComboBox2->setCurrentText(QStringLiteral("Contendo"));
        janela.Word_Search->setText(QStringLiteral("\\"));
        QTest::keyClick(janela.Word_Search, Qt::Key_Return);
    });
    EXPECT_EQ(janela.Open(), (QStringList{"0", "6", "C:\\TEMP", "1"}));
    EXPECT_EQ(dialogs_.messageTexts(), QStringList{});
}

// The word "a" keeps ANA, CARLA and DANIEL, and BRUNO and the inactive rows stay out. Sorting by
// cidade (OLINDA, RECIFE, SANTOS) gives DANIEL, CARLA, ANA.
TEST_F(PesquisaReport, ATitleClickKeepsTheActiveRowsAndTheWord) {
    pede(kPessoas);
    std::set<int> listados;
    QStringList nomes;
    durante([&](QDialog&) {
        QTest::keyClicks(janela.Word_Search, "a");
        janela.B_Localiza->click();
        emit janela.cxGrid1DBTableView1->TitleClick(3);  // cidade
        listados = ids(janela.Query);
        for (janela.Query.First(); !janela.Query.Eof(); janela.Query.Next())
            nomes << QString::fromStdString(janela.Query.FieldByName("NOME").AsString());
    });
    janela.Open();
    EXPECT_EQ(listados, (std::set<int>{1, 3, 4}));
    EXPECT_EQ(nomes, (QStringList{"DANIEL", "CARLA", "ANA"}));
}

// Each failure is raised out of Open: a missing table, eleven fields with no `sel` column (the
// last one would need grid column 11, past grdAtivo), and a named flag column the query lacks.
// After each, the record is reset and no window was shown.
TEST_F(PesquisaReport, AFailureInsideOpenRaisesWithTheRecordReset) {
    struct Caso {
        const char* sql;
        const char* nomeCampoAtivo;
    };
    const Caso casos[] = {
        {"SELECT id FROM pesq_nada", ""},
        {"SELECT 1 a, 2 b, 3 c, 4 d, 5 e, 6 f, 7 g, 8 h, 9 i, 10 j, 11 k", ""},  // one beyond the grid
        {kPessoas, "SITUACAO"},
    };
    for (const Caso& c : casos) {
        dialogs_.clear();
        janela.parametrosPesquisa.nomeCampoAtivo = c.nomeCampoAtivo;
        pede(c.sql);
        EXPECT_ANY_THROW(janela.Open()) << c.sql;
        EXPECT_EQ(janela.parametrosPesquisa.Sql, "");
        EXPECT_TRUE(janela.parametrosPesquisa.nomeCampoAtivo.empty());
        EXPECT_FALSE(janelaMostrada());
    }
    // from a guarded handler the failure reaches the error window, not the caller as a Cancel
    dialogs_.clear();
    pede("SELECT id FROM pesq_nada");
    // Inside ui::guarded, the exception becomes an Error message rather than escaping.
    ui::guarded(&janela, [&] { janela.Open(); });
    ASSERT_FALSE(dialogs_.asks().isEmpty());
    EXPECT_EQ(dialogs_.asks()[0].messageKind, ui::MessageKind::Error);
}

}  // namespace
}  // namespace kavri::test
