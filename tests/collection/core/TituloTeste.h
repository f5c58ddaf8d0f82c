#pragma once
// Building blocks of the collection tests: a title of a given bank and the
// slip texts as the general slip presets them.

#include "cbCobranca.h"

#include <functional>
#include <string>

TcbTitulo TituloDoBanco(const std::string& ABanco);

struct TextosBoleto {
    std::string AgenciaCodigoCedente, NossoNumero, Carteira, Especie, UsoBanco;
    bool operator==(const TextosBoleto&) const = default;
};

// Presets "AG/CED", "NN", "CART", "ESP" and "USO", then the bank's FormatarBoleto.
TextosBoleto TextosFormatados(const TcbTitulo& ATitulo);

// One row of a bank's table: how to fill the title and what the bank answers.
struct CasoBanco {
    const char* Descricao;
    std::function<void(TcbTitulo&)> Preparar;
    std::string Digito;
    std::string CampoLivre;
};

void PrintTo(const CasoBanco& c, std::ostream* os);

#include <gtest/gtest.h>

// Rows of CasoBanco: check digit through the title, free field through its bar code.
// The clock stands at 2026-06-15 (banks that read the year).
class RegrasBancoTest : public testing::TestWithParam<CasoBanco> {
protected:
    void SetUp() override;
    void TearDown() override;
};

// Agency 1234-5, account 56789-0, carteira 9, nosso número 123,
// beneficiary 7654321-8, convênio 1234567, bank use " X1 ".
void TituloPadrao(TcbTitulo& t, const std::string& banco);
