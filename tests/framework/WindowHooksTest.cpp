// The base windows' assignable handlers, run for real in modal windows: a
// refused close keeps the window open, detached handlers stay silent until
// re-attached, and whatever a handler throws reaches the installed error
// handler, never Qt.
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <stdexcept>

#include "WindowFixture.h"
#include "ModalDriver.h"
#include "framework/C_Consult_Form5.h"
#include "framework/C_Single_Form5.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/EventGuard.h"
#include "ui/ScriptedDialogs.h"

namespace kavri::test {
namespace {

// Records what reaches the installed error handler, as the error window
// would get it; no dialog is ever shown for real.
class Hooks : public ::testing::Test {
protected:
    Hooks() {
        ui::setErrorHandler([this](QObject*, const std::exception& e) { errors << QString::fromUtf8(e.what()); });
    }
    ~Hooks() override { ui::setErrorHandler({}); }

    ui::ScriptedDialogs dialogs_;
    ui::DialogsScope scope_{dialogs_};
    QStringList errors;
};

// A newer single window with two edits; its exit commands may be made to fail.
class JanelaComEventos : public TF_Single_Form5 {
public:
    JanelaComEventos() {
        auto* layout = new QVBoxLayout(Panel_Client);
        layout->addWidget(primeiro);
        layout->addWidget(segundo);
    }
    void B_SairClick() override {
        if (falhaBotao) throw std::runtime_error("B_Sair falhou");
        TF_Single_Form5::B_SairClick();
    }
    void Sair1Click() override {
        if (falhaMenu) throw std::runtime_error("Sair1 falhou");
        TF_Single_Form5::Sair1Click();
    }

    ui::DBEdit* primeiro = new ui::DBEdit;
    ui::DBEdit* segundo = new ui::DBEdit;
    bool falhaBotao = false;
    bool falhaMenu = false;
};

enum class Pedido { BotaoSair, TeclaEsc, Reject };
enum class Recusa { CloseQueryFalse, CloseActionNone, HandlerRaises };

struct CloseCase {
    Pedido pedido;
    Recusa recusa;
};

void pede(JanelaComEventos& janela, Pedido pedido) {
    switch (pedido) {
    case Pedido::BotaoSair: QTest::mouseClick(janela.B_Sair, Qt::LeftButton); break;
    case Pedido::TeclaEsc: QTest::keyClick(janela.focusWidget() ? janela.focusWidget() : &janela, Qt::Key_Escape); break;
    case Pedido::Reject: janela.reject(); break;
    }
}

class CloseRefusal : public Hooks, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CloseRefusal, KeepsTheWindowOpenUntilTheHandlerIsDetached) {
    JanelaComEventos janela;
    int perguntas = 0;
    auto recusa = [&, kind = GetParam().recusa] {
        ++perguntas;
        if (kind == Recusa::HandlerRaises) throw std::runtime_error("Gravação falhou");
    };
    switch (GetParam().recusa) {
    case Recusa::CloseQueryFalse:
        janela.OnCloseQuery = [&](bool& canClose) {
            recusa();
            canClose = false;
        };
        break;
    case Recusa::CloseActionNone:
        janela.OnClose = [&](CloseAction& action) {
            recusa();
            action = CloseAction::None;
        };
        break;
    case Recusa::HandlerRaises:
        janela.OnClose = [&](CloseAction&) { recusa(); };
        break;
    }

    const ModalRun recusada = RunModal(janela, [&] {
        pede(janela, GetParam().pedido);
        EXPECT_TRUE(janela.isVisible());
        EXPECT_TRUE(QApplication::activeModalWidget() == &janela);
    });
    EXPECT_TRUE(recusada.leftOpen);
    EXPECT_EQ(perguntas, 1);
    EXPECT_EQ(errors, GetParam().recusa == Recusa::HandlerRaises ? QStringList{"Gravação falhou"} : QStringList{});

