/*
 * Checks the registry that maps bank codes to rule classes named TcbBanco plus three digits, and
 * the error texts given when a class is missing or does not offer an operation. The fixture
 * registers a test class with no operations once per suite, and other tests register further codes
 * at run time. Tests also look up the 29 built-in banks by name and check that 229 borrows the
 * rules of 237.
 */
#include "TituloTeste.h"
#include "cbRegistro.h"

#include <gtest/gtest.h>

namespace {

// Runs f and returns the ECobranca message, or "no error" when nothing is thrown, so messages
// compare as plain strings.
std::string Mensagem(const std::function<void()>& f)
{
    try {
        f();
    } catch (const ECobranca& e) {
        return e.what();
    }
    return "no error";
}

// A class registered by the test that offers no operation at all.
class BancoSemOperacoes : public TcbBancoRegra {
public:
    BancoSemOperacoes()
        : TcbBancoRegra("991")
    {
    }
    // Answers false for every operation name, so even though each method is overridden the core
    // must report it as unavailable.
    bool OfereceOperacao(std::string_view) const override { return false; }
    std::string GetNomeBanco() const override { return "Sem operações"; }
    std::string CalcularDigitoNossoNumero(const TcbTitulo&) const override { return "0"; }
    std::string GetCampoLivreCodigoBarra(const TcbTitulo&) const override { return std::string(25, '0'); }
    void FormatarBoleto(
        const TcbTitulo&, std::string&, std::string&, std::string&, std::string&, std::string&) const override
    {
    }
};

class RegistroTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // SetUpTestSuite runs once before the suite's first test, so code 991 is registered before
        // any test needs it.
        RegistrarClasse("TcbBanco991", [] { return std::unique_ptr<TcbBancoRegra>(new BancoSemOperacoes); });
    }
};

TEST_F(RegistroTest, OsVinteENoveBancosEstaoRegistradosPeloNome)
{
    const std::pair<const char*, const char*> bancos[] = { { "001", "Banco do Brasil SA" },
        { "004", "BANCO DO NORDESTE" }, { "021", "BANESTES" }, { "033", "Santander" }, { "094", "Banco FINAXIS" },
        { "104", "Caixa Econ. Federal" }, { "212", " Banco Original S/A" }, { "224", "BANCO FIBRA" },
        { "237", "BRADESCO S.A." }, { "246", "ABC do Brasil" }, { "274", "Banco BMP" }, { "275", "Banco Real S.A." },
        { "329", "QI SCD" }, { "341", "Banco Itaú S.A." }, { "347", "SUDAMERIS" }, { "356", "Banco Real ABN AMRO" },
        { "399", "HSBC" }, { "409", "UNIBANCO" }, { "422", "Banco Safra" }, { "453", "BANCO RURAL" }, { "457", "UY3" },
        { "479", "Bank Boston" }, { "604", "BANCO INDUSTRIAL DO BRASIL" }, { "643", "Banco Pine S/A" },
        { "653", "Banco Indusval S. A. - Voiter" }, { "707", "DAYCOVAL" }, { "745", "CITIBANK" }, { "748", "SICREDI" },
        { "756", "SICOOB" } };
    for (const auto& [codigo, nome] : bancos) {
        EXPECT_TRUE(ClasseRegistrada(std::string("TcbBanco") + codigo)) << codigo;
        TcbBanco b;
        b.SetCodigo(codigo);
        EXPECT_EQ(b.Nome(), nome);
    }
    // 229 has no class of its own, and 000 has none at all.
    EXPECT_FALSE(ClasseRegistrada("TcbBanco229"));
    EXPECT_FALSE(ClasseRegistrada("TcbBanco000"));
}

TEST_F(RegistroTest, CodigoUmEncontraOBanco001)
{
    // Short codes are padded to three digits before the class name is built.
    EXPECT_EQ(NomeClasseBanco("1"), "TcbBanco001");
    TcbBanco b;
    b.SetCodigo("1");
    EXPECT_EQ(b.Nome(), "Banco do Brasil SA");
}

