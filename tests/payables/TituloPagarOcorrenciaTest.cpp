// Occurrences of a title: the editor's type exit per complement kind, the
// store checks, the delete checks in their order and the title re-read; the
// grid's clicks and pop-up; and the title's full save that the occurrence and
// instalment actions make first.
#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>

#include "TituloPagarDetalheFixture.h"
#include "payables/OcorrenciasTitulo.h"
#include "payables/U_Titulo_Pagar_Detalhe_Ocorrencia.h"
#include "payables/U_Titulo_Pagar_Ocorrencia.h"
#include "ui/EventGuard.h"
#include "ui/FieldText.h"
#include "ui/ScriptedDialogs.h"

namespace kavri::test {
namespace {

// A left click in the middle of the area, as the clerk makes it.
void Clica(QWidget& w, const QRect& area) { QTest::mouseClick(&w, Qt::LeftButton, {}, area.center()); }

// A grab of the window as shown, kept where KAVRI_PNG_DIR points.
void Guarda(QWidget& w, const char* nome) {
    if (const QByteArray pasta = qgetenv("KAVRI_PNG_DIR"); !pasta.isEmpty())
        w.grab().save(QString::fromLocal8Bit(pasta) + u'/' + QLatin1String(nome) + QStringLiteral(".png"));
}

class Ocorrencias : public TituloPagarDetalheFixture {
protected:
    // Opens the title for change from the list and runs passos on its tab "Ocorrências"; the
    // windows it opens go to outras.
    void naJanela(const std::function<void()>& passos, const std::function<int(QDialog&)>& outras);
    void SetUp() override {
        TituloPagarDetalheFixture::SetUp();
        titulo();
        hostExec("INSERT INTO kavri_fin.ocorrencia_pagar (id_ocorrencia_pagar, descricao, complemento, tipo_complemento,"
                 " campo_modificacao, atualiza_titulo) VALUES"
                 " (10, 'PRORROGAÇÃO', 1, 'D', NULL, 0), (11, 'NÚMERO', 1, 'C', 'U', 0), (12, 'GERAL', 1, 'C', 'G', 0),"
                 " (13, 'VALOR', 1, 'V', NULL, 0), (14, 'AVISO', 0, NULL, NULL, 0), (15, 'RESTRITA', 1, 'U', NULL, 0),"
                 " (20, 'ABATIMENTO', 0, NULL, NULL, 1), (21, 'DESCONTO', 0, NULL, NULL, 1);"
                 "INSERT INTO kavri_fin.ocorrencia_pagar_usuario VALUES (15, 'OUTRO_USUARIO')");
        abre();
        aba().Q_HistoricoOcorrencia.ParamByName("sequencial_titulo_pagar").SetAsInteger(5001);
        aba().Q_HistoricoOcorrencia.Open();
    }
    OcorrenciasTitulo& aba() { return *janela().findChild<OcorrenciasTitulo*>(); }
    TF_Titulo_Pagar_Detalhe_Ocorrencia& editor() { return *aba().F_Titulo_Pagar_Detalhe_Ocorrencia; }
    // An occurrence written by the host, created `segundos` after a fixed moment.
    void ocorrencia(int id, int tipo, int segundos, const std::string& extra = "NULL, NULL, 'obs'") {
        hostExec("INSERT INTO kavri_fin.historico_ocorrencia (id_historico_ocorrencia, id_ocorrencia_pagar,"
                 " sequencial_titulo_pagar, data, usuario, complemento, data_criacao, sequencial_nota_entrada, origem,"
                 " observacao) VALUES (" +
                 std::to_string(id) + ", " + std::to_string(tipo) +
                 ", 5001, '2025-03-01', session_user, '.', timestamp '2025-03-01 10:00:00' + interval '" +
                 std::to_string(segundos) + " seconds', " + extra + ")");
    }
    void reabre() {
        aba().Q_HistoricoOcorrencia.Close();
        aba().Q_HistoricoOcorrencia.Open();
    }
    void exclui(int id, ui::Answer resposta = ui::Answer::Yes) {
        reabre();
        ASSERT_TRUE(aba().Q_HistoricoOcorrencia.Locate("ID_HISTORICO_OCORRENCIA", {db::Value(std::int64_t(id))}));
        dialogs_.answer(resposta);
        ui::guarded(nullptr, [&] { janela().b_del_ocorrencia->click(); });
    }
    static std::string ids() {
        return committedValue("SELECT coalesce(string_agg(id_historico_ocorrencia::text, ',' ORDER BY 1), '-')"
                              " FROM kavri_fin.historico_ocorrencia");
    }
    // Adds an occurrence of the type, typing `texto` into the complement when given.
    void adiciona(const QString& tipo, const QString& texto, std::function<void()> depois = {}) {
        dirige([&] {
            TF_Titulo_Pagar_Detalhe_Ocorrencia& e = editor();
            e.DBEdit1->setFocus();
            QTest::keyClicks(e.DBEdit1, tipo);
            e.DBMemo1->setFocus();
            if (!texto.isEmpty()) {
                e.AdrockMaskEdit1->setFocus();
                e.AdrockMaskEdit1->setCursorPosition(0);
                QTest::keyClicks(e.AdrockMaskEdit1, texto);
            }
            if (depois) depois();
            e.B_Grava->click();
        });
        ui::guarded(nullptr, [&] { janela().b_add_ocorrencia->click(); });
    }
};

TEST_F(Ocorrencias, TheTypeDecidesTheComplement) {
    const struct {
        const char* tipo;
        const char* digitado;
        const char* guardado;
        bool editavel;
    } casos[] = {{"10", "05032025", "05032025", true}, {"11", "", "NF-5001", true}, {"12", "", ".", false},
                 {"13", "", ".", false},               {"14", "", ".", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        bool editavel = !c.editavel;
        adiciona(QString::fromLatin1(c.tipo), QString::fromLatin1(c.digitado),
                 [&] { editavel = editor().AdrockMaskEdit1->isEnabled(); });
        EXPECT_EQ(editavel, c.editavel);
        EXPECT_EQ(committedValue("SELECT complemento || '|' || usuario || '|' || (data = current_date)::text"
                                 " FROM kavri_fin.historico_ocorrencia WHERE id_ocorrencia_pagar = " +
                                 std::string(c.tipo)),
                  std::string(c.guardado) + "|" + hostValue("SELECT session_user") + "|true");
    }
    EXPECT_EQ(dialogs_.messageTexts().join(u'|').toStdString(), "");
    EXPECT_EQ(aba().Q_HistoricoOcorrencia.RecordCount(), 5);
    EXPECT_EQ(lista().Q_TituloPagar.State(), db::DataSetState::Edit);
    EXPECT_EQ(lista().Log.rfind("Chave: 5001; Emissao: ", 0), 0u) << lista().Log;
    EXPECT_NE(lista().Log.find("; Valor: 1.000,00; Baixa: ; Valor Pago: 0,00; Local de cobrança: 1"), std::string::npos)
        << lista().Log;
}

// The tab offers no change, but the editor keeps the change entry of every record editor: a stored occurrence
// opened with it takes what the clerk types in its own row, and keeps its key, title, user and creation.
TEST_F(Ocorrencias, AStoredOccurrenceChangedInTheEditorIsWrittenOverItsOwnRow) {
    ocorrencia(1, 14, 0);
    ocorrencia(2, 14, 1);
    reabre();
    ASSERT_TRUE(aba().Q_HistoricoOcorrencia.Locate("ID_HISTORICO_OCORRENCIA", {db::Value(std::int64_t(2))}));
    const std::string antes = committedValue("SELECT usuario || '|' || data_criacao FROM kavri_fin.historico_ocorrencia"
                                             " WHERE id_historico_ocorrencia = 2");
    dirige([&] {
        TF_Titulo_Pagar_Detalhe_Ocorrencia& e = editor();
        e.DBEdit1->setFocus();
        e.DBEdit1->selectAll();
        QTest::keyClicks(e.DBEdit1, QStringLiteral("10"));
        e.AdrockMaskEdit1->setFocus();
        e.AdrockMaskEdit1->setCursorPosition(0);
        QTest::keyClicks(e.AdrockMaskEdit1, QStringLiteral("05032025"));
        e.DBMemo1->setFocus();
        e.DBMemo1->selectAll();
        QTest::keyClicks(e.DBMemo1, QStringLiteral("prorrogada a pedido"));
        e.B_Grava->click();
    });
    ui::guarded(nullptr, [&] { editor().AlteraRegistro(aba().Q_HistoricoOcorrencia); });
    EXPECT_EQ(dialogs_.messageTexts().join(u'|').toStdString(), "");
    EXPECT_EQ(committedValue("SELECT string_agg(id_historico_ocorrencia || '|' || id_ocorrencia_pagar || '|' ||"
                             " sequencial_titulo_pagar || '|' || complemento || '|' || observacao || '|' ||"
                             " (data = current_date), ',' ORDER BY id_historico_ocorrencia)"
                             " FROM kavri_fin.historico_ocorrencia"),
              "1|14|5001|.|obs|false,2|10|5001|05032025|prorrogada a pedido|true");
    EXPECT_EQ(committedValue("SELECT usuario || '|' || data_criacao FROM kavri_fin.historico_ocorrencia"
                             " WHERE id_historico_ocorrencia = 2"),
              antes);
    EXPECT_EQ(aba().Q_HistoricoOcorrencia.State(), db::DataSetState::Browse);
}

TEST_F(Ocorrencias, ATypeTheUserMayNotUseAndAMissingComplementAreRefused) {
    adiciona(QStringLiteral("15"), {});
    EXPECT_EQ(dialogs_.messageTexts().value(0).toStdString(),
              "Operação não permitida! Usuário: \"" + hostValue("SELECT session_user") +
                  "\", não tem permissão na oocorrencia a pagar: \"RESTRITA\".  Por favor, verifique!");
    dialogs_.clear();
    adiciona(QStringLiteral("10"), {});
    EXPECT_EQ(dialogs_.messageTexts().join(u'|').toStdString(), "Por Favor informe o Complemento!");
    EXPECT_EQ(ids(), "-");
}

TEST_F(Ocorrencias, DeleteChecksRefuseInTheirOrderAndDeleteNothing) {
    const struct {
        const char* caso;
        std::function<void()> prepara;
        int id;
        const char* mensagem;
    } casos[] = {
        {"O1", [this] { rows().employee(EmployeeRights{.permiteExcluirOcorrencia = 0}); }, 1,
         "Usuário não possui permissão para excluir a Ocorrência !"},
        {"O3", [this] { hostExec("INSERT INTO kavri_fin.ocorrencia_logistica VALUES (77, 1)"); }, 1,
         "Operação não permitida! A Ocorrência pertence a Ocorrência de Logística (77). Por favor, efetue a exclusão pela "
         "tela de Ocorrência de Logística."},
        {"O4", [] {}, 3,
         "Operação não Permitida. A Ocorrência foi gerada automaticamente conforme Regra de Vencimento em dias Fixo. Por "
         "favor verifique."},
        {"O5", [] {}, 4,
         "Exclusão Não Permitida! As instruções que estão configuradas para atualizar dados do titulo devem ser "
         "excluídas de acordo com a ordem de criação das mesmas, a última criada deverá ser a primeira a ser excluída."}};
    ocorrencia(1, 14, 0);
    hostExec("INSERT INTO kavri_mat.nota_entrada (sequencial_nota_entrada) VALUES (9)");
    ocorrencia(3, 14, 1, "9, 'A', '(CVF) vencimento em dia fixo'");
    ocorrencia(4, 20, 2);
    ocorrencia(5, 21, 3);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        dialogs_.clear();
        c.prepara();
        exclui(c.id);
        EXPECT_EQ(dialogs_.messageTexts().join(u'|').toStdString().find(c.mensagem) != std::string::npos, true)
            << dialogs_.messageTexts().join(u'|').toStdString();
        EXPECT_EQ(ids(), "1,3,4,5");
        rows().employee(EmployeeRights{});
        hostExec("DELETE FROM kavri_fin.ocorrencia_logistica");
    }
}

TEST_F(Ocorrencias, ARestrictedTypeCannotBeDeleted) {
    ocorrencia(1, 15, 0);
    exclui(1);
    EXPECT_EQ(dialogs_.messageTexts().join(u'|').toStdString(),
              "Operação não permitida! Usuário: \"" + hostValue("SELECT session_user") +
                  "\", não tem permissão na Ocorrência à pagar.  Por favor, verifique!");
    EXPECT_EQ(ids(), "1");
}

TEST_F(Ocorrencias, TitleChangingInstructionsGoNewestFirst) {
    ocorrencia(4, 20, 0);
    ocorrencia(5, 21, 1);
    exclui(5);
    EXPECT_EQ(ids(), "4");
    exclui(4);
    EXPECT_EQ(ids(), "-");
    EXPECT_EQ(dialogs_.messageTexts().join(u'|').toStdString(), "Deseja excluir registro?|Deseja excluir registro?");
}

TEST_F(Ocorrencias, AnsweringNoStillReadsTheTitleAgain) {
    ocorrencia(1, 14, 0);
    hostExec("UPDATE kavri_fin.titulo_pagar SET observacao = 'mudou no banco' WHERE sequencial_titulo_pagar = 5001");
    exclui(1, ui::Answer::No);
    EXPECT_EQ(ids(), "1");
    EXPECT_EQ(lista().Q_TituloPagar.FieldByName("OBSERVACAO").AsString(), "mudou no banco");
    EXPECT_EQ(lista().Q_TituloPagar.State(), db::DataSetState::Edit);
}

TEST_F(Ocorrencias, TheDetailWindowsShowListsTheTitlesOccurrences) {
    ocorrencia(1, 14, 0);
    ocorrencia(2, 10, 1);
    aba().Q_HistoricoOcorrencia.Close();
    int linhas = -1;
    QString descricao;
    dirige([&] {
        linhas = aba().Q_HistoricoOcorrencia.RecordCount();
        descricao = ui::toQ(aba().Q_HistoricoOcorrencia.FieldByName("DESCRICAO_OCORRENCIA").AsString());
        janela().B_Sair->click();
    });
    janela().AlteraRegistro(lista().Q_TituloPagar);
    EXPECT_EQ(linhas, 2);
    EXPECT_EQ(descricao, QStringLiteral("AVISO"));
}

// The clerk opens the title for change; the drive step runs with the window shown.
void Ocorrencias::naJanela(const std::function<void()>& passos, const std::function<int(QDialog&)>& outras) {
    dialogs_.onModal = [this, passos, outras](QDialog& w) {
        if (&w != &janela()) return outras ? outras(w) : 0;
        return RunModal(w, [&] {
                   Clica(*janela().PageControl1->tabBar(),
                         janela().PageControl1->tabBar()->tabRect(janela().PageControl1->indexOf(janela().TabSheet5)));
                   passos();
               })
            .result;
    };
    lista().B_Altera->click();
}

TEST_F(Ocorrencias, OnlyTheDescriptionOfAnOccurrenceWithAnObservationShowsIt) {
    ocorrencia(1, 14, 0, "NULL, NULL, repeat('x', 300)");
    ocorrencia(2, 14, 1, "NULL, NULL, NULL");
    QStringList mostradas;
    db::DataSetState depois = db::DataSetState::Inactive;
    naJanela(
        [&] {
            ui::DBGrid& grade = *aba().DBGrid4;
            // Observation and key of the observed row, the description of the row without one, then the observed one's.
            for (const auto& [linha, coluna] : {std::pair{0, 6}, {0, 0}, {1, 4}, {0, 4}})
                Clica(*grade.viewport(), grade.visualRect(grade.model()->index(linha, coluna)));
            depois = aba().Q_HistoricoOcorrencia.State();
        },
        [&](QDialog& w) {
            auto* observacao = qobject_cast<TF_Titulo_Pagar_Ocorrencia*>(&w);
            if (observacao) mostradas << w.windowTitle() + QLatin1Char('|') + observacao->mObservacao->toPlainText();
            return 1;
        });
    EXPECT_EQ(mostradas, QStringList{QStringLiteral("Observação|") + QString(250, QLatin1Char('x'))});
    EXPECT_EQ(depois, db::DataSetState::Edit) << "the observed row is put into edit";
}

// What the clerk reads in the tab: each type's description beside its code and a date complement as a date,
// while the complement stays stored as its eight digits.
TEST_F(Ocorrencias, TheGridShowsTheTypesDescriptionAndADateComplementAsADate) {
    ocorrencia(1, 14, 0);
    ocorrencia(2, 10, 1);
    ocorrencia(3, 15, 2);
    hostExec("UPDATE kavri_fin.historico_ocorrencia SET complemento = '10052025' WHERE id_historico_ocorrencia IN (2, 3)");
    QStringList linhas;
    naJanela(
        [&] {
            ui::DBGrid& grade = *aba().DBGrid4;
            for (int r = 0; r < grade.model()->rowCount(); ++r) {
                QStringList celulas;
                for (int c : {3, 4, 5}) celulas << grade.model()->index(r, c).data(Qt::DisplayRole).toString();
                linhas << celulas.join(u'|');
            }
            Guarda(*janela().TabSheet5, "TituloPagarOcorrencias");
        },
        {});
    EXPECT_EQ(linhas.join(u'\n').toStdString(),
              "14|AVISO|.\n10|PRORROGAÇÃO|10/05/2025\n15|RESTRITA|10052025")
        << "only a date type's complement is shown as a date";
    EXPECT_EQ(committedValue("SELECT string_agg(complemento, ',' ORDER BY id_historico_ocorrencia)"
                             " FROM kavri_fin.historico_ocorrencia"),
              ".,10052025,10052025");
}

// The editor shows the chosen type's description beside its code and the date complement with its slashes.
TEST_F(Ocorrencias, TheEditorShowsTheTypesDescriptionAndTheDateAsTyped) {
    QString descricao, complemento;
    adiciona(QStringLiteral("10"), QStringLiteral("05032025"), [&] {
        descricao = editor().DBText3->text();
        complemento = editor().AdrockMaskEdit1->text();
        Guarda(editor(), "TituloPagarOcorrenciaEditor");
    });
    EXPECT_EQ(descricao, QStringLiteral("PRORROGAÇÃO"));
    EXPECT_EQ(complemento, QStringLiteral("05/03/2025"));
}

// The fault mended: an entry of the pop-up ran its action while the button was disabled.
TEST_F(Ocorrencias, ThePopUpEntriesFollowTheirButtons) {
    ocorrencia(1, 14, 0);
    QStringList entradas;
    int editores = 0;
    naJanela(
        [&] {
            TF_Titulo_Pagar_Detalhe& j = janela();
            QMenu& menu = *aba().PopupMenu4;
            ui::DBGrid& grade = *aba().DBGrid4;
            const auto escolhe = [&](const QString& texto) {
                const QPoint ponto = grade.visualRect(grade.model()->index(0, 1)).center();
                QContextMenuEvent direito(QContextMenuEvent::Mouse, ponto, grade.viewport()->mapToGlobal(ponto));
                QApplication::sendEvent(grade.viewport(), &direito);
                EXPECT_TRUE(QTest::qWaitForWindowExposed(&menu));
                for (QAction* a : menu.actions())
                    if (a->text() == texto) {
                        entradas << texto + (a->isEnabled() ? QStringLiteral(" on") : QStringLiteral(" off"));
                        Clica(menu, menu.actionGeometry(a));
                    }
                menu.hide();
            };
            for (QAbstractButton* b : {static_cast<QAbstractButton*>(j.b_add_ocorrencia), static_cast<QAbstractButton*>(j.b_del_ocorrencia)})
                b->setEnabled(false);  // as a rule of the window leaves them
            escolhe(QStringLiteral("Adiciona"));
            escolhe(QStringLiteral("Exclui"));
            j.b_del_ocorrencia->setEnabled(true);
            dialogs_.answer(ui::Answer::No);
            escolhe(QStringLiteral("Exclui"));
        },
        [&](QDialog& w) {
            if (&w == &editor()) ++editores;
            return 0;
        });
    EXPECT_EQ(entradas.join(u'|').toStdString(), "Adiciona off|Exclui off|Exclui on");
    EXPECT_EQ(editores, 0);
    EXPECT_EQ(dialogs_.messageTexts().join(u'|').toStdString(), "Deseja excluir registro?") << "only the enabled entry ran";
    EXPECT_EQ(ids(), "1");
}

// Title 5001 moves from origin M on entry invoice 900 to an origin without
// invoices; the unlink waits for the title's own save, which the actions of
// the child rows make before they open their editor.
enum class AcaoFilha { AdicionaOcorrencia, ExcluiOcorrencia, GeraParcelas };

class GravacaoDoTitulo : public Ocorrencias, public ::testing::WithParamInterface<AcaoFilha> {
protected:
    static std::string vinculo() {
        return comprometido("coalesce(sequencial_nota_entrada::text, '-')") + "/" +
               committedValue("SELECT count(*) FROM kavri_mat.vencimentos_nota WHERE sequencial_titulo_pagar = 5001");
    }
};

// The fault mended: these saves skipped the save's commit step, so the unlink was never written.
TEST_P(GravacaoDoTitulo, TheChildActionsSaveTheTitleWithTheInvoiceUnlinkItsOriginChangeStaged) {
    hostExec("INSERT INTO kavri_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, valor_total)"
             " VALUES (900, 123, 1000.00);"
             "UPDATE kavri_fin.titulo_pagar SET origem = 'M', sequencial_nota_entrada = 900;"
             "INSERT INTO kavri_mat.vencimentos_nota (sequencial_nota_entrada, sequencial_titulo_pagar, valor_pago)"
             " VALUES (900, 5001, 1000.00)");
    ocorrencia(1, 14, 0);
    abre();
    std::string antes, depois;
    dialogs_.answer(ui::Answer::Yes);  // the invoices go
    if (GetParam() == AcaoFilha::ExcluiOcorrencia) dialogs_.answer(ui::Answer::Yes);
    naJanela(
        [&] {
            TF_Titulo_Pagar_Detalhe& j = janela();
            QWidget& semNotas = *j.RG_Origem->findChildren<QRadioButton*>().at(3);
            Clica(semNotas, semNotas.rect());
            antes = vinculo();
            switch (GetParam()) {
            case AcaoFilha::AdicionaOcorrencia: Clica(*j.b_add_ocorrencia, j.b_add_ocorrencia->rect()); break;
            case AcaoFilha::ExcluiOcorrencia:
                Clica(*aba().DBGrid4->viewport(), aba().DBGrid4->visualRect(aba().DBGrid4->model()->index(0, 0)));
                Clica(*j.b_del_ocorrencia, j.b_del_ocorrencia->rect());
                break;
            case AcaoFilha::GeraParcelas: Clica(*j.b_parcela, j.b_parcela->rect()); break;
            }
            depois = vinculo();
        },
        [&](QDialog& w) {
            if (&w != &editor()) return 0;  // the instalment dialog is closed at once
            return RunModal(w, [&] {
                       QTest::keyClicks(editor().DBEdit1, QStringLiteral("14"));
                       editor().DBMemo1->setFocus();
                       editor().B_Grava->click();
                   })
                .result;
        });
    EXPECT_EQ(dialogs_.messageTexts().value(0),
              QStringLiteral("As notas relacionadas ao título serão excluidas!\rConfirma a exclusão?"));
    EXPECT_EQ(antes, "900/1") << "nothing is written before a save";
    EXPECT_EQ(depois, "-/0");
    EXPECT_EQ(comprometido("origem"), "D");
}

INSTANTIATE_TEST_SUITE_P(Tabela, GravacaoDoTitulo,
                         ::testing::Values(AcaoFilha::AdicionaOcorrencia, AcaoFilha::ExcluiOcorrencia,
                                           AcaoFilha::GeraParcelas));

}  // namespace
}  // namespace kavri::test
