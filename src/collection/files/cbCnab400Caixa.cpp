/*
 * Writes and reads the CNAB 400 layout for kBanco by plugging its own header, detail and
 * return-detail builders into the shared functions of cbCnab400. The remittance detail puts the
 * title's fields at fixed positions. The return reader reads back many of the same positions
 * (account at 22, SeuNumero at 38, NossoNumero at 63) after the header has been checked for
 * length, literal and bank.
 */
#include "cbArquivo104.h"

#include "cbCampos.h"
#include "cbCnab400.h"
#include "cbOcorrencias.h"
#include "cbRegistroArquivo.h"

namespace cbArquivo104 {
namespace {

using namespace cbArquivo;

// Several return codes share a type; 2, 23 and 24 all mean the title was dropped. Any unlisted
// code becomes toRetornoOutrasOcorrencias rather than failing.
TTipoOcorrencia OcorrenciaRetorno400(std::int64_t ACodigo)
{
    switch (ACodigo) {
    case 1: return toRetornoRegistroConfirmado;
    case 2: return toRetornoBaixado;
    case 3: return toRetornoAbatimentoConcedido;
    case 4: return toRetornoAbatimentoCancelado;
    case 5: return toRetornoVencimentoAlterado;
    case 6: case 7: case 8: case 9: case 10: case 11: case 12:
    case 30: return toRetornoDadosAlterados;
    case 20: return toRetornoTituloEmSer;
    case 21:
    case 22: return toRetornoLiquidado;
    case 23:
    case 24: return toRetornoBaixado;
    case 25: return toRetornoProtestado;
    case 26: return toRetornoEncaminhadoACartorio;
    case 27: return toRetornoProtestoSustado;
    case 28:
    case 29: return toRetornoProtestoOuSustacaoEstornado;
    case 31:
    case 32: return toRetornoDebitoTarifas;
    case 33: return toRetornoBaixaOuLiquidacaoEstornada;
    case 99: return toRetornoRegistroRecusado;
    default: return toRetornoOutrasOcorrencias;
    }
}

// The instruction lines as one text, two blanks where a line ends.
std::string TextoInstrucoes(const std::vector<std::string>& AInstrucoes)
{
    // For example, {"PAY BY 10", "NO FINE"} gives "PAY BY 10  NO FINE", and an empty list gives an
    // empty text. Detalhe writes the result into a 30-wide field.
    std::string texto;
    for (std::size_t i = 0; i < AInstrucoes.size(); ++i) {
        if (i > 0)
            texto += "  ";
        texto += AInstrucoes[i];
    }
    return texto;
}

std::string Header(const TcbCobranca& ACobranca, const TcbTitulo& T0)
{
    const TcbContaBancaria& conta = T0.Cedente.ContaBancaria;
    // The number at 390 is the position LerRetornoCNAB400 reads the file number from in a return
    // header.
    return TcbRegistro(kTamanho400, &T0)
        .Alfa(1, 11, "01REMESSA01")
        .Alfa(12, 15, "COBRANCA")
        .Num(27, 4, conta.CodigoAgencia, kCampoAgencia)
        .Num(31, 11, conta.NumeroConta, kCampoConta)
        .Alfa(42, 1, conta.DigitoConta)
        .Brancos(43, 4)
        .Alfa(47, 30, T0.Cedente.Nome)
        .Num(77, 3, conta.Banco.Codigo())
        .Alfa(80, 15, "C ECON FEDERAL")
        .Data(95, "ddmmyy", ACobranca.DataArquivo)
        .Brancos(101, 289)
        .Num(390, 5, std::to_string(ACobranca.NumeroArquivo), kCampoNumeroArquivo)
        .Num(395, 6, "000001")
        .Fim();
}

std::string Detalhe(const TcbTitulo& T, int ASequencia)
{
    const TcbContaBancaria& conta = T.Cedente.ContaBancaria;
    const TcbPessoa& sacado = T.Sacado;
    // The account comes from each title, not from the header. The digit at 73 comes from
    // CalcularDigitoNossoNumero, and SeuNumero is written both 25 wide at 38 and 10 wide at 111.
    return TcbRegistro(kTamanho400, &T)
        .Num(1, 1, "1")
        .Num(2, 2, TipoInscricao400(T.Cedente.TipoInscricao))
        .Num(4, 14, T.Cedente.NumeroCPFCGC, kCampoInscricaoCedente)
        .Num(18, 4, conta.CodigoAgencia, kCampoAgencia)
        .Num(22, 11, conta.NumeroConta, kCampoConta)
        .Alfa(33, 1, conta.DigitoConta)
        .Brancos(34, 2)
        .Num(36, 2, "00")
        .AlfaChecado(38, 25, T.SeuNumero, kCampoSeuNumero)
        .Num(63, 10, T.NossoNumero, kCampoNossoNumero)
        .Num(73, 1, T.CalcularDigitoNossoNumero(), kCampoDigitoNossoNumero)
        .Brancos(74, 3)
        .Alfa(77, 30, TextoInstrucoes(T.Instrucoes))
        .Num(107, 2, T.Carteira, kCampoCarteira)
        .Num(109, 2, "01")
        .AlfaChecado(111, 10, T.SeuNumero, kCampoSeuNumero)
        .Data(121, "ddmmyy", T.DataVencimento)
        .Valor(127, 13, T.ValorDocumento)
        .Num(140, 3, conta.Banco.Codigo())
        .Zeros(143, 5)
        .Num(148, 2, "09")
        .Alfa(150, 1, "N")
        .Data(151, "ddmmyy", T.DataDocumento)
        .Brancos(157, 4)
        .Zeros(161, 13)
        .Zeros(174, 6)
        .Zeros(180, 13)
        .Zeros(193, 13)
        .Zeros(206, 13)
        .Num(219, 2, TipoInscricao400(sacado.TipoInscricao))
        .Num(221, 14, sacado.NumeroCPFCGC, kCampoInscricaoSacado)
        .Alfa(235, 40, sacado.Nome)
        .Alfa(275, 40, EnderecoSacado(T))
        .Alfa(315, 12, sacado.Endereco.Bairro)
        .AlfaZeros(327, 8, sacado.Endereco.CEP)
        .Alfa(335, 15, sacado.Endereco.Cidade)
        .AlfaDireita(350, 2, sacado.Endereco.Estado)
        .Zeros(352, 6)
        .Zeros(358, 10)
        .Brancos(368, 22)
        .Num(390, 2, "00")
        .Num(392, 2, "00")
        .Num(394, 1, "1")
        .Num(395, 6, std::to_string(ASequencia))
        .Fim();
}

std::unique_ptr<TcbTitulo> TituloDoDetalhe(std::string_view L, const std::string& ANomeCedente)
{
    // Starts from the shared 400 fields and adds this layout's account, numbers, carteira,
    // document value, amounts and credit date.
    auto titulo = TituloDoDetalhe400(L, kBanco, ANomeCedente);
    TcbTitulo& T = *titulo;
    TcbContaBancaria& conta = T.Cedente.ContaBancaria;
    conta.NumeroConta = Texto(L, 22, 11);
    conta.DigitoConta = Texto(L, 33, 1);
    T.SeuNumero = Texto(L, 38, 25);
    T.NossoNumero = Texto(L, 63, 10);
    // Inteiro fails the whole read on a code that is not digits, while an unknown numeric code
    // maps to toRetornoOutrasOcorrencias.
    T.TipoOcorrencia = OcorrenciaRetorno400(Inteiro(Trecho(L, 80, 3)));
    T.MotivoRejeicaoComando = Texto(L, 80, 3);
    T.Carteira = Texto(L, 107, 2);
    T.ValorDocumento = Valor(Trecho(L, 153, 13));
    LerValores400(L, T);
    // Credit date at 294; all zeros or blanks leaves it 0.
    T.DataCredito = DataOpcionalDDMMAA(Trecho(L, 294, 6));
    return titulo;
}

} // namespace

bool GerarRemessaCNAB400(TcbCobranca& ACobranca, std::vector<std::string>& Remessa)
{
    // Cleared first, so a throw from LinhasRemessa400 leaves Remessa empty.
    Remessa.clear();
    // LinhasRemessa400 reads the first title to build the header, so an empty list is refused
    // here.
    if (ACobranca.Titulos.Count() == 0)
        throw ECobranca("Não há títulos para gerar remessa");
    Remessa = LinhasRemessa400(ACobranca, kBanco, kNomeBanco, &Header, &Detalhe);
    return true;
}

bool LerRetornoCNAB400(TcbCobranca& ACobranca, const std::vector<std::string>& Retorno)
{
    if (Retorno.empty())
        throw ECobranca(kMsgRetornoVazio);
    const std::string_view header = Retorno.front();
    ConferirTamanhoRetorno(ACobranca, header, kTamanho400, laCNAB400);
    // The header must start with this 19-byte literal. The bank is checked at 77, where Header
    // writes the bank code.
    if (Trecho(header, 1, 19) != "02RETORNO01COBRANCA")
        throw ECobranca(ACobranca.NomeArquivo + " não é um arquivo de retorno de cobrança com layout CNAB400");
    if (Trecho(header, 77, 3) != kBanco)
        throw ECobranca(FormatarMensagem(kMsgRetornoOutroBanco, {kBanco, kNomeBanco}));
    // The file number is read at 390.
    LerDetalhes400(ACobranca, Retorno, 390, &TituloDoDetalhe);
    return true;
}

} // namespace cbArquivo104
