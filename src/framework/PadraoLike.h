#pragma once
// How a typed word becomes the pattern of a LIKE, in every search, lookup and
// filter: the operator's percent signs around the word, the word's own % and
// _ left as wildcards, and a backslash kept as the character it is. PostgreSQL
// reads a backslash in a pattern as LIKE's escape ("\" alone would find "_",
// a final "\" fails), so the pattern doubles it and a plain LIKE takes it.
// That escape is LIKE's own, whatever the session's standard_conforming_strings:
// the pattern reaches the server bound, or quoted by its connection.
#include <QString>
#include <optional>

namespace kavri {

// The pattern for "Contendo", "Iniciado" or "Finalizado" (in any letter case:
// the criteria filter writes them in capitals); nullopt for another operator.
std::optional<QString> PadraoLike(const QString& operador, const QString& palavra);

}  // namespace kavri
