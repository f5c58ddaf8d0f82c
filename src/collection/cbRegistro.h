#pragma once
// Registry of bank rule classes, found by the name "TcbBanco" + the
// three-digit bank number, and the lookup every caller goes through.

#include "cbBancoRegra.h"

#include <memory>
#include <string>
#include <string_view>

using TcbFabricaBanco = std::unique_ptr<TcbBancoRegra> (*)();

// Adds (or replaces) a class. The 29 banks of the component are always registered.
void RegistrarClasse(const std::string& ANomeClasse, TcbFabricaBanco AFabrica);
bool ClasseRegistrada(const std::string& ANomeClasse);
// A new instance of the class, or null when it is not registered.
std::unique_ptr<TcbBancoRegra> CriarInstanciaClasse(const std::string& ANomeClasse);

// "TcbBanco" + the code right-aligned in three places, zero-filled.
std::string NomeClasseBanco(const std::string& ACodigoBanco);

// The bank whose rules serve a title: its account bank in three digits,
// with 229 served by 237.
std::string CodigoBancoRegra(const TcbTitulo& ATitulo);

// Finds the class "TcbBanco" + ACodigo (taken as given) and checks that it offers
// AOperacao. Fails with AMsgSemClasse or AMsgSemOperacao, their %s being ABancoMensagem.
std::unique_ptr<TcbBancoRegra> LocalizarRegraBanco(const std::string& ACodigo, std::string_view AOperacao,
    std::string_view AMsgSemClasse, std::string_view AMsgSemOperacao, const std::string& ABancoMensagem);

// The class for a title's slip texts, or null when the bank has none or it lacks FormatarBoleto.
std::unique_ptr<TcbBancoRegra> RegraBoletoTitulo(const TcbTitulo& ATitulo);

// The messages of each caller: class not registered / operation missing.
inline constexpr const char* kMsgBancoIndisponivel = "O banco %s não está disponível";
inline constexpr const char* kMsgNomeBancoIndisponivel = "O nome do banco %s não está disponível";
inline constexpr const char* kMsgBoletosIndisponiveis = "Os boletos para o banco %s não estão disponíveis";
inline constexpr const char* kMsgDigitoNossoNumeroIndisponivel
    = "O cálculo do dígito do nosso número para o banco %s não está disponível";
inline constexpr const char* kMsgCodigoBarrasIndisponivel
    = "A geração de código de barras para títulos do banco %s não está disponível";
inline constexpr const char* kMsgArquivosIndisponiveis
    = "Processamento de arquivos remessa / retorno para o banco %s não está disponível";
inline constexpr const char* kMsgGeracaoRemessaIndisponivel
    = "A geração de arquivo remessa para o banco %s não está disponível";
inline constexpr const char* kMsgProcessamentoRetornoIndisponivel
    = "O processamento de arquivo retorno do banco %s não está disponível";
