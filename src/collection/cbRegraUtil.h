#pragma once
// Field helpers shared by the bank rule units.

#include "cbCobranca.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace cbRegra {

// X, n: right-aligned, zero-filled; a longer value keeps its rightmost n characters.
std::string Num(const std::string& x, int n);
// Whether X, n keeps the whole value: what it would cut on the left is only zeros.
bool CabeEm(std::string_view x, std::size_t n);
// Whether X, n left keeps the whole value: what it would cut on the right is only blanks.
bool CabeAEsquerda(std::string_view x, std::size_t n);
// As Num, but refuses a nosso número, agency or account whose cut part holds anything but zeros.
std::string NumChecado(const std::string& x, int n, const char* campo);
// X, n left: left-aligned, zero-filled on the right.
std::string Esq(const std::string& x, int n);
// X, n left, blank-filled.
std::string EsqBranco(const std::string& x, int n);
// X, n blank-filled: right-aligned, blank-filled on the left.
std::string DirBranco(const std::string& x, int n);
// Without leading and trailing blanks and control characters.
std::string Aparado(const std::string& x);
bool EmBranco(const std::string& x);

// Names of the identifiers in refusals of values that do not fit, in codes and files.
inline constexpr const char* kCampoNossoNumero = "Nosso número";
inline constexpr const char* kCampoDigitoNossoNumero = "Dígito do nosso número";
inline constexpr const char* kCampoSeuNumero = "Seu número";
inline constexpr const char* kCampoNumeroDocumento = "Número do documento";
inline constexpr const char* kCampoAgencia = "Agência";
inline constexpr const char* kCampoDigitoAgencia = "Dígito da agência";
inline constexpr const char* kCampoConta = "Conta";
inline constexpr const char* kCampoDigitoConta = "Dígito da conta";
inline constexpr const char* kCampoCarteira = "Carteira";
inline constexpr const char* kCampoCodigoCedente = "Código do beneficiário";
inline constexpr const char* kCampoInscricaoCedente = "CPF/CNPJ do beneficiário";
inline constexpr const char* kCampoInscricaoSacado = "CPF/CNPJ do pagador";
inline constexpr const char* kCampoNumeroArquivo = "Número do arquivo";

inline std::string NossoNumeroC(const TcbTitulo& t, int n)
{
    return NumChecado(t.NossoNumero, n, kCampoNossoNumero);
}
inline std::string AgenciaC(const TcbTitulo& t, int n)
{
    return NumChecado(t.Cedente.ContaBancaria.CodigoAgencia, n, kCampoAgencia);
}
inline std::string ContaC(const TcbTitulo& t, int n)
{
    return NumChecado(t.Cedente.ContaBancaria.NumeroConta, n, kCampoConta);
}

} // namespace cbRegra
