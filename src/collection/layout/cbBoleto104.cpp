/*
 * Builds the bank 104 layout. It uses taller receipt and compensation bands, the Caixa column
 * arrangement of row 4 without CIP, its own captions and bar-code area, and a payer's receipt
 * header and service note drawn here instead of by DesenharCabecalhoRecibo.
 */
#include "cbBoleto104.h"

#include "cbCorpoBoleto.h"

TBoleto104::TBoleto104() : TBoletoForm(md104)
{
    // Overrides the heights 367 and 378 set by the TBoletoForm constructor, which makes room for
    // the note memo placed at y 352.
    QRSubDetail1().Altura = 390;
    bandDetalhe().Altura = 380;
    DesenharComprovanteEntrega(QRBandComprovanteEntrega(), {false, true, LogosBoleto104()});

    TDesenhoCorpo corpo;
    corpo.Logos = LogosBoleto104();
    corpo.Cip = false;
    corpo.Colunas104 = true;
    corpo.LegendaLocalPagamento = "Local de Pagamento";
    corpo.LegendaInstrucoes = "Instruções (Texto de Responsabilidade do Beneficiário)";
    corpo.LegendaEspecieMoeda = "Espécie Moeda";
    corpo.LegendaQuantidade = "Quantidade Moeda ";
    corpo.LegendaValor = "xValor";
    corpo.LegendaDesconto = "(-) Desconto";
    corpo.LegendaMora = "(+) Mora/Multa/Juros";
    corpo.LegendaOutrasDeducoes = "(-) Outras Deduções/Abatimentos";
    corpo.AreaBarras = QRect(21, 324, 413, 50);

    corpo.Parte = TParteBoleto::Recibo;
    DesenharCorpo(QRSubDetail1(), corpo);
    TDesenhista recibo(QRSubDetail1());
    // Its own receipt header: the caption in small type on the top line and the digitable line
    // below it, at 11 points and right-aligned.
    recibo.Texto("lblReciboSacado", "Recibo do Pagador", kInicioCabecalho, 0, 488, 6, false, Qt::AlignRight);
    recibo.Texto("txtLinhaDigitavel4", QString(), kInicioCabecalho, 11, 488, 11, true, Qt::AlignRight);
    // Three fixed, centred lines of customer service contacts at the foot of the receipt band.
    auto& nota = recibo.Memo("QRMemo1", QRect(0, 352, kLarguraBanda, 34), 7);
    nota.Alinhamento = Qt::AlignHCenter;
    nota.Linhas = {"SAC CAIXA: 0800 726 0101 (informações, reclamações, sugestões e elogios)",
                   "Para pessoas com deficiência auditiva ou de fala: 0800 726 2492",
                   "Ouvidoria: 0800 725 7474    www.caixa.gov.br"};

    DesenharFichaECompensacao(*this, corpo);
}
