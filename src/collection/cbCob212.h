/*
 * Bank 212's rule class is TcbBancoCorrespondenteAgencia5 with code "212", overriding only the
 * name.
 */
#pragma once
// Rules of bank 212 (Banco Original).

#include "cbCorrespondente.h"

class TcbBanco212 final : public TcbBancoCorrespondenteAgencia5 {
public:
    TcbBanco212()
        : TcbBancoCorrespondenteAgencia5("212")
    {
    }

    std::string GetNomeBanco() const override;
};
