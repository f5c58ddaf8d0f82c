#pragma once
// Rules of bank 246 (Banco ABC do Brasil).

#include "cbCorrespondente.h"

class TcbBanco246 final : public TcbBancoCorrespondenteAgencia5 {
public:
    TcbBanco246()
        : TcbBancoCorrespondenteAgencia5("246")
    {
    }

    std::string GetNomeBanco() const override;
};
