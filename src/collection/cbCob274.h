/*
 * Bank 274 passes its code to TcbBancoFamiliaBradescoSemArquivo and overrides only the bank name.
 */
#pragma once
// Rules of bank 274 (Banco BMP).

#include "cbFamiliaBradesco.h"

class TcbBanco274 final : public TcbBancoFamiliaBradescoSemArquivo {
public:
    TcbBanco274()
        : TcbBancoFamiliaBradescoSemArquivo("274")
    {
    }

    std::string GetNomeBanco() const override;
};
