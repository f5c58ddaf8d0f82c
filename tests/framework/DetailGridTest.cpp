// The record-editor protocol run for real over a cached query of items: the
// save and delete transactions, refusals, the close question, view-only mode
// and the rights the editors enforce.
#include <QTest>
#include <QVBoxLayout>
#include <optional>

#include "ModalDriver.h"
#include "ServerFailure.h"
#include "WindowFixture.h"
#include "db/DatabaseError.h"
#include "framework/C_DetailGrid2.h"
#include "framework/C_DetailGrid5.h"
#include "framework/Manipuladores.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"

namespace kavri::test {
namespace {

template <class Base>
class Editor : public Base {
public:
    explicit Editor(db::Query& q) : fonte(nullptr, &q) {
        auto* layout = new QVBoxLayout(this->Panel_Client);
        for (auto [edit, campo] : {std::pair{&id, "ID"}, {&nome, "NOME"}}) {
            *edit = new ui::DBEdit(this->Panel_Client);
            (*edit)->SetDataSource(&fonte);
            (*edit)->SetDataField(campo);
            layout->addWidget(*edit);
        }
        grade = new ui::DBGrid(this->Panel_Client);
        grade->SetDataSource(&fonte);
        layout->addWidget(grade);
        nome->OnExit = [this] { ++saidas; };
        this->FirstTabField = nome;
        this->OnCommit = [this](int fase) {
            fases.push_back(fase);
            // the row written and not yet committed: one transaction holds both
            const std::string chave = fase == 1 ? excluida : this->MainTable->FieldByName("ID").AsString();
            const std::string sql = "SELECT count(*) FROM item WHERE id = " + chave;
            vistoAqui = queryValue(this->MainTable->GetDatabase()->Handle(), sql);
            vistoPorOutros = queryValue(sql);
        };
    }
    ui::DataSource fonte;
    ui::DBEdit* id;
    ui::DBEdit* nome;
    ui::DBGrid* grade;
    int saidas = 0;
    std::vector<int> fases;
    std::string excluida = "0";  // the key of the row a delete removes
    std::string vistoAqui;
    std::string vistoPorOutros;
};

class DetailGrid : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        q_.SetCachedUpdates(true);
        OpenItems();
    }
    void dirige(const std::function<void()>& passos) {
        dialogs_.onModal = [passos](QDialog& w) { return RunModal(w, passos).result; };
    }
    void direito(const char* nome, const char* valor) {
        execSql(host_.get(), std::string("SELECT set_config('kavri.") + nome + "', '" + valor + "', false)");
    }
    static std::string itens() { return Seen("SELECT string_agg(id || ':' || nome, ',' ORDER BY id) FROM item"); }
};

