#pragma once
// The six receipt layouts' bands and items over their receipt rows.
#include <QImage>

#include "ReciboTabela.h"
#include "report/ReportModel.h"

namespace kavri::recibo {

// One receipt per title.
void MontaLayoutA(report::Report& r, const ReciboTabela& t);
// One receipt per payee in two copies; E adds the due dates.
void MontaLayoutBE(report::Report& r, const ReciboTabela& t, bool vencimentos);
// As B, with the date's payment forms and observations on each copy.
void MontaLayoutC(report::Report& r, const ReciboTabela& t);
// A payee's group header and footer around one row per payment of the date.
void MontaLayoutD(report::Report& r, const ReciboTabela& t);
// One row per copy with the payment forms and the closing sentence.
void MontaLayoutF(report::Report& r, const ReciboTabela& t);
// Puts the logo into every image of the report.
void PoeLogotipo(report::Report& r, const QImage& logo);

}  // namespace kavri::recibo
