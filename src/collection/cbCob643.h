#pragma once
// Rules of bank 643 (Banco Pine).

#include "cbBancoRegra.h"

class TcbBanco643 final : public TcbBancoRegra {
public:
    TcbBanco643()
        : TcbBancoRegra("643")
    {
    }

    std::string GetNomeBanco() const override;
    std::string CalcularDigitoNossoNumero(const TcbTitulo& ATitulo) const override;
    std::string GetCampoLivreCodigoBarra(const TcbTitulo& ATitulo) const override;
    void FormatarBoleto(const TcbTitulo& ATitulo, std::string& AAgenciaCodigoCedente, std::string& ANossoNumero,
        std::string& ACarteira, std::string& AEspecieDocumento, std::string& AUsoBanco) const override;
};
