// Numbers as the clerk reads them. A grid column of numbers is never drawn
// cut, since a cut amount reads as another number: it widens for the row
// being entered or changed (as the row's texts do), and a number longer than
// any text's limit takes its whole width (the grid scrolls to it). An amount edit shows its
// display's decimals when it takes the focus, without grouping, and reads
// back what is typed in pt-BR.
#include <QApplication>
#include <QScrollBar>
#include <QTest>

#include "Servidos.h"
#include "TextoMostrado.h"
#include "WindowFixture.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"

namespace kavri::ui::test {
namespace {

using kavri::test::CelulaInteira;
using kavri::test::TextoDaCelula;

// Grid column indexes of VALOR and NOME; ID is column 0.
constexpr int kValor = 1, kNome = 2;

class GradeDeValores : public kavri::test::WindowFixture {
protected:
    // The grid is kept to 320 px wide, so long amounts and texts go past its width.
    void abre(const char* sql) {
        q_.SQL().SetText(sql);
        q_.SetUpdateObject(&upd_);
        q_.Open();
        grade.SetDataSource(&source_);
        grade.resize(320, 200);
        grade.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grade));
    }
    DataSource source_{nullptr, &q_};
    DBGrid grade;
};

struct CasoLinha {
    const char* nome;
    bool nova;  // a row entered, else the one shown changed
};

class LinhaEditada : public GradeDeValores, public ::testing::WithParamInterface<CasoLinha> {};

// Behind the window where it is being edited, before it is posted.
TEST_P(LinhaEditada, ShowsItsAmountAndItsTextWhole) {
    abre("SELECT id, valor, nome FROM item WHERE id = 2");
    grade.Model()->addColumn(ColumnOf(QStringLiteral("ID"), QStringLiteral("Id")));
    grade.Model()->addColumn(ColumnOf(QStringLiteral("VALOR"), QStringLiteral("Valor")));
    grade.Model()->addColumn(ColumnOf(QStringLiteral("NOME"), QStringLiteral("Nome")));
    // The format is set after the columns exist; the assertion makes sure the read row's amount is
    // whole before the edit starts.
    q_.FieldByName("VALOR").DisplayFormat = ",0.00";
    ASSERT_TRUE(CelulaInteira(grade, 0, kValor));
    if (GetParam().nova) {
        q_.Append();
        q_.FieldByName("ID").SetAsInteger(9);
    } else {
        q_.Edit();
    }
    // The value goes in through the field's string form, with a dot for decimals; under ",0.00" it
    // shows as 98.765.432,10.
    q_.FieldByName("VALOR").SetAsString("98765432.10");
    q_.FieldByName("NOME").SetAsString("Beta Comércio e Serviços");
    // RecNo counts from 1, so this is the model row of the row being entered or changed.
    const int linha = q_.RecNo() - 1;
    EXPECT_EQ(TextoDaCelula(grade, linha, kValor), QStringLiteral("98.765.432,10")) << GetParam().nome;
    EXPECT_EQ(TextoDaCelula(grade, linha, kNome), QStringLiteral("Beta Comércio e Serviços")) << GetParam().nome;
}

// The name generator gives the instances the names Nova and Alterada.
INSTANTIATE_TEST_SUITE_P(Casos, LinhaEditada,
                         ::testing::Values(CasoLinha{"a row entered", true}, CasoLinha{"a row changed", false}),
                         [](const ::testing::TestParamInfo<CasoLinha>& i) { return i.param.nova ? "Nova" : "Alterada"; });

// Ninety sevens make a numeric wider than kMaxFitWidth. The cell still shows every digit, and once
// the posted events are served the grid's scroll bar has room to scroll.
TEST_F(GradeDeValores, ANumberLongerThanATextsLimitShowsWholeAndTheGridScrollsToIt) {
    const std::string longo(90, '7');
    abre(("SELECT 1 AS id, " + longo + "::numeric AS valor").c_str());
    grade.Model()->addColumn(ColumnOf(QStringLiteral("ID"), QStringLiteral("Id")));
    grade.Model()->addColumn(ColumnOf(QStringLiteral("VALOR"), QStringLiteral("Valor")));
    ASSERT_GT(grade.fontMetrics().horizontalAdvance(QString::fromStdString(longo)), QueryTableView::kMaxFitWidth);
    EXPECT_EQ(TextoDaCelula(grade, 0, kValor), QString::fromStdString(longo));
    kavri::test::ServePostados(grade);
    EXPECT_GT(grade.horizontalScrollBar()->maximum(), 0) << "wider than the viewport: the grid scrolls";
}