    janela.OnCloseQuery = nullptr;
    janela.OnClose = nullptr;
    const ModalRun aceita = RunModal(janela, [&] { pede(janela, GetParam().pedido); });
    EXPECT_FALSE(aceita.leftOpen);
    EXPECT_EQ(aceita.result, QDialog::Rejected);
    EXPECT_EQ(perguntas, 1) << "a detached handler is not asked";
}

INSTANTIATE_TEST_SUITE_P(Paths, CloseRefusal,
                         ::testing::Values(CloseCase{Pedido::BotaoSair, Recusa::CloseQueryFalse},
                                           CloseCase{Pedido::BotaoSair, Recusa::CloseActionNone},
                                           CloseCase{Pedido::BotaoSair, Recusa::HandlerRaises},
                                           CloseCase{Pedido::TeclaEsc, Recusa::CloseQueryFalse},
                                           CloseCase{Pedido::TeclaEsc, Recusa::CloseActionNone},
                                           CloseCase{Pedido::TeclaEsc, Recusa::HandlerRaises},
                                           CloseCase{Pedido::Reject, Recusa::CloseQueryFalse},
                                           CloseCase{Pedido::Reject, Recusa::CloseActionNone},
                                           CloseCase{Pedido::Reject, Recusa::HandlerRaises}));

TEST_F(Hooks, AnAgreedCloseRunsTheQueryThenTheCloseHandlerOnce) {
    JanelaComEventos janela;
    QStringList passos;
    janela.OnCloseQuery = [&](bool&) { passos << "CloseQuery"; };
    janela.OnClose = [&](CloseAction& action) {
        passos << "Close";
        EXPECT_EQ(action, CloseAction::Hide);
    };
    const ModalRun run = RunModal(janela, [&] { janela.B_Sair->click(); });
    EXPECT_FALSE(run.leftOpen);
    EXPECT_EQ(passos, (QStringList{"CloseQuery", "Close"}));
}

TEST_F(Hooks, ADetachedShowHandlerDoesNotRunAndRunsAgainOnceReattached) {
    JanelaComEventos janela;
    int mostras = 0;
    int ativacoes = 0;
    const auto aoMostrar = [&] { ++mostras; };
    janela.OnShow = aoMostrar;
    janela.OnActivate = [&] { ++ativacoes; };
    const auto fecha = [&] { janela.B_Sair->click(); };

    RunModal(janela, fecha);
    EXPECT_EQ(mostras, 1);
    EXPECT_EQ(ativacoes, 1);

    // As a view-only mode does: the activation takes the show handler away.
    janela.OnActivate = [&] {
        ++ativacoes;
        janela.OnShow = nullptr;
    };
    RunModal(janela, fecha);
    EXPECT_EQ(mostras, 2) << "the show came before the activation";
    RunModal(janela, fecha);
    EXPECT_EQ(mostras, 2) << "detached";
    EXPECT_EQ(ativacoes, 3);

    janela.OnActivate = nullptr;
    janela.OnShow = aoMostrar;
    RunModal(janela, fecha);
    EXPECT_EQ(mostras, 3) << "re-attached";
    EXPECT_EQ(ativacoes, 3);
}

TEST_F(Hooks, AShowHandlerMayDetachItselfWhileItRuns) {
    JanelaComEventos janela;
    int mostras = 0;
    QString visto = "antes";
    janela.OnShow = [&, texto = QString("capturado")] {
        ++mostras;
        janela.OnShow = nullptr;
        visto = texto;  // the handler's own captures are still there
    };
    RunModal(janela, [&] { janela.close(); });
    RunModal(janela, [&] { janela.close(); });
    EXPECT_EQ(mostras, 1);
    EXPECT_EQ(visto, "capturado");
}

TEST_F(Hooks, OnActivateRunsEachTimeTheWindowBecomesActiveAgain) {
    JanelaComEventos janela;
    int ativacoes = 0;
    janela.OnActivate = [&] { ++ativacoes; };
    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    QDialog outra;
    outra.show();
    QApplication::setActiveWindow(&outra);
    QApplication::setActiveWindow(&janela);
    EXPECT_EQ(ativacoes, 2);
}

TEST_F(Hooks, OnKeyDownSeesEachKeyBeforeTheControlAndTheEnterRule) {
    JanelaComEventos janela;
    QList<int> teclas;
    janela.OnKeyDown = [&](QKeyEvent* key) {
        teclas << key->key();
        return key->key() == Qt::Key_F3;  // F3 presses a lookup button: the edit never sees it
    };
    RunModal(janela, [&] {
        janela.primeiro->setFocus();
        QTest::keyClick(janela.primeiro, Qt::Key_F3);
        QTest::keyClicks(janela.primeiro, "ab");
        QTest::keyClick(janela.primeiro, Qt::Key_Return);
        EXPECT_TRUE(janela.segundo->hasFocus()) << "Enter still moves on";
        janela.OnKeyDown = nullptr;
        QTest::keyClicks(janela.segundo, "c");
    });
    EXPECT_EQ(teclas, (QList<int>{Qt::Key_F3, Qt::Key_A, Qt::Key_B, Qt::Key_Return}));
    EXPECT_EQ(janela.primeiro->text(), "ab");
    EXPECT_EQ(janela.segundo->text(), "c");
}

// Each kind of handler throws; the error handler gets the text, the window
// goes on.
enum class Origem { Botao, Menu, Tecla, Mostra, Ativa, Fecha, Saida };

struct ThrowCase {
    Origem origem;
    const char* texto;
};

class HandlerErrors : public Hooks, public ::testing::WithParamInterface<ThrowCase> {};

TEST_P(HandlerErrors, ReachTheErrorHandler) {
    JanelaComEventos janela;
    const std::string texto = GetParam().texto;
    const auto lanca = [texto] { throw std::runtime_error(texto); };
    switch (GetParam().origem) {
    case Origem::Botao: janela.falhaBotao = true; break;
    case Origem::Menu: janela.falhaMenu = true; break;
    case Origem::Tecla: janela.OnKeyDown = [&](QKeyEvent*) -> bool { lanca(); return false; }; break;
    case Origem::Mostra: janela.OnShow = lanca; break;
    case Origem::Ativa: janela.OnActivate = lanca; break;
    case Origem::Fecha: janela.OnCloseQuery = [&](bool&) { lanca(); }; break;
    case Origem::Saida: janela.primeiro->OnExit = lanca; break;
    }
    const ModalRun run = RunModal(janela, [&] {
        janela.primeiro->setFocus();
        switch (GetParam().origem) {
        case Origem::Botao: QTest::mouseClick(janela.B_Sair, Qt::LeftButton); break;
        case Origem::Menu: QTest::keyClick(janela.primeiro, Qt::Key_Escape); break;
        case Origem::Tecla: QTest::keyClicks(janela.primeiro, "x"); break;
        case Origem::Mostra:
        case Origem::Ativa: break;
        case Origem::Fecha: janela.close(); break;
        case Origem::Saida:
            QTest::keyClick(janela.primeiro, Qt::Key_Tab);
            EXPECT_TRUE(janela.primeiro->hasFocus()) << "the failed exit keeps the focus";
            break;
        }
    });
    EXPECT_EQ(errors, QStringList{QString::fromStdString(texto)});
    EXPECT_TRUE(run.leftOpen) << "a failed handler does not close the window";
    if (GetParam().origem == Origem::Tecla) {
        EXPECT_EQ(janela.primeiro->text(), "") << "the failed key is swallowed";
    }
}

INSTANTIATE_TEST_SUITE_P(Handlers, HandlerErrors,
                         ::testing::Values(ThrowCase{Origem::Botao, "B_Sair falhou"}, ThrowCase{Origem::Menu, "Sair1 falhou"},
                                           ThrowCase{Origem::Tecla, "Tecla falhou"}, ThrowCase{Origem::Mostra, "FormShow falhou"},
                                           ThrowCase{Origem::Ativa, "FormActivate falhou"},
                                           ThrowCase{Origem::Fecha, "FormClose falhou"}, ThrowCase{Origem::Saida, "Saída falhou"}));

class TitleClickErrors : public WindowFixture {};

TEST_F(TitleClickErrors, ASortThatFailsReachesTheErrorHandlerThoughBoundWithAPlainConnect) {
    QStringList errors;
    ui::setErrorHandler([&](QObject*, const std::exception& e) { errors << QString::fromUtf8(e.what()); });
    TF_Consult_Form5 janela;
    ui::DataSource source{nullptr, &q_};
    auto* grid = new ui::DBGrid(janela.Panel_Client);
    grid->SetDataSource(&source);
    QObject::connect(grid, &ui::DBGrid::TitleClick, &janela, [&](int c) { janela.CliqueTitulo(grid, c); });
    q_.Open();
    execSql("ALTER TABLE item RENAME COLUMN valor TO valor_antigo");
    emit grid->horizontalHeader()->sectionClicked(2);
    ui::setErrorHandler({});
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains("valor")) << errors[0].toStdString();
}

}  // namespace
}  // namespace kavri::test
