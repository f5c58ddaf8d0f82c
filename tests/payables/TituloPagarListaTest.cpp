// The title list on the live server: which titles each situation, key,
// company and creator rule lists, the search field by kind and operator, the
// company change after a rewritten search, a search text that is not a
// number or date, and the grid's colours.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QTest>
#include <string>

#include "HostFixture.h"
#include "ModalDriver.h"
#include "TituloPagarLinhas.h"
#include "framework/LocalClock.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "ui/QueryModel.h"

namespace kavri::test::payables {
namespace {

class TituloPagarLista : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        TituloPagarLinhas t(host_.get());
        t.writeBase();
        t.title({.chave = 1, .numero = "NF-100", .vencimento = "kavri.sysdate()::date + 10", .valor = "50.00"});
        t.title({.chave = 2, .fornecedor = 104, .numero = "NF-101", .vencimento = "kavri.sysdate()::date - 3",
                 .valor = "100.00"});
        t.title({.chave = 3, .numero = "DP-200", .vencimento = "kavri.sysdate()::date - 5",
                 .baixa = "kavri.sysdate()::date - 1", .valor = "150.00"});
        t.title({.chave = 4, .empresa = 2, .local = 2, .numero = "DP-201", .vencimento = "kavri.sysdate()::date + 5",
                 .baixa = "kavri.sysdate()::date - 1", .valor = "100.00"});
        t.title({.chave = 5, .empresa = 2, .local = 1, .fornecedor = 102, .numero = "AB-300",
                 .vencimento = "kavri.sysdate()::date + 2", .valor = "1000.50", .usuarioCriacao = "'OUTRO'"});
        // A species the user may not use is never listed, nor a company he may not work in.
        t.title({.chave = 6, .numero = "NF-600", .especie = 3});
        t.userSpecies(3, false);
        t.title({.chave = 7, .empresa = 3, .local = 3, .numero = "NF-700"});
    }

    static std::string Chaves(const db::Query& q) {
        std::string r;
        for (int row = 0; row < q.RecordCount(); ++row)
            r += (r.empty() ? "" : ",") + db::ToText(q.ValueAt(row, q.FieldByName("SEQUENCIAL_TITULO_PAGAR").Index()));
        return r;
    }
    // Keys in ascending order, whatever the database's.
    static std::string Ordenadas(const db::Query& q) {
        std::vector<long long> v;
        for (int row = 0; row < q.RecordCount(); ++row)
            v.push_back(db::ToInteger(q.ValueAt(row, q.FieldByName("SEQUENCIAL_TITULO_PAGAR").Index())));
        std::sort(v.begin(), v.end());
        std::string r;
        for (long long k : v) r += (r.empty() ? "" : ",") + std::to_string(k);
        return r;
    }
};

struct Situacao {
    const char* aberto;
    const char* liquidado;
    const char* vencido;
    int empresa;
    int chave;
    std::optional<int> visualizar;  // the employee's flag; nullopt: no employee row
    const char* chaves;
};

class Situacoes : public TituloPagarLista, public ::testing::WithParamInterface<Situacao> {};

