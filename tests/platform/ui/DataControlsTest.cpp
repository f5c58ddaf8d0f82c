// Data-aware controls over a real query: typing writes the field, scrolling
// and state changes show the current row again.
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>

#include "WindowFixture.h"
#include "ui/DBCheckBox.h"
#include "ui/DBComboBox.h"
#include "ui/DBEdit.h"
#include "ui/DBLookupComboBox.h"
#include "ui/DBMemo.h"
#include "ui/DBSpinEdit.h"
#include "ui/DataSource.h"
#include "ui/EventGuard.h"
#include "ui/Formats.h"
#include "ui/RadioGroup.h"
#include "ui/ScriptedDialogs.h"

namespace kavri::ui::test {
namespace {

// The window is declared after both data sources, so it is destroyed before them: members go in
// reverse order, and its child controls are deleted with it while source_ and listaSource_ still
// exist. All controls but the lookup's list read the same query q_ through source_.
class DataControls : public kavri::test::WindowFixture {
protected:
    void SetUp() override {
        kavri::test::WindowFixture::SetUp();
        OpenItems();
        // The list query has three rows, keys 10, 20 and 30 with their descriptions, so key 30 is
        // the third row, as checked at the end of ClickingAndChoosingWriteTheirValues.
        lista_.SQL().SetText("SELECT grupo, 'Grupo ' || grupo AS descricao FROM generate_series(10, 30, 10) grupo");
        lista_.Open();
        bind(nome, "NOME");
        bind(valor, "VALOR");
        bind(vencimento, "VENCIMENTO");
        bind(obs, "OBS");
        bind(ativo, "ATIVO");
        // The first value goes with the checked state: the first row shows checked, and a click on
        // it writes "N".
        ativo->SetValues("S", "N");
        tipo->SetItems({"Tipo A", "Tipo B"});
        // Values is matched to the items by position, so "A" is option 0 and "B" option 1; a field
        // value in neither shows as index -1.
        tipo->Values = {"A", "B"};
        bind(tipo, "TIPO");
        combo->addItems({"A", "B", "C"});
        // The combo is bound to TIPO as the radio group is, so a choice made in one shows in the
        // other.
        bind(combo, "TIPO");
        // The lookup's current index is the row of the list query whose GRUPO equals the field
        // GRUPO of q_, and it shows that row's DESCRICAO.
        grupo->KeyField = "GRUPO";
        grupo->ListField = "DESCRICAO";
        grupo->SetListSource(&listaSource_);
        bind(grupo, "GRUPO");
        window.show();
        // The window is made active without waiting for it to be exposed, so the setFocus calls in
        // the tests take effect.
        QApplication::setActiveWindow(&window);
    }

    template <class C>
    void bind(C* control, const char* field) {
        control->SetDataSource(&source_);
        control->SetDataField(field);
    }

