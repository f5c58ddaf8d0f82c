/*
 * Turns a list of column specs into a report's heading band and detail band, with one heading and
 * one data text per column at the spec's x and width.
 */
#include "RelatorioColunas.h"

#include <QFont>

namespace kavri {

report::TextItem TextoRelatorio(QRectF rect, const QString& texto, bool negrito, bool direita) {
    report::TextItem item;
    item.rect = rect;
    item.text = texto;
    item.font = QFont(QStringLiteral("Arial"), 7);
    item.font.setBold(negrito);
    item.alignment = (direita ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    return item;
}

void MontaColunas(report::Report& r, std::span<const ColunaRelatorio> colunas) {
    r.columnHeader.height = 16;
    r.detail.height = 14;
    for (std::size_t i = 0; i < colunas.size(); ++i) {
        const ColunaRelatorio& c = colunas[i];
        r.columnHeader.items.push_back(TextoRelatorio({c.x, 1, c.largura, 14}, QString::fromUtf8(c.titulo), true, c.valor));
        report::TextItem dado = TextoRelatorio({c.x, 0, c.largura, 14}, {}, false, c.valor);
        // A detail text reads column i of the report's data, so the data's columns must come in
        // the order of colunas; campo is not read here.
        dado.column = static_cast<int>(i);
        r.detail.items.push_back(dado);
    }
    r.columnHeader.items.push_back(report::LineItem{{0, 15, r.page.BandWidth(), 15}});
}

}  // namespace kavri
