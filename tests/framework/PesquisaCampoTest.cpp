// The lookup button beside a field on the live server: F3 and the button
// open the dialog with the lookup's values bound (the server's statement log
// shows none of them in a statement's text), the choice lands in the field
// and the exit handler runs once; Cancel, a refused F3 and a read-only edit
// change nothing.
#include <libpq-fe.h>

#include <QAction>
#include <QTest>
#include <QToolButton>

#include "PesquisaFixture.h"
#include "framework/PesquisaCampo.h"
#include "framework/U_PesquisaGlobal.h"
#include "framework/U_PesquisaGlobal5.h"
#include "ui/DBEdit.h"
#include "ui/DataSource.h"
#include "ui/EventGuard.h"

namespace kavri::test {
namespace {

constexpr const char* kSql =
    "SELECT nome AS \"Nome\", id AS \"Código\" FROM pesq_item"
    " WHERE valor >= :minimo::numeric AND coalesce(nome, '') <> :excluido";
constexpr const char* kExcluido = "MARCA-SECRETA-7";

struct Mensagem {
    std::string texto;
    std::string detalhe;
};

class PesquisaCampo : public PesquisaFixture {
protected:
    void SetUp() override {
        // The server reports each statement it runs: set for the database, as only its owner may.
        execSql("ALTER DATABASE " + suiteDatabaseName() + " SET log_statement = 'all'");
        PesquisaFixture::SetUp();
        F_PesquisaGlobal = &simples;
        F_PesquisaGlobal5 = &cinco;
        OpenItems();
        grupo->SetDataSource(&source_);
        grupo->SetDataField("GRUPO");
        nome->SetDataSource(&source_);
        nome->SetDataField("NOME");
        grupo->OnExit = [this] {
            ++saidas;
            noCampo = q_.FieldByName("GRUPO").AsString();
        };
        pesquisa = new TPesquisaCampo(grupo, botao, PesquisaGlobal5(kSql, 2, 1, 1, [] {
            return Vinculos{{"minimo", db::Value(std::int64_t{50})}, {"excluido", db::Value(std::string(kExcluido))}};
        }));
        window.show();
        QApplication::setActiveWindow(&window);
        nome->setFocus();
        // ... to this connection.
        PQsetNoticeReceiver(host_.get(), &PesquisaCampo::recebe, this);
        execSql(host_.get(), "SET client_min_messages = log");
    }
    void TearDown() override {
        F_PesquisaGlobal = nullptr;
        F_PesquisaGlobal5 = nullptr;
        PesquisaFixture::TearDown();
    }

public:  // the tables of cases below reach in
    db::Query& consulta() { return q_; }

    static void recebe(void* arg, const PGresult* r) {
        const char* texto = PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY);
        const char* detalhe = PQresultErrorField(r, PG_DIAG_MESSAGE_DETAIL);
        static_cast<PesquisaCampo*>(arg)->log.push_back({texto ? texto : "", detalhe ? detalhe : ""});
    }
    // The statements of the lookup as the server ran them.
    std::vector<Mensagem> daPesquisa() const {
        std::vector<Mensagem> r;
        for (const Mensagem& m : log)
            if (m.texto.find("pesq_item") != std::string::npos) r.push_back(m);
        return r;
    }

