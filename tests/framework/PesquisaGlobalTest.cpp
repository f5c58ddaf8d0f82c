// The simple search dialog on the live server: search modes, letter case,
// title sorts, the one-line rewrite of the caller's SQL, and what OK and
// Cancel hand back; the values the three dialogs bind to the caller's SQL.
#include <QTest>

#include "PesquisaFixture.h"
#include "db/DatabaseError.h"
#include "framework/U_PesquisaGlobal.h"
#include "framework/U_PesquisaGlobal2.h"
#include "framework/U_PesquisaGlobal5.h"

namespace kavri::test {
namespace {

// The typed word is bound to :wordsearch. Names are matched as stored, so the case of the bound
// word decides what is found.
constexpr const char* kSqlNomes = "SELECT id, nome FROM pesq_item WHERE nome LIKE :wordsearch";

class PesquisaSimples : public PesquisaFixture {
protected:
    // ResultField counts columns from 1 in this dialog: 1 is id and 2 is nome.
    void prepara(const char* sql, bool wordSearch = true, int resultField = 1) {
        sql_ = sql;
        janela.WordSearch = wordSearch;
        janela.ResultField = resultField;
    }
    // The caller's values are bound to the SQL's parameters by name.
    db::Value abre(const Vinculos& valores = {}) { return janela.Open(sql_, valores); }
    // Walks from the first record, so it moves the query's current row.
    std::vector<int> ordem() {
        std::vector<int> r;
        for (janela.Query.First(); !janela.Query.Eof(); janela.Query.Next())
            r.push_back(int(janela.Query.FieldByName("ID").AsInteger()));
        return r;
    }

