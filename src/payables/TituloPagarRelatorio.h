#pragma once
// The printed list of payable titles: the rows of the title list with the
// situation boxes and the company chosen, one line per title and the totals
// of its four amounts.
#include <QString>

#include "db/Query.h"
#include "framework/U_Relatorio_Default.h"

namespace kavri {

struct FiltroRelatorioTitulos {
    bool abertos = false;
    bool liquidados = false;
    bool vencidos = false;
    bool pagFor = false;
    QString empresa;  // the company box's shown text
    QString usuario;  // the database user
};

class TR_Titulo_Pagar : public TF_Relatorio_Default {
public:
    TR_Titulo_Pagar(const db::Query& titulos, const FiltroRelatorioTitulos& filtro);

private:
    class Linhas : public report::ReportData {
    public:
        explicit Linhas(const db::Query& titulos) : titulos_(titulos) {}
        int RowCount() const override;
        QString Text(int row, int column) const override;
        std::optional<db::Money> Amount(int row, int column) const override;

    private:
        const db::Query& titulos_;
    };
    Linhas linhas_;
};

}  // namespace kavri
