#pragma once
// The open titles a DDA slip may be linked to by hand: not settled, of the
// slip's supplier group (value list key 10), of the company chosen on screen
// (0: the user's companies), linked to no DDA item and without payment
// modality, with an open amount fitting the slip's value. The statements of
// the two pick lists, of the search dialog and of the check of one key; the
// values are bound by VinculaValores.
#include <string>

#include "db/Query.h"
#include "db/Value.h"

namespace kavri::dda {

// The six columns of the pick lists, open amount equal to the slip's value.
const std::string& SqlCorrespondentes();
// Open amount within the margin, the slip's value left out.
const std::string& SqlSimilares();
// Open amount at least the slip's value, ordered by the key.
const std::string& SqlPesquisaCandidatos();
// One title by :sequencial_titulo_pagar, the value condition chosen by :similar (0 at least the value, 1 within
// the margin, any other no title).
const std::string& SqlConfereTitulo();

// Binds the company chosen on screen, the slip's value and the margin percentage to a statement above.
void VinculaValores(db::Query& query, int empresa, const db::Value& valorDoc, const db::Value& margem);

}  // namespace kavri::dda