TEST_P(Situacoes, TheListHoldsTheTitlesOfTheSituationKeyCompanyAndCreator) {
    const Situacao& c = GetParam();
    if (c.visualizar)
        rows().employee(EmployeeRights{.visualizarTituloPagar = *c.visualizar});
    else
        rows().employee(std::nullopt);
    TF_Titulo_Pagar janela;
    db::Query& q = janela.Q_TituloPagar;
    q.ParamByName("ABERTO").SetAsString(c.aberto);
    q.ParamByName("LIQUIDADO").SetAsString(c.liquidado);
    q.ParamByName("VENCIDO").SetAsString(c.vencido);
    q.ParamByName("EMPRESA").SetAsInteger(c.empresa);
    q.ParamByName("CHAVE").SetAsInteger(c.chave);
    q.Open();
    EXPECT_EQ(Ordenadas(q), c.chaves);
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, Situacoes,
    ::testing::Values(Situacao{"S", "N", "N", 0, 0, 1, "1,5"},          // open, not overdue
                      Situacao{"S", "S", "N", 0, 0, 1, "1,3,4,5"},      // not overdue, or settled
                      Situacao{"S", "N", "S", 0, 0, 1, "1,2,5"},        // open
                      Situacao{"N", "S", "N", 0, 0, 1, "3,4"},          // settled
                      Situacao{"N", "S", "S", 0, 0, 1, "2,3"},          // due before today
                      Situacao{"N", "N", "S", 0, 0, 1, "2"},            // open and overdue
                      Situacao{"S", "S", "S", 0, 0, 1, "1,2,3,4,5"},    // all
                      Situacao{"N", "N", "N", 0, 0, 1, "1,2,3,4,5"},    // all
                      Situacao{"S", "N", "N", 0, 3, 1, "3"},            // the key, whatever the boxes
                      Situacao{"N", "N", "S", 1, 4, 1, ""},             // the key within the company
                      Situacao{"S", "S", "S", 2, 0, 1, "4,5"},          // the company
                      Situacao{"S", "S", "S", 0, 0, 0, "1,2,3,4"},      // only the user's own titles
                      Situacao{"S", "S", "S", 0, 0, std::nullopt, "1,2,3,4"}));

struct Busca {
    int campo;
    const char* operador;
    const char* texto;
    const char* caixa;  // "M", "N" or "I"
    const char* chaves;
};

class Buscas : public TituloPagarLista, public ::testing::WithParamInterface<Busca> {};

TEST_P(Buscas, EachSearchFieldComparesByItsOperatorAndLetterCase) {
    const Busca& c = GetParam();
    TF_Titulo_Pagar janela;
    janela.show();
    janela.CheckBox2->setChecked(true);
    janela.CheckBox3->setChecked(true);
    janela.ComboBox1->setCurrentIndex(c.campo);
    janela.ComboBox1Change();
    janela.ComboBox2->setCurrentText(QString::fromUtf8(c.operador));
    ASSERT_EQ(janela.ComboBox2->currentText(), QString::fromUtf8(c.operador));
    QTest::keyClicks(janela.Word_Search, QString::fromUtf8(c.texto));
    (std::string(c.caixa) == "M" ? janela.RadioMaiuscula : std::string(c.caixa) == "N" ? janela.RadioMinuscula
                                                                                    : janela.RadioIdentico)
        ->setChecked(true);
    janela.B_Pesquisa->click();
    EXPECT_TRUE(dialogs_.messageTexts().isEmpty()) << dialogs_.messageTexts().join(" | ").toStdString();
    EXPECT_EQ(Ordenadas(janela.Q_TituloPagar), c.chaves);
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, Buscas,
    ::testing::Values(Busca{0, "Iniciado", "nf-1", "M", "1,2"}, Busca{0, "Contendo", "-20", "M", "3,4"},
                      Busca{0, "Finalizado", "00", "M", "1,3,5"}, Busca{0, "=", "dp-201", "M", "4"},
                      Busca{0, "<>", "NF-100", "I", "2,3,4,5"}, Busca{0, "Iniciado", "nf", "N", ""},
                      Busca{1, "=", "3", "M", "3"}, Busca{1, ">", "3", "M", "4,5"},
                      Busca{9, ">=", "100", "M", "2,3,4,5"}, Busca{9, "<", "1.000,50", "M", "1,2,3,4"},
                      Busca{9, "=", "1000,5", "M", "5"}, Busca{4, "Iniciado", "papel", "M", ""},
                      Busca{4, "Iniciado", "Papelaria Central", "I", "1,3,4,5"},
                      Busca{10, "Contendo", "04", "M", "2"}, Busca{2, "=", "dup", "M", "1,2,3,4,5"}));

