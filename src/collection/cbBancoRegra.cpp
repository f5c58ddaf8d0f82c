/*
 * Gives the base rule class's defaults: a name check for the six operations, and remittance and
 * return that refuse by throwing ECobranca with the bank's code and name.
 */
#include "cbBancoRegra.h"

bool TcbBancoRegra::OfereceOperacao(std::string_view ANome) const
{
    // The match is exact, so any other name, or a different letter case, yields false.
    return ANome == "GetNomeBanco" || ANome == "CalcularDigitoNossoNumero" || ANome == "GetCampoLivreCodigoBarra"
        || ANome == "FormatarBoleto" || ANome == "GerarRemessa" || ANome == "LerRetorno";
}

bool TcbBancoRegra::GerarRemessa(TcbCobranca&, std::vector<std::string>&) const
{
    RecusarRemessa();
}

bool TcbBancoRegra::LerRetorno(TcbCobranca&, const std::vector<std::string>&) const
{
    RecusarRetorno();
}

void TcbBancoRegra::RecusarRemessa() const
{
    // Both %s take FCodigo and then GetNomeBanco(); for bank 001 that reads "001 - Banco do Brasil
    // SA".
    throw ECobranca(FormatarMensagem(kMsgRemessaIndisponivel, { FCodigo, GetNomeBanco() }));
}

void TcbBancoRegra::RecusarRetorno() const
{
    throw ECobranca(FormatarMensagem(kMsgRetornoIndisponivel, { FCodigo, GetNomeBanco() }));
}

void TcbBancoRegra::RecusarRetornoComoRemessa() const
{
    throw ECobranca(FormatarMensagem(kMsgRetornoIndisponivelComoRemessa, { FCodigo, GetNomeBanco() }));
}
