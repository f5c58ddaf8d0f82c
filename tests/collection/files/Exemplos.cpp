/*
 * Builds the sample titles and collections that the remittance tests write, plus string helpers
 * for expected fixed-width fields. TituloCompleto sets every field the layouts write for one bank.
 * PreencherCobranca stamps a fixed file date and number and adds ACount of those titles, each with
 * its own identifiers. CopiarCampos builds an expected record through Registro, reusing slices of
 * a record already written.
 */
#include "Exemplos.h"

namespace cbteste {

TcbTitulo TituloCompleto(const std::string& ABanco)
{
    TcbTitulo T;
    TcbCedente& c = T.Cedente;
    c.TipoInscricao = tiPessoaJuridica;
    c.NumeroCPFCGC = "12345678000195";
    c.Nome = "Empresa Cedente Ltda";
    c.CodigoCedente = "123456";
    c.DigitoCodigoCedente = "7";
    c.ContaBancaria.Banco.SetCodigo(ABanco);
    c.ContaBancaria.CodigoAgencia = "1234";
    c.ContaBancaria.DigitoAgencia = "5";
    c.ContaBancaria.NumeroConta = "67890";
    c.ContaBancaria.DigitoConta = "1";

    T.TipoOcorrencia = toRemessaRegistrar;
    T.SeuNumero = "SEU-001";
    T.NossoNumero = "12345678";
    T.Carteira = ABanco == "104" ? "09" : "109"; // bank 104 files have two places for it
    T.NumeroDocumento = "DOC123";
    T.DataVencimento = Dia(2025, 3, 10);
    T.DataDocumento = Dia(2025, 2, 1);
    // Amounts are given in cents so they stay exact: 123456 cents is 1.234,56.
    T.ValorDocumento = Currency::FromCents(123456);
    T.EspecieDocumento = edDuplicataMercantil;
    T.AceiteDocumento = adSim;
    T.ValorMoraJuros = Currency::FromCents(123);
    T.DataMoraJuros = Dia(2025, 3, 11);
    T.DataDesconto = Dia(2025, 3, 5);
    T.ValorDesconto = Currency::FromCents(1000);
    T.ValorIOF = Currency::FromCents(45);
    T.ValorAbatimento = Currency::FromCents(500);
    T.EmissaoBoleto = ebBancoEmite;

    TcbPessoa& s = T.Sacado;
    s.TipoInscricao = tiPessoaFisica;
    s.NumeroCPFCGC = "12345678901";
    s.Nome = "José da Silva";
    s.Endereco.Rua = "Rua das Flores";
    s.Endereco.Numero = "100";
    s.Endereco.Complemento = "Apto 2";
    s.Endereco.Bairro = "Centro";
    s.Endereco.CEP = "12345678";
    s.Endereco.Cidade = "São Paulo";
    s.Endereco.Estado = "SP";
    return T;
}

void PreencherCobranca(TcbCobranca& ACobranca, const std::string& ABanco, int ACount)
{
    ACobranca.DataArquivo = Dia(2025, 3, 1);
    ACobranca.NumeroArquivo = 42;
    for (int i = 1; i <= ACount; ++i) {
        TcbTitulo T = TituloCompleto(ABanco);
        // Only the nosso número and seu número differ between titles (1, 2, ... and SEU-1, SEU-2,
        // ...). With ACount zero the collection gets just the date and the file number.
        T.NossoNumero = std::to_string(i);
        T.SeuNumero = "SEU-" + std::to_string(i);
        ACobranca.Titulos.Add(T);
    }
}

std::string A(const std::string& AValor, std::size_t ALargura)
{
    // Expects AValor to fit in ALargura; for example, A("ab", 5) gives "ab" followed by three
    // blanks.
    return AValor + std::string(ALargura - AValor.size(), ' ');
}

std::string Brancos(std::size_t ALargura) { return std::string(ALargura, ' '); }
std::string Zeros(std::size_t ALargura) { return std::string(ALargura, '0'); }

std::string CopiarCampos(const std::string& AOrigem, std::size_t ATamanho,
                         const std::vector<std::pair<std::size_t, std::size_t>>& AFaixas, const Campos& AExtra)
{
    Campos campos = AExtra;
    for (const auto& [pos, largura] : AFaixas)
        campos.emplace_back(pos, AOrigem.substr(pos - 1, largura));
    return Registro(ATamanho, campos);
}

} // namespace cbteste
