#pragma once
// The import of one DDA return file: the file read once, checked and read
// without the database, the duplicate and company tests, then the file
// record, its slips with their suppliers and first links, and the file text
// written in one transaction that a failure rolls back whole. The slips are
// read in one pass straight into their item rows: a slip is never held whole.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "DdaArquivo.h"
#include "db/CopyIn.h"
#include "db/Database.h"
#include "db/Query.h"
#include "ui/Dialogs.h"

namespace kavri::dda {

inline constexpr const char* kJaImportado =
    "Atenção! Este Arquivo já foi importado anteriormente! Deseja sobrepor as informações? ";
inline constexpr const char* kCnpjDesconhecido =
    "O CNPJ da empresa do arquivo selecionado não pertence a nenhuma empresa cadastrada no Sistema! Por favor, "
    "verifique! ";
inline constexpr const char* kOutraEmpresa =
    "A empresa do arquivo selecionado não é a mesma selecionada na tela! Por favor, verifique! ";
inline constexpr const char* kImportacaoConcluida = "Importação do Arquivo Concluída.";

class ImportacaoDDA {
public:
    // db is the window's database: the import's transaction is its own.
    ImportacaoDDA(db::Database& db, ui::Dialogs& dialogos) : db_(db), dialogos_(dialogos) {}

    // Runs after the first pass over the file (the window repaints).
    std::function<void()> AposPrimeiraLeitura;

    // Imports the file for the company chosen on screen (0: all the user's
    // companies). A refusal shows its message and ends in ui::Abort; any
    // other failure propagates after the rollback. The list's pending
    // changes, when given, are applied before the commit.
    void Importa(LeiauteDda leiaute, const std::string& caminho, int empresaTela, db::Query* lista = nullptr);

private:
    [[noreturn]] void Recusa(const ArquivoRecusado& recusa);
    // The company of the header's CNPJ: none when no company has it.
    struct EmpresaArquivo {
        std::optional<int> codigo;
        bool permitida = false;  // the user may work in it
    };
    EmpresaArquivo EmpresaDoArquivo(const CabecalhoDda& cabecalho);
    // The company test: refuses an unknown CNPJ or a company other than the one chosen on screen.
    int ConfereEmpresa(const EmpresaArquivo& empresa, int empresaTela);
    std::optional<std::int64_t> ProcuraAnterior(LeiauteDda leiaute, const CabecalhoDda& cabecalho, int empresa);
    LeiautesBoleto LeLeiautesBoleto();
    void Bloqueia(LeiauteDda leiaute, const CabecalhoDda& cabecalho, int empresa);
    // The slips as the import keeps them: their item rows written ahead and what the link needs.
    struct Itens;
    // Each slip's key, supplier and first link, in file order.
    void VinculaTitulos(Itens& itens, int empresaTela);
    // The file record with its text, in one COPY.
    std::int64_t InsereArquivo(const db::CopyColumns& colunas, LeiauteDda leiaute, const CabecalhoDda& cabecalho,
                               int empresa, const std::string& texto);
    // Every slip of the file goes through here, in one COPY.
    void InsereItens(std::int64_t idImportacao, const db::CopyColumns& colunas, const Itens& itens);

    db::Database& db_;
    ui::Dialogs& dialogos_;
};

}  // namespace kavri::dda
