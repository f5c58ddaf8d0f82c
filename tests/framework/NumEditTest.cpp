// The numeric edit: typed keys to text, value and beeps; the range check at
// exit; the unfocused display; the click that selects; a field bound to it.
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include "WindowFixture.h"
#include "framework/NumEdit.h"
#include "ui/DataSource.h"
#include "ui/LineEditLink.h"

namespace kavri::test {
namespace {

constexpr int kTudo = -1;  // the whole text selected

struct Teclas {
    const char* caso;
    int decimals;
    const char* inicial;
    int cursor;  // kTudo, or the cursor's place with nothing selected
    const char* teclas;  // '<' is Backspace
    const char* texto;
    double valor;
    int beeps;
    int cursorFinal = -2;  // -2: not checked
};

const Teclas kTeclas[] = {
    {"two decimals typed at the end; the third decimal beeps", 2, "0,00", kTudo, "12,345", "12,34", 12.34, 1},
    {"a point is the decimal separator", 2, "12", 2, ".5", "12,5", 12.5, 0},
    {"no decimals: the separator beeps", 0, "0", kTudo, "1,5", "15", 15, 1},
    {"letters and blanks beep", 2, "7", 1, "a b", "7", 7, 3},
    {"'-' inside the number turns the sign, the cursor keeps its digit", 2, "12,50", 2, "-", "-12,50", -12.5, 0, 3},
    {"a second '-' turns it back", 2, "12,50", 2, "--", "12,50", 12.5, 0, 2},
    {"'-' on zero changes nothing", 2, "0,00", 1, "-", "0,00", 0, 0, 1},
    {"'-' over the whole text replaces it", 2, "12,50", kTudo, "-", "-", 0, 0},
    {"a negative value takes only '-' at its start", 2, "-12,50", 0, "5<-", "12,50", 12.5, 2, 0},
    {"a second separator jumps behind the first; the digit takes a fixed decimal place", 2, "12,50", 0, ",9", "12,95", 12.95,
     0, 4},
    {"the separator cuts what follows the cursor to the decimals", 2, "12345", 2, ",", "12,34", 12.34, 0, 3},
    {"a digit after full decimals at the end beeps", 2, "3,14", 4, "1", "3,14", 3.14, 1},
    {"Backspace passes", 2, "12,34", 5, "<<", "12,", 12, 0},
    {"'-' in front of a positive number", 2, "5", 0, "-", "-5", -5, 0, 1},
    {"minus zero is zero", 2, "-0,00", 3, "", "-0,00", 0, 0},
    {"the value keeps digits and the first separator only", 2, "1.234,5,6", 9, "", "1.234,5,6", 1234.56, 0},
};

class NumEditKeys : public ::testing::TestWithParam<Teclas> {
protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(&janela);
        edit = new TNumEdit(&janela);
        depois = new QLineEdit(&janela);
        layout->addWidget(edit);
        layout->addWidget(depois);
        janela.resize(300, 80);
        janela.show();
        QApplication::setActiveWindow(&janela);
        edit->setFocus();
    }

    QWidget janela;
    TNumEdit* edit;
    QLineEdit* depois;
    int beeps = 0;
    BeepScope som{[this] { ++beeps; }};
};

TEST_P(NumEditKeys, TypedKeysGiveTextValueAndBeeps) {
    const Teclas& t = GetParam();
    edit->SetDecimals(t.decimals);
    ASSERT_TRUE(edit->hasFocus());
    edit->setText(QString::fromUtf8(t.inicial));
    if (t.cursor == kTudo)
        edit->selectAll();
    else
        edit->setCursorPosition(t.cursor);
    for (const char* k = t.teclas; *k; ++k) {
        if (*k == '<')
            QTest::keyClick(edit, Qt::Key_Backspace);
        else
            QTest::keyClick(edit, *k);
    }
    EXPECT_EQ(edit->text(), QString::fromUtf8(t.texto));
    EXPECT_DOUBLE_EQ(edit->Value(), t.valor);
    EXPECT_EQ(beeps, t.beeps);
    if (t.cursorFinal != -2) {
        EXPECT_EQ(edit->cursorPosition(), t.cursorFinal);
    }
}

INSTANTIATE_TEST_SUITE_P(KeyFilter, NumEditKeys, ::testing::ValuesIn(kTeclas));

using NumEdit = NumEditKeys;

TEST_F(NumEdit, EnteringRewritesThePlainNumberAndSelectsIt) {
    depois->setFocus();
    edit->SetValue(1200000.5);
    EXPECT_EQ(edit->DisplayText(), QStringLiteral("1.200.000,50"));
    edit->SetShowSeparator(false);
    EXPECT_EQ(edit->DisplayText(), QStringLiteral("1200000,50"));
    edit->SetShowSeparator(true);
    edit->setText(QStringLiteral("1.200.000,5"));
    edit->setFocus();
    EXPECT_EQ(edit->text(), QStringLiteral("1200000,50"));
    EXPECT_EQ(edit->selectedText(), edit->text());
    edit->SetValue(2.75);
    edit->SetDecimals(0);
    EXPECT_EQ(edit->text(), QStringLiteral("3"));
    EXPECT_EQ(edit->selectedText(), edit->text()) << "selected while focused";
}

TEST_F(NumEdit, TypingStopsWhenTheBoxIsFull) {
    edit->setFixedWidth(60);
    edit->SetDecimals(0);
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("12345678901234567890"));
    EXPECT_GT(edit->text().size(), 2);
    EXPECT_LT(edit->text().size(), 20);
    EXPECT_TRUE(QStringLiteral("12345678901234567890").startsWith(edit->text()));
    EXPECT_EQ(beeps, 0);
}

