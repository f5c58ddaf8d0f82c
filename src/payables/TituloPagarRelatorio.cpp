#include "TituloPagarRelatorio.h"

#include <array>

#include "ui/FieldText.h"
#include "ui/Formats.h"

namespace kavri {
namespace {

struct ColunaRelatorio {
    const char* titulo;
    const char* campo;
    double x;
    double largura;
    bool valor;
};
constexpr std::array<ColunaRelatorio, 11> kColunas = {{
    {"Emp.", "CODIGO_EMPRESA", 0, 26, false},
    {"Chave", "SEQUENCIAL_TITULO_PAGAR", 28, 46, false},
    {"Esp.", "CODIGO_ESPECIE", 76, 30, false},
    {"Número", "NUMERO_TITULO", 108, 70, false},
    {"Favorecido", "RAZAO_SOCIAL_FORNECEDOR", 180, 170, false},
    {"Emissão", "DATA_EMISSAO", 352, 56, false},
    {"Vencimento", "DATA_VENCIMENTO", 410, 58, false},
    {"Vr. Original", "VALOR", 470, 68, true},
    {"Vr. Aberto", "VALOR_ABERTO", 540, 68, true},
    {"Vr. Atualizado", "VALOR_ATUALIZADO", 610, 70, true},
    {"Vr.Pago", "VALOR_PAGO", 682, 62, true},
}};

QFont Fonte(int pontos, bool negrito = false) {
    QFont f(QStringLiteral("Arial"), pontos);
    f.setBold(negrito);
    return f;
}

report::TextItem Texto(QRectF rect, const QString& texto, bool negrito = false, bool direita = false) {
    report::TextItem item;
    item.rect = rect;
    item.text = texto;
    item.font = Fonte(7, negrito);
    item.alignment = (direita ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    return item;
}

QString Marca(bool marcado, const QString& rotulo) {
    return (marcado ? QStringLiteral("[X] ") : QStringLiteral("[  ] ")) + rotulo;
}

}  // namespace

TR_Titulo_Pagar::TR_Titulo_Pagar(const db::Query& titulos, const FiltroRelatorioTitulos& filtro) : linhas_(titulos) {
    // 6,35 mm margins: the page's frame is widened to the wider band.
    const double antes = page.BandWidth();
    page.margins = QMarginsF(24, 24, 24, 24);
    const double a = page.BandWidth() - antes;
    QRLabel1->rect.setWidth(QRLabel1->rect.width() + a);
    LinhaCabecalho->line.setP2(LinhaCabecalho->line.p2() + QPointF(a, 0));
    LinhaRodape->line.setP2(LinhaRodape->line.p2() + QPointF(a, 0));
    for (report::TextItem* item : {QRLabel5, QRSysData1, QRLabel6, QRSysData2}) item->rect.translate(a, 0);
    QRLabel1->text = QStringLiteral("Listagem de Títulos a Pagar");
    QRSysData2->text = QString(report::kPagePlaceholder) + QLatin1Char('/') + QString(report::kPageCountPlaceholder);

    title.height = 36;
    title.items = {Texto({0, 2, 80, 14}, Marca(filtro.abertos, QStringLiteral("Abertos"))),
                   Texto({84, 2, 80, 14}, Marca(filtro.liquidados, QStringLiteral("Liquidados"))),
                   Texto({168, 2, 80, 14}, Marca(filtro.vencidos, QStringLiteral("Vencidos"))),
                   Texto({252, 2, 80, 14}, Marca(filtro.pagFor, QStringLiteral("PagFor"))),
                   Texto({0, 18, 44, 14}, QStringLiteral("Empresa:"), true),
                   Texto({46, 18, 400, 14}, filtro.empresa),
                   Texto({480, 18, 264, 14}, QStringLiteral("Usuário: ") + filtro.usuario, false, true)};

    columnHeader.height = 16;
    detail.height = 14;
    summary.height = 18;
    for (std::size_t i = 0; i < kColunas.size(); ++i) {
        const ColunaRelatorio& c = kColunas[i];
        columnHeader.items.push_back(Texto({c.x, 1, c.largura, 14}, QString::fromUtf8(c.titulo), true, c.valor));
        report::TextItem dado = Texto({c.x, 0, c.largura, 14}, {}, false, c.valor);
        dado.column = static_cast<int>(i);
        detail.items.push_back(dado);
        if (!c.valor) continue;
        report::TextItem total = Texto({c.x, 3, c.largura, 14}, {}, true, true);
        total.column = static_cast<int>(i);
        total.total = true;
        summary.items.push_back(total);
    }
    columnHeader.items.push_back(report::LineItem{{0, 15, page.BandWidth(), 15}});
    summary.items.push_back(report::LineItem{{0, 1, page.BandWidth(), 1}});
    summary.items.push_back(Texto({352, 3, 100, 14}, QStringLiteral("Total"), true));
    data = &linhas_;
}

int TR_Titulo_Pagar::Linhas::RowCount() const { return titulos_.Active() ? titulos_.RecordCount() : 0; }

QString TR_Titulo_Pagar::Linhas::Text(int row, int column) const {
    const ColunaRelatorio& c = kColunas[static_cast<std::size_t>(column)];
    const db::Field* f = titulos_.FindField(c.campo);
    if (!f) return {};
    const db::Value& v = titulos_.ValueAt(row, f->Index());
    if (db::IsNull(v)) return {};
    if (c.valor) return ui::FormatFloat(QStringLiteral("##,##0.00"), db::ToFloat(v));
    if (std::holds_alternative<db::DateTime>(v)) return ui::FormatDate(ui::toQDate(std::get<db::DateTime>(v).DatePart()));
    return ui::DisplayText(v);
}

std::optional<db::Money> TR_Titulo_Pagar::Linhas::Amount(int row, int column) const {
    const ColunaRelatorio& c = kColunas[static_cast<std::size_t>(column)];
    const db::Field* f = c.valor ? titulos_.FindField(c.campo) : nullptr;
    if (!f) return std::nullopt;
    const db::Value& v = titulos_.ValueAt(row, f->Index());
    if (db::IsNull(v)) return std::nullopt;
    return db::ToMoney(v).RoundedToCents();
}

}  // namespace kavri
