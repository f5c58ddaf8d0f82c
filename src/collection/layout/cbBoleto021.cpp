/*
 * Builds the bank 021 layout. It has a delivery receipt, and a payer's receipt with no bank-name
 * text box but with the ASBACE key line. The same settings then draw the registration and
 * compensation parts.
 */
#include "cbBoleto021.h"

#include "cbCorpoBoleto.h"

TBoleto021::TBoleto021() : TBoletoForm(md021)
{
    DesenharComprovanteEntrega(QRBandComprovanteEntrega(), {false, false, LogosBoleto021()});

    TDesenhoCorpo corpo;
    corpo.Logos = LogosBoleto021();
    corpo.NomeBanco = false;
    corpo.ChaveAsbace = true;

    corpo.Parte = TParteBoleto::Recibo;
    DesenharCorpo(QRSubDetail1(), corpo);
    DesenharCabecalhoRecibo(QRSubDetail1());

    DesenharFichaECompensacao(*this, corpo);
}
