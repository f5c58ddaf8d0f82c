#pragma once
// Rules of bank 399 (HSBC).

#include "cbBancoRegra.h"

class TcbBanco399 final : public TcbBancoRegra {
public:
    TcbBanco399()
        : TcbBancoRegra("399")
    {
    }

    std::string GetNomeBanco() const override;
    std::string CalcularDigitoNossoNumero(const TcbTitulo& ATitulo) const override;
    std::string GetCampoLivreCodigoBarra(const TcbTitulo& ATitulo) const override;
    void FormatarBoleto(const TcbTitulo& ATitulo, std::string& AAgenciaCodigoCedente, std::string& ANossoNumero,
        std::string& ACarteira, std::string& AEspecieDocumento, std::string& AUsoBanco) const override;
    bool OfereceOperacao(std::string_view ANome) const override;
    // Day of the year in three digits followed by the last digit of the year.
    int DataJuliano(TDateTime DT) const;
};