    TF_PesquisaGlobal simples;
    TF_PesquisaGlobal5 cinco;
    ui::DataSource source_{nullptr, &q_};
    QWidget window;
    ui::DBEdit* nome = new ui::DBEdit(&window);
    ui::DBEdit* grupo = new ui::DBEdit(&window);
    QToolButton* botao = new QToolButton(&window);
    TPesquisaCampo* pesquisa = nullptr;
    int saidas = 0;
    std::string noCampo;
    std::vector<Mensagem> log;
};

struct Aperto {
    const char* nome;
    std::function<void(PesquisaCampo&)> aperta;
};

class ApertoDaPesquisa : public PesquisaCampo, public ::testing::WithParamInterface<Aperto> {};

TEST_P(ApertoDaPesquisa, OpensTheDialogWithBoundValuesAndWritesTheChoice) {
    bool focoNoCampo = false;
    durante([&](QDialog&) {
        focoNoCampo = window.focusWidget() == grupo;
        // one row found: the dialog takes it by itself
        QTest::keyClicks(cinco.Word_Search, "mar");
        cinco.B_Localiza->click();
    });
    GetParam().aperta(*this);

    EXPECT_TRUE(focoNoCampo) << "the field has the focus first";
    EXPECT_EQ(q_.FieldByName("GRUPO").AsInteger(), 3);
    EXPECT_EQ(q_.State(), db::DataSetState::Edit);
    EXPECT_EQ(grupo->text(), "3");
    EXPECT_EQ(saidas, 1);
    EXPECT_EQ(noCampo, "3") << "the exit handler sees the chosen value";
    EXPECT_EQ(q_.FieldByName("NOME").AsString(), "Alpha");

    const std::vector<Mensagem> comandos = daPesquisa();
    ASSERT_GE(comandos.size(), 2u) << "the list and the search";
    bool valoresComoParametros = false;
    for (const Mensagem& m : comandos) {
        SCOPED_TRACE(m.texto);
        EXPECT_EQ(m.texto.find(kExcluido), std::string::npos);
        EXPECT_EQ(m.texto.find("MAR%"), std::string::npos);
        EXPECT_NE(m.texto.find("$1"), std::string::npos);
        valoresComoParametros = valoresComoParametros || (m.detalhe.find(kExcluido) != std::string::npos &&
                                                          m.detalhe.find("'50'") != std::string::npos);
    }
    EXPECT_TRUE(valoresComoParametros) << "the values travel as the statements' parameters";
    EXPECT_EQ(dialogs_.messageTexts(), QStringList{});
}

INSTANTIATE_TEST_SUITE_P(
    Apertos, ApertoDaPesquisa,
    ::testing::Values(Aperto{"F3",
                             [](PesquisaCampo& t) {
                                 t.grupo->setFocus();
                                 QTest::keyClick(t.grupo, Qt::Key_F3);
                             }},
                      Aperto{"Botao", [](PesquisaCampo& t) { QTest::mouseClick(t.botao, Qt::LeftButton); }}),
    [](const ::testing::TestParamInfo<Aperto>& i) { return std::string(i.param.nome); });

TEST_F(PesquisaCampo, CancelChangesNothing) {
    durante([&](QDialog&) {
        ASSERT_TRUE(cinco.Query.Locate("Código", {db::Value(std::int64_t{3})}));
        cinco.B_Cancela->click();
    });
    EXPECT_FALSE(pesquisa->Executa());
    EXPECT_EQ(q_.FieldByName("GRUPO").AsInteger(), 10);
    EXPECT_EQ(q_.State(), db::DataSetState::Browse);
    EXPECT_EQ(grupo->text(), "10");
    EXPECT_EQ(saidas, 0);
    ASSERT_EQ(dialogs_.asks().size(), 1);
    EXPECT_EQ(dialogs_.asks()[0].kind, ui::AskKind::ModalWindow);
}

struct Recusa {
    const char* nome;
    std::function<void(PesquisaCampo&)> prepara;
};

class PesquisaRecusada : public PesquisaCampo, public ::testing::WithParamInterface<Recusa> {};

TEST_P(PesquisaRecusada, OpensNoDialog) {
    GetParam().prepara(*this);
    grupo->setFocus();
    QTest::keyClick(grupo, Qt::Key_F3);
    QTest::mouseClick(botao, Qt::LeftButton);
    EXPECT_EQ(dialogs_.asks().size(), 0);
    EXPECT_EQ(q_.State(), db::DataSetState::Browse);
    EXPECT_EQ(saidas, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Recusas, PesquisaRecusada,
    ::testing::Values(Recusa{"BotaoDesabilitado", [](PesquisaCampo& t) { t.botao->setEnabled(false); }},
                      Recusa{"CampoSomenteLeitura", [](PesquisaCampo& t) { t.grupo->setReadOnly(true); }},
                      Recusa{"CampoDeConsultaSomenteLeitura", [](PesquisaCampo& t) { t.consulta().SetReadOnly(true); }},
                      Recusa{"SaidaDoOutroCampoRecusada",
                             [](PesquisaCampo& t) { t.nome->OnExit = [] { ui::Abort(); }; }}),
    [](const ::testing::TestParamInfo<Recusa>& i) { return std::string(i.param.nome); });

TEST_F(PesquisaCampo, F3FollowsItsConditionWinsOverTheWindowsShortcutAndOtherKeysPassThrough) {
    int atalhos = 0;
    QAction atalho(&window);
    atalho.setShortcut(Qt::Key_F3);
    window.addAction(&atalho);
    QObject::connect(&atalho, &QAction::triggered, [&] { ++atalhos; });
    bool permitido = false;
    pesquisa->CondicaoF3 = [&] { return permitido; };
    grupo->setFocus();
    grupo->selectAll();
    QTest::keyClick(grupo, Qt::Key_F3);
    EXPECT_EQ(atalhos, 1) << "a refused F3 is the window's";
    QTest::keyClick(grupo, Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(dialogs_.asks().size(), 0);
    QTest::keyClicks(grupo, "7");
    EXPECT_EQ(q_.FieldByName("GRUPO").AsInteger(), 7);

    permitido = true;
    QTest::keyClick(grupo, Qt::Key_F3);
    EXPECT_EQ(dialogs_.asks().size(), 1);
    EXPECT_EQ(atalhos, 1);
}

TEST_F(PesquisaCampo, AnUnboundEditTakesTheTextAndTheExitCanBeAnotherOrNone) {
    auto* texto = new ui::DBEdit(&window);
    auto* botaoTexto = new QToolButton(&window);
    auto* outra = new TPesquisaCampo(
        texto, botaoTexto,
        PesquisaGlobal("SELECT id, nome FROM pesq_item WHERE nome LIKE :wordsearch AND valor >= :minimo::numeric", 2,
                       true, [] { return Vinculos{{"minimo", db::Value(std::int64_t{50})}}; }));
    texto->show();
    botaoTexto->show();
    int propria = 0;
    int outraSaida = 0;
    texto->OnExit = [&] { ++propria; };
    outra->Saida = [&] { ++outraSaida; };
    durante([&](QDialog&) {
        EXPECT_EQ(ids(simples.Query), (std::set<int>{2, 3}));
        ASSERT_TRUE(simples.Query.Locate("ID", {db::Value(std::int64_t{3})}));
        simples.B_OK->click();
    });
    EXPECT_TRUE(outra->Executa());
    EXPECT_EQ(texto->text(), "MARIA SILVA");
    EXPECT_EQ(q_.State(), db::DataSetState::Browse);
    EXPECT_EQ(propria, 0);
    EXPECT_EQ(outraSaida, 1);

    outra->ExecutaSaida = false;
    durante([&](QDialog&) {
        ASSERT_TRUE(simples.Query.Locate("ID", {db::Value(std::int64_t{2})}));
        simples.B_OK->click();
    });
    EXPECT_TRUE(outra->Executa());
    EXPECT_EQ(texto->text(), "Joao Souza");
    EXPECT_EQ(outraSaida, 1);
}

}  // namespace
}  // namespace kavri::test
