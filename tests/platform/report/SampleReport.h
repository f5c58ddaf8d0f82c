#pragma once
// A listing of payables as the tests print it. Heights leave 45 records
// on the first A4 page (under page header, title and column header) and
// 47 on the others.

#include "ReportModel.h"

namespace kavri::test {

class CreditorData : public report::ReportData {
public:
    explicit CreditorData(int rows) : rows_(rows) {}
    int RowCount() const override { return rows_; }
    // "Credor 001" and "1.001,50" for the first row.
    QString Text(int row, int column) const override;

private:
    int rows_;
};

inline constexpr int kRowsOnFirstPage = 45;
inline constexpr int kRowsOnOtherPages = 47;

report::Report CreditorListing(const CreditorData& data);

}  // namespace kavri::test
