#include "cbBoleto021.h"

#include "cbCorpoBoleto.h"

TBoleto021::TBoleto021() : TBoletoForm(md021)
{
    DesenharComprovanteEntrega(QRBandComprovanteEntrega(), {false, false, LogosBoleto021()});

    TDesenhoCorpo corpo;
    corpo.Logos = LogosBoleto021();
    corpo.NomeBanco = false;
    corpo.ChaveAsbace = true;
    corpo.LegendaLocalPagamento = "Local de Pagamento (Pagável preferencialmente em qualquer agência até o vencimento)";
    corpo.LegendaInstrucoes =
        "Instruções (Todas as informações deste bloqueto são de exclusiva responsabilidade do beneficiário.)";

    corpo.Parte = TParteBoleto::Recibo;
    DesenharCorpo(QRSubDetail1(), corpo);
    TDesenhista recibo(QRSubDetail1());
    recibo.Texto("lblReciboSacado", "Recibo do Pagador", kInicioCabecalho, 12, 488, 10, true, Qt::AlignRight);
    recibo.Texto("lblReciboPagador", "Recibo Pagador", kInicioCabecalho, 1, 488, 6, false, Qt::AlignRight);
    recibo.Texto("txtLinhaDigitavel", QString(), kInicioCabecalho, 11, 488, 11, true, Qt::AlignRight);

    corpo.Parte = TParteBoleto::Ficha;
    corpo.Deslocamento = -2;
    DesenharCorpo(QRFichaRegistro(), corpo);
    TDesenhista(QRFichaRegistro())
        .Texto("lblFichaCaixa", "Ficha de Registro", kInicioCabecalho, 10, 488, 10, true, Qt::AlignRight);

    corpo.Parte = TParteBoleto::Compensacao;
    corpo.Deslocamento = 2;
    DesenharCorpo(bandDetalhe(), corpo);
    TDesenhista(bandDetalhe())
        .Texto("txtLinhaDigitavel3", QString(), kInicioCabecalho, 13, 488, 11, true, Qt::AlignRight);
}
