/*
 * Fills the boxes of the four slip layouts from a title. Each entry point builds a TPreenchimento,
 * whose Executar prepares the shared texts and instruction lines once. It then fills the delivery
 * band when that band is enabled, the receipt, the registration part when enabled, and finally the
 * compensation part. Boxes are reached by part plus base name through NomeCampo, and the form's
 * model M chooses the logo table and many per-bank texts. Every bar code computed writes the
 * title's ChaveASBACE, which is why the 021 model computes one before filling any part.
 */
#include "cbPreencherBoleto.h"

#include "cbBancoBoleto.h"
#include "cbCorpoBoleto.h"
#include "cbData.h"
#include "cbFormatosBoleto.h"
#include "cbTextosBoleto.h"

namespace {

// Holds the top of the name box, the top of the address box, the left of the name box and the top
// of the caption. Rows are indexed by the part's integer value, so that value must lie between 0
// and 2.
struct TPosicaoCedente {
    int TopoNome, TopoEndereco, EsquerdaNome, TopoLegenda;
};

// Name box, address box and caption, with and without the beneficiary's address.
constexpr TPosicaoCedente kComEndereco[] = {{61, 74, 48, 63}, {59, 72, 48, 61}, {63, 76, 48, 65}};
// Without an address the name box moves left to 8 and down. For example, the first row puts the
// name at top 71 instead of 61.
constexpr TPosicaoCedente kSemEndereco[] = {{71, 74, 8, 61}, {68, 72, 8, 59}, {72, 76, 8, 61}};

// Keeps references to the title and the form for one fill. Texts and instruction lines are built
// in Executar before any part reads them.
class TPreenchimento {
public:
    TPreenchimento(TcbTitulo& t, TBoletoForm& b) : T(t), B(b), M(b.Modelo()) {}

    void Executar();

private:
    TcbTitulo& T;
    TBoletoForm& B;
    // The model is read once, at construction, and steers every branch below.
    const TBoletoForm::TModelo M;
    // Default-constructed and empty until Executar sets it; every part reads it.
    TTextosBoleto Textos;
    QStringList Instrucoes;

    const std::string& Banco() const { return T.Cedente.ContaBancaria.Banco.Codigo(); }
    const std::string& Correspondente() const { return T.Cedente.ContaBancaria.BancoCorrespondente; }
    // True only for bank 399 with CobrancaRegistrada equal to 0.
    bool SemRegistro399() const { return Banco() == "399" && T.CobrancaRegistrada == 0; }

    std::span<const TLogoBanco> Logos() const;
    TCaixaBoleto& C(TParteBoleto p, const char* base) { return B.Caixa(NomeCampo(p, base)); }
    void Definir(TParteBoleto p, const char* base, const QString& texto) { C(p, base).Texto = texto; }
    void DefinirSeHouver(const std::string& nome, const QString& texto);

    // Each call builds a new bar code and copies its key onto the title.
    std::unique_ptr<TcbCobCodBar> CodigoBarra();
    // Recomputes the bar code on every call, so it also refreshes ChaveASBACE each time.
    QString LinhaDigitavel() { return DeUtf8(CodigoBarra()->LinhaDigitavel()); }

