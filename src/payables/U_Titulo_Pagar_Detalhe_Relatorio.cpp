#include "U_Titulo_Pagar_Detalhe_Relatorio.h"

#include <array>

#include "RelatorioColunas.h"
#include "ui/FieldText.h"
#include "ui/Formats.h"

namespace kavri {
namespace {

constexpr double kMm = 3.78;  // report units per millimetre
const QString kFormatoValor = QStringLiteral("#,0.00;-#,0.00");

constexpr std::array<ColunaRelatorio, 13> kColunas = {{
    {"Conc.", "CONCILIADO", 0, 24, false},
    {"Data", "DATA", 26, 50, false},
    {"Tipo", "CODIGO_TIPO_BAIXA", 78, 26, false},
    {"Moeda", "CIFRA", 106, 30, false},
    {"Bruto", "VALOR_BRUTO", 138, 56, true},
    {"Acréscimos", "ACRESCIMOS", 196, 52, true},
    {"Descontos", "DESCONTOS", 250, 50, true},
    {"Líquido", "VALOR_LIQUIDO", 302, 56, true},
    {"Banco", "CODIGO_BANCO", 360, 30, false},
    {"Agência", "CODIGO_AGENCIA", 392, 38, false},
    {"Conta", "NUMERO_CONTA", 432, 54, false},
    {"Documento", "DOCUMENTO", 488, 150, false},
    {"Usuário", "USUARIO", 640, 92, false},
}};

QString textoDe(const db::Query& q, const char* campo, bool valor) {
    if (!q.Active() || q.IsEmpty()) return {};
    const db::Field* f = q.FindField(campo);
    if (!f || f->IsNull()) return {};
    if (valor) return ui::FormatFloat(kFormatoValor, f->AsFloat());
    if (std::holds_alternative<db::DateTime>(f->AsValue())) return ui::FormatDate(ui::toQDate(f->AsDateTime().DatePart()));
    return QString::fromStdString(f->AsString());
}

}  // namespace

TR_HistoricoPagamento::TR_HistoricoPagamento(const db::Query& titulo, const db::Query& baixas, const db::Query& resumo,
                                             const ResumoHistorico& tela)
    : TF_Relatorio_Default(QStringLiteral("KAVRI - Sistemas Corporativos (RB)")), linhas_(baixas) {
    DefineMargens(QMarginsF(24, 24, 24, 24));  // 6,35 mm
    QRLabel1->text = QStringLiteral("Histórico Pagamento");
    QRLabel5->text = QStringLiteral("Emissão :");
    QRSysData2->text = QString(report::kPagePlaceholder) + QLatin1Char('/') + QString(report::kPageCountPlaceholder);

    title.height = 48;
    const auto rotulo = [&](double x, double y, const char* r, const char* campo, bool valor = false) {
        title.items.push_back(TextoRelatorio({x, y, 60, 14}, QString::fromUtf8(r), true));
        title.items.push_back(TextoRelatorio({x + 62, y, 300, 14}, textoDe(titulo, campo, valor)));
    };
    rotulo(0, 2, "Empresa:", "RAZAO_SOCIAL_EMPRESA");
    rotulo(380, 2, "Fornecedor:", "RAZAO_SOCIAL_FORNECEDOR");
    rotulo(0, 18, "N° Título:", "NUMERO_TITULO");
    rotulo(200, 18, "Vencimento:", "DATA_VENCIMENTO");
    rotulo(400, 18, "Valor:", "VALOR", true);

    MontaColunas(*this, kColunas);

    // The five lines at their millimetres; without the screen's foreign line the second "Liquidado" goes
    // and "Em Aberto" takes its place.
    summary.height = 30 * kMm;
    struct Linha {
        QString rotulo;
        QString valor;
        double mm;
    };
    std::vector<Linha> resumoLinhas = {
        {QStringLiteral("Original"), textoDe(titulo, "VALOR", true), 9.26},
        {QStringLiteral("Atualizado"), textoDe(titulo, "VALOR_LIQUIDO", true), 13.494},
        {tela.estrangeira ? QStringLiteral("Liquidado") : tela.legendaNacional, textoDe(resumo, "VALOR_LIQUIDADO_N", true),
         17.727}};
    if (tela.estrangeira) {
        resumoLinhas.push_back({QStringLiteral("Liquidado"), textoDe(resumo, "VALOR_LIQUIDADO1_E", true), 21.96});
        resumoLinhas.push_back({QStringLiteral("Em Aberto"), textoDe(baixas, "VALOR_ABERTO", true), 26.194});
    } else {
        resumoLinhas.push_back({QStringLiteral("Em Aberto"), textoDe(baixas, "VALOR_ABERTO", true), 21.96});
    }
    summary.items.push_back(report::LineItem{{0, 1, page.BandWidth(), 1}});
    for (const Linha& l : resumoLinhas) {
        summary.items.push_back(TextoRelatorio({500, l.mm * kMm, 120, 14}, l.rotulo, true));
        summary.items.push_back(TextoRelatorio({622, l.mm * kMm, 110, 14}, l.valor, false, true));
    }
    data = &linhas_;
}

int TR_HistoricoPagamento::Linhas::RowCount() const { return baixas_.Active() ? baixas_.RecordCount() : 0; }

QString TR_HistoricoPagamento::Linhas::Text(int row, int column) const {
    const ColunaRelatorio& c = kColunas[static_cast<std::size_t>(column)];
    const db::Field* f = baixas_.FindField(c.campo);
    if (!f) return {};
    const db::Value& v = baixas_.ValueAt(row, f->Index());
    if (db::IsNull(v)) return {};
    if (c.valor) return ui::FormatFloat(kFormatoValor, db::ToFloat(v));
    if (std::holds_alternative<db::DateTime>(v)) return ui::FormatDate(ui::toQDate(std::get<db::DateTime>(v).DatePart()));
    return ui::DisplayText(v);
}

}  // namespace kavri
