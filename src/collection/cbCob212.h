#pragma once
// Rules of bank 212 (Banco Original).

#include "cbBancoRegra.h"

class TcbBanco212 final : public TcbBancoRegra {
public:
    TcbBanco212()
        : TcbBancoRegra("212")
    {
    }

    std::string GetNomeBanco() const override;
    std::string CalcularDigitoNossoNumero(const TcbTitulo& ATitulo) const override;
    std::string GetCampoLivreCodigoBarra(const TcbTitulo& ATitulo) const override;
    void FormatarBoleto(const TcbTitulo& ATitulo, std::string& AAgenciaCodigoCedente, std::string& ANossoNumero,
        std::string& ACarteira, std::string& AEspecieDocumento, std::string& AUsoBanco) const override;
};
