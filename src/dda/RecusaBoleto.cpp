#include "RecusaBoleto.h"

#include <string>

namespace kavri::dda {
namespace {

// What a state says of the slip; nothing for a state whose cause these words
// would not tell (a trigger's division by zero, say): the server's text does.
std::string_view MotivoRecusa(std::string_view sqlState) {
    if (sqlState == "22001") return "um valor é longo demais para a sua coluna";
    if (sqlState == "22003") return "um número excede o limite da sua coluna";
    if (sqlState == "22P02") return "um valor não é um número válido";
    if (sqlState == "23502") return "falta um valor obrigatório";
    if (sqlState == "23505") return "o boleto repete uma chave já gravada";
    if (sqlState == "23503") return "o boleto se refere a um registro que não existe";
    if (sqlState == "23514") return "um valor não atende a uma regra da tabela";
    if (sqlState == "42501") return "falta permissão para gravar o boleto";
    return {};
}

}  // namespace

db::DatabaseError RecusaDoBoleto(LeiauteDda leiaute, const OrigemItem& origem, std::string_view coluna,
                                 const db::DatabaseError& causa) {
    std::string texto = "O boleto da linha " + std::to_string(origem.linha) + " do arquivo não pôde ser gravado";
    if (const std::string_view motivo = MotivoRecusa(causa.SqlState()); !motivo.empty())
        texto.append(": ").append(motivo);
    if (const std::string campo = CampoDaColuna(leiaute, coluna, origem); !campo.empty())
        texto += " (campo " + campo + ")";
    return db::DatabaseError(texto + ". Erro: " + causa.Message(), causa.Statement(), causa.SqlState());
}

}  // namespace kavri::dda
