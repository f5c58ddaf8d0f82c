#pragma once
// The payment-modality rows of a title, as the title editor and the
// payment-modality window read and write them: every stored column, the
// payee account, person type and PIX key falling back to the supplier's, the
// display columns and the totals over the title's rows; and the rows' totals
// for the amount still to cover. Both queries take SEQUENCIAL_TITULO_PAGAR.
#include "db/Query.h"
#include "db/UpdateSQL.h"

namespace kavri {

// Names the query, gives it its text, cached updates and the update object's three statements.
void MontaTituloModalidade(db::Query& Q_Titulo_Modalidade, db::UpdateSQL& Upd_Titulo_Modalidade);

// One line per row of the title, each with VALOR_TOTAL (rejected rows left out) and VALOR_MODALIDADE_BAIXADA.
extern const char* const kSqlTotalModalidade;

}  // namespace kavri
