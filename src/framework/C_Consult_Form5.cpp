/*
 * Adds search, details, print and chart buttons to the single window; the chart starts hidden. The
 * search button calls a virtual handler, so a descendant's override runs. It also sorts a grid's
 * query when a column title is clicked, if both the query and the field are found.
 */
#include "C_Consult_Form5.h"

#include "ui/EventGuard.h"
#include "ui/TitleSort.h"

namespace kavri {

TF_Consult_Form5::TF_Consult_Form5(QWidget* parent) : TF_Single_Form5(parent) {
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    B_Sair->setToolTip(QStringLiteral("Fechar a janela"));
    B_Localiza = AdicionaBotao(QStringLiteral("B_Localiza"), QStringLiteral("&Localizar"), QStringLiteral("Localiza um registro"));
    b_detalhe = AdicionaBotao(QStringLiteral("b_detalhe"), QStringLiteral("&Detalhes"),
                              QStringLiteral("Exibir detalhes do item selecionado"));
    b_imprime = AdicionaBotao(QStringLiteral("b_imprime"), QStringLiteral("&Imprime"), QStringLiteral("Imprimir os dados da consulta"));
    b_grafico = AdicionaBotao(QStringLiteral("b_grafico"), QStringLiteral("&Gráfico"), QStringLiteral("Exibir o gráfico da consulta"));
    b_grafico->hide();
    // The lambda calls through the virtual, so descendants only override B_LocalizaClick and need
    // no connection of their own.
    ui::connectGuarded(B_Localiza, &QAbstractButton::clicked, this, [this] { B_LocalizaClick(); });
}

void TF_Consult_Form5::B_LocalizaClick() {
    if (QWidget* f = focusWidget()) f->clearFocus();
}

void TF_Consult_Form5::CliqueTitulo(ui::QueryTableView* grid, int column) {
    ui::guarded(grid, [&] {
        db::Query* q = grid->GetDataSource() ? grid->GetDataSource()->DataSet() : nullptr;
        const db::Field* f = grid->Model() ? grid->Model()->field(column) : nullptr;
        // Does nothing when the grid has no data source or dataset, or when the column has no
        // field.
        if (q && f) ui::SortByTitleClick(*q, f->FieldName());
    });
}

}  // namespace kavri
