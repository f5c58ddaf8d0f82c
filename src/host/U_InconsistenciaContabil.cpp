/*
 * Builds the window that lists the accounting-posting inconsistencies and prints them. The grid
 * and the printed report both read Q_Inconsistencia: the grid through a data source, the report
 * through Linhas, which reads rows by index. The constructor sets the query's SQL, the grid
 * columns and the report layout. FormCreate then fills in the company name and the period, which
 * RelatorioBeforePrint copies into the report's title just before printing. The caller opens the
 * query.
 */
#include "U_InconsistenciaContabil.h"

#include <QVBoxLayout>

#include "framework/LocalClock.h"
#include "framework/U_RotinasBD.h"
#include "report/ReportRenderer.h"
#include "ui/Dialogs.h"
#include "ui/EventGuard.h"
#include "ui/FieldText.h"
#include "ui/Formats.h"

namespace kavri {

// The report's rows: the query's rows, read without moving it.
class TF_ProcessarContabilizacaoInconsistencia::Linhas : public report::ReportData {
public:
    explicit Linhas(const db::Query& q) : q_(q) {}
    static constexpr const char* campos[] = {"CODIGO_EMPRESA", "DATA", "CHAVE", "ESPECIE", "DOCUMENTO", "DESCRICAO_ERRO"};
    // A closed query reports no rows, so printing before Open gives an empty report.
    int RowCount() const override { return q_.Active() ? q_.RecordCount() : 0; }
    // column indexes campos, so it must stay within 0 to 5, matching the six detail items built in
    // MontaRelatorio.
    QString Text(int row, int column) const override {
        return ui::DisplayText(q_.ValueAt(row, q_.FieldByName(campos[column]).Index()));
    }

private:
    // Only a reference is held, so the query must outlive this object.
    const db::Query& q_;
};

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QWidget* parent) : TF_Single_Form5(parent) {
    setObjectName(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    setWindowTitle(QStringLiteral("Inconsistências Contábeis"));
    B_Imprime = AdicionaBotao(QStringLiteral("B_Imprime"), QStringLiteral("&Imprime"), QStringLiteral("Imprimir o relatório"));
    ui::connectGuarded(B_Imprime, &QAbstractButton::clicked, this, [this] { B_ImprimeClick(); });

    Q_Inconsistencia.Name = "Q_Inconsistencia";
    Q_Inconsistencia.SQL().Add("select i.*,");
    // The grid shows this 250-character description, while the report prints the full
    // descricao_erro.
    Q_Inconsistencia.SQL().Add("       substr(i.descricao_erro, 1, 250) descricao");
    Q_Inconsistencia.SQL().Add("  from kavri_fis.inconsistencia_contabilizacao i");
    Q_Inconsistencia.SQL().Add("order by i.data,");
    Q_Inconsistencia.SQL().Add("         i.especie");
    DS_Inconsistencia = new ui::DataSource(this, &Q_Inconsistencia);

    cxGrid1 = new ui::GridControl(Panel_Client);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->SetDataSource(DS_Inconsistencia);
    ui::GridColumn empresa = ui::ColumnOf(QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("Empresa"));
    empresa.Summary = ui::SummaryKind::Count;
    empresa.SummaryFormat = QStringLiteral("Total:,0");
    cxGrid1->AddColumn(empresa);
    cxGrid1->AddColumn(ui::ColumnOf(QStringLiteral("DATA"), QStringLiteral("Data")));
    cxGrid1->AddColumn(ui::ColumnOf(QStringLiteral("CHAVE"), QStringLiteral("Chave")));
    cxGrid1->AddColumn(ui::ColumnOf(QStringLiteral("ESPECIE"), QStringLiteral("Espécie")));
    cxGrid1->AddColumn(ui::ColumnOf(QStringLiteral("DOCUMENTO"), QStringLiteral("Documento")));
    cxGrid1->AddColumn(ui::ColumnOf(QStringLiteral("DESCRICAO"), QStringLiteral("Descrição")));
    // Six is the number of columns added above, so every column is read-only.
    for (int c = 0; c < 6; ++c) cxGrid1->Column(c).ReadOnly = true;
    cxGrid1->SetFooterVisible(true);
    auto* layout = new QVBoxLayout(Panel_Client);
    layout->addWidget(cxGrid1);
    resize(760, 420);
    MontaRelatorio();
    FormCreate();
}

void TF_ProcessarContabilizacaoInconsistencia::MontaRelatorio() {
    // Q_Relatorio owns the row reader; Relatorio.data only points to it.
    Q_Relatorio = std::make_unique<Linhas>(Q_Inconsistencia);
    Relatorio.data = Q_Relatorio.get();
    const double largura = Relatorio.page.BandWidth();
    QFont negrito;
    negrito.setBold(true);
    auto texto = [](QRectF r, QString t, QFont f = {}) {
        report::TextItem i;
        i.rect = r;
        i.text = std::move(t);
        i.font = f;
        return i;
    };
    QFont titulo = negrito;
    titulo.setPointSize(12);
    Relatorio.title.height = 80;
    Relatorio.title.items = {texto({0, 0, largura, 24}, QStringLiteral("Relação Inconsistências Contabilização"), titulo),
                             texto({0, 30, 70, 20}, QStringLiteral("Empresa:"), negrito), texto({70, 30, largura - 70, 20}, {}),
                             texto({0, 52, 70, 20}, QStringLiteral("Período:"), negrito), texto({70, 52, largura - 70, 20}, {})};
    // These pointers into the items vector stay valid only while title.items is not resized;
    // indexes 2 and 4 are the empty value texts after the two labels.
    pplbEmpresa = &std::get<report::TextItem>(Relatorio.title.items[2]);
    pplbPeriodo = &std::get<report::TextItem>(Relatorio.title.items[4]);
    const double x[] = {0, 60, 140, 220, 280, 360};
    const QString cabecalhos[] = {QStringLiteral("Empresa"), QStringLiteral("Data"), QStringLiteral("Chave"),
                                  QStringLiteral("Espécie"), QStringLiteral("Documento"), QStringLiteral("Descrição")};
    Relatorio.columnHeader.height = 22;
    Relatorio.detail.height = 48;
    for (int c = 0; c < 6; ++c) {
        // Each column runs up to the next x, and the last one takes the rest of the band: with a
        // band of 540, the description is 540 - 360 = 180 wide.
        const double w = (c < 5 ? x[c + 1] : largura) - x[c];
        Relatorio.columnHeader.items.push_back(texto({x[c], 0, w, 20}, cabecalhos[c], negrito));
        report::TextItem campo = texto({x[c], 0, w, 46}, {});
        campo.column = c;
        // Only the description grows with its text; the others keep the 46-high box inside the
        // 48-high detail band.
        campo.autoHeight = c == 5;
        campo.alignment = Qt::AlignLeft | Qt::AlignTop;
        Relatorio.detail.items.push_back(campo);
    }
    // Runs before printing, so the title shows the values FormCreate set and the footer shows the
    // date of printing.
    Relatorio.BeforePrint = [this] { RelatorioBeforePrint(); };
    Relatorio.pageFooter.height = 22;
    Relatorio.pageFooter.items = {texto({0, 0, 300, 20}, QStringLiteral("Kavri - Sistemas Corporativos - RB")),
                                  texto({300, 0, 200, 20}, {}),
                                  texto({largura - 100, 0, 100, 20}, QStringLiteral("Pag.: ") + report::kPagePlaceholder)};
}

void TF_ProcessarContabilizacaoInconsistencia::RelatorioBeforePrint() {
    pplbEmpresa->text = sEmpresaContabil;
    pplbPeriodo->text = sPeriodoContabil;
    // Footer item 1 is the empty text between the fixed label and the page number.
    std::get<report::TextItem>(Relatorio.pageFooter.items[1]).text = QStringLiteral("Emissão: ") + ui::FormatDate(LocalNow().date());
}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick() {
    const auto printer = ui::dialogs().choosePrinter(QStringLiteral("Relação Inconsistências Contabilização"));
    // Nothing is printed when no printer is chosen.
    if (printer) report::PrintReport(Relatorio, *printer);
}

void TF_ProcessarContabilizacaoInconsistencia::FormCreate() {
    sEmpresaContabil = NomeEmpresa(EmpresaAtual());
    // Both ends of the period are the server's current date, read twice.
    sPeriodoContabil = ui::FormatDate(DataHoraServidor().date()) + QStringLiteral(" a ") + ui::FormatDate(DataHoraServidor().date());
}

}  // namespace kavri
