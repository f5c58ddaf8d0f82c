#pragma once
// Number, date and text patterns of the printed slip, in pt-BR whatever the
// machine's locale.

#include "cbTipos.h"

#include <QString>

#include <string>

inline QString DeUtf8(const std::string& AUtf8) { return QString::fromStdString(AUtf8); }

// "#,##0.00": 1.234,56
QString FormatarValor(Currency AValor);
// "R$ #,##0.00": R$ 1.234,56
QString FormatarValorMoeda(Currency AValor);
// "dd/mm/yyyy"; an unset date (0) prints nothing.
QString FormatarData(TDateTime AData);
// The digits laid into an edit mask of the component.
QString AplicarMascara(const char* AMascara, const std::string& ATexto);

inline constexpr const char* kMascaraCPF = "!000\\.000\\.000\\-00;0; ";
inline constexpr const char* kMascaraCNPJ = "!##\\.###\\.###\\/####\\-##;0; ";
inline constexpr const char* kMascaraCEP = "00000\\-000;0; ";
