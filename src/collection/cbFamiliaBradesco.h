#pragma once
// Pieces shared by the banks of the Bradesco layout family (237, 329, 457, 274, 094).

#include "cbBancoRegra.h"
#include "cbCobranca.h"

#include <string>

// Modulo 11 with weights 2 to 7: "P" for remainder 1, "0" for 0, else 11 - remainder.
std::string DigitoRegraP(const std::string& ADigitos);
// Carteira, 2 + NossoNumero, 11: the digits the check digit of most of the family weighs.
std::string CarteiraNossoNumero11(const TcbTitulo& ATitulo);
// Agency, 4 + carteira, 2 + nosso número, 11 + account, 7 + "0".
std::string CampoLivreFamiliaBradesco(const TcbTitulo& ATitulo);
// CodigoCedente printed in 7 places, or whole when longer.
std::string CodigoCedenteImpresso(const TcbTitulo& ATitulo);
// Agency-digit/code-digit, the code as CodigoCedenteImpresso prints it.
std::string AgenciaCodigoCedenteFamiliaBradesco(const TcbTitulo& ATitulo);

// Banks 274 and 457: the family's rules as they are, without file support.
class TcbBancoFamiliaBradescoSemArquivo : public TcbBancoRegra {
public:
    std::string CalcularDigitoNossoNumero(const TcbTitulo& ATitulo) const override;
    std::string GetCampoLivreCodigoBarra(const TcbTitulo& ATitulo) const override;
    void FormatarBoleto(const TcbTitulo& ATitulo, std::string& AAgenciaCodigoCedente, std::string& ANossoNumero,
        std::string& ACarteira, std::string& AEspecieDocumento, std::string& AUsoBanco) const override;
    // Both answer false.
    bool GerarRemessa(TcbCobranca& ACobranca, std::vector<std::string>& Remessa) const override;
    bool LerRetorno(TcbCobranca& ACobranca, const std::vector<std::string>& Retorno) const override;

protected:
    using TcbBancoRegra::TcbBancoRegra;
};
