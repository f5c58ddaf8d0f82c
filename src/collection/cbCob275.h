/*
 * Declares bank 275 on TcbBancoRegra with code "275", overriding the name, nosso número digit,
 * barcode free field and slip formatting; anything else comes from the base class.
 */
#pragma once
// Rules of bank 275 (Banco Real).

#include "cbBancoRegra.h"

class TcbBanco275 final : public TcbBancoRegra {
public:
    TcbBanco275()
        : TcbBancoRegra("275")
    {
    }

    std::string GetNomeBanco() const override;
    std::string CalcularDigitoNossoNumero(const TcbTitulo& ATitulo) const override;
    std::string GetCampoLivreCodigoBarra(const TcbTitulo& ATitulo) const override;
    void FormatarBoleto(const TcbTitulo& ATitulo, std::string& AAgenciaCodigoCedente, std::string& ANossoNumero,
        std::string& ACarteira, std::string& AEspecieDocumento, std::string& AUsoBanco) const override;
};
