#pragma once
// The page every listing prints on: the company logo and the report's title
// in the page header; the system's name, the print date and time and the
// page number in the page footer. A4 portrait, bands 718 wide from 38.
#include "report/ReportModel.h"

namespace kavri {

class TF_Relatorio_Default : public report::Report {
public:
    TF_Relatorio_Default();
    virtual ~TF_Relatorio_Default() = default;
    TF_Relatorio_Default(const TF_Relatorio_Default&) = delete;
    TF_Relatorio_Default& operator=(const TF_Relatorio_Default&) = delete;

    // Into the page bands: they stay valid while a report adds items at
    // either end of those bands.
    report::ImageItem* QRImage1;
    // 1 once the logo is loaded.
    int QRImage1Tag = 0;
    report::TextItem* QRLabel1;
    report::LineItem* LinhaCabecalho;
    report::TextItem* QRLabel4;
    report::TextItem* QRLabel5;
    report::TextItem* QRSysData1;
    report::TextItem* QRLabel6;
    report::TextItem* QRSysData2;
    report::LineItem* LinhaRodape;

    // The company's logo, once per report, at its first print or preview.
    void CarregaLogotipo();
    // Shows the report in the preview window.
    void Preview();
    // Other margins, the page frame's title, lines and right-hand texts following the band width.
    void DefineMargens(const QMarginsF& margens);

protected:
    explicit TF_Relatorio_Default(const QString& nomeSistema);

private:
    void AntesDeImprimir();
};

}  // namespace kavri
