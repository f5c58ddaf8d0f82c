#include "U_InconsistenciaContabil.h"

#include <QVBoxLayout>

#include "framework/U_RotinasBD.h"
#include "ui/EventGuard.h"
#include "ui/Formats.h"

namespace kavri {

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QWidget* parent) : TF_Single_Form5(parent) {
    setObjectName(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    setWindowTitle(QStringLiteral("Inconsistências Contábeis"));
    B_Imprime = AdicionaBotao(QStringLiteral("B_Imprime"), QStringLiteral("&Imprime"), QStringLiteral("Imprimir o relatório"));
    connect(B_Imprime, &QAbstractButton::clicked, this, ui::guard(this, [this] { B_ImprimeClick(); }));

    Q_Inconsistencia.Name = "Q_Inconsistencia";
    Q_Inconsistencia.SQL().Add("select i.*,");
    Q_Inconsistencia.SQL().Add("       substr(i.descricao_erro, 1, 250) descricao");
    Q_Inconsistencia.SQL().Add("  from kavri_fis.inconsistencia_contabilizacao i");
    Q_Inconsistencia.SQL().Add("order by i.data,");
    Q_Inconsistencia.SQL().Add("         i.especie");
    DS_Inconsistencia = new ui::DataSource(this, &Q_Inconsistencia);

    cxGrid1 = new ui::GridControl(Panel_Client);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->SetDataSource(DS_Inconsistencia);
    ui::GridColumn empresa{QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("Empresa")};
    empresa.Summary = ui::SummaryKind::Count;
    empresa.SummaryFormat = QStringLiteral("Total:,0");
    cxGrid1->AddColumn(empresa);
    cxGrid1->AddColumn({QStringLiteral("DATA"), QStringLiteral("Data")});
    cxGrid1->AddColumn({QStringLiteral("CHAVE"), QStringLiteral("Chave")});
    cxGrid1->AddColumn({QStringLiteral("ESPECIE"), QStringLiteral("Espécie")});
    cxGrid1->AddColumn({QStringLiteral("DOCUMENTO"), QStringLiteral("Documento")});
    cxGrid1->AddColumn({QStringLiteral("DESCRICAO"), QStringLiteral("Descrição")});
    for (int c = 0; c < 6; ++c) cxGrid1->Column(c).ReadOnly = true;
    cxGrid1->SetFooterVisible(true);
    auto* layout = new QVBoxLayout(Panel_Client);
    layout->addWidget(cxGrid1);
    resize(760, 420);
    FormCreate();
}

void TF_ProcessarContabilizacaoInconsistencia::FormCreate() {
    sEmpresaContabil = NomeEmpresa(EmpresaAtual());
    sPeriodoContabil = ui::FormatDate(DataHoraServidor().date()) + QStringLiteral(" a ") + ui::FormatDate(DataHoraServidor().date());
}

}  // namespace kavri
