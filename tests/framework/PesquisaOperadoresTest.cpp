// The two search dialogs with operators on the live server: operator orders,
// letter cases, the WHERE and ORDER BY lines at the last markers, the word
// always bound, the ROWID column and the one-row pick.
#include <QTest>

#include "PesquisaFixture.h"
#include "framework/U_PesquisaGlobal2.h"
#include "db/DatabaseError.h"
#include "framework/U_PesquisaGlobal5.h"

namespace kavri::test {
namespace {

constexpr const char* kSqlItens = "SELECT id, nome, valor, data FROM pesq_item";

enum class DialogoOperadores { Dois, Cinco };

class PesquisaOperadores : public PesquisaFixture {
protected:
    TF_PesquisaOperadores& dialogo(DialogoOperadores d) {
        if (d == DialogoOperadores::Dois) return dois;
        return cinco;
    }
    db::Value abre(DialogoOperadores d, const char* sql, int resultField, int defaultField, int defaultOperator,
                   pgStyle style = pgWordSearch, const char* orderField = "") {
        if (d == DialogoOperadores::Dois) return dois.Open(sql, resultField, defaultField, defaultOperator, style);
        return cinco.Open(sql, resultField, defaultField, defaultOperator, style, orderField);
    }
    static void pesquisa(TF_PesquisaOperadores& j) {
        if (auto* d2 = dynamic_cast<TF_PesquisaGlobal2*>(&j))
            d2->B_Pesquisa->click();
        else
            j.Pesquisar1->trigger();
    }
    static void escolhe(TF_PesquisaOperadores& j, const char* operador, const char* caixa) {
        j.ComboBox2->setCurrentText(QString::fromUtf8(operador));
        j.findChild<QRadioButton*>(caixa)->setChecked(true);
    }

