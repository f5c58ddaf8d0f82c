// Data-aware controls over a real query: typing writes the field, scrolling
// and state changes show the current row again.
#include <QApplication>
#include <QTest>
#include <QWidget>

#include "WindowFixture.h"
#include "ui/DBCheckBox.h"
#include "ui/DBComboBox.h"
#include "ui/DBEdit.h"
#include "ui/DBLookupComboBox.h"
#include "ui/DBMemo.h"
#include "ui/DataSource.h"
#include "ui/EventGuard.h"
#include "ui/Formats.h"
#include "ui/RadioGroup.h"
#include "ui/ScriptedDialogs.h"

namespace kavri::ui::test {
namespace {

class DataControls : public kavri::test::WindowFixture {
protected:
    void SetUp() override {
        kavri::test::WindowFixture::SetUp();
        OpenItems();
        lista_.SQL().SetText("SELECT grupo, 'Grupo ' || grupo AS descricao FROM generate_series(10, 30, 10) grupo");
        lista_.Open();
        bind(nome, "NOME");
        bind(valor, "VALOR");
        bind(vencimento, "VENCIMENTO");
        bind(obs, "OBS");
        bind(ativo, "ATIVO");
        ativo->SetValues("S", "N");
        tipo->SetItems({"Tipo A", "Tipo B"});
        tipo->Values = {"A", "B"};
        bind(tipo, "TIPO");
        combo->addItems({"A", "B", "C"});
        bind(combo, "TIPO");
        grupo->KeyField = "GRUPO";
        grupo->ListField = "DESCRICAO";
        grupo->SetListSource(&listaSource_);
        bind(grupo, "GRUPO");
        window.show();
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
        q_.Next();
    }
}

TEST_F(DataControls, TypingWritesTheFieldsAndThePostReachesTheDatabase) {
    nome->setFocus();
    nome->selectAll();
    QTest::keyClicks(nome, "Delta");
    EXPECT_EQ(q_.State(), db::DataSetState::Edit);
    EXPECT_EQ(q_.FieldByName("NOME").AsString(), "Delta");

    valor->selectAll();
    QTest::keyClicks(valor, "2.500,75");
    EXPECT_EQ(q_.FieldByName("VALOR").AsMoney().Cents(), 250075);

    vencimento->setFocus();
    vencimento->selectAll();
    QTest::keyClicks(vencimento, "15032024");
    EXPECT_EQ(q_.FieldByName("VENCIMENTO").AsDate(), db::Date::FromYmd(2024, 3, 15));

    obs->selectAll();
    QTest::keyClicks(obs, "nova");
    EXPECT_EQ(q_.FieldByName("OBS").AsString(), "nova");
    EXPECT_EQ(nome->text(), "Delta") << "writing one control keeps the others";

    q_.Post();
    EXPECT_EQ(Seen("SELECT nome || ';' || valor || ';' || vencimento || ';' || obs FROM item WHERE id = 1"),
              "Delta;2500.75;2024-03-15;nova");
}

TEST_F(DataControls, ClickingAndChoosingWriteTheirValues) {
    ativo->click();
    EXPECT_EQ(q_.FieldByName("ATIVO").AsString(), "N");
    QTest::mouseClick(tipo->findChildren<QAbstractButton*>()[1], Qt::LeftButton);
    EXPECT_EQ(q_.FieldByName("TIPO").AsString(), "B");
    EXPECT_EQ(combo->currentText(), "B") << "another control of the same field follows";
    grupo->SetKeyValue(db::Value(std::int64_t(30)));
    EXPECT_EQ(q_.FieldByName("GRUPO").AsInteger(), 30);
    EXPECT_EQ(lista_.RecNo(), 3) << "the list query stands on the chosen row";
}

TEST_F(DataControls, AComboWritesOnlyWhatTheUserChooses) {
    combo->addItems({"D", "E"});
    combo->clear();
    combo->addItems({"A", "B", "C"});
    EXPECT_EQ(q_.State(), db::DataSetState::Browse) << "filling the list writes nothing";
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
    QTest::keyClicks(vencimento, "3199");
    EXPECT_EQ(q_.FieldByName("VENCIMENTO").AsDate(), db::Date::FromYmd(2024, 1, 31)) << "nothing written yet";
    EXPECT_TRUE(vencimento->hasFocus());
    nome->setFocus();
    EXPECT_TRUE(vencimento->hasFocus()) << "the refused text keeps the focus in its field";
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

}  // namespace
}  // namespace kavri::ui::test
