#pragma once
// The list of accounting inconsistencies that the host recorded for a failed
// online posting, with its printed report.
#include <QString>

#include "db/Query.h"
#include "framework/C_Single_Form5.h"
#include "report/ReportModel.h"
#include "ui/DataSource.h"
#include "ui/GridControl.h"

namespace kavri {

class TF_ProcessarContabilizacaoInconsistencia : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ProcessarContabilizacaoInconsistencia(QWidget* parent = nullptr);

    QString sEmpresaContabil;
    QString sPeriodoContabil;

    db::Query Q_Inconsistencia{"Data_Base"};
    ui::DataSource* DS_Inconsistencia;
    ui::GridControl* cxGrid1;
    QToolButton* B_Imprime;

    // The printed list, over the same rows (Q_Relatorio).
    report::Report Relatorio;
    report::TextItem* pplbEmpresa;
    report::TextItem* pplbPeriodo;

    void B_ImprimeClick();
    void RelatorioBeforePrint();

private:
    class Linhas;
    void FormCreate();
    void MontaRelatorio();
    std::unique_ptr<report::ReportData> Q_Relatorio;
};

}  // namespace kavri
