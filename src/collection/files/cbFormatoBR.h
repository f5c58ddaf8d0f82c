#pragma once
// Brazilian number and date formats of the return report, fixed in code so
// the machine's locale never changes them.

#include "cbTipos.h"

#include <string>

namespace cbArquivo {

// "#,##0.00" with "." between thousands and "," before the cents.
std::string FormatarValorBR(Currency AValor);
// dd/mm/yyyy.
std::string FormatarDataBR(TDateTime AData);
// dd/mm/yyyy hh:nn:ss, the time left out at midnight.
std::string FormatarDataHoraBR(TDateTime AData);

} // namespace cbArquivo
