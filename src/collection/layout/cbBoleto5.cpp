/*
 * Builds the general layout: a delivery receipt with the bank's name box, the default payer's
 * receipt with its header, and the registration and compensation parts.
 */
#include "cbBoleto5.h"

#include "cbCorpoBoleto.h"

TBoleto::TBoleto() : TBoletoForm(mdGeral)
{
    DesenharComprovanteEntrega(QRBandComprovanteEntrega(), {false, true, LogosBoletoGeral()});

    TDesenhoCorpo corpo;
    corpo.Logos = LogosBoletoGeral();

    corpo.Parte = TParteBoleto::Recibo;
    DesenharCorpo(QRSubDetail1(), corpo);
    DesenharCabecalhoRecibo(QRSubDetail1());

    DesenharFichaECompensacao(*this, corpo);
}
