/*
 * Declares bank 604 on TcbBancoCorrespondente with code "604", overriding only the name, slip
 * formatting and LerRetorno; the digit and barcode rules are inherited.
 */
#pragma once
// Rules of bank 604 (Banco Industrial do Brasil).

#include "cbCorrespondente.h"

class TcbBanco604 final : public TcbBancoCorrespondente {
public:
    TcbBanco604()
        : TcbBancoCorrespondente("604")
    {
    }

    std::string GetNomeBanco() const override;
    void FormatarBoleto(const TcbTitulo& ATitulo, std::string& AAgenciaCodigoCedente, std::string& ANossoNumero,
        std::string& ACarteira, std::string& AEspecieDocumento, std::string& AUsoBanco) const override;
    bool LerRetorno(TcbCobranca& ACobranca, const std::vector<std::string>& Retorno) const override;
};
