/*
 * Lays out one slip body as boxes added through TDesenhista: the header, rows 1 to 11 at fixed
 * offsets, a foot that depends on the part, and the cutting line. The same function draws the
 * payer's receipt, the registration part and the compensation part. Field names get a per-part
 * suffix, Deslocamento shifts the whole body, and DeslocamentoInferior shifts only rows 3 onward.
 * DesenharFichaECompensacao reuses one TDesenhoCorpo for both lower parts.
 * DesenharComprovanteEntrega draws the delivery receipt at fixed coordinates.
 */
#include "cbCorpoBoleto.h"

#include <algorithm>
#include <iterator>

namespace {

// x of the right column. Its boxes run from here to kFim, 190 units wide.
constexpr int kColunaDireita = 528;
constexpr int kFim = kLarguraBanda;
constexpr QRect kAreaNomeBanco(0, 4, 136, 24);

// Picks, of one value per part, the value of the given part.
template <typename T>
T DaParte(TParteBoleto AParte, T ARecibo, T AFicha, T ACompensacao)
{
    switch (AParte) {
    case TParteBoleto::Recibo: return ARecibo;
    case TParteBoleto::Ficha: return AFicha;
    case TParteBoleto::Compensacao: return ACompensacao;
    }
    return ARecibo;
}

// Receipt names have no suffix, the registration part appends "2" and compensation appends "3".
// For example, txtNossoNumero becomes txtNossoNumero3.
const char* Sufixo(TParteBoleto AParte) { return DaParte<const char*>(AParte, "", "2", "3"); }

// One box of the right column: caption and right-aligned value.
void CaixaDireita(TDesenhista& d, const QString& legenda, std::string legendaNome, std::string campo, int topo,
                  bool negrito = false)
{
    d.Legenda(std::move(legendaNome), legenda, kColunaDireita + 3, topo + 1, 185);
    d.Texto(std::move(campo), QString(), kColunaDireita + 3, topo + 11, 184, 8, negrito, Qt::AlignRight);
    d.Horizontal(kColunaDireita, kFim, topo);
}

struct TColuna {
    QString Legenda;
    std::string Campo;
    int Inicio;
    int Largura = 0; // 0: up to the next column
};

// A row of boxes side by side, each with its caption above its centred value.
void Colunas(TDesenhista& d, std::initializer_list<TColuna> colunas, int topo)
{
    for (auto it = colunas.begin(); it != colunas.end(); ++it) {
        const auto prox = std::next(it);
        // For example, a column at 0 followed by one at 113 ends at 113, so its caption is 109
        // wide. With Largura 100 it ends at 100, and the caption is 96 wide.
        const int fim = it->Largura ? it->Inicio + it->Largura : prox == colunas.end() ? kColunaDireita : prox->Inicio;
        d.Legenda({}, it->Legenda, it->Inicio + 3, topo + 1, fim - it->Inicio - 4);
        d.Texto(it->Campo, QString(), it->Inicio + 2, topo + 11, fim - it->Inicio - 4, 8, false, Qt::AlignHCenter);
        if (it != colunas.begin())
            d.Vertical(it->Inicio, topo, topo + 27);
    }
    d.Horizontal(0, kFim, topo);
}

// The bank code in large type, filling the header down to the line of row 1 below it.
void CodigoBanco(TDesenhista& d, std::string nome, int linha)
{
    const int topo = std::max(0, linha - 29);
    d.Texto(std::move(nome), QString(), 140, topo, 84, 18, true, Qt::AlignHCenter).Area.setBottom(linha - 1);
}

} // namespace

std::string NomeCampo(TParteBoleto AParte, const std::string& ABase) { return ABase + Sufixo(AParte); }

// Returns the member pointer naming the column of TLogoBanco that holds this part's picture.
const char* TLogoBanco::*FiguraDaParte(TParteBoleto AParte)
{
    return DaParte(AParte, &TLogoBanco::Recibo, &TLogoBanco::Ficha, &TLogoBanco::Compensacao);
}

// These names are spelled out whole because they do not follow the base-plus-suffix pattern
// NomeCampo builds.
std::string NomeCip(TParteBoleto AParte) { return DaParte<std::string>(AParte, "txtCIP", "txtCip2", "txtCIP3"); }

std::string NomeLegendaMora(TParteBoleto AParte)
{
    return DaParte<std::string>(AParte, "lblValorMoraMulta", "lblMoraMulta2", "lblMoraMulta3");
}

std::string NomeChaveAsbace(TParteBoleto AParte)
{
    return DaParte<std::string>(AParte, "txtChaveASBACE1", "txtChaveASBACE2", "txtChaveASBACE3");
}

