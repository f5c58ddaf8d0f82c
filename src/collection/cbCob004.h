/*
 * Declares bank 004's rule class with code "004", overriding the four pure operations.
 * GerarRemessa and LerRetorno are left to the base, which refuses them.
 */
#pragma once
// Rules of bank 004 (Banco do Nordeste).

#include "cbBancoRegra.h"

class TcbBanco004 final : public TcbBancoRegra {
public:
    TcbBanco004()
        : TcbBancoRegra("004")
    {
    }

    std::string GetNomeBanco() const override;
    std::string CalcularDigitoNossoNumero(const TcbTitulo& ATitulo) const override;
    std::string GetCampoLivreCodigoBarra(const TcbTitulo& ATitulo) const override;
    void FormatarBoleto(const TcbTitulo& ATitulo, std::string& AAgenciaCodigoCedente, std::string& ANossoNumero,
        std::string& ACarteira, std::string& AEspecieDocumento, std::string& AUsoBanco) const override;
};