TEST_F(DetailGrid, InsertChangeAndDeleteEachInOneTransaction) {
    Editor<TF_DetailGrid2> editor(q_);
    dirige([&] {
        QTest::keyClicks(editor.id, "4");
        editor.nome->setFocus();
        QTest::keyClicks(editor.nome, "Delta");
        editor.B_Grava->click();
    });
    editor.NovoRegistro(q_);
    EXPECT_EQ(itens(), "1:Alpha,2:Beta,3:Gamma,4:Delta");
    EXPECT_EQ(editor.vistoAqui + editor.vistoPorOutros, "10") << "the hook ran inside the save's transaction";
    EXPECT_FALSE(q_.UpdatesPending());
    EXPECT_EQ(editor.saidas, 1) << "the save ran the focused field's exit once";

    ASSERT_TRUE(q_.Locate("ID", {db::Value(std::int64_t(2))}));
    dirige([&] {
        editor.nome->selectAll();
        QTest::keyClicks(editor.nome, "Bravo");
        editor.B_Grava->click();
    });
    editor.AlteraRegistro(q_);
    EXPECT_EQ(itens(), "1:Alpha,2:Bravo,3:Gamma,4:Delta");

    dialogs_.answer(ui::Answer::Yes);
    editor.excluida = "2";
    editor.ExcluiRegistro(q_);
    EXPECT_EQ(dialogs_.messageTexts().last(), "Deseja excluir registro?");
    EXPECT_EQ(itens(), "1:Alpha,3:Gamma,4:Delta");
    EXPECT_EQ(editor.fases, (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(editor.vistoAqui + editor.vistoPorOutros, "01") << "the delete's hook ran before its commit";
    EXPECT_FALSE(db_->InTransaction());
}

TEST_F(DetailGrid, AValueTheServerRefusesRollsBackAndKeepsTheRowInEdit) {
    Editor<TF_DetailGrid5> editor(q_);
    bool aberta = false;
    std::string digitado;
    dirige([&] {
        editor.nome->selectAll();
        QTest::keyClicks(editor.nome, QString(50, QLatin1Char('x')));  // longer than the column
        editor.B_Grava->click();
        aberta = editor.isVisible();
        EXPECT_EQ(q_.State(), db::DataSetState::Edit);
        EXPECT_TRUE(q_.UpdatesPending());
        digitado = q_.FieldByName("NOME").AsString();
    });
    editor.AlteraRegistro(q_);
    EXPECT_TRUE(aberta);
    EXPECT_EQ(digitado, std::string(50, 'x'));
    EXPECT_FALSE(db_->InTransaction());
    EXPECT_EQ(itens(), "1:Alpha,2:Beta,3:Gamma");
    ASSERT_EQ(dialogs_.messageTexts().size(), 1) << "the server's error reached the error handler";
}

TEST_F(DetailGrid, ACallersTransactionIsTakenOverAndCommitted) {
    Editor<TF_DetailGrid2> editor(q_);
    db_->StartTransaction();
    db_->ExecSQL("UPDATE item SET obs = 'do chamador' WHERE id = 3");
    dirige([&] {
        editor.nome->selectAll();
        QTest::keyClicks(editor.nome, "Alfa");
        editor.B_Grava->click();
    });
    editor.AlteraRegistro(q_);
    EXPECT_FALSE(db_->InTransaction());
    EXPECT_EQ(Seen("SELECT obs FROM item WHERE id = 3"), "do chamador");
    EXPECT_EQ(itens(), "1:Alfa,2:Beta,3:Gamma");
}

struct FechaCase {
    ui::Answer resposta;
    bool aberta;
    const char* itens;
};

class CloseQuestion : public DetailGrid, public ::testing::WithParamInterface<FechaCase> {};

TEST_P(CloseQuestion, DecidesAboutTheChanges) {
    Editor<TF_DetailGrid5> editor(q_);
    int fechamentos = 0;
    editor.OnClose = [&](CloseAction&) { ++fechamentos; };  // the window's own: the question still comes first
    dialogs_.answer(GetParam().resposta);
    bool aberta = false;
    std::string nome;
    dirige([&] {
        editor.nome->selectAll();
        QTest::keyClicks(editor.nome, "Alfa");
        editor.B_Sair->click();
        aberta = editor.isVisible();
        nome = q_.FieldByName("NOME").AsString();
    });
    editor.AlteraRegistro(q_);
    EXPECT_EQ(dialogs_.messageTexts().first(), "Dados alterados. Deseja gravar o registro?");
    EXPECT_EQ(dialogs_.asks()[1].buttons, ui::MessageButtons::YesNoCancel);
    EXPECT_EQ(aberta, GetParam().aberta);
    EXPECT_EQ(fechamentos, GetParam().aberta ? 0 : 1) << "a close the question kept open runs no OnClose";
    if (GetParam().aberta) {
        EXPECT_EQ(nome, "Alfa") << "Cancel keeps the changes";
    }
    EXPECT_EQ(itens(), GetParam().itens);
    EXPECT_FALSE(q_.UpdatesPending());
}

INSTANTIATE_TEST_SUITE_P(Respostas, CloseQuestion,
                         ::testing::Values(FechaCase{ui::Answer::Yes, false, "1:Alfa,2:Beta,3:Gamma"},
                                           FechaCase{ui::Answer::No, false, "1:Alpha,2:Beta,3:Gamma"},
                                           FechaCase{ui::Answer::Cancel, true, "1:Alpha,2:Beta,3:Gamma"}));

TEST_F(DetailGrid, ViewOnlyTwiceThenANewRecordSaves) {
    Editor<TF_DetailGrid2> editor(q_);
    direito("no_update", "1");
    for (int vez = 0; vez < 2; ++vez) {
        dirige([&] {
            EXPECT_FALSE(editor.B_Grava->isEnabled());
            EXPECT_FALSE(editor.B_Novo->isEnabled());
            EXPECT_FALSE(editor.Grava1->isEnabled());
            EXPECT_TRUE(editor.B_Sair->isEnabled());
            EXPECT_TRUE(editor.Sair1->isEnabled());
            EXPECT_TRUE(editor.grade->isReadOnly());
            EXPECT_TRUE(q_.ReadOnly());
            editor.B_Sair->click();
        });
        editor.AlteraRegistro(q_);
        EXPECT_TRUE(dialogs_.messageTexts().isEmpty()) << "closing asks nothing";
        EXPECT_FALSE(q_.ReadOnly()) << "the caller's query is given back";
    }
    direito("no_update", "");
    dirige([&] {
        EXPECT_TRUE(editor.B_Grava->isEnabled());
        EXPECT_FALSE(editor.grade->isReadOnly());
        QTest::keyClicks(editor.id, "5");
        editor.nome->setFocus();
        QTest::keyClicks(editor.nome, "Epsilon");
        editor.B_Grava->click();
    });
    editor.NovoRegistro(q_);
    EXPECT_EQ(itens(), "1:Alpha,2:Beta,3:Gamma,5:Epsilon");
}

TEST_F(DetailGrid, WithoutTheUpdateRightANewRecordIsNotDiscardedUnasked) {
    Editor<TF_DetailGrid2> editor(q_);
    direito("no_update", "1");
    dialogs_.answer(ui::Answer::Yes);
    dirige([&] {
        QTest::keyClicks(editor.id, "6");
        editor.nome->setFocus();
        QTest::keyClicks(editor.nome, "Zeta");
        editor.B_Sair->click();
    });
    editor.NovoRegistro(q_);
    EXPECT_EQ(dialogs_.messageTexts(), QStringList{"Dados alterados. Deseja gravar o registro?"});
    EXPECT_EQ(itens(), "1:Alpha,2:Beta,3:Gamma,6:Zeta");
}

TEST_F(DetailGrid, TheNewerDeleteTakesTheCallersAnswer) {
    Editor<TF_DetailGrid5> editor(q_);
    editor.ExcluiRegistro(q_, false, 7);
    EXPECT_EQ(itens(), "1:Alpha,2:Beta,3:Gamma");
    editor.ExcluiRegistro(q_, false, 6);
    EXPECT_EQ(itens(), "2:Beta,3:Gamma");
    EXPECT_TRUE(dialogs_.asks().isEmpty()) << "nothing asked";
}

TEST_F(DetailGrid, RightsTheEditorsReadAreEnforced) {
    Editor<TF_DetailGrid5> editor(q_);
    direito("no_insert", "1");
    editor.NovoRegistro(q_);
    EXPECT_FALSE(editor.B_Novo->isEnabled());
    EXPECT_FALSE(editor.Novo1->isEnabled());
    direito("no_delete", "1");
    editor.ExcluiRegistro(q_, false, 6);
    EXPECT_EQ(dialogs_.messageTexts(), (QStringList{"Usuário sem permissão para esta operação.",
                                                    "Usuário sem permissão para esta operação."}));
    EXPECT_EQ(dialogs_.asks()[0].messageKind, ui::MessageKind::Warning);
    EXPECT_EQ(q_.State(), db::DataSetState::Browse);
    EXPECT_EQ(q_.RecordCount(), 3);
    EXPECT_EQ(itens(), "1:Alpha,2:Beta,3:Gamma");
}

TEST_F(DetailGrid, ConsultationDisablesSavingAndTheNewerOneGivesTheStatesBack) {
    Editor<TF_DetailGrid5> editor(q_);
    editor.Novo1->setEnabled(false);
    editor.B_Novo->setEnabled(false);
    dirige([&] {
        EXPECT_FALSE(editor.B_Grava->isEnabled());
        EXPECT_FALSE(editor.Grava1->isEnabled());
    });
    editor.ConsultaRegistro(q_);
    EXPECT_TRUE(editor.B_Grava->isEnabled());
    EXPECT_FALSE(editor.B_Novo->isEnabled()) << "as Novo1 was before";

    Editor<TF_DetailGrid2> antigo(q_);
    antigo.Novo1->setEnabled(false);
    dirige([] {});
    antigo.ConsultaRegistro(q_);
    EXPECT_TRUE(antigo.B_Novo->isEnabled());
    EXPECT_TRUE(antigo.Novo1->isEnabled());
}

// An editor with a check of its own before the base's save, a save that
// counts its runs and a show handler of its own.
class EditorConferido : public Editor<TF_DetailGrid5> {
public:
    explicit EditorConferido(db::Query& q) : Editor(q) {
        OnShow = [this] { focoAoMostrar.push_back(focusWidget() == nome); };
    }
    void B_GravaClick() override {
        if (nome->text().trimmed().isEmpty()) MostraEPara(ui::MessageKind::Warning, "Informe o nome.");
        TF_DetailGrid5::B_GravaClick();
    }
    void Grava() override {
        ++gravacoes;
        TF_DetailGrid5::Grava();
    }
    int gravacoes = 0;
    std::vector<bool> focoAoMostrar;  // one per show: whether the base's step had focused the first field
};

TEST_F(DetailGrid, AWindowsCheckRunsBeforeTheBasesSaveAndItsHandlersKeepTheBasesSteps) {
    EditorConferido editor(q_);
    bool abertaAposRecusa = false;
    dirige([&] {
        editor.id->setFocus();
        QTest::keyClicks(editor.id, "4");
        editor.B_Grava->click();
        abertaAposRecusa = editor.isVisible();
        EXPECT_EQ(itens(), "1:Alpha,2:Beta,3:Gamma");
        editor.nome->setFocus();
        QTest::keyClicks(editor.nome, "Delta");
        editor.B_Novo->click();
        editor.id->setFocus();
        QTest::keyClicks(editor.id, "5");
        editor.nome->setFocus();
        QTest::keyClicks(editor.nome, "Epsilon");
        editor.B_Grava->click();
    });
    editor.NovoRegistro(q_);
    EXPECT_TRUE(abertaAposRecusa);
    EXPECT_EQ(dialogs_.messageTexts(), QStringList{"Informe o nome."});
    EXPECT_EQ(editor.gravacoes, 2) << "both buttons saved through the window's Grava, the refused click did not";
    EXPECT_EQ(itens(), "1:Alpha,2:Beta,3:Gamma,4:Delta,5:Epsilon");
    EXPECT_EQ(editor.focoAoMostrar, (std::vector<bool>{true, true})) << "the show, and again after \"&Novo\"";
}

struct Retentativa {
    const char* what;
    bool novo;       // a new row, else the key of row 2 changed to 20
    bool noCommit;   // the COMMIT fails, else the editor's step inside the transaction
    const char* itens;
};

class SaveRetried : public DetailGrid, public ::testing::WithParamInterface<Retentativa> {};

// A save that failed at its last step leaves the row as it was before it: the
// second "&Grava" stores it, once.
TEST_P(SaveRetried, TheSecondSaveStoresTheRowOnce) {
    const Retentativa& c = GetParam();
    upd_.ModifySQL().SetText("UPDATE item SET id = :id, nome = :nome WHERE id = :OLD_id");
    Editor<TF_DetailGrid5> editor(q_);
    int falhas = c.noCommit ? 0 : 1;
    editor.OnCommit = [&](int) {
        if (falhas-- > 0) throw db::DatabaseError("falha provocada");
    };
    std::optional<FailingCommit> commitFalha;
    if (c.noCommit) commitFalha.emplace("item");
    bool abertaAposFalha = false;
    dirige([&] {
        editor.id->setFocus();
        editor.id->selectAll();
        QTest::keyClicks(editor.id, c.novo ? "4" : "20");
        if (c.novo) {
            editor.nome->setFocus();
            QTest::keyClicks(editor.nome, "Delta");
        }
        editor.B_Grava->click();
        abertaAposFalha = editor.isVisible();
        EXPECT_EQ(q_.State(), db::DataSetState::Edit);
        editor.B_Grava->click();
    });
    if (c.novo) {
        editor.NovoRegistro(q_);
    } else {
        ASSERT_TRUE(q_.Locate("ID", {db::Value(std::int64_t(2))}));
        editor.AlteraRegistro(q_);
    }
    EXPECT_TRUE(abertaAposFalha);
    EXPECT_EQ(dialogs_.messageTexts().size(), 1) << dialogs_.messageTexts().join('|').toStdString();
    EXPECT_FALSE(editor.isVisible());
    EXPECT_EQ(itens(), c.itens);
    EXPECT_FALSE(q_.UpdatesPending());
    EXPECT_FALSE(db_->InTransaction());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, SaveRetried,
    ::testing::Values(Retentativa{"NovaLinhaPassoDoEditor", true, false, "1:Alpha,2:Beta,3:Gamma,4:Delta"},
                      Retentativa{"NovaLinhaCommit", true, true, "1:Alpha,2:Beta,3:Gamma,4:Delta"},
                      Retentativa{"ChaveAlteradaPassoDoEditor", false, false, "1:Alpha,3:Gamma,20:Beta"},
                      Retentativa{"ChaveAlteradaCommit", false, true, "1:Alpha,3:Gamma,20:Beta"}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace kavri::test
