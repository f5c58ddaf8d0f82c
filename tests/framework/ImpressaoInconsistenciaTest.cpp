// The inconsistency list prints through the dialogs service's print dialog:
// a cancelled dialog prints nothing, a chosen printer gets the whole report
// with the company and period of the before-print step.
#include <QTemporaryDir>

#include "WindowFixture.h"
#include "PdfReader.h"
#include "host/U_InconsistenciaContabil.h"

namespace kavri::test {
namespace {

class ImpressaoInconsistencia : public WindowFixture {};

TEST_F(ImpressaoInconsistencia, PrintsToThePrinterChosenAndNothingWhenCancelled) {
    execAsHost(host_.get(),
               "INSERT INTO kavri_fis.inconsistencia_contabilizacao_rows (session_pid, codigo_empresa, descricao_erro)"
               " VALUES (pg_backend_pid(), 1, 'Conta não encontrada')");
    TF_ProcessarContabilizacaoInconsistencia janela;
    janela.Q_Inconsistencia.Open();
    janela.sEmpresaContabil = QStringLiteral("EMPRESA DE TESTE");
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("inconsistencias.pdf"));

    dialogs_.answerPrinter(QString());
    janela.B_Imprime->click();
    EXPECT_FALSE(QFile::exists(arquivo));

    dialogs_.answerPrinter(arquivo);
    janela.B_Imprime->click();
    ASSERT_EQ(dialogs_.asks().size(), 2);
    for (const ui::Ask& a : dialogs_.asks()) {
        EXPECT_EQ(a.kind, ui::AskKind::Print);
        EXPECT_EQ(a.caption, QStringLiteral("Relação Inconsistências Contabilização"));
    }
    EXPECT_EQ(dialogs_.unscriptedCount(), 0);
    ASSERT_TRUE(QFile::exists(arquivo));
    const QString texto = PdfPageText(arquivo, 1);
    EXPECT_TRUE(texto.contains(QStringLiteral("EMPRESA DE TESTE"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Conta não encontrada")));
}

}  // namespace
}  // namespace kavri::test
