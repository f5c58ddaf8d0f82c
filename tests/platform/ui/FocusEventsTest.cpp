// Enter and exit events of the data-aware controls over a real query: each
// runs once as the focus moves in and out, a refused exit keeps the focus,
// and a detached handler stays silent until re-attached.
#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "WindowFixture.h"
#include "ui/DBCheckBox.h"
#include "ui/DBComboBox.h"
#include "ui/DBEdit.h"
#include "ui/DBLookupComboBox.h"
#include "ui/DBMemo.h"
#include "ui/DataSource.h"
#include "ui/EventGuard.h"
#include "ui/RadioGroup.h"

namespace kavri::ui::test {
namespace {

// The fixture has a window holding one edit, antes, made first so that it comes first in the
// window's tab order. The controls a test adds come after it, and the counters tally how often
// their handlers run.
class FocusEventsTest : public kavri::test::WindowFixture {
protected:
    void SetUp() override {
        kavri::test::WindowFixture::SetUp();
        OpenItems();
    }
    // Once the controls are made.
    void showWindow() {
        window.show();
        // The tests wait until the window is active, so that setFocus and the key clicks below
        // really move the focus.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    template <class C>
    C* bound(C* control, const char* field) {
        control->SetDataSource(&source_);
        control->SetDataField(field);
        return control;
    }
    // Counts the control's enters and exits.
    void count(FocusEvents& control) {
        // The handlers capture the fixture, so they must not run after it is destroyed; they are
        // installed only on controls owned by window.
        control.OnEnter = [this] { ++enters; };
        control.OnExit = [this] { ++exits; };
    }

    DataSource source_{nullptr, &q_};
    // window is declared after source_, so it and the controls bound to source_ are destroyed
    // first.
    QWidget window;
    DBEdit* antes = new DBEdit(&window);
    int enters = 0;
    int exits = 0;
};

enum class Kind { Edit, DateEdit, CalcEdit, Memo, Combo, Lookup, CheckBox, RadioGroup };

class EveryControl : public FocusEventsTest, public ::testing::WithParamInterface<Kind> {
protected:
    void SetUp() override {
        // The list query's text is set before the base SetUp runs, and the query is opened after
        // it.
        lista_.SQL().SetText("SELECT grupo, 'Grupo ' || grupo AS descricao FROM generate_series(10, 30, 10) grupo");
        FocusEventsTest::SetUp();
        lista_.Open();
        // Each parameter makes one control of its kind between antes and depois in creation order,
        // so a single Tab from antes reaches it.
        switch (GetParam()) {
        case Kind::Edit: make(bound(new DBEdit(&window), "NOME")); break;
        case Kind::DateEdit: make(bound(new DBDateEdit(&window), "VENCIMENTO")); break;
        case Kind::CalcEdit: make(bound(new DBCalcEdit(&window), "VALOR")); break;
        case Kind::Memo: make(bound(new DBMemo(&window), "OBS")); break;
        case Kind::Combo: {
            auto* c = new DBComboBox(&window);
            c->addItems({"A", "B"});
            make(bound(c, "TIPO"));
            break;
        }
        case Kind::Lookup: {
            auto* c = new DBLookupComboBox(&window);
            c->KeyField = "GRUPO";
            c->ListField = "DESCRICAO";
            c->SetListSource(&listaSource_);
            make(bound(c, "GRUPO"));
            break;
        }
        case Kind::CheckBox: make(bound(new DBCheckBox(&window), "ATIVO")); break;
        case Kind::RadioGroup: {
            auto* g = new DBRadioGroup(&window);
            g->SetItems({"Tipo A", "Tipo B"});
            g->Values = {"A", "B"};
            make(bound(g, "TIPO"));
            break;
        }
        }
        // depois is made last so that it follows the control, and it is made before the window is
        // shown.
        depois = new QLineEdit(&window);
        showWindow();
    }
    template <class C>
    void make(C* c) {
        control = c;
        events = c;
    }

