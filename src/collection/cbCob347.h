/*
 * Declares bank 347 on TcbBancoRegra with code "347". It overrides the name, nosso número digit,
 * barcode free field and slip formatting, plus LerRetorno, which hands off to
 * RecusarRetornoComoRemessa.
 */
#pragma once
// Rules of bank 347 (Sudameris).

#include "cbBancoRegra.h"

class TcbBanco347 final : public TcbBancoRegra {
public:
    TcbBanco347()
        : TcbBancoRegra("347")
    {
    }

    std::string GetNomeBanco() const override;
    std::string CalcularDigitoNossoNumero(const TcbTitulo& ATitulo) const override;
    std::string GetCampoLivreCodigoBarra(const TcbTitulo& ATitulo) const override;
    void FormatarBoleto(const TcbTitulo& ATitulo, std::string& AAgenciaCodigoCedente, std::string& ANossoNumero,
        std::string& ACarteira, std::string& AEspecieDocumento, std::string& AUsoBanco) const override;
    bool LerRetorno(TcbCobranca& ACobranca, const std::vector<std::string>& Retorno) const override;
};