TEST_F(TituloPagarLista, ASearchByDateComparesTheDay) {
    TF_Titulo_Pagar janela;
    janela.show();
    janela.CheckBox2->setChecked(true);
    janela.CheckBox3->setChecked(true);
    janela.ComboBox1->setCurrentText(QStringLiteral("Data_Vencimento"));
    janela.ComboBox1Change();
    janela.ComboBox2->setCurrentText(QStringLiteral("<"));
    const QString hoje = QString::fromStdString(hostValue("SELECT to_char(kavri.sysdate(), 'DD/MM/YYYY')"));
    janela.Word_Search->setText(hoje);
    janela.B_Pesquisa->click();
    EXPECT_EQ(Ordenadas(janela.Q_TituloPagar), "2,3");
}

TEST_F(TituloPagarLista, TheOperatorsFollowTheSearchField) {
    TF_Titulo_Pagar janela;
    janela.show();
    auto operadores = [&janela] {
        QStringList r;
        for (int i = 0; i < janela.ComboBox2->count(); ++i) r << janela.ComboBox2->itemText(i);
        return r.join(QLatin1Char(' '));
    };
    EXPECT_EQ(janela.ComboBox1->currentText(), "Numero_Titulo");
    EXPECT_EQ(janela.ComboBox2->currentText(), "Contendo");
    EXPECT_EQ(janela.ComboBox1->count(), 14);
    for (int campo : {1, 6, 7, 8, 9}) {
        janela.ComboBox1->setCurrentIndex(campo);
        janela.ComboBox1Change();
        EXPECT_EQ(operadores(), "= < <= > >= <>") << campo;
    }
    janela.ComboBox1->setCurrentIndex(10);
    janela.ComboBox1Change();
    EXPECT_EQ(operadores(), "Contendo Iniciado Finalizado = < <= > >= <>");
    EXPECT_EQ(janela.ComboBox2->currentIndex(), 0);
}

TEST_F(TituloPagarLista, ACompanyChangeAfterASearchRewritesNoLineTwice) {
    TF_Titulo_Pagar janela;
    janela.show();
    janela.CheckBox2->setChecked(true);
    janela.CheckBox3->setChecked(true);
    janela.ComboBox1->setCurrentIndex(9);
    janela.ComboBox1Change();
    janela.ComboBox2->setCurrentText(QStringLiteral("<="));
    janela.Word_Search->setText(QStringLiteral("100"));
    janela.B_Pesquisa->click();
    EXPECT_EQ(Ordenadas(janela.Q_TituloPagar), "1,2,4");
    for (int empresa : {2, 1, 2}) {
        janela.Combo_Empresa->SetKeyValue(db::Value(std::int64_t{empresa}));
        janela.Combo_EmpresaCloseUp();
        EXPECT_EQ(Ordenadas(janela.Q_TituloPagar), empresa == 2 ? "4" : "1,2");
    }
    EXPECT_EQ(janela.Q_TituloPagar.SQL().Text().find("<<="), std::string::npos);
    EXPECT_TRUE(dialogs_.messageTexts().isEmpty()) << dialogs_.messageTexts().join(" | ").toStdString();
}

struct TextoInvalido {
    int campo;
    const char* operador;
    const char* texto;
    const char* mensagem;
};

class TextosInvalidos : public TituloPagarLista, public ::testing::WithParamInterface<TextoInvalido> {};

TEST_P(TextosInvalidos, ATextThatIsNoNumberOrDateShowsTheErrorAndLeavesTheListClosed) {
    const TextoInvalido& c = GetParam();
    TF_Titulo_Pagar janela;
    janela.show();
    ASSERT_TRUE(janela.Q_TituloPagar.Active());
    janela.ComboBox1->setCurrentIndex(c.campo);
    janela.ComboBox1Change();
    janela.ComboBox2->setCurrentText(QString::fromUtf8(c.operador));
    janela.Word_Search->setText(QString::fromUtf8(c.texto));
    janela.B_Pesquisa->click();
    EXPECT_EQ(dialogs_.messageTexts(), QStringList{QString::fromUtf8(c.mensagem)});
    EXPECT_FALSE(janela.Q_TituloPagar.Active());
    janela.Word_Search->clear();
    janela.B_Pesquisa->click();
    EXPECT_TRUE(janela.Q_TituloPagar.Active()) << "the next search opens the list again";
}

