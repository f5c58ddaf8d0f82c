#pragma once
// The cheque-request report: one line per requested title with its late
// charge and discount, and the request of the list's selected titles.
#include <QList>
#include <memory>

#include "db/Query.h"
#include "report/ReportModel.h"

namespace kavri {

class TF_Relatorio_Solicitacao_Cheque {
public:
    TF_Relatorio_Solicitacao_Cheque();
    ~TF_Relatorio_Solicitacao_Cheque();

    // The titles of key 0 of the value list, from the title view.
    db::Query Q_Relatorio{"Data_Base"};
    report::Report Relatorio;

private:
    class Linhas;
    std::unique_ptr<Linhas> linhas_;
};

// The list's cheque request: asks for the printer, prints the selected
// titles and only then marks them requested (PEDIDO_CHEQUE = 1), all in one
// transaction; a cancelled or failed print marks nothing.
void SolicitaCheque(db::Query& titulos, const QList<db::Bookmark>& selecionados);

}  // namespace kavri