void DesenharCorpo(TBandaBoleto& ABanda, const TDesenhoCorpo& D)
{
    TDesenhista d(ABanda);
    const auto n = [&](const char* base) { return NomeCampo(D.Parte, base); };
    const QString beneficiario = D.VocabularioAntigo ? "Cedente" : "Beneficiário";
    const QString pagador = D.VocabularioAntigo ? "Sacado" : "Pagador";
    // s moves every row; e moves only rows 3 onward, leaving the header and rows 1 and 2 in place.
    const int s = D.Deslocamento;
    const int e = D.DeslocamentoInferior;

    // Header: bank name or logo, bank code; the heading itself is the layout's.
    d.Logos(D.Logos, FiguraDaParte(D.Parte), kAreaNomeBanco);
    if (D.NomeBanco)
        d.Texto(n("txtNomeBanco"), QString(), 0, 9, 136, 10, true, Qt::AlignHCenter);
    // Row 1: payment place and due date.
    const int r1 = 30 + s;
    d.Vertical(138, 8, r1);
    CodigoBanco(d, n("txtCodigoBanco"), r1);
    d.Vertical(kInicioCabecalho - 2, 8, r1);

    d.Horizontal(0, kFim, r1);
    d.Legenda(n("lblLocalPagamento"), D.LegendaLocalPagamento, 3, r1 + 1, 520);
    d.Texto(n("txtLocalPagamento"), QString(), 3, r1 + 12, 520);
    // With Parcela, the due-date box is split: Parcela from 531, 78 wide, a divider at 612, and
    // Vencimento from kFim − 99 = 619.
    if (D.Parcela) {
        d.Legenda({}, "Parcela", kColunaDireita + 3, r1 + 1, 78);
        d.Texto(n("txtParcela"), QString(), kColunaDireita + 3, r1 + 12, 78, 8, true, Qt::AlignHCenter);
        d.Vertical(kColunaDireita + 84, r1, r1 + 29);
        d.Legenda({}, "Vencimento", kFim - 99, r1 + 1, 98);
        d.Texto(n("txtDataVencimento"), QString(), kFim - 99, r1 + 12, 98, 8, true, Qt::AlignHCenter);
    } else {
        d.Legenda({}, "Vencimento", kColunaDireita + 3, r1 + 1, 185);
        d.Texto(n("txtDataVencimento"), QString(), kColunaDireita + 3, r1 + 12, 184, 8, true, Qt::AlignRight);
    }

    // Row 2: beneficiary.
    const int r2 = 59 + s;
    d.Horizontal(0, kFim, r2);
    // With the address, the name sits beside a short caption and the address follows in 5-point
    // type. Without it, the caption sits above the name.
    if (D.EnderecoCedente) {
        d.Legenda(n("lblNomeCedente"), beneficiario, 3, 63 + s, 44);
        d.Texto(n("txtNomeCedente"), QString(), 48, 61 + s, 478);
        d.Texto(n("txtEnderecoCedente"), QString(), 8, 74 + s, 518, 5);
    } else {
        d.Legenda(n("lblNomeCedente"), beneficiario, 3, 61 + s, 100);
        d.Texto(n("txtNomeCedente"), QString(), 8, 71 + s, 502);
    }
    CaixaDireita(d, D.VocabularioAntigo ? "Agência/Código Cedente" : "Agência/Código Beneficiário", {},
                 n("txtAgenciaCodigoCedente"), r2);
    // Adds the two address lines and a "Para Uso do Banco" box in the right column at r2 + 27.
    // Only with DeslocamentoInferior do the lines at 85 and 97 stay clear of row 3.
    if (D.EnderecoCedenteDuasLinhas) {
        d.Texto("txtCedenteRuaNumeroComplementoBairro", QString(), 8, 85 + s, 518, 7);
        d.Texto("txtCedenteCEPEstado", QString(), 8, 97 + s, 518, 7);
        d.Horizontal(kColunaDireita, kFim, r2 + 27);
        d.Legenda({}, "Para Uso do Banco", kColunaDireita + 3, r2 + 28, 185);
    }

    // Row 3: document.
    const int r3 = 86 + s + e;
    // Caixa's date-of-document and bank-use boxes are narrower than the gap to the next box.
    const int larguraPrimeira = D.Colunas104 ? 100 : 0;
    Colunas(d,
            {{D.VocabularioAntigo ? "Data de Emissão" : "Data do Documento", n("txtDataDocumento"), 0, larguraPrimeira},
             {"Número do Documento", n("txtNumeroDocumento"), 113},
             {"Espécie Doc.", n("txtEspecieDocumento"), 250},
             {"Aceite", n("txtAceite"), 320},
             {"Data do Processamento", n("txtDataProcessamento"), 370}},
            r3);
    CaixaDireita(d, "Nosso Número", {}, n("txtNossoNumero"), r3);

    // Row 4: bank use, CIP, wallet, currency.
    const int r4 = 113 + s + e;
    // Colunas104 takes precedence over Cip, so the Caixa arrangement never shows a CIP box.
    if (D.Colunas104) {
        Colunas(d,
                {{"Uso do Banco", n("txtUsoBanco"), 0, larguraPrimeira},
                 {"Carteira", n("txtCarteira"), 113},
                 {D.LegendaEspecieMoeda, n("txtEspecieMoeda"), 172, 55},
                 {D.LegendaQuantidade, n("txtQuantidadeMoeda"), 227},
                 {D.LegendaValor, n("txtValorMoeda"), 380}},
                r4);
    } else if (D.Cip) {
        Colunas(d,
                {{"Uso do Banco", n("txtUsoBanco"), 0},
                 {"CIP", NomeCip(D.Parte), 113},
                 {"Carteira", n("txtCarteira"), 172},
                 {D.LegendaEspecieMoeda, n("txtEspecieMoeda"), 250},
                 {D.LegendaQuantidade, n("txtQuantidadeMoeda"), 320},
                 {D.LegendaValor, n("txtValorMoeda"), 420}},
                r4);
    } else {
        Colunas(d,
                {{"Uso do Banco", n("txtUsoBanco"), 0},
                 {"Carteira", n("txtCarteira"), 113},
                 {D.LegendaEspecieMoeda, n("txtEspecieMoeda"), 250},
                 {D.LegendaQuantidade, n("txtQuantidadeMoeda"), 320},
                 {D.LegendaValor, n("txtValorMoeda"), 420}},
                r4);
    }
    CaixaDireita(d, "(=) Valor do Documento", {}, n("txtValorDocumento"), r4, true);

    // Rows 5 to 9: instructions and the five value boxes.
    const int r5 = 140 + s + e;
    d.Horizontal(0, kFim, r5);
    d.Legenda(n("lblInstrucoes"), D.LegendaInstrucoes, 3, r5 + 1, 522);
    // With the ASBACE key line, the memo shrinks from 105 to 96 units, and the key is written at
    // r5 + 110.
    d.Memo(n("txtInstrucoes"), QRect(6, r5 + 12, 518, D.ChaveAsbace ? 96 : 105), 7);
    if (D.ChaveAsbace)
        d.Texto(NomeChaveAsbace(D.Parte), QString(), 6, r5 + 110, 518, 6, true);
    CaixaDireita(d, D.LegendaDesconto, {}, n("txtValorDescontoAbatimento"), r5);
    CaixaDireita(d, D.LegendaOutrasDeducoes, n("lblOutrasDeducoes"), n("txtValorDescontoAbatimentoB"), r5 + 25);
    CaixaDireita(d, D.LegendaMora, NomeLegendaMora(D.Parte), n("txtValorMoraMulta"), r5 + 50);
    CaixaDireita(d, "(+) Outros Acréscimos", n("lblOutrosAcrescimos"), n("txtValorMoraMultaB"), r5 + 75);
    CaixaDireita(d, "(=) Valor Cobrado", {}, n("txtValorCobrado"), r5 + 100);
    // The right column's divider runs from row 1 down to r5 + 125, the bottom of "Valor Cobrado".
    d.Vertical(kColunaDireita, r1, r5 + 125);

    // Row 10: payer.
    const int r10 = 265 + s + e;
    d.Horizontal(0, kFim, r10);
    d.Legenda({}, pagador, 3, r10 + 1, 44);
    d.Texto(n("txtSacadoNome"), QString(), 48, r10 + 1, 476);
    d.Texto(n("txtSacadoRuaNumeroComplemento"), QString(), 48, r10 + 14, 476);
    d.Texto(n("txtSacadoCEPBairroCidadeEstado"), QString(), 48, r10 + 27, 476);
    d.Vertical(kColunaDireita, r10, r10 + 40);
    // Two boxes of 20 in the height of the payer's three lines: caption and value share it.
    const auto caixaBaixa = [&](const QString& legenda, std::string campo, int topo) {
        d.Legenda({}, legenda, kColunaDireita + 3, topo + 1, 185).Area.setHeight(9);
        d.Texto(std::move(campo), QString(), kColunaDireita + 3, topo + 10, 184, 7, false, Qt::AlignRight)
            .Area.setHeight(10);
    };
    // The caption follows the vocabulary: "CPF/CNPJ do Pagador" or "CPF/CNPJ do Sacado".
    caixaBaixa(QString("CPF/CNPJ do %1").arg(pagador), n("txtSacadoCPFCGC"), r10);
    d.Horizontal(kColunaDireita, kFim, r10 + 20);
    caixaBaixa("Código de Baixa", n("txtCodigoBaixa"), r10 + 20);
    const int r11 = r10 + 40;
    d.Horizontal(0, kFim, r11);

    // Row 11 and foot.
    if (D.Parte != TParteBoleto::Ficha) {
        d.Legenda(n("lblSacadoAvalista"), "Sacador / Avalista ", 3, r11 + 3, 80);
        d.Texto(n("txtSacadoAvalistaNome"), QString(), 86, r11 + 1, 300, 8, true);
        d.Texto(n("txtSacadoAvalistaCPFCGC"), QString(), 390, r11 + 1, 136, 8, true);
        d.Horizontal(0, kFim, r11 + 14);
    }
    const int pe = D.Parte == TParteBoleto::Ficha ? r11 + 2 : r11 + 16;
    switch (D.Parte) {
    case TParteBoleto::Recibo:
        d.Legenda({}, "Recebimento através do cheque núm.                             do banco", 3, pe, 420);
        d.Legenda({}, "Esta quitação só terá validade após o pagamento do cheque pelo", 3, pe + 10, 420);
        d.Legenda({}, D.VocabularioAntigo ? "banco sacado." : "banco pagador.", 3, pe + 20, 420);
        d.Legenda({}, "Autenticação mecânica", kColunaDireita + 3, pe, 185);
        break;
    case TParteBoleto::Ficha:
        d.Legenda({}, "Autenticação mecânica", kColunaDireita + 3, pe, 185);
        break;
    case TParteBoleto::Compensacao:
        // The bar code appears only on the compensation part, in the area the layout supplies.
        d.Barras("imgCodigoBarras3", D.AreaBarras);
        d.Legenda({}, "Autenticação mecânica - Ficha de Compensação", 470, pe, 246).Alinhamento = Qt::AlignRight;
        break;
    }
    d.Corte();
}