INSTANTIATE_TEST_SUITE_P(Tabela, TextosInvalidos,
                         ::testing::Values(TextoInvalido{9, ">=", "cem", "'CEM' não é um valor decimal válido"},
                                           TextoInvalido{1, "=", "1,5x", "'1,5X' não é um valor decimal válido"},
                                           TextoInvalido{7, "=", "31/02/2026", "'31/02/2026' não é um valor de data válido"}));

// The fault mended: the box kept the width of its first show and read "Contend".
TEST_F(TituloPagarLista, TheOperatorBoxShowsItsLongestOperatorWhole) {
    TF_Titulo_Pagar janela;
    janela.resize(900, 500);
    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
    janela.ComboBox1->setFocus();
    QTest::keyClick(janela.ComboBox1, Qt::Key_Down);  // the key: comparisons only
    QTest::keyClick(janela.ComboBox1, Qt::Key_Up);    // the number: the LIKE operators too
    QComboBox& operador = *janela.ComboBox2;
    ASSERT_EQ(operador.findText(QStringLiteral("Finalizado")), 2);
    QApplication::processEvents();
    QComboBox medida;
    medida.setFont(operador.font());
    for (int i = 0; i < operador.count(); ++i) medida.addItem(operador.itemText(i));
    EXPECT_GE(operador.width(), medida.sizeHint().width());

}

TEST_F(TituloPagarLista, TickingPagForTicksOpenAndOverdueAndTheSettledBoxUnticksIt) {
    TF_Titulo_Pagar janela;
    janela.show();
    janela.CheckBox2->click();
    EXPECT_TRUE(janela.CheckBox2->isChecked());
    janela.CheckBox4->click();
    EXPECT_TRUE(janela.CheckBox1->isChecked());
    EXPECT_FALSE(janela.CheckBox2->isChecked());
    EXPECT_TRUE(janela.CheckBox3->isChecked());
    EXPECT_TRUE(janela.CheckBox4->isChecked());
    janela.CheckBox2->click();
    EXPECT_TRUE(janela.CheckBox2->isChecked());
    EXPECT_FALSE(janela.CheckBox4->isChecked());
}

TEST_F(TituloPagarLista, PagForListsOpenTitlesAwaitingTheBanksReturnWithTheirIcon) {
    hostExec("INSERT INTO kavri_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar)"
             " VALUES (1, 1), (3, 3);"
             "INSERT INTO kavri_fin.item_pagamento_eletronico (id_titulo_pagar_modalidade, sequencial_pagamento)"
             " VALUES (1, 1), (3, 1)");
    TF_Titulo_Pagar janela;
    janela.show();
    janela.CheckBox4->click();
    janela.B_Pesquisa->click();
    EXPECT_EQ(Ordenadas(janela.Q_TituloPagar), "1");
    janela.CheckBox2->click();
    janela.CheckBox1->setChecked(true);
    janela.CheckBox3->setChecked(true);
    janela.B_Pesquisa->click();
    ASSERT_EQ(Ordenadas(janela.Q_TituloPagar), "1,2,3,4,5");
    const ui::QueryModel& m = *janela.DBGrid1->Model();
    for (int row = 0; row < janela.Q_TituloPagar.RecordCount(); ++row) {
        janela.Q_TituloPagar.SetRecNo(row + 1);
        const long long chave = janela.Q_TituloPagar.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsInteger();
        EXPECT_EQ(janela.Q_TituloPagar.FieldByName("RETORNO").AsInteger(), chave == 1 ? 1 : 0) << chave;
        const QModelIndex pagFor = m.index(row, 10);
        EXPECT_EQ(m.headerData(10, Qt::Horizontal, Qt::DisplayRole).toString(), "PagFor");
        EXPECT_FALSE(m.data(pagFor, Qt::DecorationRole).isNull());
        EXPECT_EQ(m.data(pagFor, Qt::DisplayRole).toString(), QString()) << "the icon alone, not the flag beside it";
        EXPECT_EQ(m.data(pagFor, Qt::TextAlignmentRole).toInt() & Qt::AlignHCenter, Qt::AlignHCenter);
        const QVariant cor = m.data(m.index(row, 3), Qt::ForegroundRole);
        const QColor esperada = chave == 2 ? QColor(Qt::red) : chave == 3 || chave == 4 ? QColor() : QColor(Qt::blue);
        EXPECT_EQ(cor.isValid() ? cor.value<QBrush>().color() : QColor(), esperada) << chave;
    }
}

