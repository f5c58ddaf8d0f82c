#pragma once
// Rules of bank 224 (Banco Fibra).

#include "cbCorrespondente.h"

class TcbBanco224 final : public TcbBancoCorrespondente {
public:
    TcbBanco224()
        : TcbBancoCorrespondente("224")
    {
    }

    std::string GetNomeBanco() const override;
    void FormatarBoleto(const TcbTitulo& ATitulo, std::string& AAgenciaCodigoCedente, std::string& ANossoNumero,
        std::string& ACarteira, std::string& AEspecieDocumento, std::string& AUsoBanco) const override;
    // The bank has no file support: both answer false.
    bool GerarRemessa(TcbCobranca& ACobranca, std::vector<std::string>& Remessa) const override;
    bool LerRetorno(TcbCobranca& ACobranca, const std::vector<std::string>& Retorno) const override;
};
