#pragma once
// The payable-title rows the title suites vary, on top of the host fixture's
// base rows: the national currency (index 1 "REAL", "R$"), companies 1 to 3 in
// it, species 1 "DUP", 2 "TIT" and 3 "NF" the connected user may use, and
// titles written whole by key.
#include <libpq-fe.h>

#include <optional>
#include <string>

#include "TestDb.h"

namespace kavri::db {
class Query;
}

namespace kavri::test {

// Posts the query's row if one is being edited, applies its cached updates
// and commits, in one transaction as a window's save does; rolls back and
// rethrows on failure.
void GravaNumaTransacao(db::Query& q);

struct TituloRow {
    long long chave = 0;
    int empresa = 1;
    int local = 1;
    int fornecedor = 101;
    std::string numero;
    int especie = 1;
    std::string origem = "D";
    std::string emissao = "current_date - 5";    // SQL expressions
    std::string vencimento = "current_date + 10";
    std::optional<std::string> baixa{};
    std::string valor = "100.00";
    int indice = 1;
    std::string usuarioCriacao = "session_user";
    std::string situacaoAprovacao = "N";
};

class TituloPagarLinhas {
public:
    explicit TituloPagarLinhas(PGconn* conn) : conn_(conn), rights_(conn) {}

    // Currency, the companies' index and the three species.
    void writeBase();
    // The connected user may use the species (key); false takes the right away.
    void userSpecies(int especie, bool permitida = true);
    void title(const TituloRow& row);
    // One visa ('V'), approval ('A') or rejection ('R') of a title.
    void approval(long long chave, char tipo);
    // Financial parameters of a company; nullopt leaves a column null.
    void parameters(int empresa, std::optional<int> localTitPagar, std::optional<int> diasVencimentoFuturo,
                    std::optional<int> alteraTituloPagar);
    void config(const std::string& column, const std::string& sqlValue);

private:
    PGconn* conn_;
    HostRights rights_;  // the host writes these rows
};

}  // namespace kavri::test
