/*
 * Declares bank 453 on TcbBancoRegra with code "453", overriding the name, nosso número digit,
 * barcode free field and slip formatting; anything else comes from the base.
 */
#pragma once
// Rules of bank 453 (Banco Rural).

#include "cbBancoRegra.h"

class TcbBanco453 final : public TcbBancoRegra {
public:
    TcbBanco453()
        : TcbBancoRegra("453")
    {
    }

    std::string GetNomeBanco() const override;
    std::string CalcularDigitoNossoNumero(const TcbTitulo& ATitulo) const override;
    std::string GetCampoLivreCodigoBarra(const TcbTitulo& ATitulo) const override;
    void FormatarBoleto(const TcbTitulo& ATitulo, std::string& AAgenciaCodigoCedente, std::string& ANossoNumero,
        std::string& ACarteira, std::string& AEspecieDocumento, std::string& AUsoBanco) const override;
};