// The PagFor column as the list shows it and again after a title was opened with a double click and closed: its
// heading whole, room for its icon, the same width both times.
TEST_F(TituloPagarLista, ThePagForColumnShowsItsHeadingWholeAndKeepsItsWidthAfterATitle) {
    TF_Titulo_Pagar janela;
    janela.resize(1200, 500);
    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
    ASSERT_GT(janela.Q_TituloPagar.RecordCount(), 0);
    const QHeaderView& cabecalho = *janela.DBGrid1->horizontalHeader();
    const auto largura = [&] { return cabecalho.sectionSize(10); };
    const int aberta = largura();
    int abertas = 0;
    dialogs_.onModal = [&](QDialog& w) {
        ++abertas;
        return RunModal(w, [] {}).result;
    };
    QWidget* celulas = janela.DBGrid1->viewport();
    const QPoint celula = janela.DBGrid1->visualRect(janela.DBGrid1->model()->index(0, 3)).center();
    QTest::mouseClick(celulas, Qt::LeftButton, {}, celula);  // the press a double click starts with
    QTest::mouseDClick(celulas, Qt::LeftButton, {}, celula);
    ASSERT_EQ(abertas, 1) << "the double click opened the title";
    if (const QByteArray pasta = qgetenv("KAVRI_PNG_DIR"); !pasta.isEmpty())
        janela.grab().save(QString::fromLocal8Bit(pasta) + "/TituloPagarLista-PagFor.png");
    EXPECT_EQ(largura(), aberta) << "the same width after the title";
    EXPECT_GE(largura(), cabecalho.sectionSizeHint(10)) << "\"PagFor\" whole";
    EXPECT_GE(largura(), 40);
    EXPECT_GE(largura(), 14 + 17) << "the icon inside the cell";
}

}  // namespace
}  // namespace kavri::test::payables

