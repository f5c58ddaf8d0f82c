// The similar-title picker run for real as a modal window over titles of the
// suite database, with both lists given statements of the caller's form (the
// six columns wrapped in an outer select, ending with the value condition,
// company, value and margin bound): what it shows, how one search narrows
// both lists, and which key each way of closing hands back.
#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QTest>
#include <functional>

#include "HostFixture.h"
#include "ModalDriver.h"
#include "dda/U_PesquisaTitulosComSimilaridade.h"
#include "dda/ValorReaisSql.h"
#include "ui/EventGuard.h"

namespace kavri::test {
namespace {

using Chaves = std::vector<std::int64_t>;

// The candidates of a slip of 1000,00 with a margin of 5 % in company 1, as the caller writes them.
std::string candidatos() {
    // Wrapping the six columns in an outer select lets callers filter on the quoted aliases such
    // as "Valor Aberto". The closing "tmp" plus newline leaves room to append a where clause. The
    // open amount is computed as of the server's current date, so the result depends on the day
    // the query runs.
    return "select * from (\n"
           "select t.sequencial_titulo_pagar \"Chave Título\", t.numero_titulo \"N° Titulo\",\n"
           "       " + ValorReaisSql("t.valor") + " \"Valor\",\n"
           "       f.razao_social \"Razão Social Fornecedor\", f.razao_social \"Nome Fantasia Fornecedor\",\n"
           "       pkg_titulo_pagar.valor_aberto(t.sequencial_titulo_pagar, kavri.sysdate()::date) \"Valor Aberto\"\n"
           "  from kavri_fin.titulo_pagar t\n"
           "  join kavri_mat.fornecedor f on f.codigo_fornecedor = t.codigo_fornecedor\n"
           " where t.data_baixa is null\n"
           "   and t.codigo_empresa_local = :empresa\n"
           ") tmp\n";
}

class Picker : public HostFixture {
protected:
    // Of the nine titles, 700 is in local company 2 and 800 already has a payment date, so neither
    // can appear. The others have open amounts of 1000 for 12, 120 and 300; 1040 for 400
    // (1234567,89 minus 1233527,89); 1049,99 for 512; 980 for 212; and 1050,01 for 600, which is
    // just above the 5 % bound.
    void SetUp() override {
        HostFixture::SetUp();
        // Exceptions raised inside the window's slots are collected as text here instead of
        // propagating, so each test can assert that none happened or count them.
        ui::setErrorHandler([this](QObject*, const std::exception& e) { errors << QString::fromUtf8(e.what()); });
        // Keys out of order, so that the lists' order is the views' own.
        hostExec("INSERT INTO kavri_mat.fornecedor (codigo_fornecedor, razao_social) VALUES"
                " (1, 'PAPELARIA CENTRAL'), (2, 'ENERGIA DO SUL');"
                "INSERT INTO kavri_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local,"
                "  codigo_fornecedor, numero_titulo, valor, abatimento, data_baixa) VALUES"
                " (512, 1, 1, 2, 'FAT-512', 1049.99, 0, NULL),"
                " (120, 1, 1, 2, 'FAT-120', 1000.00, 0, NULL),"
                " (600, 1, 1, 1, 'NF-600', 1050.01, 0, NULL),"
                " (12, 1, 1, 1, 'NF-12', 1000.00, 0, NULL),"
                " (400, 1, 1, 1, 'NF-400', 1234567.89, 1233527.89, NULL),"
                " (700, 1, 2, 1, 'NF-700', 1000.00, 0, NULL),"
                " (300, 1, 1, 1, 'NF-300', 1000.00, 0, NULL),"
                " (800, 1, 1, 1, 'NF-800', 1000.00, 0, now() - interval '1 day'),"
                " (212, 1, 1, 2, 'FAT-212', 980.00, 0, NULL)");
    }
    void TearDown() override {
        // Clearing the handler prevents a later error from writing into the `errors` list of a
        // fixture that has already been destroyed.
        ui::setErrorHandler({});
        HostFixture::TearDown();
    }

