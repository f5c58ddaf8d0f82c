// The criteria filter dialog on the live server: rows of criteria turned into
// bound WHERE lines at the main query's last marker, its refusals, and the
// row panels with their navigator.
#include <QTest>

#include "PesquisaFixture.h"
#include "framework/U_FiltroGlobal2.h"

namespace kavri::test {
namespace {

constexpr const char* kSqlComMarcadores =
    "SELECT id, nome, valor, data FROM pesq_item\n/* Clausula WHERE */\nWHERE id > 100\n/* Clausula ORDER BY */\nORDER BY id DESC\n";

struct Linha {
    const char* conector;
    const char* campo;
    const char* operador;
    const char* valor1 = "";
    const char* valor2 = "";
};

class FiltroGlobal2 : public PesquisaFixture {
protected:
    void SetUp() override {
        PesquisaFixture::SetUp();
        principal.SQL().SetText(kSqlComMarcadores);
        principal.Open();
        filtro = std::make_unique<TF_FiltroGlobal2>();
        filtro->Q_Criterio.Open();
    }
    void acrescenta(const std::vector<Linha>& linhas) {
        for (const Linha& l : linhas) {
            filtro->Q_Criterio.Append();
            filtro->Q_Criterio.FieldByName("CONECTOR").SetAsString(l.conector);
            filtro->Q_Criterio.FieldByName("CAMPO").SetAsString(l.campo);
            filtro->Q_Criterio.FieldByName("OPERADOR").SetAsString(l.operador);
            filtro->Q_Criterio.FieldByName("VALOR1").SetAsString(l.valor1);
            filtro->Q_Criterio.FieldByName("VALOR2").SetAsString(l.valor2);
            filtro->Q_Criterio.Post();
        }
    }
    // Confirms the rows as the user does, with OK.
    void confirma() {
        durante([&](QDialog&) { filtro->B_OK->click(); });
        filtro->Filtro(principal);
    }
    std::vector<int> ordem() {
        std::vector<int> r;
        for (principal.First(); !principal.Eof(); principal.Next()) r.push_back(int(principal.FieldByName("ID").AsInteger()));
        return r;
    }

