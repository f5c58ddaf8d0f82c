// The error window: every unhandled error shown with the host's message, the
// support copy, and the accounting inconsistencies of a "CTB_ONLINE" error.
#include <QFileInfo>
#include <QTemporaryDir>
#include <QToolButton>

#include "WindowFixture.h"
#include "db/DatabaseError.h"
#include "framework/C_Single_Form5.h"
#include "host/U_Erro.h"
#include "host/U_InconsistenciaContabil.h"
#include "report/ReportRenderer.h"
#include "ui/EventGuard.h"
#include "ui/Formats.h"

namespace kavri::test {
namespace {

class ErroTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        erro = std::make_unique<TF_Erro>();
        ui::setErrorHandler([this](QObject* s, const std::exception& e) { erro->Translate(s, e); });
        dialogs_.onModal = [this](QDialog& w) {
            if (&w == erro.get()) {
                exibidas << erro->Memo1->toPlainText();
                erro->SpeedButton1->click();
            } else if (auto* lista = qobject_cast<TF_ProcessarContabilizacaoInconsistencia*>(&w)) {
                linhas = lista->cxGrid1->Model()->rowCount();
                rodape = lista->cxGrid1->FooterText(0);
                periodo = lista->sPeriodoContabil;
            }
            return w.result();
        };
    }
    void TearDown() override {
        ui::setErrorHandler({});
        erro.reset();
        WindowFixture::TearDown();
    }
    void exec(const std::string& sql) {
        db::Query q("Data_Base");
        q.SQL().SetText(sql);
        q.ExecSQL();
    }
    std::string value(const std::string& sql) {
        db::Query q("Data_Base");
        q.SQL().SetText(sql);
        q.Open();
        return q.FieldAt(0).AsString();
    }
    void raise(const std::string& text) {
        ui::guarded(nullptr, [&] { throw db::DatabaseError(text); });
    }

    std::unique_ptr<TF_Erro> erro;
    QStringList exibidas;
    int linhas = -1;
    QString rodape;
    QString periodo;
};

TEST_F(ErroTest, AnErrorInAButtonHandlerShowsTheHostsTranslatedText) {
    TF_Single_Form5 janela;
    auto* gravar = janela.AdicionaBotao("B_Grava", "&Grava", "");
    QObject::connect(gravar, &QAbstractButton::clicked, &janela, ui::guard(&janela, [this] {
                         exec("INSERT INTO item (id) VALUES (1)");
                     }));
    gravar->click();
    EXPECT_EQ(exibidas, QStringList{"Registro já cadastrado."});
    EXPECT_TRUE(erro->sMensagemTecnica.contains("duplicate key value")) << erro->sMensagemTecnica.toStdString();
    EXPECT_EQ(erro->result(), QDialog::Accepted);
}

TEST_F(ErroTest, AnUnknownTextIsShownAsItIs) {
    raise("Título não identificado!");
    EXPECT_EQ(exibidas, QStringList{"Título não identificado!"});
}

TEST_F(ErroTest, WhenTheTranslationFailsTheOriginalTextIsShown) {
    db_->SetDatabaseName("Outra");
    raise("duplicate key value violates unique constraint \"item_pkey\"");
    EXPECT_EQ(exibidas, QStringList{"duplicate key value violates unique constraint \"item_pkey\""});
    EXPECT_EQ(dialogs_.asks().size(), 1) << "one window, no second error";
}

TEST_F(ErroTest, ASilentAbortShowsNothing) {
    ui::guarded(nullptr, [] { ui::Abort(); });
    EXPECT_TRUE(dialogs_.asks().isEmpty());
}

