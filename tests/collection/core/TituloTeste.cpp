/*
 * Helpers for the collection tests. They build a title set to a bank code and a full sample title,
 * read the slip texts after the bank's rule has overwritten the presets, and provide a
 * parameterized fixture that pins the clock for each row of a bank's table.
 */
#include "TituloTeste.h"

#include "cbRegistro.h"

#include <ostream>
#include <stdexcept>

TcbTitulo TituloDoBanco(const std::string& ABanco)
{
    TcbTitulo t;
    t.Cedente.ContaBancaria.Banco.SetCodigo(ABanco);
    return t;
}

TextosBoleto TextosFormatados(const TcbTitulo& ATitulo)
{
    TextosBoleto t { "AG/CED", "NN", "CART", "ESP", "USO" };
    auto regra = RegraBoletoTitulo(ATitulo);
    // A bank with no slip rule ends the call with std::logic_error instead of returning the
    // untouched presets.
    if (!regra)
        throw std::logic_error("bank without slip texts");
    regra->FormatarBoleto(ATitulo, t.AgenciaCodigoCedente, t.NossoNumero, t.Carteira, t.Especie, t.UsoBanco);
    return t;
}

void PrintTo(const CasoBanco& c, std::ostream* os)
{
    *os << c.Descricao;
}

#include "cbData.h"

void RegrasBancoTest::SetUp()
{
    DefinirRelogio([] { return EncodeDate(2026, 6, 15); });
}

void RegrasBancoTest::TearDown()
{
    // An empty function clears the fixed clock, so later tests do not see the pinned date.
    DefinirRelogio({});
}

TEST_P(RegrasBancoTest, DigitoNossoNumeroECampoLivre)
{
    const CasoBanco& c = GetParam();
    TcbTitulo t;
    c.Preparar(t);
    EXPECT_EQ(t.DigitoNossoNumero(), c.Digito);
    // The free field is everything after the first 19 characters of the bar code.
    EXPECT_EQ(t.CodigoBarra()->Codigo.substr(19), c.CampoLivre);
}

void TituloPadrao(TcbTitulo& t, const std::string& banco)
{
    TcbContaBancaria& c = t.Cedente.ContaBancaria;
    c.Banco.SetCodigo(banco);
    c.CodigoAgencia = "1234";
    c.DigitoAgencia = "5";
    c.NumeroConta = "56789";
    c.DigitoConta = "0";
    c.UsoBanco = " X1 ";
    t.Cedente.CodigoCedente = "7654321";
    t.Cedente.DigitoCodigoCedente = "8";
    t.Cedente.CodigoConvenio = "1234567";
    t.Carteira = "9";
    t.NossoNumero = "123";
}
