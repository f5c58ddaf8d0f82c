#pragma once
// The receipt queries' texts: the companies, the receipt rows per payee and
// per title, the payments of a date, the payment forms and the paid total.
#include <string_view>

namespace kavri::recibo {

extern const std::string_view kSqlEmpresaReport;
extern const std::string_view kSqlFirma;
extern const std::string_view kSqlRecibo;
extern const std::string_view kSqlReciboLayoutA;
extern const std::string_view kSqlHistoricoPagamento;
extern const std::string_view kSqlFormaPagamento;
extern const std::string_view kSqlPagamento;
extern const std::string_view kSqlDataPagamento;

}  // namespace kavri::recibo
