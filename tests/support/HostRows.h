#pragma once
// The host rows window suites start from, and writers for the rows a case
// varies. writeBase gives:
//   companies 1 "Comércio Exemplo Ltda", 2 "Exemplo Filial Norte Ltda" and
//     3 "Outra Empresa S.A."; the connected user may work in 1 and 2;
//   the user's employee row (code 1) with every right;
//   suppliers, each with an entity of the same number: 101 "Papelaria Central
//     S.A." (44.555.666/0001-43), 102 "Papelaria Central Filial" (same CNPJ
//     root), 103 "Papelaria Representações" (head office 101's CNPJ) and 104
//     "Transportes Rápidos Ltda" (77.888.999/0001-04);
//   banks 1, 33, 237 (PAGFOR layout "CNAB 240") and 341 with electronic
//     payment, 104 without; agency 1 of bank 237 with the current account 1
//     "BRADESCO MOVIMENTO" number "12345-6", bank 237's default account;
//   bar-code type 1 "BOLETO BANCÁRIO" and its slip layout for banks 237, 33
//     and 341.
// The program's rights are left as the host leaves them: all allowed.
#include <libpq-fe.h>

#include <optional>
#include <string>
#include <vector>

#include "TestDb.h"

namespace kavri::test {

// The current program's rights as the host's session package reads them; true denies.
struct ProgramRights {
    bool noInsert = false;
    bool noUpdate = false;
    bool noDelete = false;
};

// The connected user's employee flags (1 allows; 0 or null does not).
struct EmployeeRights {
    std::optional<int> visualizarTituloPagar = 1;
    std::optional<int> alterarDistribuicao = 1;
    std::optional<int> permiteExcluirDistribFin = 1;
    std::optional<int> permiteExcluirOcorrencia = 1;
};

struct BankRow {
    int codigo = 0;
    std::string nome;
    std::optional<std::string> remessaPagamentoEletronico;  // null: no electronic payment
    std::optional<std::string> leiautePagfor;
};

// An account entity holds in favour of itself (favorecido empty) or of another entity.
struct EntityAccountRow {
    int id = 0;
    int entidade = 0;
    std::optional<int> favorecido{};
    int banco = 0;
    std::string agencia{}, digitoAgencia{}, conta{}, digitoConta{};
    bool ativa = true;
};

// Writes as the host's login, whatever role the connection carries.
class HostRows {
public:
    explicit HostRows(PGconn* conn) : conn_(conn), rights_(conn) {}

    void writeBase();
    // Deletes the kinds of rows writeBase writes, in key order, and gives back every right.
    void clear();

    void company(int codigo, const std::string& razaoSocial, const std::string& cgc = {});
    // The companies the connected user may work in, instead of the current ones.
    void userCompanies(const std::vector<int>& empresas);
    void rights(const ProgramRights& rights);
    // The connected user's employee row, instead of the current one; std::nullopt: none.
    void employee(const std::optional<EmployeeRights>& rights);
    // A supplier with its entity; the head office is a CNPJ.
    void supplier(int codigo, const std::string& razaoSocial, const std::string& cgc,
                  const std::optional<std::string>& cgcMatriz = {});
    void bank(const BankRow& row);
    void account(int sequencialConta, int sequencialAgencia, int banco, const std::string& nome,
                 const std::string& numeroConta);
    void entityAccount(const EntityAccountRow& row);
    // The bar-code field rows of a bank (FEBRABAN positions) under bar-code type 1.
    void slipLayout(int banco);

private:
    PGconn* conn_;
    HostRights rights_;
};

}  // namespace kavri::test