    // What the caller does before showing the picker: both statements set and opened.
    void Prepara(TF_PesquisaTitulosComSimilaridade& janela) {
        db::Query& c = janela.Q_Correspondentes;
        c.Close();
        // The caller's exact-match statement: only titles whose open amount equals the slip value.
        // With the data above, that gives 12, 120 and 300.
        c.SQL().SetText(candidatos() + "where \"Valor Aberto\" = :valor");
        c.ParamByName("empresa").SetAsInteger(1);
        // FromCents(100000) is 1000,00, the slip value that both statements share.
        c.ParamByName("valor").SetAsMoney(db::Money::FromCents(100000));
        c.Open();
        db::Query& s = janela.Q_Similares;
        s.Close();
        // Worked through with 1000 and 5: the range is 1000 - 50 = 950 up to 1000 + 50 = 1050,
        // excluding exact matches. That leaves 212 (980), 400 (1040) and 512 (1049,99), while 600
        // (1050,01) falls outside.
        s.SQL().SetText(candidatos() +
                        "where \"Valor Aberto\" between :valor - :valor * :margem / 100 and :valor + :valor * :margem / 100\n"
                        "  and \"Valor Aberto\" <> :valor");
        s.ParamByName("empresa").SetAsInteger(1);
        s.ParamByName("valor").SetAsMoney(db::Money::FromCents(100000));
        // Margin 5 is read as a percentage, because the statement divides by 100.
        s.ParamByName("margem").SetAsMoney(db::Money::FromUnits(5));
        s.Open();
    }

    static Chaves chaves(db::Query& q) {
        Chaves out;
        // A closed query reads as an empty list. This lets a failed reopen show up as no keys
        // instead of throwing.
        if (!q.Active()) return out;
        // Looking up the key column by name keeps the result independent of column order. Rows
        // come back in the query's current order.
        for (int r = 0; r < q.RecordCount(); ++r) out.push_back(db::ToInteger(q.ValueAt(r, q.FieldByName("Chave Título").Index())));
        return out;
    }

    static QString celula(ui::GridControl* grade, int row, const char* campo, int role = Qt::DisplayRole) {
        // Looking up by field name returns the model's rendered text, so money columns compare as
        // the user sees them, for example "R$980,00".
        const int column = grade->ColumnByField(QString::fromUtf8(campo));
        return grade->Model()->data(grade->Model()->index(row, column), role).toString();
    }

    static void pesquisa(TF_PesquisaTitulosComSimilaridade& janela, const char* campo, const char* operador, const char* palavra) {
        // Setting the combo texts and then clicking Localizar mirrors the user's steps. The search
        // reads the field, operator and word at click time.
        janela.ComboBox1->setCurrentText(QString::fromUtf8(campo));
        janela.ComboBox2->setCurrentText(QString::fromUtf8(operador));
        janela.Word_Search->setText(QString::fromUtf8(palavra));
        janela.B_Localiza->click();
    }

    static std::int64_t chave(const db::Value& v) { return db::ToInteger(v); }

