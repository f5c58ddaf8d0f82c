#pragma once
// A slip the server (or the layer) refused, as the clerk reads it.
#include <string_view>

#include "CamposDda.h"
#include "db/DatabaseError.h"

namespace kavri::dda {

// Names the slip by its line in the file, as the reader names a field it
// cannot convert; then the cause in the clerk's words, for a state whose
// cause they tell; then the field, when the refusal names the column (the
// place the slip's value was read from); and the server's own text last.
db::DatabaseError RecusaDoBoleto(LeiauteDda leiaute, const OrigemItem& origem, std::string_view coluna,
                                 const db::DatabaseError& causa);

}  // namespace kavri::dda
