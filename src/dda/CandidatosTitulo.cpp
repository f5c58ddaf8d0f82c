/*
 * Builds the SQL texts that list the open payable titles a DDA slip could be linked to, and binds
 * their shared parameters. Each statement wraps the same select over kCandidatos in an outer
 * query, so its filter can use the computed open amount through the column alias; mainly the outer
 * WHERE differs. Each text is built on its first call and kept in a function-local static.
 * VinculaValores then fills :codigo_empresa_local and :valor_doc, and fills :margem_valor only
 * where the statement has it.
 */
#include "CandidatosTitulo.h"

#include "ValorReaisSql.h"

namespace kavri::dda {
namespace {

// A shared FROM and WHERE tail: callers put a column list before it and may append more AND
// conditions, as SqlConfereTitulo does.
constexpr const char* kCandidatos = R"(
  FROM kavri_fin.titulo_pagar t
  JOIN kavri_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor
 WHERE t.data_baixa IS NULL
   AND t.codigo_fornecedor IN (SELECT numero FROM kavri.clausula_in WHERE chave = 10)
   AND (t.codigo_empresa_local = :codigo_empresa_local::integer
        OR (:codigo_empresa_local::integer = 0
            AND t.codigo_empresa_local IN (SELECT x.codigo_empresa FROM kavri.empresas_permitidas x)))
   AND NOT EXISTS (SELECT 1 FROM kavri_fin.importacao_dda_item d
                    WHERE d.sequencial_titulo_pagar = t.sequencial_titulo_pagar)
   AND NOT EXISTS (SELECT 1 FROM kavri_fin.titulo_pagar_modalidade m
                    WHERE m.sequencial_titulo_pagar = t.sequencial_titulo_pagar))";

// The open amount of each title, computed by the database package for the current date.
constexpr const char* kValorAberto = "pkg_titulo_pagar.valor_aberto(t.sequencial_titulo_pagar, kavri.sysdate()::date)";
// The margin as a percentage of the slip's value: with :valor_doc 1000 and :margem_valor 5, it is
// 50.
constexpr const char* kMargem = ":valor_doc::numeric * :margem_valor::numeric / 100";

std::string Lista() {
    return "SELECT * FROM (SELECT t.sequencial_titulo_pagar AS \"Chave Título\",\n"
           "       t.numero_titulo AS \"N° Titulo\",\n"
           "       " + ValorReaisSql("t.valor") + " AS \"Valor\",\n"
           "       f.razao_social AS \"Razão Social Fornecedor\",\n"
           "       f.razao_social AS \"Nome Fantasia Fornecedor\",\n"
           "       " + kValorAberto + " AS \"Valor Aberto\"" + kCandidatos + ") tmp\n";
}

std::string DentroDaMargem(const std::string& coluna) {
    // BETWEEN includes both bounds, so the numbers above give 950 to 1050.
    return coluna + " BETWEEN :valor_doc::numeric - " + kMargem + " AND :valor_doc::numeric + " + kMargem;
}

}  // namespace

const std::string& SqlCorrespondentes() {
    static const std::string sql = Lista() + " WHERE \"Valor Aberto\" = :valor_doc::numeric";
    return sql;
}

const std::string& SqlSimilares() {
    static const std::string sql = Lista() + " WHERE " + DentroDaMargem("\"Valor Aberto\"") +
                                   "\n   AND \"Valor Aberto\" <> :valor_doc::numeric";
    return sql;
}

const std::string& SqlPesquisaCandidatos() {
    static const std::string sql = Lista() + " WHERE \"Valor Aberto\" >= :valor_doc::numeric\n ORDER BY \"Chave Título\"";
    return sql;
}

const std::string& SqlConfereTitulo() {
    // The key filter goes inside the subquery, while the value tests stay outside, where the
    // valor_aberto alias can be named.
    static const std::string sql =
        std::string("SELECT * FROM (SELECT t.sequencial_titulo_pagar, t.numero_titulo, t.data_emissao, t.data_vencimento,\n"
                    "       t.codigo_fornecedor, f.razao_social, t.valor, t.codigo_empresa, t.codigo_empresa_local,\n"
                    "       ") + kValorAberto + " AS valor_aberto" + kCandidatos +
        "\n   AND t.sequencial_titulo_pagar = :sequencial_titulo_pagar::numeric) c\n"
        " WHERE (:similar::integer = 0 AND c.valor_aberto >= :valor_doc::numeric)\n"
        "    OR (:similar::integer = 1 AND " + DentroDaMargem("c.valor_aberto") + ")";
    return sql;
}

void VinculaValores(db::Query& query, int empresa, const db::Value& valorDoc, const db::Value& margem) {
    query.ParamByName("codigo_empresa_local").SetAsInteger(empresa);
    query.ParamByName("valor_doc").SetValue(valorDoc);
    // FindParam is used because only SqlSimilares and SqlConfereTitulo contain :margem_valor.
    if (db::Param* p = query.FindParam("margem_valor")) p->SetValue(margem);
}

}  // namespace kavri::dda