    QStringList errors;
};

TEST_F(Picker, OpensOnTheKeyWithContendoAndShowsBothListsSortedAndFormatted) {
    TF_PesquisaTitulosComSimilaridade janela;
    Prepara(janela);
    const ModalRun run = RunModal(janela, [&] {
        EXPECT_EQ(janela.windowTitle(), "Pesquisa");
        EXPECT_EQ(janela.ComboBox1->itemText(0), "Chave Título");
        EXPECT_EQ(janela.ComboBox1->currentText(), "Chave Título");
        EXPECT_EQ(janela.ComboBox1->count(), 6);
        EXPECT_EQ(janela.ComboBox2->currentText(), "Contendo");
        EXPECT_EQ(QApplication::focusWidget(), janela.Word_Search);
        EXPECT_TRUE(janela.RadioMaiuscula->isChecked());
        EXPECT_EQ(janela.RadioMaiuscula->text(), "&Maiúsculas");
        EXPECT_EQ(janela.RadioMinuscula->text(), "Mi&núsculas");
        EXPECT_TRUE(janela.Panel1->isVisible());
        EXPECT_EQ(janela.GroupBox_Correspondentes->title(), " Correspondentes ");
        EXPECT_EQ(janela.GroupBox_Similares->title(), " Similares ");

        // Tool bar: OK, Cancela, Localizar left to right; print and chart gone.
        EXPECT_EQ(janela.B_Sair->text(), "&OK");
        EXPECT_EQ(janela.b_detalhe->text(), "&Cancela");
        EXPECT_EQ(janela.B_Localiza->text(), "&Localizar");
        EXPECT_EQ(janela.B_Sair->x(), 0);
        EXPECT_EQ(janela.b_detalhe->x(), janela.B_Sair->x() + janela.B_Sair->width());
        EXPECT_EQ(janela.B_Localiza->x(), janela.b_detalhe->x() + janela.b_detalhe->width());
        for (QToolButton* b : {janela.b_imprime, janela.b_grafico}) {
            EXPECT_FALSE(b->isVisible());
            EXPECT_FALSE(b->isEnabled());
        }

        EXPECT_EQ(chaves(janela.Q_Correspondentes), (Chaves{12, 120, 300}));
        EXPECT_EQ(chaves(janela.Q_Similares), (Chaves{212, 400, 512}));
        for (ui::GridControl* grade : {janela.grd_Correspondente, janela.grd_Similares}) {
            const QStringList titulos{"Chave Título", "N° Titulo", "Valor", "Valor Aberto", "Razão Social Fornecedor",
                                      "Nome Fantasia Fornecedor"};
            const QList<int> larguras{110, 110, 110, 110, 280, 280};
            for (int c = 0; c < titulos.size(); ++c) {
                EXPECT_EQ(grade->Model()->caption(c), titulos[c]);
                EXPECT_EQ(grade->View()->columnWidth(c), larguras[c]);
                EXPECT_EQ(grade->Model()->headerData(c, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
            }
            EXPECT_FALSE(grade->Model()->flags(grade->Model()->index(0, 1)) & Qt::ItemIsEditable);
            EXPECT_EQ(grade->View()->selectionBehavior(), QAbstractItemView::SelectRows);
            // Both lists are sorted by the key column even though the inserts were out of order:
            // 12, 120, 300 and 212, 400, 512.
            EXPECT_EQ(grade->View()->horizontalHeader()->sortIndicatorSection(), 0) << "sorted by the key";
            EXPECT_EQ(grade->View()->horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);
        }
        ui::GridControl* similares = janela.grd_Similares;
        EXPECT_EQ(celula(similares, 1, "Valor"), "R$1.234.567,89");
        // Title 400 shows its full value in reais in "Valor", while "Valor Aberto" shows only the
        // open 1.040,00, without the currency sign.
        EXPECT_EQ(celula(similares, 1, "Valor Aberto"), "1.040,00");
        EXPECT_EQ(celula(similares, 0, "Valor"), "R$980,00");
        EXPECT_EQ(celula(similares, 0, "Chave Título"), "212");
        for (const char* campo : {"Valor", "Valor Aberto"})
            EXPECT_TRUE(similares->Model()->data(similares->Model()->index(0, similares->ColumnByField(campo)),
                                                 Qt::TextAlignmentRole).toInt() & Qt::AlignRight);

        // Every second row painted #F4F4F4, the others in the view's base colour, once the view's posted
        // layout is served.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        const QImage imagem = similares->View()->viewport()->grab().toImage();
        // Sampling 5 pixels below each row's top and 100 pixels into column 1 lands inside the
        // cell, away from grid lines and text edges.
        const int y0 = similares->View()->rowViewportPosition(0) + 5;
        const int y1 = similares->View()->rowViewportPosition(1) + 5;
        const int x = similares->View()->columnViewportPosition(1) + 100;
        // A grab on a high-density screen has more pixels than viewport coordinates, so each point
        // is multiplied by the device pixel ratio before reading the colour.
        const qreal escala = imagem.devicePixelRatio();
        EXPECT_EQ(imagem.pixelColor(int(x * escala), int(y1 * escala)), QColor(0xF4, 0xF4, 0xF4));
        EXPECT_NE(imagem.pixelColor(int(x * escala), int(y0 * escala)), QColor(0xF4, 0xF4, 0xF4));
        if (const QByteArray pasta = qgetenv("KAVRI_PNG_DIR"); !pasta.isEmpty())
            janela.grab().save(QString::fromLocal8Bit(pasta) + "/PesquisaTitulosComSimilaridade.png");
        // Closing with Cancela ends the modal run, so `leftOpen` comes back false below.
        janela.b_detalhe->click();
    });
    EXPECT_FALSE(run.leftOpen);
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

struct SearchCase {
    const char* nome;
    const char* campo;
    const char* operador;
    const char* palavra;
    // When set, the lowercase option is chosen before the search runs.
    bool minusculas;
    Chaves correspondentes;
    Chaves similares;
};

class Search : public Picker, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(Search, OneConditionNarrowsBothLists) {
    const SearchCase& caso = GetParam();
    TF_PesquisaTitulosComSimilaridade janela;
    Prepara(janela);
    RunModal(janela, [&] {
        // The radio is clicked before searching, so the search already uses the lowercase option.
        if (caso.minusculas) QTest::mouseClick(janela.RadioMinuscula, Qt::LeftButton);
        pesquisa(janela, caso.campo, caso.operador, caso.palavra);
        EXPECT_EQ(chaves(janela.Q_Correspondentes), caso.correspondentes);
        EXPECT_EQ(chaves(janela.Q_Similares), caso.similares);
        janela.b_detalhe->click();
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Picker, Search,
    ::testing::Values(
        SearchCase{"KeyContains12", "Chave Título", "Contendo", "12", false, {12, 120}, {212, 512}},
        SearchCase{"KeyStartsWith12", "Chave Título", "Iniciado", "12", false, {12, 120}, {}},
        SearchCase{"KeyEndsWith12", "Chave Título", "Finalizado", "12", false, {12}, {212, 512}},
        // Comparisons keep the column's type: 120 and 300 are not below 99 as numbers.
        SearchCase{"KeyBelow99AsNumber", "Chave Título", "<", "99", false, {12}, {}},
        SearchCase{"KeyEquals", "Chave Título", "=", " 300 ", false, {300}, {}},
        SearchCase{"ValueAsShown", "Valor", "Contendo", "1.234.567,89", false, {}, {400}},
        SearchCase{"OpenAmountStartsWith", "Valor Aberto", "Iniciado", "1040", false, {}, {400}},
        SearchCase{"LowerCaseWordInUpperCase", "Razão Social Fornecedor", "Contendo", "papelaria", false, {12, 300}, {400}},
        SearchCase{"LowerCaseSearchMissesCapitals", "Razão Social Fornecedor", "Contendo", "PAPELARIA", true, {}, {}},
        SearchCase{"TitleNumberInUpperCase", "N° Titulo", "Iniciado", "fat-", false, {120}, {212, 512}},
        // The word's own % and _ stay LIKE wildcards.
        SearchCase{"UnderscoreMatchesAnyCharacter", "N° Titulo", "Iniciado", "f_t-", false, {120}, {212, 512}},
        SearchCase{"PercentMatchesAnyRun", "N° Titulo", "Finalizado", "f%2", false, {12}, {212, 512}}),
    [](const ::testing::TestParamInfo<SearchCase>& info) { return std::string(info.param.nome); });

TEST_F(Picker, ABackslashInTheWordIsACharacterOfTheTitleNumber) {
    // The C++ "\\" puts a single backslash into each title number: one in the middle of 900's, one
    // at the end of 901's.
    hostExec("INSERT INTO kavri_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local,"
            "  codigo_fornecedor, numero_titulo, valor, abatimento, data_baixa) VALUES"
            " (900, 1, 1, 1, 'NF\\900', 1000.00, 0, NULL), (901, 1, 1, 1, 'NF-901\\', 1000.00, 0, NULL)");
    TF_PesquisaTitulosComSimilaridade janela;
    Prepara(janela);
    RunModal(janela, [&] {
        pesquisa(janela, "N° Titulo", "Contendo", "\\");
        EXPECT_EQ(chaves(janela.Q_Correspondentes), (Chaves{900, 901}));
        // Only 901 ends with the backslash. Neither similar-list title contains one, so that list
        // is empty.
        pesquisa(janela, "N° Titulo", "Finalizado", "\\");
        EXPECT_EQ(chaves(janela.Q_Correspondentes), (Chaves{901}));
        EXPECT_EQ(chaves(janela.Q_Similares), Chaves{});
        janela.b_detalhe->click();
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(Picker, EachSearchStartsFromTheCallersStatementsAndAnEmptyWordRestoresBoth) {
    TF_PesquisaTitulosComSimilaridade janela;
    Prepara(janela);
    RunModal(janela, [&] {
        pesquisa(janela, "Chave Título", "Contendo", "12");
        // The second search replaces the first instead of narrowing it further. That is why 400
        // comes back although it does not contain 12.
        pesquisa(janela, "Chave Título", "Contendo", "400");
        EXPECT_EQ(chaves(janela.Q_Correspondentes), Chaves{});
        EXPECT_EQ(chaves(janela.Q_Similares), (Chaves{400}));
        // The rebuilt statement holds no trace of the first word.
        EXPECT_EQ(janela.Q_Similares.SQL().Text().find("12"), std::string::npos);

        // Enter in the word box searches, then moves the focus on.
        janela.Word_Search->setFocus();
        // A word of only spaces counts as empty. Both lists go back to the caller's full results,
        // and no search parameter is added to the statement.
        janela.Word_Search->setText(QStringLiteral("   "));
        QTest::keyClick(janela.Word_Search, Qt::Key_Return);
        EXPECT_EQ(chaves(janela.Q_Correspondentes), (Chaves{12, 120, 300}));
        EXPECT_EQ(chaves(janela.Q_Similares), (Chaves{212, 400, 512}));
        EXPECT_NE(QApplication::focusWidget(), janela.Word_Search);
        EXPECT_EQ(janela.Q_Similares.SQL().Text().find("Palavra_Pesquisa"), std::string::npos);

        // Choosing a case option hands the focus back to the word box for the next search.
        QTest::mouseClick(janela.RadioMinuscula, Qt::LeftButton);
        EXPECT_EQ(QApplication::focusWidget(), janela.Word_Search);
        EXPECT_FALSE(janela.RadioMaiuscula->isChecked());
        janela.b_detalhe->click();
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(Picker, AComparisonTheServerCannotMakeReachesTheErrorWindowAndTheWindowStaysOpen) {
    TF_PesquisaTitulosComSimilaridade janela;
    Prepara(janela);
    const ModalRun run = RunModal(janela, [&] {
        // The key column is numeric, so comparing it with "abc" fails on the server. The error
        // goes through the handler while the window stays open.
        pesquisa(janela, "Chave Título", "=", "abc");
        EXPECT_EQ(errors.size(), 1);
        EXPECT_TRUE(janela.isVisible());
        // The word is bound: a quote in it is a word like any other.
        errors.clear();
        // Because the word is passed as a bound parameter, this text is only matched against title
        // numbers and nothing runs. The row count of 9 checked after the run confirms this.
        pesquisa(janela, "N° Titulo", "Contendo", "'; delete from kavri_fin.titulo_pagar; --");
        EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
        EXPECT_EQ(chaves(janela.Q_Similares), Chaves{});
    });
    // Nothing in this run closes the window, so `leftOpen` is expected to be true.
    EXPECT_TRUE(run.leftOpen);
    EXPECT_EQ(queryValue("SELECT count(*) FROM kavri_fin.titulo_pagar"), "9");
}

// How the user picks, and the key OK hands back: the current row of the list holding the focus, else of "Similares".
struct PickCase {
    const char* nome;
    std::function<void(TF_PesquisaTitulosComSimilaridade&)> escolhe;
    std::int64_t chave;
};

void clicaLinha(ui::QueryTableView* view, int row, bool duplo) {
    // Clicking the centre of column 1 selects the row and also moves the focus into that view.
    const QPoint ponto = view->visualRect(view->model()->index(row, 1)).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, ponto);
    // A double click follows the single click, as a real user's second press would.
    if (duplo) QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, ponto);
}

class Picking : public Picker, public ::testing::WithParamInterface<PickCase> {};

TEST_P(Picking, HandsBackTheKeyOfTheRowPicked) {
    TF_PesquisaTitulosComSimilaridade janela;
    Prepara(janela);
    const ModalRun run = RunModal(janela, [&] {
        GetParam().escolhe(janela);
        // A double click already closes the window, so OK is only pressed if the pick left it
        // open.
        if (janela.isVisible()) QTest::mouseClick(janela.B_Sair, Qt::LeftButton);
    });
    EXPECT_FALSE(run.leftOpen);
    EXPECT_EQ(run.result, QDialog::Accepted);
    // This stops the test before `chave` reads a null result.
    ASSERT_FALSE(db::IsNull(janela.Result));
    EXPECT_EQ(chave(janela.Result), GetParam().chave);
}

INSTANTIATE_TEST_SUITE_P(
    Picker, Picking,
    ::testing::Values(
        PickCase{"OkFromTheWordBoxTakesSimilaresEvenWithCorrespondingRows",
                 [](TF_PesquisaTitulosComSimilaridade& j) {
                     // Record numbers start at 1 here: record 2 of 212, 400, 512 is 400.
                     j.Q_Similares.SetRecNo(2);
                     j.Word_Search->setFocus();
                 },
                 400},
        PickCase{"OkWithTheFocusInCorrespondentes",
                 [](TF_PesquisaTitulosComSimilaridade& j) {
                     // Row 1 of the exact list 12, 120, 300 is 120.
                     clicaLinha(j.view_Correspondente, 1, false);
                     EXPECT_TRUE(j.grd_Correspondente->isAncestorOf(QApplication::focusWidget()));
                 },
                 120},
        PickCase{"ThePopupSairPressesOk", [](TF_PesquisaTitulosComSimilaridade& j) { j.Sair1->trigger(); }, 212},
        PickCase{"DoubleClickInSimilares",
                 [](TF_PesquisaTitulosComSimilaridade& j) { clicaLinha(j.view_Similares, 2, true); }, 512},
        PickCase{"OkOnAnEmptyListGivesZero",
                 [](TF_PesquisaTitulosComSimilaridade& j) {
                     // With "=" and 12 on the key, the exact list keeps 12 and the similar list is
                     // empty. Since the focus is in the word box, OK takes from the empty similar
                     // list and returns 0, not null.
                     j.ComboBox2->setCurrentText(QStringLiteral("="));
                     j.Word_Search->setText(QStringLiteral("12"));
                     j.B_Localiza->click();
                     j.Word_Search->setFocus();
                 },
                 0}),
    [](const ::testing::TestParamInfo<PickCase>& info) { return std::string(info.param.nome); });

// Esc, the key that leaves every window, leaves this one as "&Cancela" does: it links nothing.
enum class Fecho { Cancela, CaixaDeFechar, EscNaPalavra, EscNaLista };

class Closing : public Picker, public ::testing::WithParamInterface<Fecho> {};

TEST_P(Closing, AnyCloseButOkLeavesNoTitle) {
    TF_PesquisaTitulosComSimilaridade janela;
    Prepara(janela);
    const ModalRun run = RunModal(janela, [&] {
        // The focus starts in the similar list, so the Esc-in-the-list case and the other cases
        // all start from a view that holds a current row.
        janela.view_Similares->setFocus();
        switch (GetParam()) {
        case Fecho::Cancela: QTest::mouseClick(janela.b_detalhe, Qt::LeftButton); break;
        case Fecho::CaixaDeFechar: janela.close(); break;
        case Fecho::EscNaPalavra:
            janela.Word_Search->setFocus();
            QTest::keyClick(janela.Word_Search, Qt::Key_Escape);
            break;
        case Fecho::EscNaLista: QTest::keyClick(janela.view_Similares, Qt::Key_Escape); break;
        }
    });
    EXPECT_FALSE(run.leftOpen);
    EXPECT_EQ(run.result, QDialog::Rejected);
    EXPECT_TRUE(db::IsNull(janela.Result));
}

INSTANTIATE_TEST_SUITE_P(Picker, Closing,
                         ::testing::Values(Fecho::Cancela, Fecho::CaixaDeFechar, Fecho::EscNaPalavra, Fecho::EscNaLista),
                         [](const ::testing::TestParamInfo<Fecho>& info) {
                             switch (info.param) {
                             case Fecho::Cancela: return "Cancela";
                             case Fecho::CaixaDeFechar: return "CloseBox";
                             case Fecho::EscNaPalavra: return "EscInTheWordBox";
                             case Fecho::EscNaLista: return "EscInSimilares";
                             }
                             // Reached only for a value outside the four enumerators.
                             return "";
                         });

TEST_F(Picker, ShownAgainAfterOkItStartsWithoutATitle) {
    TF_PesquisaTitulosComSimilaridade janela;
    Prepara(janela);
    // The first run ends with OK and sets `Result`.
    RunModal(janela, [&] { janela.B_Sair->click(); });
    ASSERT_FALSE(db::IsNull(janela.Result));
    Prepara(janela);
    const ModalRun run = RunModal(janela, [&] { janela.close(); });
    EXPECT_EQ(run.result, QDialog::Rejected);
    // Showing the window again clears the previous key, so closing without OK leaves `Result`
    // null.
    EXPECT_TRUE(db::IsNull(janela.Result));
}

struct ValorCase {
    const char* numero;
    const char* texto;
};

class ValorReais : public Picker, public ::testing::WithParamInterface<ValorCase> {};

TEST_P(ValorReais, WritesTheAmountInRealsWithFixedSeparators) {
    // The number is inserted as a numeric literal and cast, so the formatter sees a numeric value,
    // not text.
    EXPECT_EQ(hostValue("SELECT " + ValorReaisSql("v") + " FROM (SELECT " + GetParam().numero + "::numeric v) x"),
              GetParam().texto);
}

INSTANTIATE_TEST_SUITE_P(Picker, ValorReais,
                         ::testing::Values(ValorCase{"1000", "R$1.000,00"}, ValorCase{"1234567.89", "R$1.234.567,89"},
                                           ValorCase{"12.3", "R$12,30"}, ValorCase{"999999999999.99", "R$999.999.999.999,99"}));

}  // namespace
}  // namespace kavri::test