namespace kavri::test::payables {
namespace {

TEST_F(TituloPagarLista, SalesOrdersReachedThroughTheEntryInvoiceAreListedAndSearched) {
    hostExec("INSERT INTO kavri_mat.nota_entrada (sequencial_nota_entrada) VALUES (900), (901);"
             "INSERT INTO kavri_ven.ordem_venda (id_ordem_venda, descricao, numero_referencia_frigorifico,"
             " numero_referencia_cliente) VALUES (77, 'OV 77', 'FR-1', 'CL-9'), (78, 'OV 78', 'FR-2', 'CL-9');"
             "INSERT INTO kavri_ven.invoice (id_invoice, id_ordem_venda) VALUES (1, 77), (2, 78);"
             "INSERT INTO kavri_mat.nota_entrada_invoice VALUES (900, 1), (900, 2), (901, 2);"
             "UPDATE kavri_fin.titulo_pagar SET sequencial_nota_entrada = 900 WHERE sequencial_titulo_pagar = 1;"
             "UPDATE kavri_fin.titulo_pagar SET sequencial_nota_entrada = 900 WHERE sequencial_titulo_pagar = 3;"
             "INSERT INTO kavri_mat.vencimentos_nota (sequencial_nota_entrada, sequencial_titulo_pagar)"
             " VALUES (901, 2), (901, 3)");
    TF_Titulo_Pagar janela;
    janela.show();
    janela.CheckBox2->setChecked(true);
    janela.CheckBox3->setChecked(true);
    janela.B_Pesquisa->click();
    db::Query& q = janela.Q_TituloPagar;
    const auto ordens = [&q](long long chave) {
        q.Locate("SEQUENCIAL_TITULO_PAGAR", {db::Value(chave)});
        return q.FieldByName("NUMERO_ORDEM_VENDA").AsString() + " " + q.FieldByName("NUMERO_REFERENCIA_FRIGORIFICO").AsString() +
               " " + q.FieldByName("NUMERO_REFERENCIA_CLIENTE").AsString();
    };
    EXPECT_EQ(ordens(1), "77,78 FR-1,FR-2 CL-9");
    EXPECT_EQ(ordens(2), "78 FR-2 CL-9") << "a due date of the invoice";
    EXPECT_EQ(ordens(3), "78 FR-2 CL-9") << "listed among the invoice's due dates: only those";
    EXPECT_EQ(ordens(4), "  ");
    janela.ComboBox1->setCurrentText(QStringLiteral("No. Ordem Venda"));
    janela.ComboBox1Change();
    janela.Word_Search->setText(QStringLiteral("77"));
    janela.B_Pesquisa->click();
    EXPECT_EQ(Ordenadas(q), "1");
}

TEST_F(TituloPagarLista, F9SearchesFromAnyControlAndATitleClickSortsAcrossACompanyChange) {
    TF_Titulo_Pagar janela;
    EXPECT_EQ(janela.v_origem, "O");
    janela.show();
    EXPECT_EQ(janela.v_origem, "T");
    EXPECT_EQ(janela.Q_TituloPagar.FieldByName("VALOR").DisplayFormat, ",0.00");
    EXPECT_EQ(janela.Q_TituloPagar.FieldByName("COTACAO_HOJE").DisplayFormat, ",0.0000");
    EXPECT_FALSE(janela.Permissoes1->isVisible());
    EXPECT_FALSE(janela.Permissoes1->isEnabled());
    EXPECT_EQ(Ordenadas(janela.Q_TituloPagar), "1,5");
    janela.CheckBox3->setChecked(true);
    janela.Word_Search->setText(QStringLiteral("nf"));
    QTest::keyClick(janela.Word_Search, Qt::Key_F9);
    EXPECT_EQ(Ordenadas(janela.Q_TituloPagar), "1,2");
    janela.Word_Search->clear();
    QTest::keyClick(janela.CheckBox3, Qt::Key_F9);
    EXPECT_EQ(Chaves(janela.Q_TituloPagar).size(), 5u);
    const int valor = janela.DBGrid1->Model()->columnByField(QStringLiteral("VALOR"));
    emit janela.DBGrid1->TitleClick(valor);
    EXPECT_EQ(Chaves(janela.Q_TituloPagar), "1,2,5");
    emit janela.DBGrid1->TitleClick(valor);
    EXPECT_EQ(Chaves(janela.Q_TituloPagar), "5,2,1");
    janela.Combo_Empresa->SetKeyValue(db::Value(std::int64_t{1}));
    janela.Combo_EmpresaCloseUp();
    EXPECT_EQ(Chaves(janela.Q_TituloPagar), "2,1") << "the sort stays";
    EXPECT_TRUE(dialogs_.messageTexts().isEmpty()) << dialogs_.messageTexts().join(" | ").toStdString();
}

TEST_F(TituloPagarLista, TheDetailWindowsLabelShowsTheTitlesSalesOrder) {
    hostExec("INSERT INTO kavri_ven.ordem_venda (id_ordem_venda, descricao) VALUES (77, 'EXPORTAÇÃO 77');"
             "UPDATE kavri_fin.titulo_pagar SET id_ordem_venda = 77 WHERE sequencial_titulo_pagar = 2");
    TF_Titulo_Pagar janela;
    janela.show();
    janela.CheckBox3->setChecked(true);
    janela.B_Pesquisa->click();
    db::Query& q = janela.Q_TituloPagar;
    q.Locate("SEQUENCIAL_TITULO_PAGAR", {db::Value(std::int64_t{2})});
    EXPECT_EQ(janela.F_Titulo_Pagar_Detalhe->lblOrdemVenda->text(), "EXPORTAÇÃO 77");
    q.Locate("SEQUENCIAL_TITULO_PAGAR", {db::Value(std::int64_t{1})});
    EXPECT_EQ(janela.F_Titulo_Pagar_Detalhe->lblOrdemVenda->text(), "");
}

}  // namespace
}  // namespace kavri::test::payables
