#pragma once
// Code tables shared by the remittance writers.

#include "cbCobranca.h"

#include <string>

namespace cbArquivo {

// "01", "02", "03" for a beneficiary or payer kind in a CNAB 400 record.
std::string TipoInscricao400(TTipoInscricao ATipo);
// "01" a person, "02" a company, anything else another kind.
TTipoInscricao TipoInscricaoLido400(std::string_view ACodigo);
// "1" a person, "2" a company, anything else another kind.
TTipoInscricao TipoInscricaoLido240(std::string_view ACodigo);

// The title's account bank in three digits.
std::string NumeroBanco(const TcbTitulo& ATitulo);

// The payer's street, number and complement as one address field.
std::string EnderecoSacado(const TcbTitulo& ATitulo);

// Fails with the remittance's refusal of an occurrence it has no code for.
[[noreturn]] void RecusarOcorrencia(const TcbTitulo& ATitulo);

inline constexpr const char* kMsgOcorrenciaInvalida =
    "Ocorrência inválida em remessa - Nosso número: %s / Seu número: %s";
inline constexpr const char* kMsgRetornoVazio = "O retorno está vazio. Não há dados para processar";
inline constexpr const char* kMsgRetornoOutroBanco = "Este não é um retorno de cobrança do banco %s - %s";
inline constexpr const char* kMsgTituloOutroBanco = "Titulo não pertence ao banco %s - %s";

} // namespace cbArquivo
