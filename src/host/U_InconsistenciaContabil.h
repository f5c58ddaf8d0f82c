#pragma once
// The list of accounting inconsistencies that the host recorded for a failed
// online posting, with its printed report.
#include <QString>

#include "db/Query.h"
#include "framework/C_Single_Form5.h"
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

    void B_ImprimeClick();

private:
    void FormCreate();
};

}  // namespace kavri
