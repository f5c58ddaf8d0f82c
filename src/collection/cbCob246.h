#pragma once
// Rules of bank 246 (Banco ABC do Brasil).

#include "cbBancoRegra.h"

class TcbBanco246 final : public TcbBancoRegra {
public:
    TcbBanco246()
        : TcbBancoRegra("246")
    {
    }

    std::string GetNomeBanco() const override;
    std::string CalcularDigitoNossoNumero(const TcbTitulo& ATitulo) const override;
    std::string GetCampoLivreCodigoBarra(const TcbTitulo& ATitulo) const override;
    void FormatarBoleto(const TcbTitulo& ATitulo, std::string& AAgenciaCodigoCedente, std::string& ANossoNumero,
        std::string& ACarteira, std::string& AEspecieDocumento, std::string& AUsoBanco) const override;
};