void DesenharCabecalhoRecibo(TBandaBoleto& ABanda)
{
    TDesenhista d(ABanda);
    d.Texto("lblReciboSacado", "Recibo do Pagador", kInicioCabecalho, 12, 488, 10, true, Qt::AlignRight);
    d.Texto("lblReciboPagador", "Recibo Pagador", kInicioCabecalho, 1, 488, 6, false, Qt::AlignRight);
    d.Texto("txtLinhaDigitavel", QString(), kInicioCabecalho, 11, 488, 11, true, Qt::AlignRight);
}

// D is taken by value, so setting Parte and Deslocamento here leaves the caller's settings
// untouched. The registration part is shifted up 2 units and compensation down 2, each then
// getting its own heading text.
void DesenharFichaECompensacao(TBoletoForm& ABoleto, TDesenhoCorpo D)
{
    D.Parte = TParteBoleto::Ficha;
    D.Deslocamento = -2;
    DesenharCorpo(ABoleto.QRFichaRegistro(), D);
    TDesenhista(ABoleto.QRFichaRegistro())
        .Texto("lblFichaCaixa", "Ficha de Registro", kInicioCabecalho, 10, 488, 10, true, Qt::AlignRight);

    D.Parte = TParteBoleto::Compensacao;
    D.Deslocamento = 2;
    DesenharCorpo(ABoleto.bandDetalhe(), D);
    TDesenhista(ABoleto.bandDetalhe())
        .Texto("txtLinhaDigitavel3", QString(), kInicioCabecalho, 13, 488, 11, true, Qt::AlignRight);
}

