#pragma once
// The rows a receipt layout prints: texts filled per payee (or per title)
// before the report lays out, by column name.
#include <QStringList>
#include <vector>

#include "report/ReportModel.h"

namespace kavri {

class ReciboTabela : public report::ReportData {
public:
    // The columns every receipt layout reads.
    ReciboTabela();

    // Raises std::out_of_range for a name that is no column.
    int Coluna(const QString& nome) const;
    void Limpa() { linhas_.clear(); }
    // A new empty row at the end; fill it with Define.
    void NovaLinha();
    void Define(const QString& coluna, const QString& valor);
    // The text of a column in the last row.
    QString Valor(const QString& coluna) const;

    int RowCount() const override { return static_cast<int>(linhas_.size()); }
    QString Text(int row, int column) const override { return linhas_.at(row).at(column); }

private:
    QStringList colunas_;
    std::vector<QStringList> linhas_;
};

}  // namespace kavri
