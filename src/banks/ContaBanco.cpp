/*
 * Finds the current account for a bank code and account number with one bound query, joining
 * accounts to their agency's bank and returning the lowest-keyed match, or nothing.
 */
#include "ContaBanco.h"

#include "framework/U_RotinasBD.h"
#include "db/Query.h"

namespace kavri {
namespace {

// The integer cast makes the bank code compare as a number; ORDER BY with LIMIT 1 picks the lowest
// key when the number repeats at that bank.
constexpr const char* kSqlConta = R"(SELECT c.sequencial_conta_corrente, c.nome
  FROM kavri_fin.conta_corrente c
  JOIN kavri_fin.agencia a ON a.sequencial_agencia = c.sequencial_agencia
 WHERE c.numero_conta = :numero_conta
   AND a.codigo_banco = :codigo_banco::integer
 ORDER BY c.sequencial_conta_corrente
 LIMIT 1)";

}  // namespace

std::optional<ContaCorrenteBanco> ContaDoBanco(const db::Value& codigoBanco, const db::Value& numeroConta) {
    // A null code or number returns nothing without querying.
    if (db::IsNull(codigoBanco) || db::IsNull(numeroConta)) return std::nullopt;
    db::Query q(kDataBase);
    q.Name = "Q_ContaBanco";
    q.SQL().SetText(kSqlConta);
    q.ParamByName("numero_conta").SetValue(numeroConta);
    q.ParamByName("codigo_banco").SetValue(codigoBanco);
    q.Open();
    if (q.IsEmpty()) return std::nullopt;
    return ContaCorrenteBanco{q.FieldByName("SEQUENCIAL_CONTA_CORRENTE").AsValue(), q.FieldByName("NOME").AsString()};
}

}  // namespace kavri
