// The field filter dialog on the live server: what each button appends and
// asks, the criterion, extra condition and sort put together in the wrapped
// query, the check that refuses a criterion, and the hidden run.
#include <QTest>

#include "PesquisaFixture.h"
#include "db/DatabaseError.h"
#include "framework/U_FiltroGlobal.h"

namespace kavri::test {
namespace {

constexpr const char* kSqlPrincipal = "SELECT id, nome, valor, data FROM pesq_item WHERE id <= :maximo";

class FiltroGlobal : public PesquisaFixture {
protected:
    void SetUp() override {
        PesquisaFixture::SetUp();
        principal.SQL().SetText(kSqlPrincipal);
        principal.ParamByName("maximo").SetAsInteger(6);
        principal.Open();
        filtro.SQL_MAINTABLE = principal.SQL().Text();
    }
    // The returned SQL opened as the entry window opens it.
    std::set<int> linhas(const std::string& sql) {
        db::Query q(kDataBase);
        q.SQL().SetText(sql);
        for (const ValorParametro& p : filtro.ParametersValues) {
            q.ParamByName(p.nome).SetNull(p.tipo);
            q.ParamByName(p.nome).SetValue(p.valor);
        }
        q.Open();
        return ids(q);
    }
    void escolheCampo(const char* campo) {
        if (!*campo) return;
        const auto achados = filtro.ListFieldWhere->findItems(campo, Qt::MatchExactly);
        ASSERT_EQ(achados.size(), 1);
        filtro.ListFieldWhere->setCurrentItem(achados.first());
    }
    QList<ui::AskKind> tiposPerguntados() const {
        QList<ui::AskKind> r;
        for (const ui::Ask& a : dialogs_.asks()) r << a.kind;
        return r;
    }

