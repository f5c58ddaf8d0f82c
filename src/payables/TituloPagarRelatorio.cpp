#include "TituloPagarRelatorio.h"

#include <array>

#include "RelatorioColunas.h"
#include "ui/FieldText.h"
#include "ui/Formats.h"

namespace kavri {
namespace {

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

QString Marca(bool marcado, const QString& rotulo) {
    return (marcado ? QStringLiteral("[X] ") : QStringLiteral("[  ] ")) + rotulo;
}

}  // namespace

TR_Titulo_Pagar::TR_Titulo_Pagar(const db::Query& titulos, const FiltroRelatorioTitulos& filtro) : linhas_(titulos) {
    DefineMargens(QMarginsF(24, 24, 24, 24));  // 6,35 mm
    QRLabel1->text = QStringLiteral("Listagem de Títulos a Pagar");
    QRSysData2->text = QString(report::kPagePlaceholder) + QLatin1Char('/') + QString(report::kPageCountPlaceholder);

    title.height = 36;
    title.items = {TextoRelatorio({0, 2, 80, 14}, Marca(filtro.abertos, QStringLiteral("Abertos"))),
                   TextoRelatorio({84, 2, 80, 14}, Marca(filtro.liquidados, QStringLiteral("Liquidados"))),
                   TextoRelatorio({168, 2, 80, 14}, Marca(filtro.vencidos, QStringLiteral("Vencidos"))),
                   TextoRelatorio({252, 2, 80, 14}, Marca(filtro.pagFor, QStringLiteral("PagFor"))),
                   TextoRelatorio({0, 18, 44, 14}, QStringLiteral("Empresa:"), true),
                   TextoRelatorio({46, 18, 400, 14}, filtro.empresa)};
    // The user on every page: in the frame's footer, between the system's name and the print date.
    const double xUsuario = 190;
    report::TextItem usuario = *QRLabel4;
    usuario.rect = QRectF(xUsuario, QRLabel4->rect.top(), QRLabel5->rect.left() - xUsuario - 4, QRLabel4->rect.height());
    usuario.text = QStringLiteral("Usuário: ") + filtro.usuario;
    pageFooter.items.push_back(usuario);

    MontaColunas(*this, kColunas);
    summary.height = 18;
    for (std::size_t i = 0; i < kColunas.size(); ++i) {
        const ColunaRelatorio& c = kColunas[i];
        if (!c.valor) continue;
        report::TextItem total = TextoRelatorio({c.x, 3, c.largura, 14}, {}, true, true);
        total.column = static_cast<int>(i);
        total.total = true;
        summary.items.push_back(total);
    }
    summary.items.push_back(report::LineItem{{0, 1, page.BandWidth(), 1}});
    summary.items.push_back(TextoRelatorio({352, 3, 100, 14}, QStringLiteral("Total"), true));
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
