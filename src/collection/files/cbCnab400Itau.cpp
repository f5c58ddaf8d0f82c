/*
 * Writes and reads a CNAB 400 layout whose bank code and name are passed in, so the same code
 * serves each bank given as ABanco. The remittance detail translates occurrence and species
 * through local tables and refuses a title whose occurrence has no code. The return reader checks
 * the header literal and bank, then maps each detail back through LerDetalhes400, including
 * species and occurrence.
 */
#include "cbCnab400Itau.h"

#include "cbCampos.h"
#include "cbCnab400.h"
#include "cbOcorrencias.h"
#include "cbRegistroArquivo.h"

#include <optional>

namespace cbCnab400Itau {
namespace {

using namespace cbArquivo;

constexpr std::string_view kHeaderRetorno = "02RETORNO01COBRANCA";

// Remittance occurrence codes. Types missing here, such as granting a discount, yield nullopt, and
// Detalhe hands the title to RecusarOcorrencia.
std::optional<std::string> CodigoOcorrencia(TTipoOcorrencia ATipo)
{
    switch (ATipo) {
    case toRemessaRegistrar: return "01";
    case toRemessaBaixar: return "02";
    case toRemessaConcederAbatimento: return "04";
    case toRemessaCancelarAbatimento: return "05";
    case toRemessaAlterarVencimento: return "06";
    case toRemessaAlterarNumeroControle: return "08";
    case toRemessaProtestar: return "09";
    case toRemessaCancelarInstrucaoProtesto: return "18";
    case toRemessaDispensarJuros: return "47";
    default: return std::nullopt;
    }
}

// Paired species share a code, so the return side cannot tell them apart.
// edDuplicataMercantialIndicacao is written as "01", and EspecieRetorno reads "01" back as
// edDuplicataMercantil.
std::string CodigoEspecie(TEspecieDocumento AEspecie)
{
    switch (AEspecie) {
    case edDuplicataMercantil:
    case edDuplicataMercantialIndicacao: return "01";
    case edNotaPromissoria:
    case edNotaPromissoriaRural: return "02";
    case edNotaSeguro: return "03";
    case edMensalidadeEscolar: return "04";
    case edRecibo: return "05";
    case edContrato: return "06";
    case edCosseguros: return "07";
    case edDuplicataServico:
    case edDuplicataServicoIndicacao: return "08";
    case edLetraCambio: return "09";
    case edNotaDebito: return "13";
    default: return "99";
    }
}

// Many tariff-debit codes collapse into toRetornoDebitoTarifas, and anything unlisted becomes
// toRetornoOutrasOcorrencias.
TTipoOcorrencia OcorrenciaRetorno(std::int64_t ACodigo)
{
    switch (ACodigo) {
    case 2: return toRetornoRegistroConfirmado;
    case 3: return toRetornoRegistroRecusado;
    case 6:
    case 8: return toRetornoLiquidado;
    case 9: return toRetornoBaixado;
    case 11: return toRetornoTituloEmSer;
    case 12: return toRetornoAbatimentoConcedido;
    case 13: return toRetornoAbatimentoCancelado;
    case 14: return toRetornoVencimentoAlterado;
    case 16:
    case 17: return toRetornoComandoRecusado;
    case 19: return toRetornoRecebimentoInstrucaoProtestar;
    case 20: return toRetornoRecebimentoInstrucaoSustarProtesto;
    case 23: return toRetornoEncaminhadoACartorio;
    case 32: return toRetornoProtestado;
    case 34:
    case 45: return toRetornoDespesasProtesto;
    case 35:
    case 46: return toRetornoDespesasSustacaoProtesto;
    case 26: case 27: case 28: case 29: case 30: case 33:
    case 36: case 37: case 38: case 39: case 40: case 41: case 42: case 43: case 44:
    case 48:
    case 51: case 52: case 53: case 54: case 55: case 56: return toRetornoDebitoTarifas;
    default: return toRetornoOutrasOcorrencias;
    }
}

TEspecieDocumento EspecieRetorno(std::string_view ACampo)
{
    // A blank field is turned into edOutros before Inteiro sees it, since Inteiro fails on
    // anything but digits. A number without a species of its own, such as 99, is edOutros too.
    if (Aparar(ACampo).empty())
        return edOutros;
    switch (Inteiro(ACampo)) {
    case 1: return edDuplicataMercantil;
    case 2: return edNotaPromissoria;
    case 3: return edNotaSeguro;
    case 4: return edMensalidadeEscolar;
    case 5: return edRecibo;
    case 6: return edContrato;
    case 7: return edCosseguros;
    case 8: return edDuplicataServico;
    case 9: return edLetraCambio;
    case 13: return edNotaDebito;
    default: return edOutros;
    }
}

std::string Header(const TcbCobranca& ACobranca, const TcbTitulo& T0)
{
    const TcbContaBancaria& conta = T0.Cedente.ContaBancaria;
    // This header writes the bank's own name from conta.Banco.Nome() and has no file number; the
    // blanks run from 101 to 394.
    return TcbRegistro(kTamanho400, &T0)
        .Alfa(1, 11, "01REMESSA01")
        .Alfa(12, 15, "COBRANCA")
        .Num(27, 4, conta.CodigoAgencia, kCampoAgencia)
        .Num(31, 2, "00")
        .Num(33, 5, conta.NumeroConta, kCampoConta)
        .Alfa(38, 1, conta.DigitoConta)
        .Brancos(39, 8)
        .Alfa(47, 30, T0.Cedente.Nome)
        .Num(77, 3, conta.Banco.Codigo())
        .Alfa(80, 15, conta.Banco.Nome())
        .Data(95, "ddmmyy", ACobranca.DataArquivo)
        .Brancos(101, 294)
        .Num(395, 6, "000001")
        .Fim();
}

std::string Detalhe(const TcbTitulo& T, int ASequencia)
{
    // The occurrence is resolved first, so a title without a code reaches RecusarOcorrencia before
    // any field is written.
    const std::optional<std::string> ocorrencia = CodigoOcorrencia(T.TipoOcorrencia);
    if (!ocorrencia)
        RecusarOcorrencia(T);
    const TcbContaBancaria& conta = T.Cedente.ContaBancaria;
    const TcbPessoa& sacado = T.Sacado;
    TcbRegistro r(kTamanho400, &T);
    r.Num(1, 1, "1")
        .Num(2, 2, TipoInscricao400(T.Cedente.TipoInscricao))
        .Num(4, 14, T.Cedente.NumeroCPFCGC, kCampoInscricaoCedente)
        .Num(18, 4, conta.CodigoAgencia, kCampoAgencia)
        .Num(22, 2, "00")
        .Num(24, 5, conta.NumeroConta, kCampoConta)
        .Alfa(29, 1, conta.DigitoConta)
        .Brancos(30, 8)
        .AlfaChecado(38, 25, T.SeuNumero, kCampoSeuNumero)
        .Num(63, 8, T.NossoNumero, kCampoNossoNumero)
        .Zeros(71, 13)
        .Num(84, 3, T.Carteira, kCampoCarteira)
        .Brancos(87, 21)
        .Alfa(108, 1, "I")
        .Num(109, 2, *ocorrencia)
        .AlfaChecado(111, 10, T.NumeroDocumento, kCampoNumeroDocumento)
        .Data(121, "ddmmyy", T.DataVencimento)
        .Valor(127, 13, T.ValorDocumento)
        .Num(140, 3, conta.Banco.Codigo())
        .Zeros(143, 5)
        .Num(148, 2, CodigoEspecie(T.EspecieDocumento))
        .Alfa(150, 1, T.AceiteDocumento == adSim ? "A" : "N")
        .Data(151, "ddmmyy", T.DataDocumento)
        .Brancos(157, 4)
        .Valor(161, 13, T.ValorMoraJuros);
    // An unset discount date (0) writes six zeros; the discount amount after it is written either
    // way.
    if (T.DataDesconto != 0)
        r.Data(174, "ddmmyy", T.DataDesconto);
    else
        r.Num(174, 6, "000000");
    return r.Valor(180, 13, T.ValorDesconto)
        .Valor(193, 13, T.ValorIOF)
        .Valor(206, 13, T.ValorAbatimento)
        .Num(219, 2, TipoInscricao400(sacado.TipoInscricao))
        .Num(221, 14, sacado.NumeroCPFCGC, kCampoInscricaoSacado)
        .Alfa(235, 30, sacado.Nome)
        .Brancos(265, 10)
        .Alfa(275, 40, EnderecoSacado(T))
        .Alfa(315, 12, sacado.Endereco.Bairro)
        .AlfaZeros(327, 8, sacado.Endereco.CEP)
        .Alfa(335, 15, sacado.Endereco.Cidade)
        .AlfaDireita(350, 2, sacado.Endereco.Estado)
        .Brancos(352, 43)
        .Num(395, 6, std::to_string(ASequencia))
        .Fim();
}

std::unique_ptr<TcbTitulo> TituloDoDetalhe(std::string_view L, const std::string& ABanco,
                                           const std::string& ANomeCedente)
{
    // Besides reading its own fields, this sets the payer's inscription type to tiOutro and copies
    // the account number and digit read here into the beneficiary's code and code digit.
    auto titulo = TituloDoDetalhe400(L, ABanco, ANomeCedente);
    TcbTitulo& T = *titulo;
    TcbContaBancaria& conta = T.Cedente.ContaBancaria;
    T.Sacado.TipoInscricao = tiOutro;
    conta.NumeroConta = Texto(L, 24, 5);
    T.Cedente.CodigoCedente = conta.NumeroConta;
    conta.DigitoConta = Texto(L, 29, 1);
    T.Cedente.DigitoCodigoCedente = conta.DigitoConta;
    T.SeuNumero = Texto(L, 38, 25);
    T.NossoNumero = Texto(L, 63, 8);
    T.Carteira = Texto(L, 83, 3);
    // The occurrence is two digits at 109, the same position LerRetorno uses for the file number
    // in the header.
    T.TipoOcorrencia = OcorrenciaRetorno(Inteiro(Trecho(L, 109, 2)));
    T.ValorDocumento = Valor(Trecho(L, 153, 13));
    T.EspecieDocumento = EspecieRetorno(Trecho(L, 174, 2));
    LerValores400(L, T);
    // Credit date at 296; all zeros or blanks leaves it 0.
    T.DataCredito = DataOpcionalDDMMAA(Trecho(L, 296, 6));
    return titulo;
}

} // namespace

bool GerarRemessa(TcbCobranca& ACobranca, std::vector<std::string>& Remessa, const std::string& ABanco,
                  const std::string& ANomeBanco)
{
    // Cleared first, so a throw from LinhasRemessa400 leaves Remessa empty. LinhasRemessa400 reads
    // the first title, so ACobranca needs at least one.
    Remessa.clear();
    Remessa = LinhasRemessa400(ACobranca, ABanco, ANomeBanco, &Header, &Detalhe);
    return true;
}

bool LerRetorno(TcbCobranca& ACobranca, const std::vector<std::string>& Retorno, const std::string& ABanco,
                const std::string& ANomeBanco)
{
    if (Retorno.empty())
        throw ECobranca(kMsgRetornoVazio);
    const std::string_view header = Retorno.front();
    // Only the header's 19-byte literal and the bank code at 77 are checked before the details are
    // read.
    if (Trecho(header, 1, 19) != kHeaderRetorno)
        throw ECobranca(ACobranca.NomeArquivo + " não é um arquivo de retorno de cobrança");
    if (Trecho(header, 77, 3) != ABanco)
        throw ECobranca(FormatarMensagem(kMsgRetornoOutroBanco, {ABanco, ANomeBanco}));
    // The lambda binds ABanco so the shared loop can call the three-argument TituloDoDetalhe. It
    // runs only inside this call, so the captured reference stays valid. The file number is taken
    // from position 109.
    LerDetalhes400(ACobranca, Retorno, 109, [&ABanco](std::string_view L, const std::string& ANomeCedente) {
        return TituloDoDetalhe(L, ABanco, ANomeCedente);
    });
    return true;
}

} // namespace cbCnab400Itau