    // Reused across Open calls, which lets tests check what carries over from one call to the
    // next.
    TF_PesquisaGlobal janela;
    std::string sql_;
};

struct ModoCase {
    const char* modo;  // object name of the radio button
    const char* palavra;
    std::set<int> achados;
    const char* vinculado;
};

class PesquisaGlobalModos : public PesquisaSimples, public ::testing::WithParamInterface<ModoCase> {};

// RadioButton1 binds %WORD%, RadioButton2 binds WORD%, and RadioButton3 binds %WORD after trimming
// spaces and tabs. The word is put in capitals before binding.
TEST_P(PesquisaGlobalModos, BindTheWordInCapitalsByTheMode) {
    const ModoCase& c = GetParam();
    prepara(kSqlNomes);
    std::set<int> achados;
    std::string vinculado;
    durante([&](QDialog&) {
        janela.findChild<QRadioButton*>(c.modo)->setChecked(true);
        janela.Word_Search->insert(QString::fromUtf8(c.palavra));
        janela.B_Pesquisa->click();
        achados = ids(janela.Query);
        vinculado = janela.Query.ParamByName("WordSearch").AsString();
    });
    abre();
    EXPECT_EQ(vinculado, c.vinculado);
    EXPECT_EQ(achados, c.achados);
    EXPECT_EQ(dialogs_.messageTexts(), QStringList{});
    // Every row survives the quoted words, so the word reaches the server only as a bound value.
    EXPECT_EQ(tabela(), "1:JOÃO DA SILVA,2:Joao Souza,3:MARIA SILVA,4:O'BRIEN,5:-,6:ANA_100%");
}

INSTANTIATE_TEST_SUITE_P(
    Modos, PesquisaGlobalModos,
    ::testing::Values(ModoCase{"RadioButton1", "silva", {1, 3}, "%SILVA%"},
                      ModoCase{"RadioButton2", "maria", {3}, "MARIA%"},
                      ModoCase{"RadioButton3", " silva\t", {1, 3}, "%SILVA"},
                      ModoCase{"RadioButton2", "abc", {}, "ABC%"},
                      // accented letters stay in lower case: the capitals are not found
                      ModoCase{"RadioButton1", "joão", {}, "%JOãO%"},
                      ModoCase{"RadioButton1", "o'brien", {4}, "%O'BRIEN%"},
                      ModoCase{"RadioButton1", "' OR '1'='1", {}, "%' OR '1'='1%"},
                      ModoCase{"RadioButton1", "x'; DELETE FROM pesq_item; --", {}, "%X'; DELETE FROM PESQ_ITEM; --%"}));

// The second call starts with an empty word and the focus in the word field. It lists every row
// whose nome is not NULL, so row 5 is missing.
TEST_F(PesquisaSimples, TheFirstListHoldsEveryRowWithAValueWhateverWasTypedBefore) {
    prepara(kSqlNomes);
    durante([&](QDialog&) {
        QTest::keyClicks(janela.Word_Search, "silva");
        janela.B_Pesquisa->click();
    });
    abre();

    std::set<int> primeiraLista;
    QString palavra = "?";
    durante([&](QDialog&) {
        primeiraLista = ids(janela.Query);
        palavra = janela.Word_Search->text();
        EXPECT_TRUE(janela.Word_Search->hasFocus());
        EXPECT_TRUE(janela.Pesquisar1->isEnabled());
    });
    abre();
    EXPECT_EQ(primeiraLista, (std::set<int>{1, 2, 3, 4, 6}));
    EXPECT_EQ(palavra, "");
    EXPECT_FALSE(janela.Query.Active()) << "closed between calls";
}

// ResultField 2 gives nome, and GetResults(1) gives the id of the same row. A Cancel, or OK on an
// empty list, returns NULL and keeps the earlier row in GetResults.
TEST_F(PesquisaSimples, OkHandsBackTheColumnAndTheRowAndCancelKeepsTheEarlierRow) {
    prepara(kSqlNomes, true, 2);
    durante([&](QDialog&) {
        ASSERT_TRUE(janela.Query.Locate("ID", {db::Value(std::int64_t(3))}));
        janela.B_OK->click();
    });
    EXPECT_EQ(db::ToText(abre()), "MARIA SILVA");
    EXPECT_EQ(db::ToInteger(janela.GetResults(1)), 3);

    durante([&](QDialog&) {
        ASSERT_TRUE(janela.Query.Locate("ID", {db::Value(std::int64_t(1))}));
        janela.B_Cancela->click();
    });
    EXPECT_TRUE(db::IsNull(abre()));
    EXPECT_EQ(db::ToText(janela.GetResults(2)), "MARIA SILVA") << "Cancel leaves the earlier choice";

    durante([&](QDialog&) {
        QTest::keyClicks(janela.Word_Search, "nobody");
        janela.B_Pesquisa->click();
        janela.B_OK->click();
    });
    EXPECT_TRUE(db::IsNull(abre())) << "OK on an empty list";
    EXPECT_EQ(db::ToInteger(janela.GetResults(1)), 3);
}

// Clicks on the nome title sort ascending, then descending, then ascending again. The rewritten
// SQL is one line, with the WHERE lower-cased and the direction in a marker comment.
TEST_F(PesquisaSimples, TitleClicksToggleTheDirectionAndKeepTheWord) {
    prepara(kSqlNomes);
    std::vector<std::vector<int>> ordens;
    std::string sql;
    durante([&](QDialog&) {
        QTest::keyClicks(janela.Word_Search, "silva");
        janela.B_Pesquisa->click();
        for (int i = 0; i < 3; ++i) {
            emit janela.DBGrid1->TitleClick(1);
            ordens.push_back(ordem());
            if (i == 1) sql = janela.Query.SQL().Text();
        }
    });
    abre();
    EXPECT_EQ(ordens, (std::vector<std::vector<int>>{{1, 3}, {3, 1}, {1, 3}}));
    EXPECT_EQ(sql, "SELECT id, nome FROM pesq_item where nome LIKE :wordsearch order by \"nome\" DESC /* ORDER DESC */\n");
    EXPECT_EQ(dialogs_.messageTexts(), QStringList{});
}

// The first click on column 0 (id), which the caller's SQL already orders by, removes that ORDER
// BY instead of adding one.
TEST_F(PesquisaSimples, TheFirstClickOnTheCallersOwnOrderRemovesIt) {
    prepara("SELECT id, nome FROM pesq_item ORDER BY \"id\"", false);
    std::string sql;
    durante([&](QDialog&) {
        emit janela.DBGrid1->TitleClick(0);
        sql = janela.Query.SQL().Text();
    });
    abre();
    EXPECT_EQ(sql, "SELECT id, nome FROM pesq_item\n");
}

TEST_F(PesquisaSimples, AFailedSortSaysSoAndPutsTheListBack) {
    // the first "where" stands inside a literal, so the rewrite cannot run
    prepara("SELECT id, nome, 'where' AS w FROM pesq_item WHERE nome LIKE :wordsearch");
    std::string sql;
    std::set<int> lista;
    durante([&](QDialog&) {
        QTest::keyClicks(janela.Word_Search, "silva");
        janela.B_Pesquisa->click();
        emit janela.DBGrid1->TitleClick(0);
        sql = janela.Query.SQL().Text();
        lista = ids(janela.Query);
    });
    abre();
    // The error message is the second ask, after the modal window. The SQL and the filtered list
    // {1, 3} are restored.
    EXPECT_EQ(dialogs_.messageTexts(), QStringList{"Erro no filtro!"});
    EXPECT_EQ(dialogs_.asks()[1].messageKind, ui::MessageKind::Error);
    EXPECT_EQ(sql, "SELECT id, nome, 'where' AS w FROM pesq_item WHERE nome LIKE :wordsearch\n");
    EXPECT_EQ(lista, (std::set<int>{1, 3})) << "the list and its word are back";
}

// Without WordSearch, the SQL runs as given and lists all six rows, the NULL name included.
TEST_F(PesquisaSimples, WithoutWordSearchThePanelAndF3AreOff) {
    prepara("SELECT id, nome FROM pesq_item", false);
    bool painel = true;
    std::set<int> lista;
    durante([&](QDialog&) {
        painel = janela.Panel1->isVisible();
        lista = ids(janela.Query);
        EXPECT_FALSE(janela.Pesquisar1->isEnabled());
    });
    abre();
    EXPECT_FALSE(painel);
    EXPECT_EQ(lista, (std::set<int>{1, 2, 3, 4, 5, 6}));
}

// The SQL fails before the window opens, so the error is the first ask and the modal window the
// second. The grid is empty and Open returns NULL.
TEST_F(PesquisaSimples, AnErrorInTheCallersSqlGoesToTheErrorWindowAndTheDialogStaysEmpty) {
    prepara("SELECT id, nome FROM pesq_nada WHERE nome LIKE :wordsearch");
    int linhas = -1;
    durante([&](QDialog&) { linhas = janela.DBGrid1->model()->rowCount(); });
    EXPECT_TRUE(db::IsNull(abre()));
    EXPECT_EQ(linhas, 0);
    ASSERT_EQ(dialogs_.asks().size(), 2);
    EXPECT_EQ(dialogs_.asks()[0].messageKind, ui::MessageKind::Error);
    EXPECT_TRUE(dialogs_.asks()[0].text.contains("pesq_nada"));
    EXPECT_EQ(dialogs_.asks()[1].kind, ui::AskKind::ModalWindow);
}

// Return in the word field searches and moves focus to the grid. Return in the grid picks the row,
// Escape cancels, and F3 in the grid searches with the typed word. Double-clicking row 1 of {1, 3}
// picks MARIA SILVA.
TEST_F(PesquisaSimples, KeysSearchPickAndCancel) {
    prepara(kSqlNomes, true, 2);
    durante([&](QDialog&) {
        QTest::keyClicks(janela.Word_Search, "maria");
        QTest::keyClick(janela.Word_Search, Qt::Key_Return);
        EXPECT_TRUE(janela.DBGrid1->hasFocus()) << "Enter in the search panel searches, then the grid";
        EXPECT_EQ(ids(janela.Query), std::set<int>{3});
        QTest::keyClick(janela.DBGrid1, Qt::Key_Return);
    });
    EXPECT_EQ(db::ToText(abre()), "MARIA SILVA");

    durante([&](QDialog&) {
        janela.DBGrid1->setFocus();
        QTest::keyClick(janela.DBGrid1, Qt::Key_Escape);
        EXPECT_FALSE(janela.isVisible());
    });
    EXPECT_TRUE(db::IsNull(abre()));

    durante([&](QDialog&) {
        QTest::keyClicks(janela.Word_Search, "silva");
        janela.DBGrid1->setFocus();
        QTest::keyClick(janela.DBGrid1, Qt::Key_F3);
        EXPECT_EQ(ids(janela.Query), (std::set<int>{1, 3}));
        const QModelIndex celula = janela.DBGrid1->model()->index(1, 1);
        janela.DBGrid1->setCurrentIndex(celula);
        emit janela.DBGrid1->doubleClicked(celula);
    });
    EXPECT_EQ(db::ToText(abre()), "MARIA SILVA");
}

// With :minimo bound to 50, rows 2 (250.50) and 3 (99.99) are listed first. "silva" leaves 3, and
// the sort rewrite must still bind 50.
TEST_F(PesquisaSimples, TheCallersValuesAreBoundAndSurviveASearchAndASort) {
    prepara("SELECT id, nome FROM pesq_item WHERE nome LIKE :wordsearch AND valor >= :minimo::numeric");
    std::vector<std::set<int>> listas;
    durante([&](QDialog&) {
        listas.push_back(ids(janela.Query));
        QTest::keyClicks(janela.Word_Search, "silva");
        janela.B_Pesquisa->click();
        listas.push_back(ids(janela.Query));
        emit janela.DBGrid1->TitleClick(0);
        listas.push_back(ids(janela.Query));
    });
    abre({{"minimo", db::Value(std::int64_t{50})}});
    EXPECT_EQ(listas, (std::vector<std::set<int>>{{2, 3}, {3}, {3}}));
    EXPECT_EQ(dialogs_.messageTexts(), QStringList{});
}

enum class Dialogo { Simples, Dois, Cinco };

// Each of the three dialogs, opened on SQL with the parameter :minimo.
class VinculosDosDialogos : public PesquisaFixture, public ::testing::WithParamInterface<Dialogo> {
protected:
    // All three dialogs get the same SQL and the same caller values.
    db::Value abre(const Vinculos& v) {
        const std::string sql = "SELECT id, nome FROM pesq_item WHERE valor >= :minimo::numeric";
        switch (GetParam()) {
            case Dialogo::Simples: return simples.Open(sql, v);
            case Dialogo::Dois: return dois.Open(sql, 1, 2, 1, pgWordSearch, v);
            case Dialogo::Cinco: return cinco.Open(sql, 1, 2, 1, pgWordSearch, "", v);
        }
        return {};
    }
    TF_PesquisaGlobal simples;
    TF_PesquisaGlobal2 dois;
    TF_PesquisaGlobal5 cinco;
};

// A refused call throws before any window shows, whether a value is missing or an extra name is
// given. A NULL bound to MINIMO makes valor >= NULL never true, so the list is empty.
TEST_P(VinculosDosDialogos, ListByTheValuesAndRefuseAMissingOrUnknownOneBeforeShowing) {
    std::set<int> lista;
    durante([&](QDialog& janela) { lista = ids(static_cast<TF_PesquisaBase&>(janela).Query); });
    abre({{"minimo", db::Value(std::int64_t{50})}});
    EXPECT_EQ(lista, (std::set<int>{2, 3}));
    ASSERT_EQ(dialogs_.asks().size(), 1);

    // the layer keeps parameter values by name: the earlier 50 must not be reused
    EXPECT_THROW(abre({}), db::DatabaseError);
    EXPECT_THROW(abre({{"minimo", db::Value(std::int64_t{50})}, {"maximo", db::Value(std::int64_t{60})}}),
                 db::DatabaseError);
    EXPECT_EQ(dialogs_.asks().size(), 1) << "no window shows for a refused call";

    abre({{"MINIMO", db::Value{}}});
    EXPECT_EQ(lista, (std::set<int>{})) << "a NULL given by name, without regard to case";
}

INSTANTIATE_TEST_SUITE_P(Dialogos, VinculosDosDialogos,
                         ::testing::Values(Dialogo::Simples, Dialogo::Dois, Dialogo::Cinco));

}  // namespace
}  // namespace kavri::test