    QString NomeBandaAposLogo(const TBancoBanda& banda);
    QString NomeCedente(bool parteInferior, TParteBoleto p) const;
    void PreencherParte(TParteBoleto p, TBandaBoleto& banda);
    void PreencherEntrega();
    void PosicionarCedente(TParteBoleto p);
    void PreencherCabecalhoRecibo();
    void PreencherValores(TParteBoleto p);
    void PreencherPagador(TParteBoleto p);
};

// A model value outside the four named ones gives an empty span.
std::span<const TLogoBanco> TPreenchimento::Logos() const
{
    switch (M) {
    case TBoletoForm::mdGeral: return LogosBoletoGeral();
    case TBoletoForm::md021: return LogosBoleto021();
    case TBoletoForm::md104: return LogosBoleto104();
    case TBoletoForm::mdSemRegistro: return LogosBoletoSemRegistro();
    }
    return {};
}

// Skips names the form lacks. The CIP box, for example, exists only in some layouts.
void TPreenchimento::DefinirSeHouver(const std::string& nome, const QString& texto)
{
    if (B.Possui(nome))
        B.Caixa(nome).Texto = texto;
}

// Copies the key onto the title before handing the code to the caller, who then owns it.
std::unique_ptr<TcbCobCodBar> TPreenchimento::CodigoBarra()
{
    auto codigo = T.CodigoBarra();
    T.ChaveASBACE = codigo->ChaveASBACE;
    return codigo;
}

// The general model picks the logo row that matches the bank code, while the other models place
// their single row. The last flag is true only for the no-registration model. The bank-name box's
// text read afterwards, or empty when the band has no such box, feeds the payment-place caption.
QString TPreenchimento::NomeBandaAposLogo(const TBancoBanda& banda)
{
    const QString nome = DeUtf8(T.Cedente.ContaBancaria.Banco.Nome());
    switch (M) {
    case TBoletoForm::mdGeral:
        PreencherNomeBanco(B, banda, Logos(), Banco(), nome);
        break;
    case TBoletoForm::md021:
    case TBoletoForm::md104:
        PreencherLogoUnico(B, banda, Logos(), nome, false);
        break;
    case TBoletoForm::mdSemRegistro:
        PreencherLogoUnico(B, banda, Logos(), nome, true);
        break;
    }
    return B.Possui(banda.NomeBanco) ? B.Caixa(banda.NomeBanco).Texto : QString();
}

// Returns the upper-cased name. Correspondent 707 gets a fixed suffix and returns before any CNPJ
// is added. The raw number is appended only on lower parts: in the no-registration model whenever
// one exists, and elsewhere only for correspondent 637. The delivery band passes false, so it
// always gets a name without a number.
QString TPreenchimento::NomeCedente(bool parteInferior, TParteBoleto p) const
{
    const auto& cedente = T.Cedente;
    QString nome = DeUtf8(cedente.Nome).toUpper();
    // Banestes names the correspondent on its Ficha de Registro alone.
    if (M == TBoletoForm::md021 && !(parteInferior && p == TParteBoleto::Ficha))
        return nome;
    if (Correspondente() == "707")
        return nome + " / BANCO DAYCOVAL S.A";
    const bool cnpj = M == TBoletoForm::mdSemRegistro ? !cedente.NumeroCPFCGC.empty()
                                                      : Correspondente() == "637" && !cedente.NumeroCPFCGC.empty();
    if (parteInferior && cnpj)
        nome += "      CNPJ: " + DeUtf8(cedente.NumeroCPFCGC);
    return nome;
}

// The no-registration layout is left as it is. Otherwise the position row follows the part and
// whether an address prints. For example, part 0 with an address puts the name at (48,61), the
// address at top 74 and the caption at 63.
void TPreenchimento::PosicionarCedente(TParteBoleto p)
{
    if (M == TBoletoForm::mdSemRegistro)
        return;
    // The Banestes compensation part is always laid out without the address.
    const bool semEnderecoNoLayout = M == TBoletoForm::md021 && p == TParteBoleto::Compensacao;
    const bool comEndereco = !T.Cedente.EnderecoCedente.empty() && !semEnderecoNoLayout;
    const auto& pos = (comEndereco ? kComEndereco : kSemEndereco)[static_cast<int>(p)];
    auto& nome = C(p, "txtNomeCedente");
    auto& endereco = C(p, "txtEnderecoCedente");
    auto& legenda = C(p, "lblNomeCedente");
    endereco.Texto = comEndereco ? DeUtf8(T.Cedente.EnderecoCedente) : QString();
    endereco.Visivel = comEndereco;
    // A hidden address gets order -1 as well as an empty text.
    endereco.Ordem = comEndereco ? 0 : -1;
    nome.Area.moveTo(pos.EsquerdaNome, pos.TopoNome);
    endereco.Area.moveTop(pos.TopoEndereco);
    legenda.Area.moveTop(pos.TopoLegenda);
}

// The 104 model fills only its fixed typeable-line box, and the no-registration model touches
// nothing. The other models show the typeable line and the "Recibo Pagador" caption only when the
// beneficiary's flag is exactly "1"; otherwise the sacado caption shows instead.
void TPreenchimento::PreencherCabecalhoRecibo()
{
    const auto p = TParteBoleto::Recibo;
    if (M == TBoletoForm::md104) {
        B.Caixa("txtLinhaDigitavel4").Texto = LinhaDigitavel();
        return;
    }
    if (M == TBoletoForm::mdSemRegistro)
        return;
    auto& linha = C(p, "txtLinhaDigitavel");
    auto& pagador = B.Caixa("lblReciboPagador");
    auto& sacado = B.Caixa("lblReciboSacado");
    const bool comLinha = T.Cedente.LinhaDigitavelRecibPagador == "1";
    linha.Texto = comLinha ? LinhaDigitavel() : QString();
    linha.Visivel = comLinha;
    linha.Ordem = comLinha ? 1 : -1;
    pagador.Visivel = comLinha;
    pagador.Texto = comLinha ? "Recibo Pagador" : QString();
    sacado.Visivel = !comLinha;
    sacado.Ordem = comLinha ? 0 : 1;
}

// The document value always prints, even when it is zero. Discount, other credits and charged
// value print only when above zero, and the two boxes listed after them are blanked.
void TPreenchimento::PreencherValores(TParteBoleto p)
{
    const auto positivo = [](Currency v) { return v > Currency() ? FormatarValor(v) : QString(); };
    Definir(p, "txtValorDocumento", FormatarValor(T.ValorDocumento));
    Definir(p, "txtValorDescontoAbatimento", positivo(T.DescontoAbatimento));
    Definir(p, "txtValorMoraMultaB", positivo(T.ValorOutrosCreditos));
    Definir(p, "txtValorCobrado", positivo(T.ValorCobrado));
    Definir(p, "txtValorDescontoAbatimentoB", {});
    Definir(p, "txtValorMoraMulta", {});
    // This runs after txtCarteira has been set in PreencherParte, so these blanks override the
    // values written earlier for unregistered bank 341.
    if (Banco() == "341" && T.CobrancaRegistrada == 0) {
        for (const char* base : {"txtCarteira", "txtValorDescontoAbatimento", "txtValorMoraMultaB", "txtValorCobrado",
                                 "lblOutrasDeducoes", "lblOutrosAcrescimos"})
            Definir(p, base, {});
    }
}

// The payer's number is masked by inscription type, while tiOutro prints it raw. A type outside
// the three leaves that box as it was. Both address lines are upper-cased, including the masked
// CEP.
void TPreenchimento::PreencherPagador(TParteBoleto p)
{
    const auto& sacado = T.Sacado;
    const auto& e = sacado.Endereco;
    Definir(p, "txtSacadoNome", DeUtf8(sacado.Nome).toUpper());
    const auto& numero = sacado.NumeroCPFCGC;
    switch (sacado.TipoInscricao) {
    case tiPessoaFisica: Definir(p, "txtSacadoCPFCGC", "CPF: " + AplicarMascara(kMascaraCPF, numero)); break;
    case tiPessoaJuridica: Definir(p, "txtSacadoCPFCGC", "CNPJ: " + AplicarMascara(kMascaraCNPJ, numero)); break;
    case tiOutro: Definir(p, "txtSacadoCPFCGC", DeUtf8(numero)); break;
    }
    Definir(p, "txtSacadoRuaNumeroComplemento",
            (DeUtf8(e.Rua) + ", " + DeUtf8(e.Numero) + "   " + DeUtf8(e.Complemento)).toUpper());
    Definir(p, "txtSacadoCEPBairroCidadeEstado",
            (AplicarMascara(kMascaraCEP, e.CEP) + "    " + DeUtf8(e.Bairro) + "    " + DeUtf8(e.Cidade) + "    "
             + DeUtf8(e.Estado))
                .toUpper());
}

// Fills one part (receipt, registration or compensation). The logo comes first because its bank
// name feeds the payment-place caption, and the beneficiary's name is set before PosicionarCedente
// moves its box.
void TPreenchimento::PreencherParte(TParteBoleto p, TBandaBoleto& banda)
{
    const auto& conta = T.Cedente.ContaBancaria;
    const bool geral = M == TBoletoForm::mdGeral;
    const bool semRegistro = M == TBoletoForm::mdSemRegistro;

    const QString nomeBanda = NomeBandaAposLogo({banda, FiguraDaParte(p), NomeCampo(p, "txtNomeBanco"), false});
    Definir(p, "txtCodigoBanco", CodigoBancoImpresso(Banco(), Correspondente(), DeUtf8(conta.Banco.Digito()), false));
    if (geral || semRegistro)
        Definir(p, "lblLocalPagamento", LegendaLocalPagamento(Banco(), Correspondente(), nomeBanda));
    auto& local = C(p, "txtLocalPagamento");
    // Bank 409 keeps the case of the payment place; every other bank upper-cases it. Bank 001
    // prints it one point smaller.
    local.Texto = Banco() == "409" ? DeUtf8(T.LocalPagamento) : DeUtf8(T.LocalPagamento).toUpper();
    local.TamanhoFonte = Banco() == "001" ? 7 : 8;
    Definir(p, "txtDataVencimento", FormatarData(T.DataVencimento));
    Definir(p, "txtNomeCedente", NomeCedente(true, p));
    PosicionarCedente(p);
    // The no-registration receipt writes the beneficiary's street and complement into two boxes
    // with fixed names.
    if (semRegistro && p == TParteBoleto::Recibo) {
        B.Caixa("txtCedenteRuaNumeroComplementoBairro").Texto = DeUtf8(T.Cedente.Endereco.Rua);
        B.Caixa("txtCedenteCEPEstado").Texto = DeUtf8(T.Cedente.Endereco.Complemento);
    }
    if (semRegistro)
        Definir(p, "txtParcela", DeUtf8(T.Parcela));
    Definir(p, "txtAgenciaCodigoCedente", Textos.AgenciaCodigoCedente);

    if (p == TParteBoleto::Recibo)
        PreencherCabecalhoRecibo();

    auto& legendaInstrucoes = C(p, "lblInstrucoes");
    // The 104 caption depends on whether BoletoResponsabilidade is "S" and, for that case, ends
    // with a period only on the Ficha. The other models end the one sentence according to the same
    // flag.
    if (M == TBoletoForm::md104) {
        legendaInstrucoes.Texto = conta.BoletoResponsabilidade != "S"
            ? "Instruções (Texto de Responsabilidade do Beneficiário)"
            : p == TParteBoleto::Ficha ? "Instruções (Texto de Responsabilidade do Sacador/Avalista.)"
                                       : "Instruções (Texto de Responsabilidade do Sacador/Avalista)";
    } else {
        legendaInstrucoes.Texto =
            "Instruções (Todas as informações deste bloqueto são de exclusiva responsabilidade do "
            + QString(conta.BoletoResponsabilidade == "S" ? "Sacador/Avalista.)" : "beneficiário.)");
    }
    // Every part gets the same instruction lines built in Executar.
    C(p, "txtInstrucoes").Linhas = Instrucoes;

    Definir(p, "txtDataDocumento", FormatarData(T.DataDocumento));
    Definir(p, "txtNumeroDocumento", DeUtf8(T.NumeroDocumento));
    DefinirSeHouver(NomeCip(p), Textos.Cip);
    // Empty without registration, "PD" for bank 399 in the general model, and otherwise the
    // species text that only a bank rule fills.
    Definir(p, "txtEspecieDocumento",
            semRegistro                 ? QString()
            : geral && Banco() == "399" ? "PD"
                                        : Textos.EspecieDocumento);
    Definir(p, "txtAceite", semRegistro ? QString() : T.AceiteDocumento == adSim ? "S" : "N");
    Definir(p, "txtDataProcessamento", semRegistro ? QString() : FormatarData(Hoje()));
    Definir(p, "txtNossoNumero", Textos.NossoNumero);
    Definir(p, "txtUsoBanco", Textos.UsoBanco);
    // For example, carteira "101" prints as "RCR" for bank 033.
    Definir(p, "txtCarteira", Banco() == "033" && Textos.Carteira == "101" ? "RCR" : Textos.Carteira);
    Definir(p, "txtEspecieMoeda", Banco() == "399" ? "REAL" : "R$");
    Definir(p, "txtQuantidadeMoeda", {});
    Definir(p, "txtValorMoeda", {});
    PreencherValores(p);
    PreencherPagador(p);
    // Unregistered 399 leaves the write-off code empty; every other case repeats the nosso número.
    Definir(p, "txtCodigoBaixa", SemRegistro399() ? QString() : Textos.NossoNumero);
    // Prints the key already set by the bar code that Executar computed for this model.
    if (M == TBoletoForm::md021)
        B.Caixa(NomeChaveAsbace(p)).Texto = "CHAVE ASBACE: " + DeUtf8(T.ChaveASBACE);

    // The guarantor lines are filled on every part except the Ficha. The number is always laid
    // into the CNPJ mask, and with no guarantor name the caption is blanked too.
    if (p != TParteBoleto::Ficha) {
        const auto& avalista = T.SacadoAvalista;
        const bool comAvalista = !avalista.Nome.empty();
        if (!comAvalista)
            Definir(p, "lblSacadoAvalista", {});
        Definir(p, "txtSacadoAvalistaNome", comAvalista ? DeUtf8(avalista.Nome).toUpper() : QString());
        Definir(p, "txtSacadoAvalistaCPFCGC",
                comAvalista ? "CNPJ: " + AplicarMascara(kMascaraCNPJ, avalista.NumeroCPFCGC) : QString());
    }
    // Takes both the typeable line and the interleaved 2-of-5 bars from one computed code, so the
    // two always match.
    if (p == TParteBoleto::Compensacao) {
        const auto codigo = CodigoBarra();
        Definir(p, "txtLinhaDigitavel", DeUtf8(codigo->LinhaDigitavel()));
        B.Caixa("imgCodigoBarras3").Barras = DeUtf8(codigo->GerarBarrasI25());
    }
}

// Fills the delivery band through fixed box names with the "Entrega" suffix, from the same title
// data as the parts. The name is requested as an upper part, so it never carries a CNPJ. The
// processing date prints in every model here.
void TPreenchimento::PreencherEntrega()
{
    auto& banda = B.QRBandComprovanteEntrega();
    const auto& conta = T.Cedente.ContaBancaria;
    const QString nomeBanda = NomeBandaAposLogo({banda, &TLogoBanco::Entrega, "txtNomeBancoEntrega", true});
    B.Caixa("txtCodigoBancoEntrega").Texto =
        CodigoBancoImpresso(Banco(), Correspondente(), DeUtf8(conta.Banco.Digito()), true);
    if (M == TBoletoForm::mdGeral || M == TBoletoForm::mdSemRegistro)
        B.Caixa("lblLocalPagamentoEntrega").Texto = LegendaLocalPagamento(Banco(), Correspondente(), nomeBanda);
    auto& local = B.Caixa("txtLocalPagamentoEntrega");
    local.Texto = Banco() == "409" ? DeUtf8(T.LocalPagamento) : DeUtf8(T.LocalPagamento).toUpper();
    local.TamanhoFonte = Banco() == "001" ? 7 : 8;
    B.Caixa("txtDataVencimentoEntrega").Texto = FormatarData(T.DataVencimento);
    B.Caixa("txtNomeCedenteEntrega").Texto = NomeCedente(false, TParteBoleto::Recibo);
    B.Caixa("txtAgenciaCodigoCedenteEntrega").Texto = Textos.AgenciaCodigoCedente;
    B.Caixa("txtNumeroDocumentoEntrega").Texto = DeUtf8(T.NumeroDocumento);
    B.Caixa("txtDataProcessamentoEntrega").Texto = FormatarData(Hoje());
    B.Caixa("txtNossoNumeroEntrega").Texto = Textos.NossoNumero;
    B.Caixa("txtEspecieMoedaEntrega").Texto = Banco() == "399" ? "REAL" : "R$";
    B.Caixa("txtValorDocumentoEntrega").Texto = FormatarValor(T.ValorDocumento);
    B.Caixa("txtSacadoNomeEntrega").Texto = DeUtf8(T.Sacado.Nome).toUpper();
}

// PrepararTextos runs first and throws on an invalid nosso número before any box is filled. The
// agency text is the beneficiary code alone for the no-registration model or bank 399, and the
// nosso número digit is left out only in the no-registration model. Cession lines: none for 021,
// two for no-registration, three otherwise.
void TPreenchimento::Executar()
{
    const bool semRegistro = M == TBoletoForm::mdSemRegistro;
    Textos = PrepararTextos(T, semRegistro || Banco() == "399", !semRegistro);
    Instrucoes = ComporInstrucoes(T, M == TBoletoForm::mdGeral,
                                  M == TBoletoForm::md021 ? TLinhasCessao::Nenhuma
                                  : semRegistro           ? TLinhasCessao::Duas
                                                          : TLinhasCessao::Tres);
    B.Titulo = TituloRelatorio(T, semRegistro);
    // The Banestes key lines print the key that the bar code sets, so it is computed first.
    if (M == TBoletoForm::md021)
        CodigoBarra();

    // A disabled band is neither filled here nor placed on a page.
    B.QRBandComprovanteEntrega().Habilitada = T.ImprimeComprovanteEntrega == aSim;
    B.QRFichaRegistro().Habilitada = T.ImprimeFichaRegistro == tSim;
    if (B.QRBandComprovanteEntrega().Habilitada)
        PreencherEntrega();
    // The receipt and the compensation part are always filled; the registration part only when its
    // band is enabled.
    PreencherParte(TParteBoleto::Recibo, B.QRSubDetail1());
    if (B.QRFichaRegistro().Habilitada)
        PreencherParte(TParteBoleto::Ficha, B.QRFichaRegistro());
    PreencherParte(TParteBoleto::Compensacao, B.bandDetalhe());
}

} // namespace

// Each layout type is passed as its form, and the model read from that form, not the chosen entry
// point, steers the fill.
void PrepararBoleto(TcbTitulo& ATitulo, TBoleto& ABoleto) { TPreenchimento(ATitulo, ABoleto).Executar(); }
void PrepararBoleto021(TcbTitulo& ATitulo, TBoleto021& ABoleto) { TPreenchimento(ATitulo, ABoleto).Executar(); }
void PrepararBoleto104(TcbTitulo& ATitulo, TBoleto104& ABoleto) { TPreenchimento(ATitulo, ABoleto).Executar(); }
void PrepararBoletoSemRegistro(TcbTitulo& ATitulo, TBoletoSemRegistro& ABoleto)
{
    TPreenchimento(ATitulo, ABoleto).Executar();
}
