/*
 * Bank 457 passes its code to TcbBancoFamiliaBradescoSemArquivo and overrides only the bank name.
 */
#pragma once
// Rules of bank 457 (UY3).

#include "cbFamiliaBradesco.h"

class TcbBanco457 final : public TcbBancoFamiliaBradescoSemArquivo {
public:
    TcbBanco457()
        : TcbBancoFamiliaBradescoSemArquivo("457")
    {
    }

    std::string GetNomeBanco() const override;
};
