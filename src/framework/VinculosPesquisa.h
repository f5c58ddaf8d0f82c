#pragma once
// The values a lookup binds to the parameters of its SQL, by name, and the
// step of the search dialogs' Open that gives them to the dialog's query.
#include <string>
#include <string_view>
#include <vector>

#include "db/Query.h"
#include "db/Value.h"

namespace kavri {

struct Vinculo {
    std::string parametro;  // ":name" of the SQL, without the colon
    db::Value valor;
};
using Vinculos = std::vector<Vinculo>;

// Sets the query's SQL and binds the values. Every parameter of the SQL but
// the dialog's own word (palavra) must get a value, and every value must
// have its parameter; otherwise raises. Values of an earlier lookup never
// carry over, though the layer keeps parameter values by name.
void PreparaVinculos(db::Query& query, const std::string& sql, const Vinculos& valores, std::string_view palavra);

}  // namespace kavri
