#include "ListagemColunas.h"

#include <QHeaderView>

#include "ui/FieldText.h"

namespace kavri {

namespace {

// The footer's date and page move this far when the page turns to landscape.
constexpr double kDeslocamentoPaisagem = 328;
constexpr double kEspacoEntreColunas = 10;
constexpr double kAlturaTitulos = 20;
constexpr double kAlturaLinha = 18;

double direitaDaUltima(const report::Band& band) {
    double direita = -1;
    for (const report::ReportItem& item : band.items)
        if (const auto* t = std::get_if<report::TextItem>(&item)) direita = std::max(direita, t->rect.right());
    return direita;
}

}  // namespace

bool CampoNumerico(db::FieldType tipo) {
    return tipo == db::FieldType::Integer || tipo == db::FieldType::Float || tipo == db::FieldType::Money ||
           tipo == db::FieldType::Decimal;
}

QList<ColunaGrid> ColunasDoGrid(const ui::QueryTableView& grid, bool soVisiveis) {
    QList<ColunaGrid> colunas;
    const ui::QueryModel* model = grid.Model();
    if (model == nullptr) return colunas;
    const QHeaderView* header = grid.horizontalHeader();
    for (int visual = 0; visual < model->columnCount(); ++visual) {
        const int c = header->logicalIndex(visual);
        const bool oculta = grid.isColumnHidden(c);
        if (soVisiveis && oculta) continue;
        const ui::GridColumn& g = model->column(c);
        ColunaGrid coluna;
        coluna.titulo = model->caption(c);
        // A hidden column keeps the width it was given.
        coluna.largura = !oculta ? grid.columnWidth(c) : g.Width > 0 ? g.Width : header->defaultSectionSize();
        coluna.campo = g.FieldName;
        if (const db::Field* f = model->field(c)) coluna.tipo = f->DataType();
        coluna.alinhamentoTitulo = g.HeaderAlignment & Qt::AlignHorizontal_Mask;
        colunas << coluna;
    }
    return colunas;
}

TColunasListagem::TColunasListagem(TF_Relatorio_Default& relatorio) : relatorio_(relatorio) {
    relatorio_.columnHeader.height = kAlturaTitulos;
    relatorio_.detail.height = kAlturaLinha;
    relatorio_.data = this;
    relatorio_.LinhaCabecalho->pen = Qt::NoPen;
    relatorio_.LinhaRodape->pen = Qt::NoPen;
}

bool TColunasListagem::LigaAoGrid(const ui::QueryTableView& grid) {
    dataSet_ = grid.GetDataSource() ? grid.GetDataSource()->DataSet() : nullptr;
    return dataSet_ != nullptr;
}

void TColunasListagem::AdicionaColuna(const ColunaGrid& coluna, Qt::Alignment alinhamentoTitulo,
                                      Qt::Alignment alinhamentoDados) {
    const double direita = direitaDaUltima(relatorio_.columnHeader);
    const double x = direita < 0 ? 1 : direita + kEspacoEntreColunas;
    report::TextItem titulo;
    titulo.rect = QRectF(x, 2, coluna.largura, kAlturaTitulos - 4);
    titulo.text = coluna.titulo;
    titulo.font = QFont(QStringLiteral("Arial"), 8);
    titulo.font.setBold(true);
    titulo.alignment = alinhamentoTitulo | Qt::AlignVCenter;
    report::TextItem dados;
    dados.rect = QRectF(x, 1, coluna.largura, kAlturaLinha - 2);
    dados.column = int(campos_.size());
    dados.font = QFont(QStringLiteral("Arial"), 8);
    dados.alignment = alinhamentoDados | Qt::AlignVCenter;

    const bool transborda = dados.rect.right() > relatorio_.page.BandWidth();
    if (transborda && relatorio_.page.orientation == QPageLayout::Portrait) {
        relatorio_.page.orientation = QPageLayout::Landscape;
        for (report::TextItem* t : {relatorio_.QRLabel5, relatorio_.QRSysData1, relatorio_.QRLabel6, relatorio_.QRSysData2})
            t->rect.translate(kDeslocamentoPaisagem, 0);
    }
    if (dados.rect.right() > relatorio_.page.BandWidth()) return;
    relatorio_.columnHeader.items.push_back(titulo);
    relatorio_.detail.items.push_back(dados);
    campos_ << coluna.campo;
}

int TColunasListagem::RowCount() const { return dataSet_ != nullptr && dataSet_->Active() ? dataSet_->RecordCount() : 0; }

QString TColunasListagem::Text(int row, int column) const {
    const db::Field* f = dataSet_->FindField(ui::fromQ(campos_[column]));
    if (f == nullptr) return {};
    return ui::DisplayText(dataSet_->ValueAt(row, f->Index()), ui::toQ(f->DisplayFormat));
}

}  // namespace kavri