    TF_PesquisaGlobal2 dois;
    TF_PesquisaGlobal5 cinco;
};

struct OperadorInicial {
    DialogoOperadores dialogo;
    int defaultOperator;
    const char* operador;
};

class OperadorAoAbrir : public PesquisaOperadores, public ::testing::WithParamInterface<OperadorInicial> {};

TEST_P(OperadorAoAbrir, CountsInTheDialogsOwnList) {
    const OperadorInicial& c = GetParam();
    QString operador, coluna;
    durante([&](QDialog&) {
        operador = dialogo(c.dialogo).ComboBox2->currentText();
        coluna = dialogo(c.dialogo).ComboBox1->currentText();
    });
    abre(c.dialogo, kSqlItens, 1, 2, c.defaultOperator);
    EXPECT_EQ(operador, c.operador);
    EXPECT_EQ(coluna, "nome");
}

INSTANTIATE_TEST_SUITE_P(Ordens, OperadorAoAbrir,
                         ::testing::Values(OperadorInicial{DialogoOperadores::Dois, 1, "Contendo"},
                                           OperadorInicial{DialogoOperadores::Dois, 3, "Finalizado"},
                                           OperadorInicial{DialogoOperadores::Cinco, 1, "Iniciado"},
                                           OperadorInicial{DialogoOperadores::Cinco, 3, "Contendo"}));

struct BuscaCase {
    int coluna;  // DefaultField
    const char* operador;
    const char* caixa;
    const char* palavra;
    std::set<int> achados;
    const char* linhaWhere;
    const char* vinculado;
};

class Busca : public PesquisaOperadores, public ::testing::WithParamInterface<BuscaCase> {};

TEST_P(Busca, PutsOneBoundWhereLineAfterTheLastMarker) {
    const BuscaCase& c = GetParam();
    std::set<int> achados;
    std::string sql, vinculado;
    durante([&](QDialog&) {
        dois.ComboBox1->setCurrentIndex(c.coluna - 1);
        escolhe(dois, c.operador, c.caixa);
        dois.Word_Search->insert(QString::fromUtf8(c.palavra));
        dois.B_Pesquisa->click();
        achados = ids(dois.Query);
        sql = dois.Query.SQL().Text();
        vinculado = dois.Query.ParamByName(kParametroPalavra).AsString();
    });
    abre(DialogoOperadores::Dois, kSqlItens, 1, 2, 1);
    EXPECT_EQ(dialogs_.messageTexts(), QStringList{});
    EXPECT_EQ(achados, c.achados);
    EXPECT_EQ(sql, std::string("SELECT * FROM (\n") + kSqlItens + "\n) X\n/* Clausula WHERE */\n" + c.linhaWhere +
                       "\n/* Clausula ORDER BY */\n");
    EXPECT_EQ(vinculado, c.vinculado);
    EXPECT_EQ(tabela(), "1:JOÃO DA SILVA,2:Joao Souza,3:MARIA SILVA,4:O'BRIEN,5:-,6:ANA_100%");
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Busca,
    ::testing::Values(
        BuscaCase{2, "Contendo", "RadioMaiuscula", "silva", {1, 3}, "WHERE Upper(\"nome\"::text) LIKE :Palavra_Pesquisa", "%SILVA%"},
        BuscaCase{2, "Contendo", "RadioMaiuscula", "", {1, 2, 3, 4, 6}, "WHERE Upper(\"nome\"::text) LIKE :Palavra_Pesquisa", "%%"},
        BuscaCase{2, "Finalizado", "RadioMaiuscula", " Silva ", {1, 3}, "WHERE Upper(\"nome\"::text) LIKE :Palavra_Pesquisa", "%SILVA"},
        // lower-case accented letters stay lower case and miss the capitals
        BuscaCase{2, "Iniciado", "RadioMaiuscula", "joão", {}, "WHERE Upper(\"nome\"::text) LIKE :Palavra_Pesquisa", "JOãO%"},
        BuscaCase{2, "Iniciado", "RadioMinuscula", "JOAO", {2}, "WHERE Lower(\"nome\"::text) LIKE :Palavra_Pesquisa", "joao%"},
        BuscaCase{2, "=", "RadioIdentico", "Joao Souza", {2}, "WHERE \"nome\" = :Palavra_Pesquisa", "Joao Souza"},
        BuscaCase{2, "=", "RadioIdentico", "joao souza", {}, "WHERE \"nome\" = :Palavra_Pesquisa", "joao souza"},
        BuscaCase{2, "<>", "RadioMaiuscula", "maria silva", {1, 2, 4, 6}, "WHERE Upper(\"nome\"::text) <> :Palavra_Pesquisa", "MARIA SILVA"},
        BuscaCase{3, ">", "RadioIdentico", "99.99", {2}, "WHERE \"valor\" > :Palavra_Pesquisa", "99.99"},
        BuscaCase{3, "Iniciado", "RadioIdentico", "10", {1, 4}, "WHERE \"valor\"::text LIKE :Palavra_Pesquisa", "10%"},
        BuscaCase{4, "Contendo", "RadioMaiuscula", "2024-01", {1, 5}, "WHERE Upper(\"data\"::text) LIKE :Palavra_Pesquisa", "%2024-01%"},
        BuscaCase{2, "=", "RadioMaiuscula", "o'brien", {4}, "WHERE Upper(\"nome\"::text) = :Palavra_Pesquisa", "O'BRIEN"},
        BuscaCase{2, "Contendo", "RadioIdentico", "_100%", {6}, "WHERE \"nome\"::text LIKE :Palavra_Pesquisa", "%_100%%"},
        BuscaCase{2, "=", "RadioIdentico", "x' OR '1'='1", {}, "WHERE \"nome\" = :Palavra_Pesquisa", "x' OR '1'='1"},
        BuscaCase{2, "=", "RadioIdentico", "x'; DELETE FROM pesq_item; --", {}, "WHERE \"nome\" = :Palavra_Pesquisa",
                  "x'; DELETE FROM pesq_item; --"}));

struct BarraCase {
    const char* operador;
    const char* palavra;
    std::set<int> achados;
};

class BarraInvertida : public PesquisaOperadores, public ::testing::WithParamInterface<BarraCase> {};

// A backslash is a character like any other, though PostgreSQL takes it as LIKE's escape.
TEST_P(BarraInvertida, IsACharacterOfTheWord) {
    const BarraCase& c = GetParam();
    execSql("INSERT INTO pesq_item VALUES (7, 'C:\\TEMP', 1, NULL), (8, 'FIM\\', 1, NULL)");
    std::set<int> achados;
    durante([&](QDialog&) {
        dois.ComboBox1->setCurrentIndex(1);
        escolhe(dois, c.operador, "RadioIdentico");
        dois.Word_Search->setText(QString::fromUtf8(c.palavra));
        dois.B_Pesquisa->click();
        achados = ids(dois.Query);
    });
    abre(DialogoOperadores::Dois, kSqlItens, 1, 2, 1);
    EXPECT_EQ(dialogs_.messageTexts(), QStringList{});
    EXPECT_EQ(achados, c.achados);
}

INSTANTIATE_TEST_SUITE_P(Casos, BarraInvertida,
                         ::testing::Values(BarraCase{"Contendo", "\\", {7, 8}}, BarraCase{"Finalizado", "\\", {8}},
                                           BarraCase{"Iniciado", "C:\\", {7}}, BarraCase{"Contendo", "_100%", {6}}));

TEST_F(PesquisaOperadores, TheNewerDialogPicksTheOnlyRowWithABackslash) {
    execSql("INSERT INTO pesq_item VALUES (7, 'C:\\TEMP', 1, NULL)");
    durante([&](QDialog&) {
        escolhe(cinco, "Contendo", "RadioIdentico");
        cinco.Word_Search->setText(QStringLiteral(":\\"));
        cinco.B_Localiza->click();
    });
    EXPECT_EQ(db::ToInteger(abre(DialogoOperadores::Cinco, kSqlItens, 1, 2, 3)), 7);
}

TEST_F(PesquisaOperadores, AnOperatorOutsideTheListIsRefusedInPortuguese) {
    try {
        dois.Predicado(QStringLiteral("~"), QStringLiteral("x"));
        ADD_FAILURE() << "accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Predicado: operador desconhecido ~");
    }
}

TEST_F(PesquisaOperadores, SortAndSearchStayTogetherAndTheSortIsAlwaysAscending) {
    std::vector<std::string> sqls;
    std::vector<std::set<int>> listas;
    durante([&](QDialog&) {
        QTest::keyClicks(dois.Word_Search, "silva");
        dois.B_Pesquisa->click();
        for (int i = 0; i < 3; ++i) emit dois.DBGrid1->TitleClick(0);
        sqls.push_back(dois.Query.SQL().Text());
        listas.push_back(ids(dois.Query));
        dois.Word_Search->setText("a");
        dois.B_Pesquisa->click();
        sqls.push_back(dois.Query.SQL().Text());
        listas.push_back(ids(dois.Query));
    });
    abre(DialogoOperadores::Dois, kSqlItens, 1, 2, 1);
    const std::string cabeca = std::string("SELECT * FROM (\n") + kSqlItens + "\n) X\n/* Clausula WHERE */\n";
    EXPECT_EQ(sqls[0], cabeca + "WHERE Upper(\"nome\"::text) LIKE :Palavra_Pesquisa\n/* Clausula ORDER BY */\nORDER BY \"id\"\n");
    EXPECT_EQ(sqls[1], sqls[0]) << "the same text, a new word";
    EXPECT_EQ(listas[0], (std::set<int>{1, 3}));
    EXPECT_EQ(listas[1], (std::set<int>{1, 2, 3, 6}));
}

TEST_F(PesquisaOperadores, TheCallersOwnMarkersStayAndTheLastOnesAreUsed) {
    const char* sql = "SELECT id, nome FROM pesq_item\n/* Clausula WHERE */\nWHERE id < 4\n/* Clausula ORDER BY */";
    std::string texto;
    std::set<int> lista;
    durante([&](QDialog&) {
        QTest::keyClicks(dois.Word_Search, "silva");
        dois.B_Pesquisa->click();
        emit dois.DBGrid1->TitleClick(1);
        texto = dois.Query.SQL().Text();
        lista = ids(dois.Query);
    });
    abre(DialogoOperadores::Dois, sql, 1, 2, 1);
    EXPECT_EQ(texto, std::string("SELECT * FROM (\n") + sql +
                         "\n) X\n/* Clausula WHERE */\nWHERE Upper(\"nome\"::text) LIKE :Palavra_Pesquisa\n"
                         "/* Clausula ORDER BY */\nORDER BY \"nome\"\n");
    EXPECT_EQ(lista, (std::set<int>{1, 3}));
}

TEST_F(PesquisaOperadores, AFailedSearchLeavesAnEmptyListUntilTheNextOne) {
    std::set<int> depois;
    bool abertaAposFalha = true;
    durante([&](QDialog&) {
        dois.ComboBox1->setCurrentIndex(2);
        escolhe(dois, "=", "RadioIdentico");
        dois.Word_Search->setText("abc");  // no number
        dois.B_Pesquisa->click();
        abertaAposFalha = dois.Query.Active();
        dois.Word_Search->setText("10");
        dois.B_Pesquisa->click();
        depois = ids(dois.Query);
    });
    abre(DialogoOperadores::Dois, kSqlItens, 1, 2, 1);
    ASSERT_EQ(dialogs_.messageTexts().size(), 1);
    EXPECT_EQ(dialogs_.asks()[1].messageKind, ui::MessageKind::Error);
    EXPECT_FALSE(abertaAposFalha);
    EXPECT_EQ(depois, (std::set<int>{1, 4}));
}

TEST_F(PesquisaOperadores, AnErrorInTheCallersSqlRaisesBeforeTheWindowShows) {
    for (DialogoOperadores d : {DialogoOperadores::Dois, DialogoOperadores::Cinco}) {
        dialogs_.clear();
        EXPECT_THROW(abre(d, "SELECT id FROM pesq_nada", 1, 1, 1), db::DatabaseError);
        EXPECT_TRUE(dialogs_.asks().isEmpty());
    }
}

TEST_F(PesquisaOperadores, CancelGivesNullEvenWithARowChosenAndOkTheResultColumn) {
    for (DialogoOperadores d : {DialogoOperadores::Dois, DialogoOperadores::Cinco}) {
        TF_PesquisaOperadores& j = dialogo(d);
        durante([&](QDialog&) {
            j.Query.Locate("ID", {db::Value(std::int64_t(3))});
            j.B_Cancela->click();
        });
        EXPECT_TRUE(db::IsNull(abre(d, kSqlItens, 2, 2, 1)));
        durante([&](QDialog&) {
            j.Query.Locate("ID", {db::Value(std::int64_t(3))});
            j.B_OK->click();
        });
        EXPECT_EQ(db::ToText(abre(d, kSqlItens, 2, 2, 1)), "MARIA SILVA");
        EXPECT_FALSE(j.Query.Active());
    }
}

TEST_F(PesquisaOperadores, OpenLeavesTheWordAndTheCaseButListsEverything) {
    durante([&](QDialog&) {
        escolhe(dois, "Contendo", "RadioMinuscula");
        QTest::keyClicks(dois.Word_Search, "silva");
        dois.B_Pesquisa->click();
    });
    abre(DialogoOperadores::Dois, kSqlItens, 1, 2, 1);
    std::set<int> lista;
    durante([&](QDialog&) {
        lista = ids(dois.Query);
        EXPECT_EQ(dois.Word_Search->text(), "silva");
        EXPECT_TRUE(dois.RadioMinuscula->isChecked());
        EXPECT_TRUE(dois.Word_Search->hasFocus());
    });
    abre(DialogoOperadores::Dois, kSqlItens, 1, 2, 1);
    EXPECT_EQ(lista, (std::set<int>{1, 2, 3, 4, 5, 6}));
}

TEST_F(PesquisaOperadores, SingleStyleHidesTheSearch) {
    for (DialogoOperadores d : {DialogoOperadores::Dois, DialogoOperadores::Cinco}) {
        TF_PesquisaOperadores& j = dialogo(d);
        durante([&](QDialog&) {
            EXPECT_FALSE(j.Panel1->isVisible());
            EXPECT_FALSE(j.Pesquisar1->isEnabled());
            if (d == DialogoOperadores::Cinco) {
                EXPECT_FALSE(cinco.B_Localiza->isVisible());
                EXPECT_TRUE(cinco.DBGrid1->hasFocus());
            } else {
                EXPECT_FALSE(dois.B_Pesquisa->isVisible());
            }
            j.B_OK->click();
        });
        EXPECT_EQ(db::ToInteger(abre(d, kSqlItens, 1, 1, 1, pgSingle)), 1);
    }
}

TEST_F(PesquisaOperadores, TheNewerDialogSortsByTheOrderFieldAndHidesRowid) {
    const char* sql = "SELECT ctid::text AS rowid, id, nome FROM pesq_item";
    QStringList colunas;
    QString escolhida;
    bool rowidOculta = false;
    std::vector<int> ordem;
    durante([&](QDialog&) {
        for (int i = 0; i < cinco.ComboBox1->count(); ++i) colunas << cinco.ComboBox1->itemText(i);
        escolhida = cinco.ComboBox1->currentText();
        rowidOculta = cinco.DBGrid1->isColumnHidden(0);
        for (cinco.Query.First(); !cinco.Query.Eof(); cinco.Query.Next()) ordem.push_back(int(cinco.Query.FieldByName("ID").AsInteger()));
        emit cinco.DBGrid1->TitleClick(1);
        EXPECT_TRUE(cinco.DBGrid1->isColumnHidden(0)) << "hidden after every open";
        cinco.Query.Locate("ID", {db::Value(std::int64_t(4))});
        cinco.B_OK->click();
    });
    // DefaultField 3 counts the ROWID column: "nome"; ResultField 2: "id"
    EXPECT_EQ(db::ToInteger(abre(DialogoOperadores::Cinco, sql, 2, 3, 1, pgWordSearch, "  nome ")), 4);
    EXPECT_EQ(colunas, (QStringList{"id", "nome"}));
    EXPECT_EQ(escolhida, "nome");
    EXPECT_TRUE(rowidOculta);
    EXPECT_EQ(ordem, (std::vector<int>{6, 1, 2, 3, 4, 5}));
}

TEST_F(PesquisaOperadores, TheNewerDialogPicksTheOnlyRowFound) {
    std::set<int> lista;
    bool aberta = false;
    durante([&](QDialog&) {
        QTest::keyClicks(cinco.Word_Search, "maria");
        cinco.B_Localiza->click();
        aberta = cinco.isVisible();
    });
    EXPECT_EQ(db::ToInteger(abre(DialogoOperadores::Cinco, kSqlItens, 1, 2, 1)), 3);
    EXPECT_FALSE(aberta);
}

TEST_F(PesquisaOperadores, TheNewerDialogsEnterKeepsTheWordBoxOnSeveralRowsAndGoesToTheGridOnNone) {
    durante([&](QDialog&) {
        EXPECT_FALSE(cinco.B_Localiza->isEnabled()) << "no text yet";
        QTest::keyClicks(cinco.Word_Search, "silva");
        EXPECT_TRUE(cinco.B_Localiza->isEnabled());
        escolhe(cinco, "Contendo", "RadioMaiuscula");
        cinco.Word_Search->setFocus();
        QTest::keyClick(cinco.Word_Search, Qt::Key_Return);
        EXPECT_EQ(ids(cinco.Query), (std::set<int>{1, 3}));
        EXPECT_EQ(cinco.Query.RecNo(), 1);
        EXPECT_TRUE(cinco.Word_Search->hasFocus());
        cinco.Word_Search->setText("nobody");
        QTest::keyClick(cinco.Word_Search, Qt::Key_Return);
        EXPECT_TRUE(cinco.Query.IsEmpty());
        EXPECT_TRUE(cinco.DBGrid1->hasFocus());
        cinco.Word_Search->clear();
        EXPECT_FALSE(cinco.B_Localiza->isEnabled());
        QTest::keyClick(cinco.DBGrid1, Qt::Key_F3);  // searches with an empty box too
        EXPECT_EQ(ids(cinco.Query), (std::set<int>{1, 2, 3, 4, 6}));
        QTest::keyClick(cinco.DBGrid1, Qt::Key_Escape);
    });
    EXPECT_TRUE(db::IsNull(abre(DialogoOperadores::Cinco, kSqlItens, 1, 2, 1)));
}

}  // namespace
}  // namespace kavri::test