    DataSource source_{nullptr, &q_};
    db::Query lista_{"Data_Base"};
    DataSource listaSource_{nullptr, &lista_};
    QWidget window;
    DBEdit* nome = new DBEdit(&window);
    DBCalcEdit* valor = new DBCalcEdit(&window);
    DBDateEdit* vencimento = new DBDateEdit(&window);
    DBMemo* obs = new DBMemo(&window);
    DBCheckBox* ativo = new DBCheckBox(&window);
    DBRadioGroup* tipo = new DBRadioGroup(&window);
    DBComboBox* combo = new DBComboBox(&window);
    DBLookupComboBox* grupo = new DBLookupComboBox(&window);
};

// The expected display of one row in each control: text for the edits, a flag for the check box,
// and indexes where -1 means no option or list row.
struct Shown {
    const char* nome;
    const char* valor;
    const char* vencimento;
    const char* obs;
    bool ativo;
    int tipo;
    const char* combo;
    int grupo;
};

TEST_F(DataControls, ScrollingShowsEachRowInEveryControl) {
    // Decimals are shown with a comma, and the third row's large value keeps its two places. Empty
    // text and -1 mark the third row's fields with no shown value.
    const Shown rows[] = {{"Alpha", "10,5", "31/01/2024", "primeira", true, 0, "A", 0},
                          {"Beta", "0,01", "29/02/2024", "", false, 1, "B", 1},
                          {"Gamma", "123456789012,99", "", "terceira", false, -1, "", -1}};
    for (const Shown& r : rows) {
        SCOPED_TRACE(r.nome);
        EXPECT_EQ(nome->text(), r.nome);
        EXPECT_EQ(valor->text(), r.valor);
        EXPECT_EQ(vencimento->Date(), ParseDate(r.vencimento));
        EXPECT_EQ(obs->toPlainText(), r.obs);
        EXPECT_EQ(ativo->isChecked(), r.ativo);
        EXPECT_EQ(tipo->ItemIndex(), r.tipo);
        EXPECT_EQ(combo->currentText(), r.combo);
        EXPECT_EQ(grupo->currentIndex(), r.grupo);
        // The move comes after the checks, so the first pass checks the row the query opened on.
        q_.Next();
    }
}

TEST_F(DataControls, TypingWritesTheFieldsAndThePostReachesTheDatabase) {
    nome->setFocus();
    nome->selectAll();
    QTest::keyClicks(nome, "Delta");
    // A keystroke alone puts the query into Edit; no explicit Edit is called.
    EXPECT_EQ(q_.State(), db::DataSetState::Edit);
    EXPECT_EQ(q_.FieldByName("NOME").AsString(), "Delta");

    valor->selectAll();
    // A dot groups the thousands and a comma marks the decimals, so "2.500,75" is stored as 250075
    // cents.
    QTest::keyClicks(valor, "2.500,75");
    EXPECT_EQ(q_.FieldByName("VALOR").AsMoney().Cents(), 250075);

    vencimento->setFocus();
    vencimento->selectAll();
    // Only digits are typed: "15032024" is read as day 15, month 03, year 2024.
    QTest::keyClicks(vencimento, "15032024");
    EXPECT_EQ(q_.FieldByName("VENCIMENTO").AsDate(), db::Date::FromYmd(2024, 3, 15));

    obs->selectAll();
    QTest::keyClicks(obs, "nova");
    EXPECT_EQ(q_.FieldByName("OBS").AsString(), "nova");
    EXPECT_EQ(nome->text(), "Delta") << "writing one control keeps the others";

    q_.Post();
    // The row is read back through SQL, where the value has a decimal point and the date is in
    // year-month-day order.
    EXPECT_EQ(Seen("SELECT nome || ';' || valor || ';' || vencimento || ';' || obs FROM item WHERE id = 1"),
              "Delta;2500.75;2024-03-15;nova");
}

TEST_F(DataControls, ClickingAndChoosingWriteTheirValues) {
    ativo->click();
    EXPECT_EQ(q_.FieldByName("ATIVO").AsString(), "N");
    // The second button is "Tipo B", which Values maps to "B".
    QTest::mouseClick(tipo->findChildren<QAbstractButton*>()[1], Qt::LeftButton);
    EXPECT_EQ(q_.FieldByName("TIPO").AsString(), "B");
    EXPECT_EQ(combo->currentText(), "B") << "another control of the same field follows";
    // Choosing by key both writes the field and moves the list query to the matching row.
    grupo->SetKeyValue(db::Value(std::int64_t(30)));
    EXPECT_EQ(q_.FieldByName("GRUPO").AsInteger(), 30);
    EXPECT_EQ(lista_.RecNo(), 3) << "the list query stands on the chosen row";
}

TEST_F(DataControls, AComboWritesOnlyWhatTheUserChooses) {
    combo->addItems({"D", "E"});
    combo->clear();
    combo->addItems({"A", "B", "C"});
    EXPECT_EQ(q_.State(), db::DataSetState::Browse) << "filling the list writes nothing";
    // setCurrentIndex alone writes nothing here; the field is written by the activated signal,
    // which stands for the user's choice.
    combo->setCurrentIndex(2);
    emit combo->activated(2);
    EXPECT_EQ(q_.FieldByName("TIPO").AsString(), "C");
}

TEST_F(DataControls, CancelShowsTheRowAsItWas) {
    nome->selectAll();
    QTest::keyClicks(nome, "Temporario");
    q_.Cancel();
    EXPECT_EQ(nome->text(), "Alpha");
}

TEST_F(DataControls, AnUnfinishedDateIsRefusedWhenLeavingTheField) {
    vencimento->setFocus();
    vencimento->selectAll();
    // "3199" is typed as 31/99, which is not a date; it stays in the edit and is only checked when
    // the focus tries to leave.
    QTest::keyClicks(vencimento, "3199");
    EXPECT_EQ(q_.FieldByName("VENCIMENTO").AsDate(), db::Date::FromYmd(2024, 1, 31)) << "nothing written yet";
    EXPECT_TRUE(vencimento->hasFocus());
    nome->setFocus();
    EXPECT_TRUE(vencimento->hasFocus()) << "the refused text keeps the focus in its field";
    // The refusal is a single Error message naming the rejected text.
    ASSERT_EQ(dialogs_.asks().size(), 1);
    EXPECT_EQ(dialogs_.lastAsk().messageKind, MessageKind::Error);
    EXPECT_TRUE(dialogs_.lastAsk().text.contains("31/99")) << dialogs_.lastAsk().text.toStdString();
}

TEST_F(DataControls, ClosingTheQueryEmptiesTheControls) {
    q_.Close();
    EXPECT_EQ(nome->text(), "");
    EXPECT_EQ(obs->toPlainText(), "");
    EXPECT_FALSE(ativo->isChecked());
}

TEST_F(DataControls, ADisabledOptionCannotBeChosenByClickOrKeyButStillShowsItsRow) {
    // The values are given before the items here; with three options the first row's "A" still
    // shows as index 0.
    tipo->Values = {"A", "B", "C"};
    tipo->SetItems({"Tipo A", "Tipo B", "Tipo C"});
    EXPECT_EQ(tipo->ItemIndex(), 0) << "new options show the row's value";
    tipo->SetItemEnabled(1, false);
    EXPECT_FALSE(tipo->ItemEnabled(1));
    EXPECT_TRUE(tipo->ItemEnabled(2));
    const QList<QAbstractButton*> opcoes = tipo->findChildren<QAbstractButton*>();
    QApplication::processEvents();  // new options show, and are laid out, from the event loop
    tipo->adjustSize();
    ASSERT_TRUE(opcoes[1]->isVisible());

    QTest::mouseClick(opcoes[1], Qt::LeftButton);
    EXPECT_EQ(q_.FieldByName("TIPO").AsString(), "A");
    EXPECT_EQ(tipo->ItemIndex(), 0);

    opcoes[0]->setFocus();
    QTest::keyClick(opcoes[0], Qt::Key_Down);
    // Down from option 0 skips the disabled option 1 and lands on option 2, writing "C".
    EXPECT_EQ(q_.FieldByName("TIPO").AsString(), "C") << "the arrow passes over the disabled option";
    QTest::keyClick(opcoes[2], Qt::Key_Up);
    EXPECT_EQ(q_.FieldByName("TIPO").AsString(), "A");

    q_.Cancel();
    // After the cancel, the second row holds "B", the disabled option's value.
    q_.Next();
    EXPECT_EQ(tipo->ItemIndex(), 1) << "a row holding the disabled option's value shows it";
    // Disabling and re-enabling the whole group must leave option 1's own disabled setting in
    // place.
    tipo->setEnabled(false);
    tipo->setEnabled(true);
    EXPECT_FALSE(tipo->ItemEnabled(1)) << "the option keeps its own setting through the group's";
}

TEST_F(DataControls, AnUpperCaseEditStoresCapitalsOfWhatIsTypedOrPasted) {
    nome->SetUpperCase(true);
    EXPECT_EQ(nome->text(), "Alpha") << "the field is shown as it is";
    nome->setFocus();
    nome->selectAll();
    QTest::keyClicks(nome, "abc");
    EXPECT_EQ(q_.FieldByName("NOME").AsString(), "ABC");
    for (const QString& letra : {QStringLiteral(" "), QStringLiteral("ç"), QStringLiteral("ã"), QStringLiteral("o")}) {
        // Each letter is sent as a key event carrying only its text, with no key code, so the
        // accented letters arrive as typed text; the edit stores them as capitals.
        QKeyEvent tecla(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, letra);
        QApplication::sendEvent(nome, &tecla);
    }
    EXPECT_EQ(q_.FieldByName("NOME").AsString(), "ABC ÇÃO");
    QApplication::clipboard()->setText("xy");
    // The clipboard's "xy" is pasted at the cursor, after what was typed, and stored as "XY".
    QTest::keyClick(nome, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(q_.FieldByName("NOME").AsString(), "ABC ÇÃOXY");

    nome->SetUpperCase(false);
    // Once the mode is off, new typing keeps its case while the capitals already stored stay.
    QTest::keyClicks(nome, "z");
    EXPECT_EQ(q_.FieldByName("NOME").AsString(), "ABC ÇÃOXYz");
}

TEST_F(DataControls, ASpinBoxReadsWritesAndRefusesNumbersOutOfItsRange) {
    auto* spin = new DBSpinEdit(&window);
    spin->setRange(5, 99);
    bind(spin, "GRUPO");
    spin->show();
    // The spin box shows the group of the first row (10) and then the second (20). The third row's
    // NULL shows as 5, the minimum, since the range 5..99 holds no 0.
    EXPECT_EQ(spin->value(), 10);
    q_.Next();
    EXPECT_EQ(spin->value(), 20);
    EXPECT_EQ(q_.State(), db::DataSetState::Browse) << "showing a row writes nothing";
    q_.Next();
    EXPECT_EQ(spin->value(), 5) << "NULL shows the range's bound nearest to 0";
    EXPECT_EQ(q_.State(), db::DataSetState::Browse);
    q_.First();

    spin->setFocus();
    spin->selectAll();
    QTest::keyClicks(spin, "45");
    EXPECT_EQ(q_.State(), db::DataSetState::Edit);
    EXPECT_EQ(q_.FieldByName("GRUPO").AsInteger(), 45);
    QTest::keyClick(spin, Qt::Key_Up);
    EXPECT_EQ(q_.FieldByName("GRUPO").AsInteger(), 46);

    // Typing 7 at the end would make 467, above 99, so the keystroke is refused and both the text
    // and the field stay at 46.
    QTest::keyClick(spin, Qt::Key_End);
    QTest::keyClicks(spin, "7");
    EXPECT_EQ(q_.FieldByName("GRUPO").AsInteger(), 46) << "467 is above the maximum";
    EXPECT_EQ(spin->text(), "46");

    spin->selectAll();
    // A lone "3" is below the minimum of 5, so nothing is written; when the focus leaves, the box
    // shows 46 again.
    QTest::keyClicks(spin, "3");
    EXPECT_EQ(q_.FieldByName("GRUPO").AsInteger(), 46) << "3 is below the minimum";
    nome->setFocus();
    EXPECT_EQ(spin->value(), 46);
    EXPECT_EQ(q_.FieldByName("GRUPO").AsInteger(), 46);

    q_.Post();
    EXPECT_EQ(Seen("SELECT grupo FROM item WHERE id = 1"), "46");
}

}  // namespace
}  // namespace kavri::ui::test
