/*
 * Builds and reads CNAB 240 collection files for kBanco. GerarRemessaCNAB240 writes a file header,
 * then a batch header, then a P and a Q segment for each title, then the batch trailer and the
 * file trailer. Each record is built field by field with TcbRegistro at fixed 1-based positions
 * and closed by Fim, and the small code tables turn the title's enums into the layout's codes.
 * LerRetornoCNAB240 checks the return's file header and batch header and takes the beneficiary
 * from the file header. It then pairs each T segment with the U that follows it to build titles,
 * and assigns them to ACobranca only after the whole file has been parsed.
 */
#include "cbArquivo104.h"

#include "cbCampos.h"
#include "cbCodigos.h"
#include "cbOcorrencias.h"
#include "cbRegistroArquivo.h"

#include <optional>

namespace cbArquivo104 {
namespace {

using namespace cbArquivo;

constexpr std::size_t kTamanho240 = 240;
// Half a millisecond expressed in days, the unit of TDateTime. DiasEntre adds it so that a
// difference left just under a whole number by floating-point arithmetic, such as 9.99999999 for
// ten days, still truncates to 10.
constexpr TDateTime kMeioMilissegundo = 0.5 / 86400000.0;

// Handed to Contagem together with the day count between the due date and the protest date. The
// wording is for a count too large for the two-digit field at 222, such as 120 days.
constexpr const char* kMsgPrazoProtesto =
    "Prazo de protesto de %s dias não cabe na remessa - Nosso número: %s / Seu número: %s";
// The same message for the three-digit drop term at 225, for example 1200 days.
constexpr const char* kMsgPrazoBaixa =
    "Prazo de baixa de %s dias não cabe na remessa - Nosso número: %s / Seu número: %s";

// Builds AValor into a field ALargura wide, with '0' as filler, through AcrescentarCampo outside
// any record. It is used only to assemble the input of the agency and account check digit.
std::string Num(std::string_view AValor, std::size_t ALargura)
{
    std::string texto;
    AcrescentarCampo(texto, AValor, ALargura, false, '0');
    return texto;
}

// Check digit of agency (5) and account (12) together.
std::string DigitoAgenciaConta(const TcbContaBancaria& AConta)
{
    // The two padded fields are joined before Modulo11Base9 runs, so the single digit covers both.
    // The file header, the batch header and segment P each write it right after the account digit.
    return Modulo11Base9(Num(AConta.CodigoAgencia, 5) + Num(AConta.NumeroConta, 12));
}

// Gives "1" for a natural person, "2" for a company and AOutro for anything else. The headers pass
// "3" and segment Q passes "9", so the fallback differs by record.
std::string TipoInscricao240(TTipoInscricao ATipo, const char* AOutro)
{
    switch (ATipo) {
    case tiPessoaFisica: return "1";
    case tiPessoaJuridica: return "2";
    case tiOutro: break;
    }
    return AOutro;
}

// Movement code written into segments P and Q. A type with no code yields nullopt, which
// GerarRemessaCNAB240 hands to RecusarOcorrencia before any segment for that title is built.
// Dispensing interest and changing the payer's name or address share code "31".
std::optional<std::string> CodigoMovimento(TTipoOcorrencia ATipo)
{
    switch (ATipo) {
    case toRemessaRegistrar: return "01";
    case toRemessaBaixar: return "02";
    case toRemessaConcederAbatimento: return "04";
    case toRemessaCancelarAbatimento: return "05";
    case toRemessaAlterarVencimento: return "06";
    case toRemessaConcederDesconto: return "07";
    case toRemessaCancelarDesconto: return "08";
    case toRemessaProtestar: return "09";
    case toRemessaCancelarInstrucaoProtesto: return "10";
    case toRemessaDispensarJuros:
    case toRemessaAlterarNomeEnderecoSacado: return "31";
    default: return std::nullopt;
    }
}

// Every species without a listed code is written as "99".
std::string CodigoEspecie(TEspecieDocumento AEspecie)
{
    switch (AEspecie) {
    case edCheque: return "01";
    case edDuplicataMercantil: return "02";
    case edDuplicataMercantialIndicacao: return "03";
    case edDuplicataServico: return "04";
    case edDuplicataServicoIndicacao: return "05";
    case edDuplicataRural: return "06";
    case edLetraCambio: return "07";
    case edNotaCreditoComercial: return "08";
    case edNotaCreditoExportacao: return "09";
    case edNotaCreditoIndustrial: return "10";
    case edNotaCreditoRural: return "11";
    case edNotaPromissoria: return "12";
    case edNotaPromissoriaRural: return "13";
    case edTriplicataMercantil: return "14";
    case edTriplicataServico: return "15";
    case edNotaSeguro: return "16";
    case edRecibo: return "17";
    case edFatura: return "18";
    case edNotaDebito: return "19";
    case edApoliceSeguro: return "20";
    case edMensalidadeEscolar: return "21";
    case edParcelaConsorcio: return "22";
    default: return "99";
    }
}

// ebClienteEmite breaks out of the switch and gets the "22" below.
std::string CodigoEmissao(TEmissaoBoleto AEmissao)
{
    switch (AEmissao) {
    case ebBancoEmite: return "11";
    case ebClienteEmite: break;
    case ebBancoReemite: return "41";
    case ebBancoNaoReemite: return "52";
    }
    return "22";
}

// Translates the two-digit movement code of a return T segment. Several codes share a type (3 and
// 30 are refused, 6 and 17 are settled). Every unlisted number becomes toRetornoOutrasOcorrencias,
// so an unknown code never fails the read.
TTipoOcorrencia OcorrenciaRetorno(std::int64_t ACodigo)
{
    switch (ACodigo) {
    case 2: return toRetornoRegistroConfirmado;
    case 3:
    case 30: return toRetornoRegistroRecusado;
    case 6:
    case 17: return toRetornoLiquidado;
    case 9: return toRetornoBaixado;
    case 12: return toRetornoRecebimentoInstrucaoConcederAbatimento;
    case 13: return toRetornoRecebimentoInstrucaoCancelarAbatimento;
    case 14: return toRetornoRecebimentoInstrucaoAlterarVencimento;
    case 19: return toRetornoRecebimentoInstrucaoProtestar;
    case 20: return toRetornoRecebimentoInstrucaoSustarProtesto;
    case 23: return toRetornoEncaminhadoACartorio;
    case 24: return toRetornoRetiradoDeCartorio;
    case 25: return toRetornoProtestado;
    case 26: return toRetornoComandoRecusado;
    case 27: return toRetornoRecebimentoInstrucaoAlterarDados;
    case 28: return toRetornoDebitoTarifas;
    case 36: return toRetornoRecebimentoInstrucaoConcederDesconto;
    case 37: return toRetornoRecebimentoInstrucaoCancelarDesconto;
    case 43: return toRetornoProtestoOuSustacaoEstornado;
    case 44: return toRetornoBaixaOuLiquidacaoEstornada;
    case 45: return toRetornoDadosAlterados;
    default: return toRetornoOutrasOcorrencias;
    }
}

// Whole days from ADe to AAte.
long DiasEntre(TDateTime ADe, TDateTime AAte)
{
    // The cast truncates toward zero. A due date of 45000.0 and a protest date of 45010.0 give 10
    // plus a tiny fraction, which truncates to 10. SegmentoP calls this only when AAte is later
    // than ADe.
    return static_cast<long>(AAte - ADe + kMeioMilissegundo);
}

// Record type "0" at position 8 is the value LerRetornoCNAB240 demands in a return header.
// Position 143 gets "1" here, while the reader expects "2" there. Both the date and the time come
// from DataArquivo, and "REMESSA-TESTE" is written only when the movement type is tmRemessaTeste.
std::string HeaderArquivo(const TcbCobranca& ACobranca, const TcbTitulo& T0)
{
    const TcbContaBancaria& conta = T0.Cedente.ContaBancaria;
    return TcbRegistro(kTamanho240, &T0)
        .Num(1, 3, kBanco)
        .Num(4, 4, "0000")
        .Num(8, 1, "0")
        .Brancos(9, 9)
        .Num(18, 1, TipoInscricao240(T0.Cedente.TipoInscricao, "3"))
        .Num(19, 14, T0.Cedente.NumeroCPFCGC, kCampoInscricaoCedente)
        .Num(33, 16, T0.Cedente.CodigoCedente, kCampoCodigoCedente)
        .Brancos(49, 4)
        .Num(53, 5, conta.CodigoAgencia, kCampoAgencia)
        .Num(58, 1, conta.DigitoAgencia, kCampoDigitoAgencia)
        .Num(59, 12, conta.NumeroConta, kCampoConta)
        .Num(71, 1, conta.DigitoConta, kCampoDigitoConta)
        .Num(72, 1, DigitoAgenciaConta(conta))
        .Alfa(73, 30, T0.Cedente.Nome)
        .Alfa(103, 30, "CAIXA ECONOMICA FEDERAL")
        .Brancos(133, 10)
        .Num(143, 1, "1")
        .Data(144, "ddmmyyyy", ACobranca.DataArquivo)
        .Data(152, "hhnnss", ACobranca.DataArquivo)
        .Num(158, 6, std::to_string(ACobranca.NumeroArquivo), kCampoNumeroArquivo)
        .Num(164, 3, "030")
        .Zeros(167, 5)
        .Brancos(172, 20)
        .Alfa(192, 20, ACobranca.TipoMovimento == tmRemessaTeste ? "REMESSA-TESTE" : "")
        .Brancos(212, 29)
        .Fim();
}

// "R" at 9 followed by "01" sits where the reader expects "T01" in a return. The inscription here
// is 15 wide against 14 in the file header, so every later field sits one position further right
// than in HeaderArquivo.
std::string HeaderLote(const TcbCobranca& ACobranca, const TcbTitulo& T0)
{
    const TcbContaBancaria& conta = T0.Cedente.ContaBancaria;
    return TcbRegistro(kTamanho240, &T0)
        .Num(1, 3, kBanco)
        .Num(4, 4, "1")
        .Num(8, 1, "1")
        .Alfa(9, 1, "R")
        .Num(10, 2, "01")
        .Num(12, 2, "00")
        .Num(14, 3, "020")
        .Brancos(17, 1)
        .Num(18, 1, TipoInscricao240(T0.Cedente.TipoInscricao, "3"))
        .Num(19, 15, T0.Cedente.NumeroCPFCGC, kCampoInscricaoCedente)
        .Num(34, 16, T0.Cedente.CodigoCedente, kCampoCodigoCedente)
        .Brancos(50, 4)
        .Num(54, 5, conta.CodigoAgencia, kCampoAgencia)
        .Num(59, 1, conta.DigitoAgencia, kCampoDigitoAgencia)
        .Num(60, 12, conta.NumeroConta, kCampoConta)
        .Num(72, 1, conta.DigitoConta, kCampoDigitoConta)
        .Num(73, 1, DigitoAgenciaConta(conta))
        .Alfa(74, 30, T0.Cedente.Nome)
        .Brancos(104, 40)
        .Brancos(144, 40)
        .Num(184, 8, std::to_string(ACobranca.NumeroArquivo), kCampoNumeroArquivo)
        .Data(192, "ddmmyyyy", ACobranca.DataArquivo)
        .Brancos(200, 8)
        .Brancos(208, 33)
        .Fim();
}

// The fields segments P and Q open with, up to the movement code.
TcbRegistro InicioSegmento(const TcbTitulo& T, int ARegistro, std::string_view ASegmento,
                           const std::string& AMovimento)
{
    // Writes the bank code, the batch "0001", record type "3", the sequence number within the
    // batch, the segment letter and the movement code. The caller continues the chain from
    // position 18.
    TcbRegistro r(kTamanho240, &T);
    r.Num(1, 3, kBanco)
        .Num(4, 4, "0001")
        .Num(8, 1, "3")
        .Num(9, 5, std::to_string(ARegistro))
        .Alfa(14, 1, ASegmento)
        .Brancos(15, 1)
        .Num(16, 2, AMovimento);
    return r;
}

std::string SegmentoP(const TcbTitulo& T, int ARegistro, const std::string& AMovimento)
{
    const TcbContaBancaria& conta = T.Cedente.ContaBancaria;
    // Each optional block has its own switch. Interest and discount are on when their amount is
    // above zero. Protest and drop are on when their date is later than the due date, so an unset
    // date of 0 turns them off for any set due date.
    const bool juros = T.ValorMoraJuros > Currency();
    const bool desconto = T.ValorDesconto > Currency();
    const bool protesto = T.DataVencimento < T.DataProtesto;
    const bool baixa = T.DataVencimento < T.DataBaixa;

    TcbRegistro r = InicioSegmento(T, ARegistro, "P", AMovimento);
    r.Num(18, 5, conta.CodigoAgencia, kCampoAgencia)
        .Num(23, 1, conta.DigitoAgencia, kCampoDigitoAgencia)
        .Num(24, 12, conta.NumeroConta, kCampoConta)
        .Num(36, 1, conta.DigitoConta, kCampoDigitoConta)
        .Num(37, 1, DigitoAgenciaConta(conta))
        .Brancos(38, 9)
        .Num(47, 11, T.NossoNumero, kCampoNossoNumero)
        .Num(58, 1, "1")
        .Num(59, 1, "1")
        .Num(60, 1, "1")
        .Num(61, 2, CodigoEmissao(T.EmissaoBoleto))
        .Num(63, 11, T.SeuNumero, kCampoSeuNumero)
        .Brancos(74, 4)
        .Data(78, "ddmmyyyy", T.DataVencimento)
        .Valor(86, 15, T.ValorDocumento)
        .Zeros(101, 5)
        .Brancos(106, 1)
        .Num(107, 2, CodigoEspecie(T.EspecieDocumento))
        .Alfa(109, 1, T.AceiteDocumento == adSim ? "A" : "N")
        .Data(110, "ddmmyyyy", T.DataDocumento)
        .Num(118, 1, juros ? "1" : "4");
    // With interest on but no start date, the date field is zero-filled while the amount is still
    // written.
    if (juros && T.DataMoraJuros != 0)
        r.Data(119, "ddmmyyyy", T.DataMoraJuros);
    else
        r.Zeros(119, 8);
    if (juros)
        r.Valor(127, 15, T.ValorMoraJuros);
    else
        r.Zeros(127, 15);
    // The discount flag is "1" with an amount and "0" without; its date follows the same rule as
    // the interest date.
    r.Num(142, 1, desconto ? "1" : "0");
    if (desconto && T.DataDesconto != 0)
        r.Data(143, "ddmmyyyy", T.DataDesconto);
    else
        r.Zeros(143, 8);
    if (desconto)
        r.Valor(151, 15, T.ValorDesconto);
    else
        r.Zeros(151, 15);
    // SeuNumero is written a second time here, in a 25-wide field checked against kCampoSeuNumero,
    // besides the 11-digit one at 63.
    r.Valor(166, 15, T.ValorIOF)
        .Valor(181, 15, T.ValorAbatimento)
        .AlfaChecado(196, 25, T.SeuNumero, kCampoSeuNumero)
        .Num(221, 1, protesto ? "1" : "3");
    // Protest term in whole days after the due date: a due date on the 10th and a protest date on
    // the 40th day of the same span give 30. Without protest the flag is "3" and the term is "00".
    if (protesto)
        r.Contagem(222, 2, DiasEntre(T.DataVencimento, T.DataProtesto), kMsgPrazoProtesto);
    else
        r.Num(222, 2, "00");
    // The drop term works the same way, but is three digits wide, with flag "2" and "000" when no
    // drop date follows the due date.
    r.Num(224, 1, baixa ? "1" : "2");
    if (baixa)
        r.Contagem(225, 3, DiasEntre(T.DataVencimento, T.DataBaixa), kMsgPrazoBaixa);
    else
        r.Num(225, 3, "000");
    return r.Num(228, 2, "09").Brancos(230, 11).Fim();
}

// Segment Q carries the payer, whose inscription falls back to "9" and is 15 wide from position
// 19. It shares the record number sequence and the movement code with its P segment.
std::string SegmentoQ(const TcbTitulo& T, int ARegistro, const std::string& AMovimento)
{
    const TcbPessoa& sacado = T.Sacado;
    return InicioSegmento(T, ARegistro, "Q", AMovimento)
        .Num(18, 1, TipoInscricao240(sacado.TipoInscricao, "9"))
        .Num(19, 15, sacado.NumeroCPFCGC, kCampoInscricaoSacado)
        .Alfa(34, 40, sacado.Nome)
        .Alfa(74, 40, EnderecoSacado(T))
        .Alfa(114, 15, sacado.Endereco.Bairro)
        .AlfaZeros(129, 8, sacado.Endereco.CEP)
        .Alfa(137, 15, sacado.Endereco.Cidade)
        .AlfaDireita(152, 2, sacado.Endereco.Estado)
        .Num(154, 1, "0")
        .Zeros(155, 15)
        .Brancos(170, 40)
        .Brancos(210, 3)
        .Brancos(213, 20)
        .Brancos(233, 8)
        .Fim();
}

// ALinhas counts the batch's records, including its own header and trailer. The count and sum
// fields after it are zero-filled.
std::string TrailerLote(int ALinhas)
{
    return TcbRegistro(kTamanho240)
        .Num(1, 3, kBanco)
        .Num(4, 4, "0001")
        .Num(8, 1, "5")
        .Brancos(9, 9)
        .Num(18, 6, std::to_string(ALinhas))
        .Zeros(24, 6)
        .Zeros(30, 17)
        .Brancos(47, 23)
        .Zeros(70, 6)
        .Zeros(76, 17)
        .Brancos(93, 148)
        .Fim();
}

// Declares a single batch ("000001") and ALinhas, the count of every record in the file.
std::string TrailerArquivo(int ALinhas)
{
    return TcbRegistro(kTamanho240)
        .Num(1, 3, kBanco)
        .Num(4, 4, "9999")
        .Num(8, 1, "9")
        .Brancos(9, 9)
        .Num(18, 6, "000001")
        .Num(24, 6, std::to_string(ALinhas))
        .Brancos(30, 211)
        .Fim();
}

// Always throws ECobranca, naming the title's Nosso Número and this bank.
[[noreturn]] void RecusarTitulo(const TcbTitulo& T)
{
    throw ECobranca(FormatarMensagem("O título (Nosso Número: %s) não pertence ao banco %s (%s)",
                                     {T.NossoNumero, kBanco, kNomeBanco}));
}

// GerarRemessaCNAB240 checks the first title before building the headers and then checks every
// title again inside the loop.
bool DoBanco(const TcbTitulo& T)
{
    return NumeroBanco(T) == kBanco;
}

// The beneficiary as the file header gives it.
struct TcbCedenteRetorno {
    // Filled once from the return header and copied into every title by TituloDoSegmentoT.
    TcbCedente Cedente;

