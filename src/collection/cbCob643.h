/*
 * Declares bank 643 on TcbBancoCorrespondente with code "643", overriding only the name and slip
 * formatting.
 */
#pragma once
// Rules of bank 643 (Banco Pine).

#include "cbCorrespondente.h"

class TcbBanco643 final : public TcbBancoCorrespondente {
public:
    TcbBanco643()
        : TcbBancoCorrespondente("643")
    {
    }

    std::string GetNomeBanco() const override;
    void FormatarBoleto(const TcbTitulo& ATitulo, std::string& AAgenciaCodigoCedente, std::string& ANossoNumero,
        std::string& ACarteira, std::string& AEspecieDocumento, std::string& AUsoBanco) const override;
};
