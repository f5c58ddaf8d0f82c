/*
 * Builds the sample title the slip layout suites print, plus the fixtures and text checks they
 * share. TesteBoleto fixes the clock through DefinirRelogio in SetUp and hands it an empty
 * function in TearDown. TesteComPastaTemporaria layers a private TMPDIR on top of that. Its SetUp
 * calls the base first and its TearDown calls the base last, so the clock is set before the folder
 * work and cleared after it. The two Conferir helpers compare box texts, read by name from a
 * TBoletoForm, with the expected pairs.
 */
#include "TitulosExemplo.h"

#include "cbData.h"

TcbTitulo TituloExemplo(const std::string& ABanco)
{
    TcbTitulo t;
    auto& cedente = t.Cedente;
    cedente.Nome = "Comércio de Peças Ltda";
    cedente.RazaoSocial = "Comercio de Pecas Ltda";
    cedente.TipoInscricao = tiPessoaJuridica;
    cedente.NumeroCPFCGC = "12345678000195";
    cedente.CodigoCedente = "123456";
    cedente.DigitoCodigoCedente = "7";
    cedente.CodigoConvenio = "123456";
    cedente.Endereco = {"Av. Central", "10", "Sala 5", "Praia", "Vitória", "", "ES", "29010000"};
    auto& conta = cedente.ContaBancaria;
    // The bank code is the only input that varies, so the same title can be laid out on each
    // bank's slip.
    conta.Banco.SetCodigo(ABanco);
    conta.CodigoAgencia = "1234";
    conta.DigitoAgencia = "5";
    conta.NumeroConta = "12345";
    conta.DigitoConta = "6";
    conta.CIP = "865";
    conta.UsoBanco = " USO ";

    auto& sacado = t.Sacado;
    sacado.TipoInscricao = tiPessoaFisica;
    sacado.NumeroCPFCGC = "12345678901";
    sacado.Nome = "João da Silva";
    sacado.Endereco = {"Rua das Flores", "100", "Apto 2", "Centro", "São Mateus", "", "ES", "29930000"};

    t.NossoNumero = "1234567";
    t.NumeroDocumento = "NF1001";
    t.Carteira = "17";
    t.DataDocumento = EncodeDate(2026, 12, 1);
    t.DataVencimento = EncodeDate(2026, 12, 31);
    // 123456 cents, so the document amount is 1,234.56.
    t.ValorDocumento = Currency::FromCents(123456);
    t.DataJuliana = "3656";
    t.Instrucoes = {"Não receber após 30 dias"};
    return t;
}

void TesteBoleto::SetUp()
{
    // Each call returns 14/12/2026 plus 00:09:12, so printed dates and times are the same on every
    // run.
    DefinirRelogio([] { return EncodeDate(2026, 12, 14) + EncodeTime(0, 9, 12); });
}

void TesteBoleto::TearDown() { DefinirRelogio({}); }

void TesteComPastaTemporaria::SetUp()
{
    TesteBoleto::SetUp();
    // ASSERT_TRUE returns from SetUp on failure, so TMPDIR is never pointed at a folder that was
    // not created.
    ASSERT_TRUE(Pasta.isValid());
    // qgetenv gives an empty array when TMPDIR is unset, and TearDown uses that emptiness to
    // choose between unsetting and restoring.
    TmpAnterior = qgetenv("TMPDIR");
    qputenv("TMPDIR", Pasta.path().toUtf8());
}

void TesteComPastaTemporaria::TearDown()
{
    // An unset TMPDIR and one that was set but empty both save as empty, and both end up unset
    // here.
    if (TmpAnterior.isEmpty())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", TmpAnterior);
    TesteBoleto::TearDown();
}

QString TextoCampo(const TBoletoForm& ABoleto, const std::string& ANome) { return ABoleto.Caixa(ANome).Texto; }

void ConferirPartes(const TBoletoForm& ABoleto, const Esperados& AEsperados)
{
    // Each pair is checked three times: against the name as given, and with suffixes 2 and 3. The
    // streamed name and suffix tell which copy failed.
    for (const char* sufixo : {"", "2", "3"})
        for (const auto& [campo, texto] : AEsperados)
            EXPECT_EQ(TextoCampo(ABoleto, campo + std::string(sufixo)), texto) << campo << sufixo;
}

void ConferirCampos(const TBoletoForm& ABoleto, const Esperados& AEsperados)
{
    for (const auto& [campo, texto] : AEsperados)
        EXPECT_EQ(TextoCampo(ABoleto, campo), texto) << campo;
}
