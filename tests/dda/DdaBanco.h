#pragma once
// Rows every DDA database test starts from: three companies (the user may
// work in 1 and 2), suppliers that share a CNPJ root or a head office, and
// the bar-code layout of banks 237, 33 and 341; and DDA files on disk.
#include <filesystem>
#include <string>

#include "TestDb.h"

namespace kavri::test::dda {

// Clears the DDA, title, supplier and company rows.
void LimpaBanco(PGconn* conn);
// LimpaBanco, then the base rows.
void PreparaBanco(PGconn* conn);

// The bar-code field rows of a bank (FEBRABAN positions).
void GravaLeiauteBoleto(PGconn* conn, int banco);

// Files written under one folder that goes with the object.
class PastaArquivos {
public:
    PastaArquivos();
    ~PastaArquivos();
    std::string Grava(const std::string& nome, const std::string& bytes);

private:
    std::filesystem::path pasta_;
};

}  // namespace kavri::test::dda