// The delivery receipt uses fixed coordinates, with no offsets. Its field names end in "Entrega"
// and so do not collide with the body's names.
void DesenharComprovanteEntrega(TBandaBoleto& ABanda, const TDesenhoEntrega& D)
{
    TDesenhista d(ABanda);
    const QString beneficiario = D.VocabularioAntigo ? "Cedente" : "Beneficiário";
    constexpr int kMotivos = 470;

    d.Logos(D.Logos, &TLogoBanco::Entrega, kAreaNomeBanco);
    if (D.NomeBanco)
        d.Texto("txtNomeBancoEntrega", QString(), 0, 9, 136, 10, true, Qt::AlignHCenter);
    d.Vertical(138, 8, 30);
    CodigoBanco(d, "txtCodigoBancoEntrega", 30);
    d.Vertical(kInicioCabecalho - 2, 8, 30);
    d.Texto({}, "Comprovante de Entrega", kInicioCabecalho, 12, 488, 10, true, Qt::AlignRight);

    // Box at x, y with caption and value inset 3 units. Boxes after the first in a row get a
    // divider 27 units high.
    const auto caixa = [&](const QString& legenda, std::string campo, int x, int y, int largura) {
        d.Legenda({}, legenda, x + 3, y + 1, largura - 4);
        d.Texto(std::move(campo), QString(), x + 3, y + 11, largura - 5);
        if (x > 0)
            d.Vertical(x, y, y + 27);
    };
    d.Horizontal(0, kFim, 30);
    caixa(beneficiario, "txtNomeCedenteEntrega", 0, 30, 300);
    caixa(D.VocabularioAntigo ? "Agência/Código Cedente" : "Agência/Código Beneficiário",
          "txtAgenciaCodigoCedenteEntrega", 300, 30, kMotivos - 300);
    d.Horizontal(0, kMotivos, 57);
    caixa(D.VocabularioAntigo ? "Sacado" : "Pagador", "txtSacadoNomeEntrega", 0, 57, 300);
    caixa("Nosso Número", "txtNossoNumeroEntrega", 300, 57, kMotivos - 300);
    d.Horizontal(0, kMotivos, 84);
    caixa("Vencimento", "txtDataVencimentoEntrega", 0, 84, 100);
    caixa("N. do Documento", "txtNumeroDocumentoEntrega", 100, 84, 100);
    caixa("Espécie Moeda", "txtEspecieMoedaEntrega", 200, 84, 100);
    caixa("Valor do Documento", "txtValorDocumentoEntrega", 300, 84, kMotivos - 300);

    d.Vertical(kMotivos, 30, 111);
    d.Legenda({}, "Motivos de não entrega(para uso da empresa entregadora)", kMotivos + 3, 31, 245);
    const char* motivos[] = {"(  ) Mudou-se",          "(  ) Recusado",   "(  ) Desconhecido",
                             "(  ) Ausente",           "(  ) Não Procurado", "(  ) Endereço insuficiente",
                             "(  ) Não existe n. indicado", "(  ) Falecido", "(  ) Outros(anotar no verso)"};
    // Boundaries of the three reason columns. kFim closes the third one.
    constexpr int kColunasMotivos[] = {kMotivos + 3, kMotivos + 66, kMotivos + 156, kFim};
    for (int i = 0; i < 9; ++i) {
        const int coluna = i / 3;
        // i / 3 picks the column and i % 3 the row. For example, i = 4 lands in column 1, row 1: x
        // 536, y 65, width 626 − 536 = 90.
        d.Legenda({}, QString::fromUtf8(motivos[i]), kColunasMotivos[coluna], 44 + (i % 3) * 21,
                  kColunasMotivos[coluna + 1] - kColunasMotivos[coluna])
            .TamanhoFonte = 5.5;
    }

    d.Horizontal(0, kFim, 111);
    const struct { const char* legenda; int x; } assinatura[] = {
        {"Recebi(emos) o bloqueto", 0}, {"Data", 150}, {"Assinatura", 250}, {"Data", 470}, {"Entregador", 570}};
    for (std::size_t i = 0; i < std::size(assinatura); ++i) {
        const auto& a = assinatura[i];
        // Each signature caption ends 5 units short of the next box, and the last runs to kFim.
        // For example, "Entregador" spans from 573, 143 wide.
        const int fim = i + 1 < std::size(assinatura) ? assinatura[i + 1].x : kFim;
        d.Legenda({}, QString::fromUtf8(a.legenda), a.x + 3, 112, fim - a.x - 5);
        if (a.x > 0)
            d.Vertical(a.x, 111, 138);
    }
    d.Horizontal(0, kFim, 138);
    d.Legenda("lblLocalPagamentoEntrega", "Local de Pagamento", 3, 139, 555);
    d.Texto("txtLocalPagamentoEntrega", QString(), 3, 150, 555);
    d.Vertical(560, 138, 165);
    d.Legenda({}, "Data Processamento", 563, 139, 153);
    d.Texto("txtDataProcessamentoEntrega", QString(), 563, 150, 153, 8, false, Qt::AlignHCenter);
    d.Horizontal(0, kFim, 165);
    d.Corte();
}
