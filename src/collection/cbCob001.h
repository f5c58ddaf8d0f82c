/*
 * Declares bank 001's rule class, which gives code "001" to the base and overrides the name, check
 * digit, free field and slip texts. Remittance and return stay the base's refusals.
 */
#pragma once
// Rules of bank 001 (Banco do Brasil).

#include "cbBancoRegra.h"

class TcbBanco001 final : public TcbBancoRegra {
public:
    TcbBanco001()
        : TcbBancoRegra("001")
    {
    }

    std::string GetNomeBanco() const override;
    std::string CalcularDigitoNossoNumero(const TcbTitulo& ATitulo) const override;
    std::string GetCampoLivreCodigoBarra(const TcbTitulo& ATitulo) const override;
    void FormatarBoleto(const TcbTitulo& ATitulo, std::string& AAgenciaCodigoCedente, std::string& ANossoNumero,
        std::string& ACarteira, std::string& AEspecieDocumento, std::string& AUsoBanco) const override;
};
