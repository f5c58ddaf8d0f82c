/*
 * Declares bank 104's rule class with code "104". Besides the four slip operations, it overrides
 * GerarRemessa and LerRetorno. So this bank, unlike 001 and 004, does not fall back to the base's
 * refusal for files.
 */
#pragma once
// Rules of bank 104 (Caixa Econômica Federal).

#include "cbBancoRegra.h"

class TcbBanco104 final : public TcbBancoRegra {
public:
    TcbBanco104()
        : TcbBancoRegra("104")
    {
    }

    std::string GetNomeBanco() const override;
    std::string CalcularDigitoNossoNumero(const TcbTitulo& ATitulo) const override;
    std::string GetCampoLivreCodigoBarra(const TcbTitulo& ATitulo) const override;
    void FormatarBoleto(const TcbTitulo& ATitulo, std::string& AAgenciaCodigoCedente, std::string& ANossoNumero,
        std::string& ACarteira, std::string& AEspecieDocumento, std::string& AUsoBanco) const override;
    // Defined with the file support (files/cbBancosArquivos.cpp).
    bool GerarRemessa(TcbCobranca& ACobranca, std::vector<std::string>& Remessa) const override;
    bool LerRetorno(TcbCobranca& ACobranca, const std::vector<std::string>& Retorno) const override;
};
