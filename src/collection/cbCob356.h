/*
 * Declares bank 356 on TcbBancoRegra with code "356", overriding the name, nosso número digit,
 * barcode free field and slip formatting; other operations come from the base.
 */
#pragma once
// Rules of bank 356 (Banco Real ABN AMRO).

#include "cbBancoRegra.h"

class TcbBanco356 final : public TcbBancoRegra {
public:
    TcbBanco356()
        : TcbBancoRegra("356")
    {
    }

    std::string GetNomeBanco() const override;
    std::string CalcularDigitoNossoNumero(const TcbTitulo& ATitulo) const override;
    std::string GetCampoLivreCodigoBarra(const TcbTitulo& ATitulo) const override;
    void FormatarBoleto(const TcbTitulo& ATitulo, std::string& AAgenciaCodigoCedente, std::string& ANossoNumero,
        std::string& ACarteira, std::string& AEspecieDocumento, std::string& AUsoBanco) const override;
};
