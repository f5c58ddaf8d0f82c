/*
 * Builds the texts shared by every slip part. It checks the nosso número, prepares the
 * agency/code, nosso número, carteira and CIP texts, and lets a bank rule, when one exists,
 * rewrite them. It also composes instruction lines from generated notices, the title's own lines
 * and cession lines, and builds the report title.
 */
#include "cbTextosBoleto.h"

#include "cbFormatosBoleto.h"
#include "cbRegistro.h"

#include <algorithm>

namespace {

const std::string& CodigoBanco(const TcbTitulo& t) { return t.Cedente.ContaBancaria.Banco.Codigo(); }

// Adds lines only when GeraObsevacaoPadraoVariaveis is 1, one per nonzero value. For example,
// interest of 150 cents with no date gives "Cobrar juros de R$ 1,50 por dia de atraso".
QStringList LinhasGeradas(const TcbTitulo& t)
{
    QStringList linhas;
    if (t.GeraObsevacaoPadraoVariaveis != 1)
        return linhas;
    if (t.DataProtesto != 0)
        linhas << "Protestar em " + FormatarData(t.DataProtesto);
    if (t.ValorAbatimento != Currency())
        linhas << "Conceder abatimento de " + FormatarValorMoeda(t.ValorAbatimento) + " para pagamento até "
                + FormatarData(t.DataAbatimento != 0 ? t.DataAbatimento : t.DataVencimento);
    if (t.ValorDesconto != Currency()) {
        QString linha = "Conceder desconto de " + FormatarValorMoeda(t.ValorDesconto);
        if (t.DataDesconto != 0)
            linha += " para pagamento até " + FormatarData(t.DataDesconto);
        linhas << linha;
    }
    if (t.ValorMoraJuros != Currency()) {
        QString linha = "Cobrar juros de " + FormatarValorMoeda(t.ValorMoraJuros) + " por dia de atraso";
        if (t.DataMoraJuros != 0)
            linha += " para pagamento a partir de " + FormatarData(t.DataMoraJuros);
        linhas << linha;
    }
    return linhas;
}

QStringList LinhasProprias(const TcbTitulo& t)
{
    QStringList linhas;
    for (const auto& linha : t.Instrucoes)
        linhas << DeUtf8(linha);
    return linhas;
}

QString LinhaEnderecoCedente(const TcbCedente& c)
{
    const auto& e = c.Endereco;
    return DeUtf8(e.Rua) + ", " + DeUtf8(e.Numero) + " - " + DeUtf8(e.CEP) + " " + DeUtf8(e.Bairro) + " "
        + DeUtf8(e.Cidade) + " " + DeUtf8(e.Estado);
}

} // namespace

// Leading spaces and one sign are skipped, and the rest must be digits and not all zeros. For
// example, "  -0012" passes, "000" and "" raise ECobranca, and "12a", "  " or a trailing space
// raise EConversao.
void VerificarNossoNumero(const std::string& ANossoNumero)
{
    const auto erro = ECobranca("Nosso Número em branco ou Inválido (" + ANossoNumero + ")!");
    if (ANossoNumero.empty())
        throw erro;
    std::size_t i = ANossoNumero.find_first_not_of(' ');
    if (i != std::string::npos && (ANossoNumero[i] == '-' || ANossoNumero[i] == '+'))
        ++i;
    const auto digitos = i == std::string::npos ? std::string() : ANossoNumero.substr(i);
    if (digitos.empty() || !std::all_of(digitos.begin(), digitos.end(), [](char c) { return c >= '0' && c <= '9'; }))
        throw EConversao("'" + ANossoNumero + "' não é um valor inteiro válido");
    if (digitos.find_first_not_of('0') == std::string::npos)
        throw erro;
}

// The nosso número check runs after the agency text is built but before anything else. A rule,
// when one exists, receives the prepared strings and may rewrite all of them; without a rule, the
// species and bank-use texts stay empty.
TTextosBoleto PrepararTextos(const TcbTitulo& ATitulo, bool ASoCodigoCedente, bool ADigitoNossoNumero)
{
    const auto& conta = ATitulo.Cedente.ContaBancaria;
    TTextosBoleto textos;
    textos.AgenciaCodigoCedente = ASoCodigoCedente
        ? DeUtf8(ATitulo.Cedente.CodigoCedente)
        : DeUtf8(conta.CodigoAgencia) + "/" + DeUtf8(ATitulo.Cedente.CodigoCedente);
    VerificarNossoNumero(ATitulo.NossoNumero);
    textos.NossoNumero = DeUtf8(ATitulo.NossoNumero);
    // Appends the digit as "-d" only when the caller asks for it and ImprimirDigitoBoleto is 1.
    if (ADigitoNossoNumero && conta.ImprimirDigitoBoleto == 1)
        textos.NossoNumero += "-" + DeUtf8(ATitulo.DigitoNossoNumero());
    textos.Carteira = DeUtf8(ATitulo.Carteira);
    textos.Cip = DeUtf8(conta.CIP);

    if (const auto regra = RegraBoletoTitulo(ATitulo)) {
        std::string agencia = textos.AgenciaCodigoCedente.toStdString();
        std::string nosso = textos.NossoNumero.toStdString();
        std::string carteira = textos.Carteira.toStdString();
        std::string especie, uso;
        regra->FormatarBoleto(ATitulo, agencia, nosso, carteira, especie, uso);
        textos.AgenciaCodigoCedente = DeUtf8(agencia);
        textos.NossoNumero = DeUtf8(nosso);
        textos.Carteira = DeUtf8(carteira);
        textos.EspecieDocumento = DeUtf8(especie);
        textos.UsoBanco = DeUtf8(uso);
    }
    return textos;
}

// The title's own lines come before the generated ones only when the caller allows it and the bank
// is 329. Correspondent 320 adds cession lines: Tres adds the "do not pay directly" line and Duas
// omits it, and both then add the name with its CNPJ and the address.
QStringList ComporInstrucoes(const TcbTitulo& ATitulo, bool AProprias329Primeiro, TLinhasCessao ACessao)
{
    const bool primeiro = AProprias329Primeiro && CodigoBanco(ATitulo) == "329";
    QStringList linhas;
    if (primeiro)
        linhas << LinhasProprias(ATitulo);
    linhas << LinhasGeradas(ATitulo);
    if (!primeiro)
        linhas << LinhasProprias(ATitulo);

    const auto& cedente = ATitulo.Cedente;
    if (cedente.ContaBancaria.BancoCorrespondente == "320" && ACessao != TLinhasCessao::Nenhuma) {
        if (ACessao == TLinhasCessao::Tres)
            linhas << "Titulo cedido fiduciariamente, não pagar diretamente a " + DeUtf8(cedente.RazaoSocial);
        linhas << DeUtf8(cedente.RazaoSocial) + " CNPJ: " + DeUtf8(cedente.NumeroCPFCGC);
        linhas << LinhaEnderecoCedente(cedente);
    }
    return linhas;
}

// The two forms differ only in a leading space and in the separator between the document number
// and the bank name.
QString TituloRelatorio(const TcbTitulo& ATitulo, bool ASemRegistro)
{
    const QString banco = DeUtf8(ATitulo.Cedente.ContaBancaria.Banco.Nome());
    const QString documento = DeUtf8(ATitulo.NumeroDocumento);
    const QString sacado = DeUtf8(ATitulo.Sacado.Nome);
    return ASemRegistro ? "Cobrança - " + documento + " - " + banco + " - Sacado: " + sacado
                        : " Cobrança - " + documento + "  " + banco + " - Sacado: " + sacado;
}