    // Reads the same positions HeaderArquivo writes for inscription, beneficiary code, agency,
    // account and their digits, and name. Only the name is trimmed. The bank is set to kBanco
    // because LerRetornoCNAB240 has already matched the header's bank field.
    explicit TcbCedenteRetorno(std::string_view H)
    {
        Cedente.TipoInscricao = TipoInscricaoLido240(Trecho(H, 18, 1));
        Cedente.NumeroCPFCGC = Texto(H, 19, 14);
        Cedente.CodigoCedente = Texto(H, 33, 16);
        TcbContaBancaria& conta = Cedente.ContaBancaria;
        conta.Banco.SetCodigo(kBanco);
        conta.CodigoAgencia = Texto(H, 53, 5);
        conta.DigitoAgencia = Texto(H, 58, 1);
        conta.NumeroConta = Texto(H, 59, 12);
        conta.DigitoConta = Texto(H, 71, 1);
        Cedente.Nome = TextoAparado(H, 73, 30);
    }
};

// The beneficiary is copied from the header. The movement code at 16 must be digits, since Inteiro
// fails otherwise. An all-zero or blank due date stays 0. Amounts carried in segment U are left
// for LerSegmentoU.
std::unique_ptr<TcbTitulo> TituloDoSegmentoT(std::string_view L, const TcbCedente& ACedente)
{
    auto titulo = std::make_unique<TcbTitulo>();
    TcbTitulo& T = *titulo;
    T.Cedente.Assign(ACedente);
    T.TipoOcorrencia = OcorrenciaRetorno(Inteiro(Trecho(L, 16, 2)));
    T.NossoNumero = Texto(L, 47, 10);
    T.SeuNumero = Texto(L, 59, 11);
    T.DataVencimento = DataOpcionalDDMMAAAA(Trecho(L, 74, 8));
    T.ValorDocumento = Valor(Trecho(L, 82, 15));
    T.Sacado.TipoInscricao = TipoInscricaoLido240(Trecho(L, 133, 1));
    T.Sacado.NumeroCPFCGC = Texto(L, 134, 15);
    T.Sacado.Nome = TextoAparado(L, 149, 40);
    T.ValorDespesaCobranca = Valor(Trecho(L, 199, 15));
    T.MotivoRejeicaoComando = Texto(L, 214, 10);
    return titulo;
}

// Adds the U segment's amounts and credit date to the title its T opened. The other-expenses and
// other-credits fields are trimmed first, so blanks around the digits don't reach Valor, while the
// first four amounts go in untrimmed.
void LerSegmentoU(std::string_view L, TcbTitulo& T)
{
    T.ValorMoraJuros = Valor(Trecho(L, 18, 15));
    T.ValorDesconto = Valor(Trecho(L, 33, 15));
    T.ValorAbatimento = Valor(Trecho(L, 48, 15));
    T.ValorIOF = Valor(Trecho(L, 63, 15));
    T.ValorOutrasDespesas = Valor(Aparar(Trecho(L, 108, 15)));
    T.ValorOutrosCreditos = Valor(Aparar(Trecho(L, 123, 15)));
    T.DataCredito = DataOpcionalDDMMAAAA(Trecho(L, 146, 8));
}

} // namespace

bool GerarRemessaCNAB240(TcbCobranca& ACobranca, std::vector<std::string>& Remessa)
{
    // Remessa is cleared at once and replaced only at the end, so any throw leaves it empty.
    Remessa.clear();
    const TcbTituloList& titulos = ACobranca.Titulos;
    if (titulos.Count() == 0)
        throw ECobranca("Não há títulos para gerar remessa");
    // The first title supplies the beneficiary and account for both headers.
    const TcbTitulo& T0 = titulos[0];
    if (!DoBanco(T0))
        RecusarTitulo(T0);

    std::vector<std::string> linhas;
    // Two segments per title plus the four header and trailer records.
    linhas.reserve(2 * static_cast<std::size_t>(titulos.Count()) + 4);
    linhas.push_back(HeaderArquivo(ACobranca, T0));
    linhas.push_back(HeaderLote(ACobranca, T0));
    for (int i = 0; i < titulos.Count(); ++i) {
        const TcbTitulo& T = titulos[i];
        if (!DoBanco(T))
            RecusarTitulo(T);
        const std::optional<std::string> movimento = CodigoMovimento(T.TipoOcorrencia);
        if (!movimento)
            RecusarOcorrencia(T);
        // Segments are numbered from 1 within the batch: title i gets P = 2i+1 and Q = 2i+2, so
        // titles 0 and 1 give 1, 2, 3 and 4.
        linhas.push_back(SegmentoP(T, 2 * i + 1, *movimento));
        linhas.push_back(SegmentoQ(T, 2 * i + 2, *movimento));
    }
    // With 3 titles there are 6 details. The batch trailer counts 6 + 2 = 8 records, batch header
    // and trailer included, and the file trailer counts 6 + 4 = 10.
    const int detalhes = 2 * titulos.Count();
    linhas.push_back(TrailerLote(detalhes + 2));
    linhas.push_back(TrailerArquivo(detalhes + 4));
    Remessa = std::move(linhas);
    return true;
}

bool LerRetornoCNAB240(TcbCobranca& ACobranca, const std::vector<std::string>& Retorno)
{
    // The file header must have the CNAB240 length, "2" at 143, the bank code at 1 and record type
    // "0" at 8 before anything else is read.
    if (Retorno.empty())
        throw ECobranca(kMsgRetornoVazio);
    const std::string_view header = Retorno.front();
    ConferirTamanhoRetorno(ACobranca, header, kTamanho240, laCNAB240);
    if (Trecho(header, 143, 1) != "2")
        throw ECobranca(ACobranca.NomeArquivo + " não é um arquivo de retorno de cobrança com layout CNAB240");
    if (Trecho(header, 1, 3) != kBanco)
        throw ECobranca(FormatarMensagem(kMsgRetornoOutroBanco, {kBanco, kNomeBanco}));
    if (Trecho(header, 8, 1) != "0")
        throw ECobranca("Este não é um registro HEADER válido para arquivo de retorno de cobrança com layout CNAB240");
    const TcbCedenteRetorno cedente(header);

    // A return of a single line gives an empty view here, whose cut is empty, so it fails the
    // "T01" check instead of indexing past the end.
    const std::string_view lote = Retorno.size() > 1 ? std::string_view(Retorno[1]) : std::string_view();
    if (Trecho(lote, 9, 3) != "T01")
        throw ECobranca("Este não é um lote de retorno de cobrança");
    // The file date and number come from the batch header, not the file header. The date is
    // required (DataDDMMAAAA, not the optional form), and the number is trimmed before its digit
    // check.
    const TDateTime dataArquivo = DataDDMMAAAA(Trecho(lote, 192, 8));
    const auto numeroArquivo = static_cast<std::int32_t>(Inteiro(Aparar(Trecho(lote, 184, 8))));

    // Each T opens a title and the U that follows it completes that title;
    // any other record in the batch is skipped.
    TcbTituloList titulos;
    std::unique_ptr<TcbTitulo> atual;
    bool completo = false;
    // Starts after the two headers and stops before the last two lines, which are taken as the
    // batch and file trailers. A file of four or fewer lines yields no titles.
    for (std::size_t i = 2; i + 2 < Retorno.size(); ++i) {
        const std::string_view L = Retorno[i];
        const std::string_view segmento = Trecho(L, 14, 1);
        // A new T stores the pending title first, so a T without a following U is still kept, just
        // without U's amounts.
        if (segmento == "T") {
            if (atual)
                titulos.Insert(titulos.Count(), std::move(atual));
            atual = TituloDoSegmentoT(L, cedente.Cedente);
            completo = false;
        } else if (segmento == "U" && atual && !completo) {
            LerSegmentoU(L, *atual);
            completo = true;
        }
    }
    // The last title has no following T to store it, so it is stored here.
    if (atual)
        titulos.Insert(titulos.Count(), std::move(atual));

    // Titles, date and number are assigned together only after the loop, so a conversion error
    // anywhere leaves ACobranca as it was.
    ACobranca.Titulos = std::move(titulos);
    ACobranca.DataArquivo = dataArquivo;
    ACobranca.NumeroArquivo = numeroArquivo;
    return true;
}

} // namespace cbArquivo104