    db::Query lista_{"Data_Base"};
    DataSource listaSource_{nullptr, &lista_};
    QWidget* control = nullptr;
    FocusEvents* events = nullptr;
    QLineEdit* depois = nullptr;
};

TEST_P(EveryControl, RunsEnterOnceAndExitOnceAsTheFocusMovesThrough) {
    count(*events);
    antes->setFocus();
    QTest::keyClick(antes, Qt::Key_Tab);
    // A control may hand the focus to a child widget, so either the control or one of its
    // descendants is accepted.
    ASSERT_TRUE(control == window.focusWidget() || control->isAncestorOf(window.focusWidget()));
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(exits, 0);

    // Another window, then back: the control never lost the window's focus.
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    QApplication::setActiveWindow(&window);
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(exits, 0);

    QTest::mouseClick(depois, Qt::LeftButton);
    EXPECT_TRUE(depois->hasFocus());
    EXPECT_EQ(exits, 1);
    // After the click the control no longer holds the focus, so moving the focus on to antes adds
    // no further exit.
    antes->setFocus();
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(exits, 1) << "once, however far the focus goes";
    EXPECT_TRUE(dialogs_.asks().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Controls, EveryControl,
                         ::testing::Values(Kind::Edit, Kind::DateEdit, Kind::CalcEdit, Kind::Memo, Kind::Combo, Kind::Lookup,
                                           Kind::CheckBox, Kind::RadioGroup));

enum class Refusal { SilentAbort, Error };

class RefusedExit : public FocusEventsTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(RefusedExit, KeepsTheFocusInTheControlUntilTheHandlerIsDetached) {
    DBEdit* nome = bound(new DBEdit(&window), "NOME");
    auto* depois = new DBEdit(&window);
    depois->OnEnter = [this] { ++enters; };
    int refusals = 0;
    // Both kinds throw; SilentAbort calls Abort first and expects no message, while Error expects
    // the exception's text as the only message.
    const auto refuse = [&, kind = GetParam()] {
        ++refusals;
        if (kind == Refusal::SilentAbort) Abort();
        throw std::runtime_error("Espécie de título não permitida");
    };
    nome->OnExit = refuse;
    showWindow();
    nome->setFocus();
    // The field is edited before the first attempt to leave.
    QTest::keyClicks(nome, "x");

    QTest::mouseClick(depois, Qt::LeftButton);
    EXPECT_TRUE(nome->hasFocus());
    EXPECT_EQ(refusals, 1);
    // The refused exit stops the focus from moving, so depois never runs its enter handler.
    EXPECT_EQ(enters, 0) << "the focus never settled in the next control";
    EXPECT_EQ(dialogs_.messageTexts(),
              GetParam() == Refusal::Error ? QStringList{"Espécie de título não permitida"} : QStringList{});

    QTest::keyClick(nome, Qt::Key_Tab);
    EXPECT_TRUE(nome->hasFocus());
    EXPECT_EQ(refusals, 2) << "each attempt to leave asks again";

    // Setting the handler to nullptr detaches it; the next click then leaves normally and runs
    // depois's enter once.
    nome->OnExit = nullptr;
    QTest::mouseClick(depois, Qt::LeftButton);
    EXPECT_TRUE(depois->hasFocus());
    EXPECT_EQ(refusals, 2);
    EXPECT_EQ(enters, 1);

    // Re-attaching takes effect at once: nome takes the focus, and the move to depois is refused
    // again, the third refusal.
    nome->OnExit = refuse;
    nome->setFocus();
    depois->setFocus();
    EXPECT_EQ(refusals, 3) << "re-attached";
    EXPECT_TRUE(nome->hasFocus());
}

INSTANTIATE_TEST_SUITE_P(Kinds, RefusedExit, ::testing::Values(Refusal::SilentAbort, Refusal::Error));

TEST_F(FocusEventsTest, TheExitHandlerSeesTheTypedValueInItsField) {
    DBDateEdit* vencimento = bound(new DBDateEdit(&window), "VENCIMENTO");
    std::vector<db::Date> seen;
    // The handler records what the field holds when it runs, showing that the typed date is
    // written before the exit handler runs.
    vencimento->OnExit = [&] { seen.push_back(q_.FieldByName("VENCIMENTO").AsDate()); };
    showWindow();
    vencimento->setFocus();
    vencimento->selectAll();
    QTest::keyClicks(vencimento, "3199");

    antes->setFocus();
    EXPECT_TRUE(vencimento->hasFocus()) << "a text that is no date does not leave the field";
    EXPECT_TRUE(seen.empty()) << "nor runs its exit handler";
    ASSERT_EQ(dialogs_.asks().size(), 1);
    EXPECT_TRUE(dialogs_.lastAsk().text.contains("31/99")) << dialogs_.lastAsk().text.toStdString();

    vencimento->selectAll();
    QTest::keyClicks(vencimento, "15032024");
    antes->setFocus();
    EXPECT_TRUE(antes->hasFocus());
    // Only the exit with a valid date ran the handler; the refused attempt added nothing.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], db::Date::FromYmd(2024, 3, 15));
}

// The exit handler reads why the focus left: Tab, Shift+Tab or a click.
TEST_F(FocusEventsTest, TheExitHandlerSeesWhyTheFocusMoved) {
    DBEdit* meio = bound(new DBEdit(&window), "NOME");
    auto* fim = new QLineEdit(&window);
    std::vector<Qt::FocusReason> seen;
    // FocusChangeReason is read inside the handler, while the focus change is in progress.
    meio->OnExit = [&] { seen.push_back(FocusChangeReason()); };
    showWindow();
    const struct {
        const char* nome;
        std::function<void()> sai;
        Qt::FocusReason reason;
    } casos[] = {{"Tab", [&] { QTest::keyClick(meio, Qt::Key_Tab); }, Qt::TabFocusReason},
                 {"Shift+Tab", [&] { QTest::keyClick(meio, Qt::Key_Backtab); }, Qt::BacktabFocusReason},
                 {"click", [&] { QTest::mouseClick(fim, Qt::LeftButton); }, Qt::MouseFocusReason}};
    for (const auto& c : casos) {
        // Each case puts the focus back on meio and clears the list, so only the exit under test
        // is recorded.
        meio->setFocus();
        seen.clear();
        c.sai();
        ASSERT_EQ(seen.size(), 1u) << c.nome;
        EXPECT_EQ(seen[0], c.reason) << c.nome;
    }
}

TEST_F(FocusEventsTest, MovingBetweenAGroupsOptionsIsNotLeavingTheGroup) {
    auto* tipo = bound(new DBRadioGroup(&window), "TIPO");
    tipo->SetItems({"Tipo A", "Tipo B"});
    tipo->Values = {"A", "B"};
    count(*tipo);
    showWindow();
    const auto options = tipo->findChildren<QRadioButton*>();
    options[0]->setFocus();
    // The focus moves between the group's own buttons, which counts neither as a new enter nor as
    // an exit.
    options[1]->setFocus();
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(exits, 0);
    antes->setFocus();
    EXPECT_EQ(exits, 1);
}

// A save pressed while the edit still has the focus: the tool button takes
// no focus, so the save runs the exit itself, the way the record editors do.
TEST_F(FocusEventsTest, AValueTypedAndSavedAtOnceRunsTheExitHandlerOnce) {
    DBEdit* nome = bound(new DBEdit(&window), "NOME");
    auto* grava = new QToolButton(&window);
    int exitsRun = 0;
    nome->OnExit = [&] { ++exitsRun; };
    connectGuarded(grava, &QAbstractButton::clicked, &window, [&] {
        auto* edit = dynamic_cast<DBEdit*>(window.focusWidget());
        ASSERT_NE(edit, nullptr);
        // The handler is detached before clearFocus, so the focus loss runs nothing; it is then
        // run once by hand, and exitsRun of 1 checks that it ran only once.
        auto handler = std::exchange(edit->OnExit, nullptr);
        window.focusWidget()->clearFocus();
        if (handler) handler();
        edit->OnExit = handler;
        // The handler is restored before the focus returns, so the edit keeps its exit for later;
        // the post then writes "Delta", checked below.
        edit->setFocus();
        q_.Post();
    });
    showWindow();
    nome->setFocus();
    nome->selectAll();
    QTest::keyClicks(nome, "Delta");
    QTest::mouseClick(grava, Qt::LeftButton);

    EXPECT_EQ(exitsRun, 1);
    EXPECT_TRUE(nome->hasFocus());
    EXPECT_EQ(Seen("SELECT nome FROM item WHERE id = 1"), "Delta");
    EXPECT_TRUE(dialogs_.asks().isEmpty());
}

}  // namespace
}  // namespace kavri::ui::test
