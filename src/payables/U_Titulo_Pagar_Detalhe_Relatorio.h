#pragma once
// The printed payment history of one title: its settlements, one line each,
// under the title's header, and the five summary lines of the totals panel.
#include "db/Query.h"
#include "framework/U_Relatorio_Default.h"

namespace kavri {

struct ResumoHistorico {
    // The screen's first foreign "Liquidado" line is shown.
    bool estrangeira = true;
    // The caption of the screen's national "Liquidado" line.
    QString legendaNacional{};
};

class TR_HistoricoPagamento : public TF_Relatorio_Default {
public:
    TR_HistoricoPagamento(const db::Query& titulo, const db::Query& baixas, const db::Query& resumo,
                          const ResumoHistorico& resumoTela);

private:
    class Linhas : public report::ReportData {
    public:
        explicit Linhas(const db::Query& baixas) : baixas_(baixas) {}
        int RowCount() const override;
        QString Text(int row, int column) const override;

    private:
        const db::Query& baixas_;
    };
    Linhas linhas_;
};

}  // namespace kavri