TEST_F(NumEdit, AClickThatGivesTheFocusSelectsTheWholeText) {
    edit->SetValue(42);
    depois->setFocus();
    QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
    ASSERT_TRUE(edit->hasFocus());
    EXPECT_EQ(edit->selectedText(), QStringLiteral("42,00"));
    QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
    EXPECT_FALSE(edit->hasSelectedText()) << "a click into the focused box acts normally";
}

TEST_F(NumEdit, AValueOutOfRangeKeepsTheFocus) {
    struct Faixa {
        double min, max, valor;
        bool sai;
    };
    const Faixa faixas[] = {{0, 0, -5, true}, {1, 10, 10, true}, {1, 10, 11, false}, {1, 0, 1, false}, {1, 0, 0, false}};
    int saidas = 0;
    edit->OnExit = [&] { ++saidas; };
    for (const Faixa& f : faixas) {
        SCOPED_TRACE(f.valor);
        edit->setFocus();
        edit->MinValue = f.min;
        edit->MaxValue = f.max;
        edit->SetValue(f.valor);
        beeps = saidas = 0;
        QTest::keyClick(edit, Qt::Key_Tab);
        EXPECT_EQ(depois->hasFocus(), f.sai);
        EXPECT_EQ(edit->hasFocus(), !f.sai);
        EXPECT_EQ(saidas, f.sai ? 1 : 0);
        EXPECT_EQ(beeps, f.sai ? 0 : 1);
        if (!f.sai) {
            EXPECT_EQ(edit->selectedText(), edit->text());
        }
    }
    int fora = 0;
    edit->OnOutOfRange = [&] { ++fora; };
    beeps = 0;
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_EQ(fora, 1);
    EXPECT_EQ(beeps, 0) << "the handler instead of the beep";
    EXPECT_TRUE(edit->hasFocus());
}

TEST_F(NumEdit, AlignmentFollowsTheProperty) {
    EXPECT_EQ(edit->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight) << "right by default";
    edit->SetAlignment(TNumEdit::TAlignment::taCenter);
    EXPECT_EQ(edit->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(edit->selectedText(), edit->text());
}

class NumEditField : public WindowFixture {};

TEST_F(NumEditField, ShowsTheBoundFieldAndWritesWhatIsTyped) {
    OpenItems();
    q_.Last();
    ui::DataSource source(nullptr, &q_);
    QWidget janela;
    auto* layout = new QVBoxLayout(&janela);
    auto* edit = new TNumEdit(&janela);
    auto* depois = new QLineEdit(&janela);
    layout->addWidget(edit);
    layout->addWidget(depois);
    ui::LineEditLink link(edit);
    link.SetDataSource(&source);
    link.SetDataField(QStringLiteral("VALOR"));
    janela.show();
    QApplication::setActiveWindow(&janela);
    depois->setFocus();
    EXPECT_EQ(edit->DisplayText(), QStringLiteral("123.456.789.012,99"));
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("15,5"));
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_EQ(q_.State(), db::DataSetState::Edit);
    EXPECT_EQ(q_.FieldByName("VALOR").AsMoney().Cents(), 1550);
    q_.Cancel();
    q_.First();
    EXPECT_DOUBLE_EQ(edit->Value(), 10.5);
}

}  // namespace
}  // namespace kavri::test
