#pragma once
// The current account a bank row names by its number, looked up among that
// bank's own accounts only (lowest key first): an account number used at two
// banks never gives one bank the other's account.
#include <optional>
#include <string>

#include "db/Value.h"

namespace kavri {

struct ContaCorrenteBanco {
    db::Value sequencial;
    std::string nome;
};

std::optional<ContaCorrenteBanco> ContaDoBanco(const db::Value& codigoBanco, const db::Value& numeroConta);

}  // namespace kavri