    db::Query principal{kDataBase};
    TF_FiltroGlobal filtro;
};

struct BotaoCase {
    const char* botao;
    const char* campo;  // "" for none selected
    QStringList entradas;
    const char* acrescentado;
    QStringList mensagens;
    QList<ui::AskKind> perguntas;  // in the order asked
};

class Botoes : public FiltroGlobal, public ::testing::WithParamInterface<BotaoCase> {};

TEST_P(Botoes, AppendTheirPieceAfterAskingInTheirOrder) {
    const BotaoCase& c = GetParam();
    for (const QString& e : c.entradas) dialogs_.answerInput(e);
    durante([&](QDialog&) {
        filtro.MemoWhere->setPlainText("\"id\" > 0");
        escolheCampo(c.campo);
        filtro.findChild<QPushButton*>(c.botao)->click();
        EXPECT_EQ(filtro.MemoWhere->toPlainText(), QString("\"id\" > 0") + QString::fromUtf8(c.acrescentado));
    });
    filtro.Filtro(principal, false);
    EXPECT_EQ(dialogs_.messageTexts(), c.mensagens);
    QList<ui::AskKind> perguntas = tiposPerguntados();
    perguntas.removeAll(ui::AskKind::ModalWindow);
    EXPECT_EQ(perguntas, c.perguntas);
}

using K = ui::AskKind;
INSTANTIATE_TEST_SUITE_P(
    Casos, Botoes,
    ::testing::Values(
        BotaoCase{"B_Igual", "nome", {"O'Brien"}, " \"nome\" = 'O''Brien'", {}, {K::Input}},
        BotaoCase{"B_Igual", "valor", {"10"}, " \"valor\" = 10", {}, {K::Input}},
        BotaoCase{"B_Maior", "valor", {"1.234,5"}, " \"valor\" > 1234.5", {}, {K::Input}},
        BotaoCase{"B_MenorIgual", "data", {"5/3/2024"}, " \"data\" <= TO_DATE('05/03/2024', 'DD-MM-YYYY')", {}, {K::Input}},
        BotaoCase{"B_Diferente", "data", {"31/02/2024"}, "", {"Data Inválida!\nEstilo válido : DD/MM/AAAA"}, {K::Input, K::Message}},
        BotaoCase{"B_Igual", "nome", {""}, "", {}, {K::Input}},
        // a comparison asks first, then reports the missing column
        BotaoCase{"B_MaiorIgual", "", {"5"}, "", {"Selecione um campo disponível!"}, {K::Input, K::Message}},
        BotaoCase{"B_Iniciado", "nome", {" Sil "}, " \"nome\" like 'Sil%'", {}, {K::Input}},
        BotaoCase{"B_Contendo", "nome", {"O'B"}, " \"nome\" like '%O''B%'", {}, {K::Input}},
        BotaoCase{"B_Finalizado", "valor", {"0"}, " \"valor\" like '%0'", {}, {K::Input}},
        // a pattern reports the missing column before asking
        BotaoCase{"B_Contendo", "", {}, "", {"Nenhum campo foi selecionado !"}, {K::Message}},
        BotaoCase{"B_Periodo", "data", {"01/01/2024", "31/01/2024"},
                  " \"data\" BETWEEN TO_DATE('01/01/2024', 'DD-MM-YYYY') AND TO_DATE('31/01/2024', 'DD-MM-YYYY')", {},
                  {K::Input, K::Input}},
        BotaoCase{"B_Periodo", "nome", {"A", "M"}, " \"nome\" BETWEEN 'A' AND 'M'", {}, {K::Input, K::Input}},
        BotaoCase{"B_Periodo", "", {}, "", {"Selecione um campo disponível!"}, {K::Message}},
        BotaoCase{"B_E", "", {}, " AND ", {}, {}},
        BotaoCase{"B_OU", "", {}, " OR ", {}, {}},
        BotaoCase{"B_AbreParenteses", "", {}, " ( ", {}, {}},
        BotaoCase{"B_FechaParenteses", "", {}, " ) ", {}, {}}));

TEST_F(FiltroGlobal, APatternWithABackslashFindsItsRows) {
    execSql("INSERT INTO pesq_item VALUES (-1, 'C:\\TEMP', 1, NULL), (0, 'FIM\\', 1, NULL)");
    struct Caso {
        const char* botao;
        const char* palavra;
        std::set<int> achados;
    };
    const Caso casos[] = {{"B_Contendo", "\\", {-1, 0}}, {"B_Finalizado", "\\", {0}}, {"B_Iniciado", "C:\\", {-1}}};
    for (const Caso& c : casos) {
        TF_FiltroGlobal f;
        f.SQL_MAINTABLE = principal.SQL().Text();
        dialogs_.clear();
        dialogs_.answerInput(QString::fromUtf8(c.palavra));
        durante([&](QDialog&) {
            const auto achados = f.ListFieldWhere->findItems("nome", Qt::MatchExactly);
            ASSERT_EQ(achados.size(), 1);
            f.ListFieldWhere->setCurrentItem(achados.first());
            f.findChild<QPushButton*>(c.botao)->click();
            f.B_OK->click();
        });
        const std::string sql = f.Filtro(principal, false);
        EXPECT_EQ(dialogs_.messageTexts(), QStringList{}) << c.botao;
        filtro.ParametersValues = f.ParametersValues;
        EXPECT_EQ(linhas(sql), c.achados) << c.botao;
    }
}

// What the value box and the pattern buttons write, on a host connection whose
// string literals read a backslash as an escape (standard_conforming_strings
// off) or as itself: the piece shown in the criterion is the same under both
// and finds the same rows.
struct LiteralCase {
    const char* botao;
    QStringList digitados;
    const char* mostrado;  // the piece appended to the criterion
    std::set<int> achados;
};

void PrintTo(const LiteralCase& c, std::ostream* os) { *os << c.botao << " " << c.digitados.join(" | ").toStdString(); }

// The host's session with its own choice of how literals read a backslash, and rows that hold one.
class LiteraisDoHost : public FiltroGlobal {
protected:
    void preparaSessao(bool padrao) {
        execSql(R"(INSERT INTO pesq_item VALUES (-1, 'C:\TEMP', 1, NULL), (-2, 'FIM\', 1, NULL),)"
                R"( (-3, 'zq\'' OR 1=1 --', 1, NULL), (-4, 'A_A', 1, NULL), (-5, 'AXA', 1, NULL))");
        execSql(host_.get(), std::string("SET standard_conforming_strings = ") + (padrao ? "on" : "off"));
    }
    // A click on the column, as the clerk picks it in the list.
    void clicaCampo(const char* campo) {
        const auto achados = filtro.ListFieldWhere->findItems(campo, Qt::MatchExactly);
        ASSERT_EQ(achados.size(), 1);
        QTest::mouseClick(filtro.ListFieldWhere->viewport(), Qt::LeftButton, {},
                          filtro.ListFieldWhere->visualItemRect(achados.first()).center());
    }
    void clica(const char* botao) { QTest::mouseClick(filtro.findChild<QPushButton*>(botao), Qt::LeftButton); }
};

class Literais : public LiteraisDoHost, public ::testing::WithParamInterface<std::tuple<bool, LiteralCase>> {};

TEST_P(Literais, TheCriterionShownIsTheOneThatRuns) {
    const auto& [padrao, c] = GetParam();
    preparaSessao(padrao);
    for (const QString& d : c.digitados) dialogs_.answerInput(d);
    QString mostrado;
    durante([&](QDialog&) {
        clicaCampo("nome");
        clica(c.botao);
        mostrado = filtro.MemoWhere->toPlainText();
        QTest::mouseClick(filtro.B_OK, Qt::LeftButton);
    });
    const std::string sql = filtro.Filtro(principal, false);
    EXPECT_EQ(mostrado.toStdString(), c.mostrado);
    EXPECT_EQ(dialogs_.messageTexts().join("\n").toStdString(), "");
    EXPECT_EQ(linhas(sql), c.achados) << sql;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Literais,
    ::testing::Combine(
        ::testing::Bool(),
        ::testing::Values(
            LiteralCase{"B_Igual", {R"(zq\' OR 1=1 --)"}, R"( "nome" = E'zq\\'' OR 1=1 --')", {-3}},
            LiteralCase{"B_Igual", {"O'BRIEN"}, R"( "nome" = 'O''BRIEN')", {4}},
            LiteralCase{"B_Igual", {R"(C:\TEMP)"}, R"( "nome" = E'C:\\TEMP')", {-1}},
            LiteralCase{"B_Diferente", {R"(FIM\)"}, R"( "nome" <> E'FIM\\')", {-5, -4, -3, -1, 1, 2, 3, 4, 6}},
            LiteralCase{"B_Periodo", {R"(FIM\)", R"(FIM\)"}, R"( "nome" BETWEEN E'FIM\\' AND E'FIM\\')", {-2}},
            LiteralCase{"B_Contendo", {R"(\)"}, R"( "nome" like E'%\\\\%')", {-3, -2, -1}},
            LiteralCase{"B_Finalizado", {R"(\)"}, R"( "nome" like E'%\\\\')", {-2}},
            LiteralCase{"B_Iniciado", {R"(C:\)"}, R"( "nome" like E'C:\\\\%')", {-1}},
            LiteralCase{"B_Contendo", {R"(:\T)"}, R"( "nome" like E'%:\\\\T%')", {-1}},
            LiteralCase{"B_Iniciado", {R"(zq\')"}, R"( "nome" like E'zq\\\\''%')", {-3}},
            // the word's own % and _ stay wildcards
            LiteralCase{"B_Contendo", {"_100%"}, R"( "nome" like '%_100%%')", {6}},
            LiteralCase{"B_Contendo", {"A_A"}, R"( "nome" like '%A_A%')", {-5, -4, 6}},
            LiteralCase{"B_Contendo", {"O'B"}, R"( "nome" like '%O''B%')", {4}})),
    [](const ::testing::TestParamInfo<std::tuple<bool, LiteralCase>>& i) {
        return std::string(std::get<0>(i.param) ? "padrao_" : "barraEscapa_") + std::to_string(i.index);
    });

class InjecaoNoValor : public LiteraisDoHost, public ::testing::WithParamInterface<bool> {};

// The clerk goes on writing the criterion on the next line: what follows a
// "--" typed into the value box stays in the value.
TEST_P(InjecaoNoValor, AQuoteAndACommentTypedStayInTheValue) {
    preparaSessao(GetParam());
    dialogs_.answerInput(QString::fromUtf8(R"(zq\' OR 1=1 --)"));
    dialogs_.answerInput(QStringLiteral("0"));
    durante([&](QDialog&) {
        clicaCampo("nome");
        clica("B_Igual");
        filtro.MemoWhere->setFocus(Qt::OtherFocusReason);
        filtro.MemoWhere->moveCursor(QTextCursor::End);
        QTest::keyClick(filtro.MemoWhere, Qt::Key_Return);
        clica("B_OU");
        clicaCampo("id");
        clica("B_Menor");
        QTest::mouseClick(filtro.B_OK, Qt::LeftButton);
    });
    const std::string sql = filtro.Filtro(principal, false);
    EXPECT_EQ(filtro.MemoWhere->toPlainText().toStdString(), " \"nome\" = E'zq\\\\'' OR 1=1 --'\n OR  \"id\" < 0");
    EXPECT_EQ(dialogs_.messageTexts().join("\n").toStdString(), "");
    EXPECT_EQ(linhas(sql), (std::set<int>{-5, -4, -3, -2, -1})) << sql;
}

INSTANTIATE_TEST_SUITE_P(Configuracoes, InjecaoNoValor, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "padrao" : "barraEscapa"; });

struct MontagemCase {
    const char* criterio;
    const char* extra;
    const char* ordem;  // comma text of the sort
    const char* depoisDoSql;  // what follows "SELECT * FROM ( <sql>) X"
    std::set<int> achados;
};

class Montagem : public FiltroGlobal, public ::testing::WithParamInterface<MontagemCase> {};

TEST_P(Montagem, WrapsTheInitialSqlWithTheConditionAndTheSort) {
    const MontagemCase& c = GetParam();
    filtro.MemoWhere->setPlainText(c.criterio);
    filtro.CONDICAO_EXTRA = c.extra;
    filtro.SetOrdemEscolhida(c.ordem);
    const std::string sql = filtro.Filtro(principal, true);
    EXPECT_EQ(sql, "SELECT * FROM ( " + std::string(kSqlPrincipal) + "\n) X" + c.depoisDoSql);
    EXPECT_EQ(sql, filtro.ResultCommand);
    EXPECT_EQ(dialogs_.asks().size(), 0) << "the hidden run shows nothing";
    EXPECT_EQ(linhas(sql), c.achados);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Montagem,
    ::testing::Values(
        MontagemCase{"", "", "", "", {1, 2, 3, 4, 5, 6}},
        MontagemCase{" \"nome\" like '%SILVA%' ", "", "", " where (\"nome\" like '%SILVA%')", {1, 3}},
        MontagemCase{"\"id\" > 4 OR \"id\" = 1", "\"id\" < 6", "", " where (\"id\" > 4 OR \"id\" = 1) AND (\"id\" < 6)", {1, 5}},
        MontagemCase{"  ", "\"valor\" = 10", "", " where (\"valor\" = 10)", {1, 4}},
        MontagemCase{"\"nome\" = 'O''BRIEN'", "", "", " where (\"nome\" = 'O''BRIEN')", {4}},
        MontagemCase{"", "", "\"valor desc\",data", "/* Clausula ORDER BY */ order by \"valor\" desc,data", {1, 2, 3, 4, 5, 6}},
        MontagemCase{"\"valor\" < 50", "", "\"nome\"", " where (\"valor\" < 50)/* Clausula ORDER BY */ order by nome", {1, 4, 5, 6}}));

TEST_F(FiltroGlobal, TheSortPageMovesColumnsBothWays) {
    filtro.SetOrdemEscolhida("\"valor desc\"");
    durante([&](QDialog&) {
        QStringList disponiveis;
        for (int i = 0; i < filtro.ListFieldOrder->count(); ++i) disponiveis << filtro.ListFieldOrder->item(i)->text();
        EXPECT_EQ(disponiveis, (QStringList{"data", "id", "nome"})) << "sorted, the chosen column left out";
        filtro.B_adiciona->click();  // nothing selected: nothing moves
        filtro.ListFieldOrder->setCurrentRow(0);
        filtro.B_adiciona->click();
        filtro.ckDesc->setChecked(true);
        filtro.ListFieldOrder->setCurrentRow(1);  // "nome"
        emit filtro.ListFieldOrder->itemDoubleClicked(filtro.ListFieldOrder->currentItem());
        EXPECT_EQ(filtro.OrdemEscolhida(), "\"valor desc\",data,\"nome desc\"");
        EXPECT_EQ(filtro.MontaClassificacao(), "\"valor\" desc,data,\"nome\" desc");
        filtro.ListFieldOrderSelect->setCurrentRow(0);
        filtro.B_Remove->click();
        EXPECT_EQ(filtro.OrdemEscolhida(), "data,\"nome desc\"");
        EXPECT_EQ(filtro.ListFieldOrder->findItems("valor", Qt::MatchExactly).size(), 1) << "back without desc";
    });
    filtro.Filtro(principal, false);
}

TEST_F(FiltroGlobal, ClearAndRestoreTheCriterion) {
    filtro.MemoWhere->setPlainText("\"id\" = 1");
    durante([&](QDialog&) {
        filtro.B_E->click();
        filtro.B_Limpar->click();
        EXPECT_EQ(filtro.MemoWhere->toPlainText(), "");
        filtro.B_Restaurar->click();
        EXPECT_EQ(filtro.MemoWhere->toPlainText(), "\"id\" = 1");
        EXPECT_EQ(filtro.ListFieldWhere->count(), 4);
    });
    EXPECT_EQ(filtro.Filtro(principal, false), principal.SQL().Text()) << "Cancel hands back the current SQL";
}

TEST_F(FiltroGlobal, OkHandsBackTheParametersAndCloses) {
    std::string sql;
    durante([&](QDialog&) {
        filtro.MemoWhere->setPlainText("\"nome\" like 'J%'");
        filtro.B_OK->click();
    });
    sql = filtro.Filtro(principal, false);
    EXPECT_EQ(sql, "SELECT * FROM ( " + std::string(kSqlPrincipal) + "\n) X where (\"nome\" like 'J%')");
    ASSERT_EQ(filtro.ParametersCount, 1);
    EXPECT_EQ(filtro.ParametersValues[0].nome, "maximo");
    EXPECT_EQ(db::ToInteger(filtro.ParametersValues[0].valor), 6);
    EXPECT_EQ(filtro.ParametersValues[0].tipo, db::FieldType::Integer);
    principal.ParamByName("maximo").SetAsInteger(1);
    filtro.ParametersValues[0].valor = std::int64_t(1);
    EXPECT_EQ(linhas(sql), std::set<int>{1});
}

TEST_F(FiltroGlobal, ACriterionTheServerRefusesKeepsTheDialogOpen) {
    bool aberta = false;
    durante([&](QDialog&) {
        filtro.MemoWhere->setPlainText("\"nada\" = 1");
        filtro.B_OK->click();
        aberta = filtro.isVisible();
    });
    EXPECT_EQ(filtro.Filtro(principal, false), principal.SQL().Text());
    EXPECT_TRUE(aberta);
    ASSERT_EQ(dialogs_.messageTexts().size(), 1);
    EXPECT_TRUE(dialogs_.messageTexts()[0].startsWith("Erro no filtro!\nVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\n"));
    EXPECT_TRUE(dialogs_.messageTexts()[0].contains("nada"));
    EXPECT_EQ(dialogs_.asks()[1].messageKind, ui::MessageKind::Error);

    dialogs_.clear();
    filtro.CONDICAO_EXTRA = "\"id\" = ";
    filtro.MemoWhere->clear();
    EXPECT_EQ(filtro.Filtro(principal, true), principal.SQL().Text()) << "the hidden run applies nothing";
    EXPECT_EQ(dialogs_.messageTexts().size(), 1);
}

TEST_F(FiltroGlobal, ACriterionThatWouldWriteChangesNothing) {
    execSql(
        "CREATE FUNCTION pesq_escreve() RETURNS integer LANGUAGE plpgsql AS $$"
        " BEGIN INSERT INTO pesq_item VALUES (99, 'INTRUSO', 0, NULL); RETURN 1; END $$");
    filtro.MemoWhere->setPlainText("\"id\" = pesq_escreve()");
    const std::string sql = filtro.Filtro(principal, true);
    ASSERT_EQ(sql, filtro.ResultCommand);
    EXPECT_TRUE(principal.ReadOnlyOpen());
    // the entry window's open of the returned SQL
    principal.Close();
    principal.SQL().SetText(sql);
    principal.ParamByName("maximo").SetAsInteger(6);
    try {
        principal.Open();
        ADD_FAILURE() << "the write went through";
    } catch (const db::DatabaseError& e) {
        EXPECT_EQ(e.SqlState(), "25006");
    }
    EXPECT_EQ(tabela(), "1:JOÃO DA SILVA,2:Joao Souza,3:MARIA SILVA,4:O'BRIEN,5:-,6:ANA_100%");
}

TEST_F(FiltroGlobal, AnExtraConditionAloneLeavesTheOpensAsTheyWere) {
    filtro.CONDICAO_EXTRA = "\"id\" < 3";
    filtro.Filtro(principal, true);
    EXPECT_FALSE(principal.ReadOnlyOpen());
}

}  // namespace
}  // namespace kavri::test
