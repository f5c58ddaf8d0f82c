#include "U_Relatorio_Solicitacao_Cheque.h"

#include <QPrinter>

#include "db/Database.h"
#include "framework/U_RotinasBD.h"
#include "report/ReportRenderer.h"
#include "ui/Dialogs.h"
#include "ui/FieldText.h"
#include "ui/Formats.h"

namespace kavri {

namespace {
constexpr std::string_view kSqlRelatorio = R"(select v.*,
       coalesce(v.mora_diaria, 0) * (kavri.sysdate()::date - v.data_vencimento::date) valor_mora,
       v.valor * coalesce(v.desconto, 0) / 100 valor_desconto
  from kavri_fin.v_titulo_pagar v
 where v.sequencial_titulo_pagar in (select c.numero from kavri.clausula_in c where c.chave = 0)
 order by v.razao_social, v.data_vencimento, v.sequencial_titulo_pagar)";

constexpr std::string_view kSqlMarca = R"(update kavri_fin.titulo_pagar
   set pedido_cheque = 1
 where sequencial_titulo_pagar in (select c.numero from kavri.clausula_in c where c.chave = 0))";

struct ColunaCheque {
    const char* campo;
    const char* titulo;
    double largura;
    bool valor;
};
constexpr ColunaCheque kColunasCheque[] = {{"NUMERO_TITULO", "Título", 100, false},   {"RAZAO_SOCIAL", "Fornecedor", 230, false},
                               {"DATA_VENCIMENTO", "Vencimento", 80, false}, {"VALOR", "Valor", 85, true},
                               {"VALOR_MORA", "Mora", 85, true},            {"VALOR_DESCONTO", "Desconto", 85, true}};
}  // namespace

class TF_Relatorio_Solicitacao_Cheque::Linhas : public report::ReportData {
public:
    explicit Linhas(const db::Query& q) : q_(q) {}
    int RowCount() const override { return q_.Active() ? q_.RecordCount() : 0; }
    QString Text(int row, int column) const override {
        const db::Value& v = q_.ValueAt(row, q_.FieldByName(kColunasCheque[column].campo).Index());
        return kColunasCheque[column].valor ? ui::DisplayText(v, QStringLiteral("#,0.00;-#,0.00")) : ui::DisplayText(v);
    }
    std::optional<db::Money> Amount(int row, int column) const override {
        if (!kColunasCheque[column].valor) return std::nullopt;
        return db::ToMoney(q_.ValueAt(row, q_.FieldByName(kColunasCheque[column].campo).Index()));
    }

private:
    const db::Query& q_;
};

TF_Relatorio_Solicitacao_Cheque::TF_Relatorio_Solicitacao_Cheque() : linhas_(std::make_unique<Linhas>(Q_Relatorio)) {
    Q_Relatorio.Name = "Q_Relatorio";
    Q_Relatorio.SQL().SetText(std::string(kSqlRelatorio));
    Relatorio.page.margins = QMarginsF(38, 38, 38, 38);  // 10 mm
    Relatorio.data = linhas_.get();
    QFont negrito;
    negrito.setBold(true);
    report::TextItem titulo;
    titulo.rect = {0, 0, Relatorio.page.BandWidth(), 24};
    titulo.text = QStringLiteral("Solicitação de Cheque");
    titulo.font = negrito;
    titulo.font.setPointSize(12);
    Relatorio.title.height = 32;
    Relatorio.title.items.push_back(titulo);
    Relatorio.columnHeader.height = 20;
    Relatorio.detail.height = 18;
    Relatorio.summary.height = 22;
    double x = 0;
    for (int c = 0; c < int(std::size(kColunasCheque)); ++c) {
        const ColunaCheque& col = kColunasCheque[c];
        const Qt::Alignment alinha = (col.valor ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
        report::TextItem cabecalho;
        cabecalho.rect = {x, 0, col.largura, 18};
        cabecalho.text = QString::fromUtf8(col.titulo);
        cabecalho.font = negrito;
        cabecalho.alignment = alinha;
        Relatorio.columnHeader.items.push_back(cabecalho);
        report::TextItem campo;
        campo.rect = {x, 0, col.largura, 16};
        campo.column = c;
        campo.alignment = alinha;
        Relatorio.detail.items.push_back(campo);
        if (col.valor) {
            campo.total = true;
            campo.font = negrito;
            Relatorio.summary.items.push_back(campo);
        }
        x += col.largura;
    }
}

TF_Relatorio_Solicitacao_Cheque::~TF_Relatorio_Solicitacao_Cheque() = default;

void SolicitaCheque(db::Query& titulos, const QList<db::Bookmark>& selecionados) {
    if (!titulos.Active() || titulos.IsEmpty()) return;
    const auto impressora = ui::dialogs().choosePrinter(QStringLiteral("Solicitação de Cheque"));
    if (!impressora) return;
    titulos.DisableControls();
    QList<db::Value> chaves;
    for (const db::Bookmark& b : selecionados) {
        titulos.GotoBookmark(b);
        chaves << titulos.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsValue();
    }
    titulos.First();
    titulos.EnableControls();
    if (chaves.isEmpty()) return;

    db::Database& banco = *titulos.RequireDatabase();
    // The marks used to be written whatever the print did: now they follow a finished print, in its transaction.
    banco.RunAtomically([&] {
        LimpaClausulaIn(0);
        for (const db::Value& chave : chaves) GravaClausulaIn(0, chave);
        TF_Relatorio_Solicitacao_Cheque relatorio;
        relatorio.Q_Relatorio.Open();
        if (relatorio.Q_Relatorio.IsEmpty()) return;
        report::PrintReport(relatorio.Relatorio, *impressora);
        db::Query marca(banco);
        marca.Name = "Q_MarcaPedidoCheque";
        marca.SQL().SetText(std::string(kSqlMarca));
        marca.ExecSQL();
    });
}

}  // namespace kavri
