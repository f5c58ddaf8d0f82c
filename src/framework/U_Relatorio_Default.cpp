/*
 * Builds the standard page frame for listings by filling the Report's header and footer bands with
 * logo, title, line, system-name, date and page-number items, then keeps typed pointers into those
 * items so that reports and later steps can edit them in place. The BeforePrint hook loads the
 * logo once per report and stamps the current date and time on each print. DefineMargens changes
 * the margins and stretches or shifts the right-hand items by the change in band width.
 */
#include "U_Relatorio_Default.h"

#include <QApplication>

#include "LocalClock.h"
#include "U_Preview.h"
#include "U_RotinasBD.h"
#include "ui/Formats.h"

namespace kavri {

namespace {

constexpr double kAlturaCabecalho = 64;
constexpr double kAlturaRodape = 24;

// Arial at the given point size, optionally bold.
QFont fonte(int pontos, bool negrito = false) {
    QFont f(QStringLiteral("Arial"), pontos);
    f.setBold(negrito);
    return f;
}

// Every text item is 8 pt and vertically centred; the horizontal alignment passed in is combined
// with Qt::AlignVCenter.
report::TextItem texto(QRectF rect, const QString& t, Qt::Alignment alinhamento = Qt::AlignLeft) {
    report::TextItem item;
    item.rect = rect;
    item.text = t;
    item.alignment = alinhamento | Qt::AlignVCenter;
    item.font = fonte(8);
    return item;
}

}  // namespace

TF_Relatorio_Default::TF_Relatorio_Default() : TF_Relatorio_Default(QStringLiteral("KAVRI - Sistemas Corporativos")) {}

TF_Relatorio_Default::TF_Relatorio_Default(const QString& nomeSistema) {
    const double largura = page.BandWidth();
    pageHeader.height = kAlturaCabecalho;
    report::ImageItem logo;
    logo.rect = QRectF(0, 4, 160, 56);
    report::TextItem titulo = texto({170, 14, largura - 170, 30}, QStringLiteral("Título do Relatório"), Qt::AlignRight);
    titulo.font = fonte(14, true);
    // The header rule sits at the header height minus 2, that is y 62.
    pageHeader.items = {logo, titulo, report::LineItem{{0, kAlturaCabecalho - 2, largura, kAlturaCabecalho - 2}}};
    // std::get throws std::bad_variant_access if an item's position no longer matches its type, so
    // these indices must follow the order of the list above.
    QRImage1 = &std::get<report::ImageItem>(pageHeader.items[0]);
    QRLabel1 = &std::get<report::TextItem>(pageHeader.items[1]);
    LinhaCabecalho = &std::get<report::LineItem>(pageHeader.items[2]);

    pageFooter.height = kAlturaRodape;
    pageFooter.items = {report::LineItem{{0, 1, largura, 1}},
                        texto({0, 4, 260, 18}, nomeSistema),
                        texto({398, 4, 46, 18}, QStringLiteral("Emissão:")),
                        texto({446, 4, 120, 18}, {}),
                        texto({600, 4, 70, 18}, QStringLiteral("Página:"), Qt::AlignRight),
                        texto({672, 4, 46, 18}, report::kPagePlaceholder, Qt::AlignRight)};
    // The footer's pointers follow the same rule as the header's: each index must match the
    // footer's item order.
    LinhaRodape = &std::get<report::LineItem>(pageFooter.items[0]);
    QRLabel4 = &std::get<report::TextItem>(pageFooter.items[1]);
    QRLabel5 = &std::get<report::TextItem>(pageFooter.items[2]);
    QRSysData1 = &std::get<report::TextItem>(pageFooter.items[3]);
    QRLabel6 = &std::get<report::TextItem>(pageFooter.items[4]);
    QRSysData2 = &std::get<report::TextItem>(pageFooter.items[5]);

    BeforePrint = [this] { AntesDeImprimir(); };
}

// The logo is loaded once, but the date and time are stamped again on every print.
void TF_Relatorio_Default::AntesDeImprimir() {
    CarregaLogotipo();
    QRSysData1->text = ui::FormatDateTime(LocalNow());
}

void TF_Relatorio_Default::CarregaLogotipo() {
    // QRImage1Tag is set before loading, so a missing or unreadable logo is not retried on later
    // prints.
    if (QRImage1Tag != 0) return;
    QRImage1Tag = 1;
    // LogotipoEmpresa gives none for a company without a logo and on any failure.
    if (const auto logo = LogotipoEmpresa()) QRImage1->image = *logo;
}

void TF_Relatorio_Default::Preview() {
    // The window lives on the stack; Execute blocks until it closes, so the window outlives its
    // use.
    TF_Preview preview(QApplication::activeWindow());
    preview.Execute(*this);
}

void TF_Relatorio_Default::DefineMargens(const QMarginsF& margens) {
    const double antes = page.BandWidth();
    page.margins = margens;
    // a is the change in band width: new margins 20 narrower give a = +20, so the title widens by
    // 20, both rules extend by 20, and the four right-hand footer texts move 20 to the right,
    // while the logo and the system name stay where they are.
    const double a = page.BandWidth() - antes;
    QRLabel1->rect.setWidth(QRLabel1->rect.width() + a);
    LinhaCabecalho->line.setP2(LinhaCabecalho->line.p2() + QPointF(a, 0));
    LinhaRodape->line.setP2(LinhaRodape->line.p2() + QPointF(a, 0));
    for (report::TextItem* item : {QRLabel5, QRSysData1, QRLabel6, QRSysData2}) item->rect.translate(a, 0);
}

}  // namespace kavri