TEST_F(ErroTest, TheSupportCopyCarriesOnlyTheLastErrorsTexts) {
    raise("primeiro erro");
    raise("ERROR: null value in column \"nome\" violates not-null constraint");
    erro->Copiarinformaestcnicas1->trigger();
    ASSERT_EQ(dialogs_.clipboardWrites().size(), 1);
    EXPECT_EQ(dialogs_.clipboardWrites()[0],
              QStringLiteral("****** Mensagem Exibida ******\nCampo obrigatório não informado.\n\n"
                             "****** Mensagem Técnica ******\n"
                             "ERROR: null value in column \"nome\" violates not-null constraint"));
}

TEST_F(ErroTest, AnAccountingErrorShowsTheRecordedInconsistenciesAndEmptiesOnlyThisSessionsList) {
    execSql("INSERT INTO kavri_fis.inconsistencia_contabilizacao_rows (session_pid, codigo_empresa, descricao_erro)"
            " VALUES (0, 9, 'de outra sessão')");
    execAsHost(host_.get(),
               "INSERT INTO pkg_inconsistencia_contabil.pendente (codigo_empresa, data, chave, especie, documento,"
               " descricao_erro) VALUES (1, '2024-03-01', '10', 'NF', '123', 'Conta não encontrada'),"
               " (1, '2024-03-02', '11', 'NF', '124', 'Centro de custo inativo')");
    raise("ORA-20001: CTB_ONLINE falha na contabilização");
    EXPECT_EQ(linhas, 2);
    EXPECT_EQ(rodape, "Total:2");
    const QString hoje = ui::FormatDate(QDate::fromString(QString::fromStdString(value("SELECT kavri.sysdate()::date::text")), Qt::ISODate));
    EXPECT_EQ(periodo, hoje + " a " + hoje);
    EXPECT_TRUE(exibidas.isEmpty()) << "the error window is not shown";
    EXPECT_EQ(value("SELECT count(*) FROM kavri_fis.inconsistencia_contabilizacao"), "0");
    EXPECT_EQ(Seen("SELECT count(*) FROM kavri_fis.inconsistencia_contabilizacao_rows WHERE session_pid = 0"), "1");
}

TEST_F(ErroTest, AnAccountingErrorWithNothingRecordedStillShowsTheError) {
    raise("ORA-20001: CTB_ONLINE período fechado");
    EXPECT_EQ(linhas, -1) << "no list to show";
    EXPECT_EQ(exibidas, QStringList{"ORA-20001: CTB_ONLINE período fechado"});
    EXPECT_EQ(value("SELECT count(*) FROM pkg_inconsistencia_contabil.pendente"), "0");
}

TEST_F(ErroTest, TheInconsistencyReportCarriesTheCompanyThePeriodAndEveryRow) {
    execAsHost(host_.get(), "INSERT INTO kavri_fis.empresa (codigo_empresa, razao_social)"
                            " VALUES (7, 'Metalúrgica Sul Ltda') ON CONFLICT DO NOTHING");
    execAsHost(host_.get(), "SELECT pkg_kavri.set_empresa(7)");
    execAsHost(host_.get(), "INSERT INTO kavri_fis.inconsistencia_contabilizacao (codigo_empresa, descricao_erro)"
                            " VALUES (7, 'Conta não encontrada'), (7, 'Histórico inválido')");
    TF_ProcessarContabilizacaoInconsistencia janela;
    janela.Q_Inconsistencia.Open();
    janela.RelatorioBeforePrint();
    EXPECT_EQ(janela.pplbEmpresa->text, QStringLiteral("METALúRGICA SUL LTDA"));
    EXPECT_EQ(janela.pplbPeriodo->text, janela.sPeriodoContabil);
    ASSERT_NE(janela.Relatorio.data, nullptr);
    EXPECT_EQ(janela.Relatorio.data->RowCount(), 2);
    EXPECT_EQ(janela.Relatorio.data->Text(1, 5), QStringLiteral("Histórico inválido"));
    QTemporaryDir dir;
    report::ExportReportPdf(janela.Relatorio, dir.filePath("r.pdf"));
    EXPECT_GT(QFileInfo(dir.filePath("r.pdf")).size(), 0);
}

}  // namespace
}  // namespace kavri::test
