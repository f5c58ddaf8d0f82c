/*
 * Sets a query's SQL and binds a lookup's named values to its parameters, checking both ways, so a
 * parameter without a value or a value without a parameter raises a DatabaseError.
 */
#include "VinculosPesquisa.h"

#include "db/DatabaseError.h"
#include "db/SqlParams.h"

namespace kavri {

void PreparaVinculos(db::Query& query, const std::string& sql, const Vinculos& valores, std::string_view palavra) {
    query.Close();
    query.SQL().SetText(sql);
    for (int i = 0; i < query.ParamCount(); ++i) {
        db::Param& p = query.ParamAt(i);
        // The dialog's own word is skipped here, so it is neither nulled nor required, and its
        // value is left to the caller.
        if (db::SameName(p.Name(), palavra)) continue;
        p.SetNull(db::FieldType::Unknown);
        bool dado = false;
        for (const Vinculo& v : valores) dado = dado || db::SameName(v.parametro, p.Name());
        if (!dado) throw db::DatabaseError("Consulta " + query.Name + ": sem valor para o parâmetro '" + p.Name() + "'");
    }
    for (const Vinculo& v : valores) {
        db::Param* p = query.FindParam(v.parametro);
        if (!p) throw db::DatabaseError("Consulta " + query.Name + ": sem o parâmetro '" + v.parametro + "'");
        p->SetValue(v.valor);
    }
}

}  // namespace kavri
