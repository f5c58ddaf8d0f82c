// The dialogs service seam and the event guard.
#include <gtest/gtest.h>

#include <QPushButton>

#include "db/DatabaseError.h"
#include "ui/EventGuard.h"
#include "ui/ScriptedDialogs.h"

namespace kavri::ui {
namespace {

// While b lives, dialogs() answers from inner. When b is destroyed at the end of the block,
// dialogs() answers from outer again, so the later warning is recorded in outer and nothing more
// reaches inner.
TEST(DialogsService, ScopeInstallsAndRestores) {
    ScriptedDialogs outer;
    DialogsScope a(outer);
    {
        ScriptedDialogs inner;
        DialogsScope b(inner);
        inner.answer(Answer::Yes);
        EXPECT_EQ(dialogs().message(MessageKind::Question, "Continua?", MessageButtons::YesNo), Answer::Yes);
        EXPECT_EQ(inner.asks().size(), 1);
    }
    // The fourth argument is recorded as the ask's caption, as the check on lastAsk shows.
    dialogs().message(MessageKind::Warning, "Depois", MessageButtons::Ok, "Aviso");
    ASSERT_EQ(outer.asks().size(), 1);
    EXPECT_EQ(outer.lastAsk().caption, "Aviso");
    EXPECT_EQ(outer.lastAsk().messageKind, MessageKind::Warning);
}

// With nothing scripted, each ask gets the answer that commits to nothing: Ok, No, Cancel when
// Cancel is offered, a cancelled file choice and no input. Only four of these five calls are
// expected to be counted as unscripted.
TEST(DialogsService, UnscriptedQuestionsGetTheHarmlessAnswerAndAreFlagged) {
    ScriptedDialogs d;
    DialogsScope scope(d);
    EXPECT_EQ(dialogs().message(MessageKind::Information, "Pronto."), Answer::Ok);
    EXPECT_EQ(dialogs().message(MessageKind::Question, "Grava?", MessageButtons::YesNo), Answer::No);
    EXPECT_EQ(dialogs().message(MessageKind::Question, "Grava?", MessageButtons::YesNoCancel), Answer::Cancel);
    EXPECT_TRUE(dialogs().saveFile({}).cancelled());
    EXPECT_FALSE(dialogs().input("Senha", "Informe").has_value());
    EXPECT_EQ(d.unscriptedCount(), 4);
}

// Answers are scripted in the order file, message, input, and asked in the order input, message,
// file. Each call still gets the answer of its own kind, so answers are taken per kind, not in one
// shared order.
TEST(DialogsService, AnswersAreTakenByKindInOrder) {
    ScriptedDialogs d;
    DialogsScope scope(d);
    d.answerFile("/tmp/a.xls", 1);
    d.answer(Answer::Yes);
    d.answerInput(QStringLiteral("abc"));
    EXPECT_EQ(dialogs().input("c", "p"), QStringLiteral("abc"));
    EXPECT_EQ(dialogs().message(MessageKind::Question, "q", MessageButtons::YesNo), Answer::Yes);
    // The filter pair {"Texto", "*.txt"} is recorded in the ask's text joined by '|', giving
    // "Texto|*.txt".
    const FileChoice f = dialogs().openFile({"Abrir", {{"Texto", "*.txt"}}, {}, {}});
    EXPECT_EQ(f.fileName, "/tmp/a.xls");
    EXPECT_EQ(f.filterIndex, 1);
    EXPECT_EQ(d.lastAsk().text, "Texto|*.txt");
    EXPECT_EQ(d.unscriptedCount(), 0);
}

// answerOpen(false) scripts the first open to fail. The second open is unscripted, so it reports
// success and is counted. Both paths land in openedFiles whatever the answer. The Yes scripted
// before them is left for the message at the end.
TEST(DialogsService, OpeningAFileAnswersAsScriptedAndRecordsThePath) {
    ScriptedDialogs d;
    DialogsScope scope(d);
    d.answerOpen(false);
    d.answer(Answer::Yes);
    EXPECT_FALSE(dialogs().openWithAssociatedProgram("/tmp/KORVANTA/nota.pdf"));
    EXPECT_EQ(d.unscriptedCount(), 0);
    EXPECT_TRUE(dialogs().openWithAssociatedProgram("/tmp/KORVANTA/boleto.pdf")) << "unscripted: the file opened";
    EXPECT_EQ(d.unscriptedCount(), 1);
    EXPECT_EQ(d.openedFiles(), (QStringList{"/tmp/KORVANTA/nota.pdf", "/tmp/KORVANTA/boleto.pdf"}));
    EXPECT_EQ(d.lastAsk().kind, AskKind::OpenWithProgram);
    EXPECT_EQ(d.lastAsk().text, "/tmp/KORVANTA/boleto.pdf");
    EXPECT_EQ(dialogs().message(MessageKind::Question, "q", MessageButtons::YesNo), Answer::Yes)
        << "an open takes no answer of another kind";
}

// What the fixture's error handler last received, and how many times it ran.
struct Reported {
    QObject* sender = nullptr;
    QString text;
    int calls = 0;
};

// Each test gets a handler that only records into reported, and scripted dialogs, so anything
// shown instead of handled lands in d.asks().
class EventGuardTest : public ::testing::Test {
protected:
    void SetUp() override {
        setErrorHandler([this](QObject* sender, const std::exception& e) {
            ++reported.calls;
            reported.sender = sender;
            reported.text = QString::fromUtf8(e.what());
        });
    }
    // The handler captures this fixture, so it is cleared before the fixture goes away.
    void TearDown() override { setErrorHandler({}); }
    Reported reported;
    // Members are built in declaration order, so d exists before the scope that installs it and
    // outlives that scope.
    ScriptedDialogs d;
    DialogsScope scope{d};
};

TEST_F(EventGuardTest, AnExceptionOfAButtonHandlerReachesTheHandlerWithItsSender) {
    QPushButton b;
    // guard wraps the slot so a throw inside it is caught and handed to the handler with &b as
    // sender, instead of leaving click(). No dialog is shown when a handler takes it.
    QObject::connect(&b, &QPushButton::clicked, &b, guard(&b, [] { throw db::DatabaseError("ORA-00001: chave duplicada"); }));
    b.click();
    EXPECT_EQ(reported.calls, 1);
    EXPECT_EQ(reported.sender, &b);
    EXPECT_EQ(reported.text, "ORA-00001: chave duplicada");
    EXPECT_TRUE(d.asks().isEmpty());
}

TEST_F(EventGuardTest, SilentAbortIsDropped) {
    QPushButton b;
    // An Abort() inside a guarded slot reaches neither the handler nor a dialog.
    QObject::connect(&b, &QPushButton::clicked, &b, guard(&b, [] { Abort(); }));
    b.click();
    EXPECT_EQ(reported.calls, 0);
    EXPECT_TRUE(d.asks().isEmpty());
}

TEST_F(EventGuardTest, SlotArgumentsReachTheHandlerThatTakesThem) {
    QPushButton b;
    b.setCheckable(true);
    bool seen = false;
    // clicked carries the checked state; a checkable button clicked once turns checked, so seen
    // becomes true only if guard forwarded the argument.
    QObject::connect(&b, &QPushButton::clicked, &b, guard(&b, [&](bool checked) { seen = checked; }));
    b.click();
    EXPECT_TRUE(seen);
}

// The handler reports a nested error and then throws. It still runs only once, so the nested
// report does not re-enter it. The nested text is shown, and then the original text is shown as an
// Error because the handler failed.
TEST_F(EventGuardTest, AFailingHandlerFallsBackToTheOriginalTextWithoutRecursion) {
    setErrorHandler([this](QObject* s, const std::exception&) {
        ++reported.calls;
        reportError(s, std::runtime_error("nested"));  // an error raised while handling
        throw std::runtime_error("handler failed");
    });
    guarded(nullptr, [] { throw std::runtime_error("original"); });
    EXPECT_EQ(reported.calls, 1);
    EXPECT_EQ(d.messageTexts(), (QStringList{"nested", "original"}));
    EXPECT_EQ(d.lastAsk().messageKind, MessageKind::Error);
}

// No handler is set here, so guarded shows the exception's text once, as an Error message.
TEST(EventGuardDefault, WithoutHandlerTheTextIsShownAsAnError) {
    ScriptedDialogs d;
    DialogsScope scope(d);
    guarded(nullptr, [] { throw std::runtime_error("Extensão de arquivo não suportada!"); });
    ASSERT_EQ(d.asks().size(), 1);
    EXPECT_EQ(d.lastAsk().text, QStringLiteral("Extensão de arquivo não suportada!"));
    EXPECT_EQ(d.lastAsk().messageKind, MessageKind::Error);
}

}  // namespace
}  // namespace kavri::ui
