/*
 * Builds the payables listing that the report tests print. CreditorData supplies a numbered
 * creditor and an amount for each row. CreditorListing lays out the page header, title, column
 * header, detail, summary and footer across the page's band width. The two detail texts read
 * columns 0 and 1. Every other item has fixed text, with {PAGE} and {PAGES} in the footer and the
 * row count written into the summary when the listing is built.
 */
#include "SampleReport.h"

namespace kavri::test {

using report::Band;
using report::LineItem;
using report::Report;
using report::TextItem;

QString CreditorData::Text(int row, int column) const {
    if (column == 0) {
        // Padded to three digits: row 0 gives "Credor 001", and rows from 999 on print wider
        // numbers.
        return QStringLiteral("Credor %1").arg(row + 1, 3, 10, QLatin1Char('0'));
    }
    return QStringLiteral("1.%1,50").arg(row + 1, 3, 10, QLatin1Char('0'));
}

namespace {

// Column −1 marks fixed text. Every item is centred vertically and set in 9-point DejaVu Sans.
TextItem Text(QRectF rect, const QString& text, Qt::Alignment alignment = Qt::AlignLeft,
              int column = -1) {
    TextItem item;
    item.rect = rect;
    item.text = text;
    item.column = column;
    item.alignment = alignment | Qt::AlignVCenter;
    item.font = QFont(QStringLiteral("DejaVu Sans"), 9);
    return item;
}

}  // namespace

Report CreditorListing(const CreditorData& data) {
    Report report;
    report.data = &data;
    const double width = report.page.BandWidth();

    report.pageHeader.height = 40;
    report.pageHeader.items = {
        Text({0, 0, width, 36}, QStringLiteral("Relatório de Títulos"), Qt::AlignRight),
        LineItem{QLineF(0, 38, width, 38)}};
    report.title.height = 50;
    TextItem title =
        Text({0, 0, width, 50}, QStringLiteral("Listagem de Títulos a Pagar"), Qt::AlignHCenter);
    title.font.setPointSize(14);
    title.font.setBold(true);
    report.title.items = {title};
    report.columnHeader.height = 20;
    report.columnHeader.items = {
        Text({0, 0, 300, 20}, QStringLiteral("Fornecedor")),
        Text({width - 118, 0, 118, 20}, QStringLiteral("Valor"), Qt::AlignRight)};
    report.detail.height = 20;
    report.detail.items = {Text({0, 0, 300, 20}, {}, Qt::AlignLeft, 0),
                           Text({width - 118, 0, 118, 20}, {}, Qt::AlignRight, 1)};
    report.summary.height = 40;
    report.summary.items = {
        Text({0, 0, width, 40}, QStringLiteral("Total de títulos: %1").arg(data.RowCount()))};
    report.pageFooter.height = 30;
    report.pageFooter.items = {
        Text({0, 0, 300, 30}, QStringLiteral("KAVRI - Sistemas Corporativos")),
        Text({width - 200, 0, 200, 30}, QStringLiteral("Página {PAGE} de {PAGES}"),
             Qt::AlignRight)};
    return report;
}

}  // namespace kavri::test
