/*
 * Builds the unregistered collection layout with the older vocabulary, no CIP box, no cedente
 * address box and a Parcela box. It has its own instructions caption, bar-code area and receipt
 * headings.
 */
#include "cbBoleto5SemRegistro.h"

#include "cbCorpoBoleto.h"

TBoletoSemRegistro::TBoletoSemRegistro() : TBoletoForm(mdSemRegistro)
{
    QRSubDetail1().Altura = 388;
    DesenharComprovanteEntrega(QRBandComprovanteEntrega(), {true, true, LogosBoletoSemRegistro()});

    TDesenhoCorpo corpo;
    corpo.Logos = LogosBoletoSemRegistro();
    corpo.VocabularioAntigo = true;
    corpo.Cip = false;
    corpo.EnderecoCedente = false;
    corpo.Parcela = true;
    corpo.LegendaInstrucoes =
        "Instruções (Todas as informações deste bloqueto são de exclusiva responsabilidade do cedente.)";
    corpo.AreaBarras = QRect(0, 324, 389, 49);

    // Only the payer's receipt drops its lower rows and gives the beneficiary's address two lines.
    TDesenhoCorpo corpoRecibo = corpo;
    corpoRecibo.Parte = TParteBoleto::Recibo;
    // Moves rows 3 onward down by 30 units, so row 3 starts at 116 instead of 86 and clears the
    // two address lines placed at 85 and 97.
    corpoRecibo.DeslocamentoInferior = 30;
    corpoRecibo.EnderecoCedenteDuasLinhas = true;
    DesenharCorpo(QRSubDetail1(), corpoRecibo);
    TDesenhista recibo(QRSubDetail1());
    recibo.Texto({}, "CNR - COBRANÇA NÃO REGISTRADA", kInicioCabecalho + 4, 12, 296, 10, true);
    recibo.Texto({}, "Recibo do Sacado", kInicioCabecalho + 300, 12, 188, 10, true, Qt::AlignRight);

    // Receives corpo, not corpoRecibo, so the lower parts keep no lower offset and a single
    // address box.
    DesenharFichaECompensacao(*this, corpo);
}
