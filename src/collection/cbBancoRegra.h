#pragma once
// The contract of a bank's rule class TcbBancoNNN: name, nosso número check
// digit, free field of the bar code, slip texts, remittance and return files.
// Instances hold no state; the core creates one per call.

#include "cbCobranca.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TcbBancoRegra {
public:
    virtual ~TcbBancoRegra() = default;

    // Whether the class offers the operation of that name (the six below by default).
    virtual bool OfereceOperacao(std::string_view ANome) const;

    virtual std::string GetNomeBanco() const = 0;
    virtual std::string CalcularDigitoNossoNumero(const TcbTitulo& ATitulo) const = 0;
    // 25 characters, positions 20 to 44 of the bar code.
    virtual std::string GetCampoLivreCodigoBarra(const TcbTitulo& ATitulo) const = 0;
    // Rewrites some of the five preset slip texts.
    virtual void FormatarBoleto(const TcbTitulo& ATitulo, std::string& AAgenciaCodigoCedente, std::string& ANossoNumero,
        std::string& ACarteira, std::string& AEspecieDocumento, std::string& AUsoBanco) const = 0;
    // True when Remessa holds a complete file. By default refuses with the bank's code and name.
    virtual bool GerarRemessa(TcbCobranca& ACobranca, std::vector<std::string>& Remessa) const;
    // True when the file was read into the titles. By default refuses with the bank's code and name.
    virtual bool LerRetorno(TcbCobranca& ACobranca, const std::vector<std::string>& Retorno) const;

    // The three-digit code of the bank.
    const std::string& Codigo() const { return FCodigo; }

protected:
    explicit TcbBancoRegra(std::string ACodigo)
        : FCodigo(std::move(ACodigo))
    {
    }

    [[noreturn]] void RecusarRemessa() const;
    [[noreturn]] void RecusarRetorno() const;
    // The refusal of a return worded as that of a remittance (banks 347 and 604).
    [[noreturn]] void RecusarRetornoComoRemessa() const;

private:
    std::string FCodigo;
};

inline constexpr const char* kMsgRemessaIndisponivel
    = "Geração de arquivo remessa não está disponível para o banco %s - %s";
inline constexpr const char* kMsgRetornoIndisponivel
    = "Processamento de arquivo retorno não está disponível para o banco %s - %s";
inline constexpr const char* kMsgRetornoIndisponivelComoRemessa
    = "Processamento de arquivo remessa não está disponível para o banco %s - %s";
