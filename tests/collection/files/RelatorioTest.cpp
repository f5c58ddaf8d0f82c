/*
 * Checks the text report of a collection line by line: a file header, then one block per title
 * with its values, beneficiary and payer. The first title fills most fields of a 341 return. The
 * second uses a 104 account, an occurrence the report does not identify, and inscriptions of the
 * other type. A guard switches the C locale, so the expected dates and decimal commas cannot come
 * from the machine's settings.
 */
#include "cbCobranca.h"
#include "cbData.h"

#include "Exemplos.h"

#include <gtest/gtest.h>

#include <clocale>
#include <locale>

namespace {

using namespace cbteste;
using Linhas = std::vector<std::string>;

// 80-wide rules: '=' frames the file header and '-' closes each title.
const std::string kIgual(80, '=');
const std::string kTraco(80, '-');

// Another machine locale must not change the report's formats.
class LocaleDaMaquina {
public:
    // Saves the current locale name before switching, so the destructor can restore it.
    LocaleDaMaquina() : FAnterior(std::setlocale(LC_ALL, nullptr))
    {
        // The first locale the system has wins; "C" is always available.
        for (const char* nome : {"en_US.UTF-8", "C.UTF-8", "C"})
            if (std::setlocale(LC_ALL, nome) != nullptr)
                break;
    }
    ~LocaleDaMaquina() { std::setlocale(LC_ALL, FAnterior.c_str()); }

private:
    std::string FAnterior;
};

void ConferirLinhas(const Linhas& AObtido, const Linhas& AEsperado)
{
    // Compares the common lines first, so each mismatch names its line, and then the line count.
    for (std::size_t i = 0; i < std::min(AObtido.size(), AEsperado.size()); ++i)
        EXPECT_EQ(AObtido[i], AEsperado[i]) << "linha " << i + 1;
    EXPECT_EQ(AObtido.size(), AEsperado.size());
}

TEST(RelatorioTest, ArquivoComDoisTitulos)
{
    LocaleDaMaquina locale;
    TcbCobranca c;
    c.NomeArquivo = "retorno.ret";
    c.NumeroArquivo = 42;
    // With a time of day the date is shown with hh:mm:ss; the test without titles uses a bare date
    // and gets the date alone.
    c.DataArquivo = Dia(2025, 3, 15) + EncodeTime(10, 20, 30);

    TcbTitulo T;
    T.TipoOcorrencia = toRetornoLiquidado;
    T.SeuNumero = "SEU-1";
    T.NossoNumero = "123";
    T.Carteira = "109";
    T.NumeroDocumento = "DOC1";
    T.DataDocumento = Dia(2025, 2, 1);
    T.DataVencimento = Dia(2025, 3, 10);
    T.DataCredito = Dia(2025, 3, 16);
    T.ValorDocumento = Currency::FromCents(123456789);
    T.ValorDespesaCobranca = Currency::FromCents(250);
    T.ValorAbatimento = Currency::FromCents(500);
    T.ValorDesconto = Currency::FromCents(1000);
    // With a discount date, the report shows the discount as a daily amount up to that date. The
    // second title has no date and gets a plain "Valor desconto" instead.
    T.DataDesconto = Dia(2025, 3, 5);
    T.ValorMoraJuros = Currency::FromCents(123);
    T.ValorOutrosCreditos = Currency::FromCents(77);
    T.ValorIOF = Currency::FromCents(45);
    T.ValorOutrasDespesas = Currency::FromCents(33);
    T.DataProtesto = Dia(2025, 4, 1);
    T.Cedente.TipoInscricao = tiPessoaJuridica;
    T.Cedente.Nome = "Empresa";
    T.Cedente.NumeroCPFCGC = "12345678000195";
    T.Cedente.ContaBancaria.Banco.SetCodigo("341");
    // The surrounding blanks here and in the code below come out trimmed in the report.
    T.Cedente.ContaBancaria.CodigoAgencia = " 1234 ";
    T.Cedente.ContaBancaria.NumeroConta = "67890";
    T.Cedente.ContaBancaria.DigitoConta = "1";
    T.Cedente.CodigoCedente = "67890 ";
    T.Cedente.DigitoCodigoCedente = "1";
    T.Sacado.TipoInscricao = tiPessoaFisica;
    T.Sacado.Nome = "José";
    T.Sacado.NumeroCPFCGC = "12345678901";
    T.Sacado.Endereco.Rua = "Rua A";
    T.Sacado.Endereco.Numero = "10";
    T.Sacado.Endereco.Bairro = "Centro";
    T.Sacado.Endereco.Cidade = "Recife";
    T.Sacado.Endereco.Estado = "PE";
    T.Sacado.Endereco.CEP = "50000000";
    // The instructions come out as one report entry, joined by a newline, under an <INSTRUÇÕES>
    // heading.
    T.Instrucoes = {"Linha 1", "Linha 2"};
    c.Titulos.Add(T);

    TcbTitulo U;
    U.TipoOcorrencia = toRemessaAlterarNumeroControle;
    U.MotivoRejeicaoComando = "A1";
    U.NossoNumero = "12345678";
    U.ValorDesconto = Currency::FromCents(300);
    U.ValorMoraJuros = Currency::FromCents(10);
    // A mora date switches the labels to "Juros a partir de" and "Valor juros/dia".
    U.DataMoraJuros = Dia(2025, 3, 11);
    // Inscriptions of the other type are printed as given under "Inscrição". CNPJ and CPF are
    // printed with their punctuation, e.g. 12.345.678/0001-95.
    U.Cedente.TipoInscricao = tiOutro;
    U.Cedente.Nome = "Outro";
    U.Cedente.NumeroCPFCGC = "ISENTO";
    U.Cedente.ContaBancaria.Banco.SetCodigo("104");
    U.Cedente.ContaBancaria.CodigoAgencia = "1";
    U.Cedente.ContaBancaria.NumeroConta = "2";
    U.Cedente.ContaBancaria.DigitoConta = "3";
    U.Sacado.TipoInscricao = tiOutro;
    U.Sacado.Nome = "Fulano";
    U.Sacado.NumeroCPFCGC = "X1";
    // Blank-only instructions produce no instructions heading at all.
    U.Instrucoes = {"  "};
    c.Titulos.Add(U);
    c.Titulos[1].Cedente.ContaBancaria.ImprimirDigitoBoleto = 1;

    // The expected credit, 1.234.552,06, is 1.234.567,89 less 2,50, 5,00, 10,00 and the 0,33 of
    // other expenses, plus 1,23 and 0,77. The IOF is listed but does not enter it.
    ConferirLinhas(c.Relatorio(),
                   {kIgual,
                    "",
                    "Nome do arquivo  : retorno.ret",
                    "Número do arquivo: 42",
                    "Data do arquivo  : 15/03/2025 10:20:30",
                    "Layout do arquivo: CNAB400",
                    "Tipo de movimento: Retorno",
                    "",
                    kIgual,
                    "",
                    "Tipo ocorrência  : O título foi liquidado",
                    "Seu número       : SEU-1",
                    "Nosso número     : 123",
                    "Carteira         : 109",
                    "Número documento : DOC1",
                    "Data documento   : 01/02/2025",
                    "Data vencimento  : 10/03/2025",
                    "Data crédito     : 16/03/2025",
                    "Valor documento  : 1.234.567,89",
                    "Despesa cobrança : 2,50",
                    "Valor abatimento : 5,00",
                    "Desconto até     : 05/03/2025",
                    "Vr. desconto/dia : 10,00",
                    "Valor mora/juros : 1,23",
                    "Outros acréscimos: 0,77",
                    "Valor IOF        : 0,45",
                    "Valor do crédito : 1.234.552,06",
                    "Protestar em     : 01/04/2025",
                    "CEDENTE",
                    " Nome / CNPJ     : Empresa / 12.345.678/0001-95",
                    " Banco/Ag./Conta : 341-7 - Banco Itaú S.A. / 1234 / 67890-1",
                    " Código cedente  : 67890-1",
                    "SACADO",
                    " Nome / CPF      : José / 123.456.789-01",
                    " Endereço        : Rua A 10  - Centro - Recife - PE - 50000-000",
                    "<INSTRUÇÕES>     :",
                    "Linha 1\nLinha 2",
                    "",
                    kTraco,
                    "",
                    "Tipo ocorrência  : Outra ocorrência não identificada",
                    "Motivo rejeição  : A1",
                    "Nosso número     : 12345678-9",
                    "Valor documento  : 0,00",
                    "Valor desconto   : 3,00",
                    "Juros a partir de: 11/03/2025",
                    "Valor juros/dia  : 0,10",
                    "CEDENTE",
                    " Nome / Inscrição: Outro / ISENTO",
                    " Banco/Ag./Conta : 104-0 - Caixa Econ. Federal / 1 / 2-3",
                    "SACADO",
                    " Nome / Inscrição: Fulano / X1",
                    "",
                    kTraco});
}

TEST(RelatorioTest, SemTitulosTemNoveLinhas)
{
    // With no titles the report is just the nine header lines. Each layout and movement type has
    // its own text, and an unset file number shows as 0.
    const std::vector<std::tuple<TLayoutArquivo, TTipoMovimento, std::string, std::string>> casos = {
        {laCNAB240, tmRemessa, "CNAB240", "Remessa"},
        {laCNAB400, tmRetorno, "CNAB400", "Retorno"},
        {laOutro, tmRemessaTeste, "Outro", "Remessa - Teste"},
        {laCNAB400, tmRetornoTeste, "CNAB400", "Retorno - Teste"},
        {laCNAB400, tmOutro, "CNAB400", "Outro"}};
    for (const auto& [layout, movimento, textoLayout, textoMovimento] : casos) {
        TcbCobranca c;
        c.NomeArquivo = "r.ret";
        c.DataArquivo = Dia(2025, 3, 15);
        c.LayoutArquivo = layout;
        c.TipoMovimento = movimento;
        ConferirLinhas(c.Relatorio(), {kIgual, "", "Nome do arquivo  : r.ret", "Número do arquivo: 0",
                                       "Data do arquivo  : 15/03/2025", "Layout do arquivo: " + textoLayout,
                                       "Tipo de movimento: " + textoMovimento, "", kIgual});
    }
}

// A bank code that has no implementation makes the report throw, even when the code sits on the
// payer's account.
TEST(RelatorioTest, ParteComBancoSemClasseFalha)
{
    TcbCobranca c;
    TcbTitulo T;
    T.Sacado.ContaBancaria.Banco.SetCodigo("999");
    c.Titulos.Add(T);
    try {
        c.Relatorio();
        ADD_FAILURE();
    } catch (const ECobranca& e) {
        EXPECT_STREQ(e.what(), "O banco 999 não está disponível");
    }
}

} // namespace
