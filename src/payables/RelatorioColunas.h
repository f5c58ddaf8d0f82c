#pragma once
// The column layout the payable-title print-outs share: a heading per column
// over one detail text per column, in 7 pt Arial.
#include <QRectF>
#include <QString>
#include <span>

#include "report/ReportModel.h"

namespace kavri {

struct ColunaRelatorio {
    const char* titulo;
    const char* campo;
    double x;
    double largura;
    bool valor;  // an amount: right-aligned
};

report::TextItem TextoRelatorio(QRectF rect, const QString& texto, bool negrito = false, bool direita = false);

// The column headings and the detail texts (column i of the report's data), and the line under the headings.
void MontaColunas(report::Report& r, std::span<const ColunaRelatorio> colunas);

}  // namespace kavri