    db::Query principal{kDataBase};
    std::unique_ptr<TF_FiltroGlobal2> filtro;
};

struct CriterioCase {
    std::vector<Linha> linhas;
    std::vector<std::string> where;  // the lines between the SELECT and the ORDER BY tail
    std::vector<int> achados;        // in the tail's order
};

class Criterios : public FiltroGlobal2, public ::testing::WithParamInterface<CriterioCase> {};

TEST_P(Criterios, BecomeBoundWhereLinesBeforeTheKeptTail) {
    const CriterioCase& c = GetParam();
    acrescenta(c.linhas);
    confirma();
    EXPECT_EQ(dialogs_.messageTexts(), QStringList{});
    EXPECT_TRUE(filtro->OK);
    std::vector<std::string> esperado{"SELECT id, nome, valor, data FROM pesq_item"};
    esperado.insert(esperado.end(), c.where.begin(), c.where.end());
    esperado.insert(esperado.end(), {"/* Clausula ORDER BY */", "ORDER BY id DESC"});
    EXPECT_EQ(principal.SQL().Lines(), esperado);
    EXPECT_TRUE(principal.Active());
    EXPECT_EQ(ordem(), c.achados);
    EXPECT_EQ(tabela(), "1:JOÃO DA SILVA,2:Joao Souza,3:MARIA SILVA,4:O'BRIEN,5:-,6:ANA_100%");
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Criterios,
    ::testing::Values(
        CriterioCase{{{"E", "nome", "IGUAL", "MARIA SILVA"}, {"OU", "valor", "MAIOR", "200"}},
                     {"/* Clausula WHERE */", "WHERE ", "  \"nome\" = :CRITERIO_1", "OR  \"valor\" > :CRITERIO_2"},
                     {3, 2}},
        // the first row's connector is ignored, whatever it holds
        CriterioCase{{{"X;", "id", "MENOR IGUAL", "2"}, {"E", "nome", "DIFERENTE", " Joao Souza "}},
                     {"/* Clausula WHERE */", "WHERE ", "  \"id\" <= :CRITERIO_1", "AND  \"nome\" <> :CRITERIO_2"},
                     {1}},
        CriterioCase{{{"", "data", "ENTRE", "01/01/2024", "31/01/2024"}},
                     {"/* Clausula WHERE */", "WHERE ", "  \"data\" BETWEEN :CRITERIO_1 AND :CRITERIO_2"},
                     {5, 1}},
        CriterioCase{{{"E", "data", "NULO"}}, {"/* Clausula WHERE */", "WHERE ", "  \"data\" IS NULL "}, {4}},
        CriterioCase{{{"E", "id", "DENTRO", "1, 3 ,5"}},
                     {"/* Clausula WHERE */", "WHERE ", "  \"id\" IN (:CRITERIO_1, :CRITERIO_2, :CRITERIO_3)"},
                     {5, 3, 1}},
        CriterioCase{{{"E", "nome", "CONTENDO", "SILVA"}, {"E", "nome", "INICIADO", "MARIA"}},
                     {"/* Clausula WHERE */", "WHERE ", "  \"nome\" LIKE :CRITERIO_1", "AND  \"nome\" LIKE :CRITERIO_2"},
                     {3}},
        // the host's engine turns the number into text for LIKE
        CriterioCase{{{"E", "valor", "FINALIZADO", ".50"}}, {"/* Clausula WHERE */", "WHERE ", "  \"valor\"::text LIKE :CRITERIO_1"}, {2}},
        CriterioCase{{{"E", "valor", "MAIOR IGUAL", "99,99"}, {"OU", "nome", "IGUAL", "O'BRIEN"}},
                     {"/* Clausula WHERE */", "WHERE ", "  \"valor\" >= :CRITERIO_1", "OR  \"nome\" = :CRITERIO_2"},
                     {4, 3, 2}},
        CriterioCase{{{"E", "nome", "IGUAL", "x' OR '1'='1"}}, {"/* Clausula WHERE */", "WHERE ", "  \"nome\" = :CRITERIO_1"}, {}},
        // no rows: the old filter and its marker go
        CriterioCase{{}, {}, {6, 5, 4, 3, 2, 1}}));

TEST_F(FiltroGlobal2, ABackslashIsACharacterOfTheValue) {
    execSql("INSERT INTO pesq_item VALUES (7, 'C:\\TEMP', 1, NULL), (8, 'FIM\\', 1, NULL)");
    struct Caso {
        const char* operador;
        const char* valor;
        std::vector<int> achados;
    };
    const Caso casos[] = {{"CONTENDO", "\\", {8, 7}}, {"FINALIZADO", "\\", {8}}, {"INICIADO", "C:\\", {7}},
                          {"CONTENDO", "_100%", {6}}};
    for (const Caso& c : casos) {
        dialogs_.clear();
        filtro = std::make_unique<TF_FiltroGlobal2>();
        filtro->Q_Criterio.Open();
        acrescenta({{"E", "nome", c.operador, c.valor}});
        confirma();
        EXPECT_EQ(dialogs_.messageTexts(), QStringList{}) << c.operador << " " << c.valor;
        EXPECT_EQ(ordem(), c.achados) << c.operador << " " << c.valor;
    }
}

TEST_F(FiltroGlobal2, ALongListInsideFindsItsRows) {
    QStringList lista;
    for (int i = 16001; i >= 1; --i) lista << QString::number(i * 2);  // the even ids, 2 to 32002
    acrescenta({{"E", "id", "DENTRO", ""}});
    filtro->Q_Criterio.Edit();
    filtro->Q_Criterio.FieldByName("VALOR1").SetAsString(lista.join(',').toStdString());
    filtro->Q_Criterio.Post();
    confirma();
    EXPECT_EQ(dialogs_.messageTexts(), QStringList{});
    EXPECT_EQ(ordem(), (std::vector<int>{6, 4, 2}));
}

struct RecusaCase {
    std::vector<Linha> linhas;
    const char* mensagem;
};

class Recusas : public FiltroGlobal2, public ::testing::WithParamInterface<RecusaCase> {};

TEST_P(Recusas, LeaveTheMainQueryAsItWas) {
    acrescenta(GetParam().linhas);
    bool aberta = false;
    durante([&](QDialog&) {
        filtro->B_OK->click();
        aberta = filtro->isVisible();
    });
    filtro->Filtro(principal);
    EXPECT_EQ(dialogs_.messageTexts(), QStringList{GetParam().mensagem});
    EXPECT_EQ(dialogs_.asks().last().messageKind, ui::MessageKind::Error);
    EXPECT_TRUE(aberta);
    EXPECT_FALSE(filtro->OK);
    EXPECT_EQ(principal.SQL().Text(), kSqlComMarcadores);
    EXPECT_TRUE(principal.Active());
    EXPECT_EQ(tabela(), "1:JOÃO DA SILVA,2:Joao Souza,3:MARIA SILVA,4:O'BRIEN,5:-,6:ANA_100%");
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Recusas,
    ::testing::Values(RecusaCase{{{"E", "data", "IGUAL", "31/02/2024"}}, "Data Inválida!\nFormato válido : DD/MM/AAAA"},
                      // the pattern's percent signs are part of the date
                      RecusaCase{{{"E", "data", "INICIADO", "01/01/2024"}}, "Data Inválida!\nFormato válido : DD/MM/AAAA"},
                      RecusaCase{{{"E", "valor", "IGUAL", "abc"}}, "Erro no Critério de Seleção!"},
                      RecusaCase{{{"E", "nome\" = nome; DELETE FROM pesq_item; --", "IGUAL", "x"}}, "Erro no Critério de Seleção!"},
                      RecusaCase{{{"E", "nome", "= nome OR", "x"}}, "Erro no Critério de Seleção!"},
                      RecusaCase{{{"E", "nome", "IGUAL", "x"}, {"OR 1 = 1 OR", "nome", "IGUAL", "y"}}, "Erro no Critério de Seleção!"},
                      RecusaCase{{{"E", "", "IGUAL", "x"}}, "Erro no Critério de Seleção!"}));

TEST_F(FiltroGlobal2, ALaterFilterAfterNoRowsFollowsTheRemainingLines) {
    confirma();
    acrescenta({{"E", "id", "MENOR", "3"}});
    confirma();
    EXPECT_EQ(principal.SQL().Lines(),
              (std::vector<std::string>{"SELECT id, nome, valor, data FROM pesq_item", "/* Clausula WHERE */", "WHERE ",
                                        "  \"id\" < :CRITERIO_1", "/* Clausula ORDER BY */", "ORDER BY id DESC"}));
    EXPECT_EQ(ordem(), (std::vector<int>{2, 1}));
}

TEST_F(FiltroGlobal2, ARefusedCheckLeavesTheCallersTransactionUsable) {
    db_->StartTransaction();
    db_->ExecSQL("UPDATE pesq_item SET nome = 'ANA' WHERE id = 6");
    acrescenta({{"E", "valor", "IGUAL", "abc"}});
    durante([&](QDialog&) { filtro->B_OK->click(); });
    filtro->Filtro(principal);
    EXPECT_EQ(dialogs_.messageTexts(), QStringList{"Erro no Critério de Seleção!"});
    db_->ExecSQL("UPDATE pesq_item SET valor = 6 WHERE id = 6");
    db_->Commit();
    EXPECT_EQ(queryValue("SELECT nome || valor FROM pesq_item WHERE id = 6"), "ANA6.00");
}

TEST_F(FiltroGlobal2, CancelChangesNothing) {
    acrescenta({{"E", "id", "IGUAL", "1"}});
    filtro->Filtro(principal);
    EXPECT_FALSE(filtro->OK);
    EXPECT_EQ(principal.SQL().Text(), kSqlComMarcadores);
}

TEST_F(FiltroGlobal2, TheNavigatorAddsRowsWithDefaultsAndDeletesWithoutAsking) {
    durante([&](QDialog&) {
        EXPECT_FALSE(filtro->DBNavigator1->Delete->isEnabled()) << "no row yet";
        filtro->DBNavigator1->Insert->click();
        EXPECT_EQ(filtro->Q_Criterio.FieldByName("CONECTOR").AsString(), "E");
        EXPECT_EQ(filtro->Q_Criterio.FieldByName("OPERADOR").AsString(), "IGUAL");
        EXPECT_EQ(filtro->Q_Criterio.FieldByName("CAMPO").AsString(), "id");
        EXPECT_EQ(filtro->DBComboBox1->currentText(), "id");
        filtro->Q_Criterio.FieldByName("VALOR1").SetAsString("1");
        filtro->Q_Criterio.FieldByName("VALOR2").SetAsString("9");
        filtro->Q_Criterio.FieldByName("OPERADOR").SetAsString("ENTRE");
        EXPECT_EQ(filtro->Q_Criterio.FieldByName("VALOR2").AsString(), "9");
        filtro->Q_Criterio.FieldByName("OPERADOR").SetAsString("MAIOR");
        EXPECT_TRUE(filtro->Q_Criterio.FieldByName("VALOR2").IsNull()) << "only ENTRE keeps a second value";
        EXPECT_EQ(filtro->Q_Criterio.FieldByName("VALOR1").AsString(), "1");
        filtro->Q_Criterio.FieldByName("OPERADOR").SetAsString("NULO");
        EXPECT_TRUE(filtro->Q_Criterio.FieldByName("VALOR1").IsNull());
        filtro->DBEdit1->setFocus();
        EXPECT_TRUE(filtro->DBEdit1->isReadOnly());
        EXPECT_EQ(filtro->DBEdit1->cursor().shape(), Qt::ForbiddenCursor);
        filtro->Q_Criterio.FieldByName("OPERADOR").SetAsString("ENTRE");
        filtro->DBEdit2->setFocus();
        EXPECT_FALSE(filtro->DBEdit2->isReadOnly());
        filtro->DBEdit1->setFocus();
        EXPECT_FALSE(filtro->DBEdit1->isReadOnly());
        filtro->Q_Criterio.Post();
        filtro->DBNavigator1->Insert->click();
        filtro->Q_Criterio.Post();
        EXPECT_EQ(filtro->Q_Criterio.RecordCount(), 2);
        filtro->DBNavigator1->Delete->click();
        EXPECT_EQ(filtro->Q_Criterio.RecordCount(), 1);
    });
    filtro->Filtro(principal);
    EXPECT_EQ(dialogs_.messageTexts(), QStringList{});
}

TEST_F(FiltroGlobal2, EightRowPanelsShowEveryRowAndAClickMakesOneCurrent) {
    std::vector<Linha> linhas;
    const char* campos[] = {"id", "nome", "valor", "data"};
    for (int i = 0; i < 10; ++i) linhas.push_back({i % 2 ? "OU" : "E", campos[i % 4], "IGUAL", ""});
    acrescenta(linhas);
    durante([&](QDialog&) {
        ui::DBCtrlGrid* grade = filtro->DBCtrlGrid1;
        filtro->Q_Criterio.First();
        EXPECT_EQ(grade->CurrentSlot(), 0);
        EXPECT_EQ(grade->SlotText(1, filtro->DBComboBox1), "nome");
        EXPECT_EQ(grade->SlotText(7, filtro->DBComboBox3), "OU");
        EXPECT_EQ(grade->SlotText(0, filtro->DBComboBox1), "id");
        filtro->Q_Criterio.Last();
        EXPECT_EQ(grade->TopRow(), 2);
        EXPECT_EQ(grade->CurrentSlot(), 7);
        EXPECT_EQ(filtro->DBComboBox1->currentText(), "nome");
        const QPoint alvo = grade->Panel()->geometry().topLeft() - QPoint(0, 2 * grade->PanelHeight()) +
                            filtro->DBComboBox2->geometry().center();
        QTest::mouseClick(grade, Qt::LeftButton, {}, alvo);
        EXPECT_EQ(filtro->Q_Criterio.RecNo(), 8);
        EXPECT_TRUE(filtro->DBComboBox2->hasFocus());
    });
    filtro->Filtro(principal);
}

}  // namespace
}  // namespace kavri::test