TEST_F(RegistroTest, BancoDesconhecido)
{
    TcbTitulo t = TituloDoBanco("999");
    TcbBanco b;
    b.SetCodigo("999");
    // For an unknown code, naming the bank and the title operations give different messages, and
    // RegraBoletoTitulo answers false instead of throwing.
    EXPECT_EQ(Mensagem([&] { b.Nome(); }), "O banco 999 não está disponível");
    EXPECT_EQ(Mensagem([&] { t.DigitoNossoNumero(); }), "Os boletos para o banco 999 não estão disponíveis");
    EXPECT_EQ(Mensagem([&] { t.CodigoBarra(); }), "Os boletos para o banco 999 não estão disponíveis");
    EXPECT_FALSE(RegraBoletoTitulo(t));
}

TEST_F(RegistroTest, CodigoVazioProcuraOBanco000)
{
    TcbBanco b;
    // A bank with no code is looked up as 000, and the message carries that code.
    EXPECT_EQ(Mensagem([&] { b.Nome(); }), "O banco 000 não está disponível");
    TcbTitulo t;
    EXPECT_EQ(Mensagem([&] { t.CalcularDigitoNossoNumero(); }), "Os boletos para o banco 000 não estão disponíveis");
}

TEST_F(RegistroTest, ClasseSemAOperacao)
{
    TcbTitulo t = TituloDoBanco("991");
    // When the class exists but does not offer the operation, each call names that specific
    // operation.
    EXPECT_EQ(Mensagem([&] { t.Cedente.ContaBancaria.Banco.Nome(); }), "O nome do banco 991 não está disponível");
    EXPECT_EQ(Mensagem([&] { t.DigitoNossoNumero(); }),
        "O cálculo do dígito do nosso número para o banco 991 não está disponível");
    EXPECT_EQ(Mensagem([&] { t.CodigoBarra(); }),
        "A geração de código de barras para títulos do banco 991 não está disponível");
    EXPECT_FALSE(RegraBoletoTitulo(t));
}

TEST_F(RegistroTest, Banco229UsaAsRegrasDo237)
{
    TcbTitulo t229, t237;
    TituloPadrao(t229, "229");
    TituloPadrao(t237, "237");
    // 229 gets the same nosso número digit, free field and boleto texts as 237, but its own code
    // in the first three digits.
    EXPECT_EQ(t229.DigitoNossoNumero(), t237.DigitoNossoNumero());
    const std::string codigo = t229.CodigoBarra()->Codigo;
    EXPECT_EQ(codigo.substr(0, 3), "229");
    EXPECT_EQ(codigo.substr(19), t237.CodigoBarra()->Codigo.substr(19));
    EXPECT_TRUE(RegraBoletoTitulo(t229));
    EXPECT_EQ(TextosFormatados(t229), TextosFormatados(t237));
}

TEST_F(RegistroTest, SoOHsbcOfereceDataJuliano)
{
    // Operations are queried by name on an instance from CriarInstanciaClasse. 399 offers
    // DataJuliano; 237 does not, though it offers LerRetorno.
    EXPECT_TRUE(CriarInstanciaClasse("TcbBanco399")->OfereceOperacao("DataJuliano"));
    EXPECT_FALSE(CriarInstanciaClasse("TcbBanco237")->OfereceOperacao("DataJuliano"));
    EXPECT_TRUE(CriarInstanciaClasse("TcbBanco237")->OfereceOperacao("LerRetorno"));
}

TEST_F(RegistroTest, BancoNovoRegistraSemMudarONucleo)
{
    EXPECT_FALSE(ClasseRegistrada("TcbBanco992"));
    // Registering needs only a name and a factory; the check just before shows 992 was absent.
    RegistrarClasse("TcbBanco992", [] { return std::unique_ptr<TcbBancoRegra>(new BancoSemOperacoes); });
    EXPECT_TRUE(ClasseRegistrada("TcbBanco992"));
}

} // namespace
