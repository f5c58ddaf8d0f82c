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
    corpo.LegendaLocalPagamento = "Local de Pagamento (Pagável preferencialmente em qualquer agência até o vencimento)";
    corpo.LegendaInstrucoes =
        "Instruções (Todas as informações deste bloqueto são de exclusiva responsabilidade do cedente.)";
    corpo.AreaBarras = QRect(0, 324, 389, 49);

    corpo.Parte = TParteBoleto::Recibo;
    corpo.DeslocamentoInferior = 30;
    corpo.EnderecoCedenteDuasLinhas = true;
    DesenharCorpo(QRSubDetail1(), corpo);
    TDesenhista recibo(QRSubDetail1());
    recibo.Texto({}, "CNR - COBRANÇA NÃO REGISTRADA", kInicioCabecalho, 12, 300, 10, true);
    recibo.Texto({}, "Recibo do Sacado", kInicioCabecalho + 300, 12, 188, 10, true, Qt::AlignRight);

    corpo.DeslocamentoInferior = 0;
    corpo.EnderecoCedenteDuasLinhas = false;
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
