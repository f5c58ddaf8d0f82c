#pragma once
// Rules of bank 707 (Daycoval).

#include "cbCorrespondente.h"

class TcbBanco707 final : public TcbBancoCorrespondente {
public:
    TcbBanco707()
        : TcbBancoCorrespondente("707")
    {
    }

    std::string GetNomeBanco() const override;
    void FormatarBoleto(const TcbTitulo& ATitulo, std::string& AAgenciaCodigoCedente, std::string& ANossoNumero,
        std::string& ACarteira, std::string& AEspecieDocumento, std::string& AUsoBanco) const override;
    // The bank has no file support: both answer false.
    bool GerarRemessa(TcbCobranca& ACobranca, std::vector<std::string>& Remessa) const override;
    bool LerRetorno(TcbCobranca& ACobranca, const std::vector<std::string>& Retorno) const override;
};