// Two edits share source_. antes, bound to NOME, is where focus starts, so campo is entered with
// Tab the way a clerk reaches it.
class EdicaoDeValores : public kavri::test::WindowFixture {
protected:
    void SetUp() override {
        kavri::test::WindowFixture::SetUp();
        OpenItems();
        for (DBEdit* e : {antes, campo}) e->SetDataSource(&source_);
        antes->SetDataField(QStringLiteral("NOME"));
        window.show();
        // The window is made active and waited on so the key clicks that follow move keyboard
        // focus between the edits.
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    // The formats are set before campo is bound to the column.
    void liga(const char* coluna, const char* exibicao, const char* edicao) {
        q_.FieldByName(coluna).DisplayFormat = exibicao;
        q_.FieldByName(coluna).EditFormat = edicao;
        campo->SetDataField(QString::fromLatin1(coluna));
    }
    // Walks from the first row to the one with that ID; the id must be in the query.
    void vaiA(long long id) {
        q_.First();
        while (q_.FieldByName("ID").AsInteger() != id) q_.Next();
    }
    // The edit entered with Tab from the one before it.
    QString comFoco() {
        antes->setFocus();
        QTest::keyClick(antes, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), campo);
        return campo->text();
    }
    QString semFoco() {
        // Shift+Tab sends focus back to antes, so campo shows its unfocused text.
        QTest::keyClick(campo, Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), antes);
        return campo->text();
    }
    DataSource source_{nullptr, &q_};
    QWidget window;
    DBEdit* antes = new DBEdit(&window);
    DBEdit* campo = new DBEdit(&window);
};

struct CasoEdicao {
    const char* nome;
    long long id;
    const char* coluna;
    const char* exibicao;
    const char* edicao;
    const char* focado;
    const char* mostrado;
};

class TextoEditado : public EdicaoDeValores, public ::testing::WithParamInterface<CasoEdicao> {};

TEST_P(TextoEditado, WithTheFocusAndWithout) {
    const CasoEdicao& c = GetParam();
    vaiA(c.id);
    liga(c.coluna, c.exibicao, c.edicao);
    EXPECT_EQ(comFoco(), QString::fromUtf8(c.focado)) << c.nome;
    EXPECT_EQ(semFoco(), QString::fromUtf8(c.mostrado)) << c.nome;
}

// With focus, the text drops grouping and keeps the display's decimals; an EditFormat replaces
// them ("0.000" gives 10,500); ",0.##" keeps only 10,5. An integer shows no decimals while edited
// ("10") but "10,00" under "0.00". The ";" section applies to negatives and does not change these
// positive rows.
INSTANTIATE_TEST_SUITE_P(
    Casos, TextoEditado,
    ::testing::Values(CasoEdicao{"an amount keeps its two decimals", 1, "VALOR", "##,###,##0.00", "", "10,50", "10,50"},
                      CasoEdicao{"without the grouping", 3, "VALOR", ",0.00;-,0.00", "", "123456789012,99",
                                 "123.456.789.012,99"},
                      CasoEdicao{"an edit format of the field's own", 1, "VALOR", ",0.00", "0.000", "10,500", "10,50"},
                      CasoEdicao{"a display without fixed decimals", 1, "VALOR", ",0.##", "", "10,5", "10,5"},
                      CasoEdicao{"a float", 1, "TAXA", ",0.000", "", "0,500", "0,500"},
                      CasoEdicao{"an integer takes no decimals", 1, "GRUPO", "0.00", "", "10", "10,00"},
                      CasoEdicao{"no display format: the plain number", 1, "VALOR", "", "", "10,5", "10,5"}));

// Each typed text stays as typed while focused and sets the money in cents at once: "1.250,4"
// becomes 125040 cents. It shows as "1.250,40" when focus leaves and as "1250,40" when focus comes
// back.
TEST_F(EdicaoDeValores, WhatIsTypedIsTheAmountStoredAndShownWithItsDecimals) {
    liga("VALOR", "##,###,##0.00", "");
    struct Digitado {
        const char* texto;
        long long centavos;
        const char* focado, *mostrado;
    };
    for (const Digitado& d : {Digitado{"7,5", 750, "7,50", "7,50"}, Digitado{"1.250,4", 125040, "1250,40", "1.250,40"},
                              Digitado{"500", 50000, "500,00", "500,00"}}) {
        SCOPED_TRACE(d.texto);
        comFoco();
        campo->selectAll();
        QTest::keyClicks(campo, QString::fromUtf8(d.texto));
        EXPECT_EQ(campo->text(), QString::fromUtf8(d.texto)) << "typing is not rewritten";
        EXPECT_EQ(q_.FieldByName("VALOR").AsMoney().Cents(), d.centavos);
        EXPECT_EQ(semFoco(), QString::fromUtf8(d.mostrado));
        EXPECT_EQ(comFoco(), QString::fromUtf8(d.focado));
    }
}

}  // namespace
}  // namespace kavri::ui::test
