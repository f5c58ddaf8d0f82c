/*
 * Checks the model types: how a bank code is stored and its check digit, the defaults of titles
 * and collections, the fields Assign leaves out, TcbTituloList ownership and Currency rounding.
 * TituloCheio fills every field Assign treats specially, so copying it shows both what is copied
 * and what is kept. TituloContado counts destructor calls to show when the list frees an item.
 */
#include "cbCobranca.h"

#include <gtest/gtest.h>

namespace {

TEST(BancoTest, CodigoGuardaTresDigitos)
{
    // Codes are trimmed, cut to their last three digits and left-padded with zeros. Zero or empty
    // input clears the code.
    const std::pair<const char*, const char*> casos[] = { { "1", "001" }, { "0", "" }, { "00", "" }, { "000", "" },
        { "", "" }, { "1234", "234" }, { " 237 ", "237" } };
    for (const auto& [entrada, guardado] : casos) {
        TcbBanco b;
        // Starting from 341 shows that clearing input replaces the old code instead of being
        // ignored.
        b.SetCodigo("341");
        b.SetCodigo(entrada);
        EXPECT_EQ(b.Codigo(), guardado) << entrada;
    }
}

TEST(BancoTest, DigitoPeloModulo11)
{
    const std::pair<const char*, const char*> casos[]
        = { { "237", "2" }, { "001", "9" }, { "341", "7" }, { "104", "0" }, { "", "" } };
    for (const auto& [codigo, digito] : casos) {
        TcbBanco b;
        b.SetCodigo(codigo);
        EXPECT_EQ(b.Digito(), digito) << codigo;
    }
}

TEST(TituloTest, Padroes)
{
    const TcbTitulo t;
    EXPECT_EQ(t.TipoOcorrencia, toRemessaRegistrar);
    EXPECT_EQ(t.EspecieDocumento, edRecibo);
    // The enum values are pinned by number as well as by name.
    EXPECT_EQ(static_cast<int>(edRecibo), 27);
    EXPECT_EQ(static_cast<int>(toRetornoOutrasOcorrencias), 70);
    EXPECT_EQ(t.AceiteDocumento, adNao);
    EXPECT_EQ(t.ImprimeComprovanteEntrega, aNao);
    EXPECT_EQ(t.ImprimeFichaRegistro, tNao);
    EXPECT_EQ(t.EmissaoBoleto, ebClienteEmite);
    EXPECT_EQ(t.CobrancaRegistrada, 1);
    EXPECT_EQ(t.TipoIdentificadorBoleto, 4);
    EXPECT_EQ(t.GeraObsevacaoPadraoVariaveis, 0);
    EXPECT_EQ(t.LocalPagamento, "PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO");
    EXPECT_EQ(t.DataVencimento, 0);
    EXPECT_EQ(t.ValorDocumento, Currency());
    const TcbCobranca c;
    EXPECT_EQ(c.LayoutArquivo, laCNAB400);
    EXPECT_EQ(c.TipoMovimento, tmRetorno);
    EXPECT_EQ(c.Titulos.Count(), 0);
}

// Sets every excluded field to a non-default value, so the Assign test can tell a copied field
// from one left alone.
TcbTitulo TituloCheio()
{
    TcbTitulo t;
    t.TipoOcorrencia = toRetornoLiquidado;
    t.NossoNumero = "123";
    t.DataVencimento = 45000;
    t.ValorDocumento = Currency::FromCents(1050);
    t.ValorOutrosCreditos = Currency::FromCents(7);
    t.Instrucoes = { "linha 1", "linha 2" };
    t.DataJuliana = "1234";
    t.ChaveASBACE = "chave";
    t.Parcela = "2";
    t.TipoIdentificadorBoleto = 9;
    t.Cedente.Nome = "Beneficiário";
    t.Cedente.IdentificacaoEmpresa = "ID";
    t.Cedente.CodigoEmpresaBanco = "EMP";
    t.Cedente.CodigoCedente = "7654321";
    t.Cedente.Cedente7posicoes = true;
    t.Cedente.Endereco.Cidade = "Vitória";
    t.Cedente.ContaBancaria.Banco.SetCodigo("237");
    t.Cedente.ContaBancaria.NumeroConta = "56789";
    t.Cedente.ContaBancaria.BancoCorrespondente = "422";
    t.Cedente.ContaBancaria.CIP = "130";
    t.Cedente.ContaBancaria.BoletoResponsabilidade = "S";
    t.Cedente.ContaBancaria.ImprimirDigitoBoleto = 1;
    t.Cedente.ContaBancaria.NossoNumeroRegraPadrao = 1;
    t.Sacado.Nome = "Pagador";
    t.SacadoAvalista.NumeroCPFCGC = "123";
    return t;
}

TEST(TituloTest, AssignCopiaMenosOsCamposExcluidos)
{
    const TcbTitulo origem = TituloCheio();
    TcbTitulo copia;
    // Set before Assign to show that these two keep the destination's value instead of being
    // cleared.
    copia.Cedente.ContaBancaria.CIP = "mantido";
    copia.Cedente.IdentificacaoEmpresa = "mantida";
    copia.Assign(origem);
    EXPECT_EQ(copia.TipoOcorrencia, toRetornoLiquidado);
    EXPECT_EQ(copia.NossoNumero, "123");
    EXPECT_EQ(copia.DataVencimento, 45000);
    EXPECT_EQ(copia.ValorDocumento, Currency::FromCents(1050));
    EXPECT_EQ(copia.ValorOutrosCreditos, Currency::FromCents(7));
    EXPECT_EQ(copia.Instrucoes, origem.Instrucoes);
    EXPECT_EQ(copia.Parcela, "2");
    EXPECT_EQ(copia.TipoIdentificadorBoleto, 9);
    EXPECT_EQ(copia.Cedente.Nome, "Beneficiário");
    EXPECT_EQ(copia.Cedente.CodigoCedente, "7654321");
    EXPECT_TRUE(copia.Cedente.Cedente7posicoes);
    EXPECT_EQ(copia.Cedente.Endereco.Cidade, "Vitória");
    EXPECT_EQ(copia.Cedente.ContaBancaria.Banco.Codigo(), "237");
    EXPECT_EQ(copia.Cedente.ContaBancaria.NumeroConta, "56789");
    EXPECT_EQ(copia.Sacado.Nome, "Pagador");
    EXPECT_EQ(copia.SacadoAvalista.NumeroCPFCGC, "123");

    // These end at the destination's defaults, empty text or 0.
    EXPECT_EQ(copia.DataJuliana, "");
    EXPECT_EQ(copia.ChaveASBACE, "");
    EXPECT_EQ(copia.Cedente.IdentificacaoEmpresa, "mantida");
    EXPECT_EQ(copia.Cedente.CodigoEmpresaBanco, "");
    EXPECT_EQ(copia.Cedente.ContaBancaria.BancoCorrespondente, "");
    EXPECT_EQ(copia.Cedente.ContaBancaria.CIP, "mantido");
    EXPECT_EQ(copia.Cedente.ContaBancaria.BoletoResponsabilidade, "");
    EXPECT_EQ(copia.Cedente.ContaBancaria.ImprimirDigitoBoleto, 0);
    EXPECT_EQ(copia.Cedente.ContaBancaria.NossoNumeroRegraPadrao, 0);
}

TEST(TituloListTest, AddGuardaUmaCopiaIndependente)
{
    TcbTituloList lista;
    TcbTitulo t = TituloCheio();
    // Add returns the new index and stores a copy that leaves out the same fields Assign does.
    // That is why the excluded fields of lista[0] are empty and later edits to t do not reach it.
    EXPECT_EQ(lista.Add(t), 0);
    t.NossoNumero = "999";
    t.Instrucoes.clear();
    EXPECT_EQ(lista.Add(t), 1);
    EXPECT_EQ(lista[0].NossoNumero, "123");
    EXPECT_EQ(lista[0].Instrucoes.size(), 2u);
    EXPECT_EQ(lista[0].DataJuliana, "");
    EXPECT_EQ(lista[0].ChaveASBACE, "");
    EXPECT_EQ(lista[0].Cedente.IdentificacaoEmpresa, "");
    EXPECT_EQ(lista[0].Cedente.ContaBancaria.ImprimirDigitoBoleto, 0);
    EXPECT_EQ(lista.Items(1).NossoNumero, "999");
}

// Counts destructions, to see what the list frees.
struct TituloContado : TcbTitulo {
    explicit TituloContado(int& n)
        : Liberados(n)
    {
    }
    ~TituloContado() override { ++Liberados; }
    // Refers to a counter owned by the test, which must outlive every instance.
    int& Liberados;
};

TEST(TituloListTest, InsertESetItemsGuardamOProprioObjeto)
{
    int liberados = 0;
    {
        TcbTituloList lista;
        lista.Add(TcbTitulo());
        auto proprio = std::make_unique<TituloContado>(liberados);
        TcbTitulo* endereco = proprio.get();
        // Insert takes ownership of this very object, so IndexOf finds it by its address.
        lista.Insert(0, std::move(proprio));
        EXPECT_EQ(lista.IndexOf(endereco), 0);
        // Replacing the plain title at index 1 frees it, but it is not counted.
        lista.SetItems(1, std::make_unique<TituloContado>(liberados));
        EXPECT_EQ(liberados, 0);
        // Replacing the counted title destroys it, so the count becomes 1.
        lista.SetItems(1, std::make_unique<TcbTitulo>());
        EXPECT_EQ(liberados, 1);
        // Remove returns the index it found and destroys the item. A second Remove finds nothing
        // and returns -1.
        EXPECT_EQ(lista.Remove(endereco), 0);
        EXPECT_EQ(liberados, 2);
        EXPECT_EQ(lista.Remove(endereco), -1);
        // Inserting at an index equal to Count appends. The list destroys this item when it goes
        // out of scope, giving 3.
        lista.Insert(1, std::make_unique<TituloContado>(liberados));
    }
    EXPECT_EQ(liberados, 3);
}

TEST(TituloListTest, IndiceForaDaListaFalha)
{
    TcbTituloList lista;
    // Items accepts indexes 0 to Count-1. Insert accepts up to Count, so 3 on a one-item list
    // fails.
    EXPECT_THROW(lista.Items(0), ECobranca);
    lista.Add(TcbTitulo());
    EXPECT_THROW(lista.Items(1), ECobranca);
    EXPECT_THROW(lista.Items(-1), ECobranca);
    EXPECT_THROW(lista.SetItems(1, std::make_unique<TcbTitulo>()), ECobranca);
    EXPECT_THROW(lista.Insert(3, std::make_unique<TcbTitulo>()), ECobranca);
}

TEST(TituloListTest, FindInstanceOf)
{
    int liberados = 0;
    TcbTituloList lista;
    // A first argument of true asks for the exact type, false also accepts derived types. The
    // search starts at the second argument and returns -1 when nothing from there matches.
    EXPECT_EQ(lista.FindInstanceOf<TcbTitulo>(true, 0), -1);
    lista.Add(TcbTitulo());
    lista.Insert(1, std::make_unique<TituloContado>(liberados));
    EXPECT_EQ(lista.FindInstanceOf<TcbTitulo>(true, 0), 0);
    // Item 1 is a TituloContado, not exactly a TcbTitulo.
    EXPECT_EQ(lista.FindInstanceOf<TcbTitulo>(true, 1), -1);
    EXPECT_EQ(lista.FindInstanceOf<TcbTitulo>(false, 1), 1);
    EXPECT_EQ(lista.FindInstanceOf<TituloContado>(true, 0), 1);
    EXPECT_EQ(lista.FindInstanceOf<TcbTitulo>(false, 2), -1);
}

TEST(TituloTest, ModuloHsbcSomaOsTextos)
{
    const TcbTitulo t;
    // Sums three decimal texts that use a comma separator and returns the sum in the same form.
    EXPECT_EQ(t.ModuloHsbc("1", "2", "3"), "6");
    EXPECT_EQ(t.ModuloHsbc("1,5", "2", "0,25"), "3,75");
    // A dot or an empty text is not a valid decimal and throws EConversao.
    EXPECT_THROW(t.ModuloHsbc("1.5", "2", "3"), EConversao);
    EXPECT_THROW(t.ModuloHsbc("", "2", "3"), EConversao);
    try {
        t.ModuloHsbc("1", "2x", "3");
        FAIL();
    } catch (const EConversao& e) {
        EXPECT_EQ(std::string(e.what()), "'2x' não é um valor decimal válido");
    }
}

TEST(CurrencyTest, CentavosArredondadosParaLongeDoZero)
{
    // Raw values have four decimal places. Cents rounds half away from zero, so -123,4550 becomes
    // -12346.
    EXPECT_EQ(Currency::FromRaw(1234550).Cents(), 12346);
    EXPECT_EQ(Currency::FromRaw(-1234550).Cents(), -12346);
    EXPECT_EQ(Currency::FromRaw(1234549).Cents(), 12345);
    EXPECT_EQ((Currency::FromCents(150) - Currency::FromReais(2)).Cents(), -50);
}

} // namespace
