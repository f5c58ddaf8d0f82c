// The bank pages of HSBC, Unibanco, Safra, Sofisa, Citibank and Sicoob.
#include "ModalidadeFolha.h"
#include "U_Titulo_Pagar_Detalhe_Modalidade.h"

namespace kavri {

void TF_Titulo_Pagar_Detalhe_Modalidade::MontaTabHSBC() {
    TabHSBC = Aba(PageControl1, QStringLiteral("TabHSBC"), QStringLiteral("HSBC"));
    Folha pagina(TabHSBC, DS_Titulo_Modalidade);
    PageControl3 = pagina.Abas(QStringLiteral("PageControl3"));

    TabSheet1 = Aba(PageControl3, QStringLiteral("TabSheet1"), kLegendaCredito);
    Folha credito(TabSheet1, DS_Titulo_Modalidade);
    credito.Linha();
    DBEdit4 = credito.Edit(QStringLiteral("DBEdit4"), QStringLiteral("Favorecido"), "RAZAO_SOCIAL_FAVORECIDO", 260);
    DBEdit5 = credito.Edit(QStringLiteral("DBEdit5"), QStringLiteral("CNPJ/CPF"), "CNPJ_CPF_FAVORECIDO", 130);
    credito.Linha();
    DBEdit6 = credito.Edit(QStringLiteral("DBEdit6"), QStringLiteral("Banco"), "CODIGO_BANCO_FORNECEDOR", 50);
    SpeedButton8 = credito.Botao(QStringLiteral("SpeedButton8"), kDicaPesquisaBanco);
    credito.Texto(QStringLiteral("dbtBancoCreditoHSBC"), "BANCO_CREDITO");
    credito.Linha();
    DBEdit7 = credito.Edit(QStringLiteral("DBEdit7"), QStringLiteral("Agência"), "CODIGO_AGENCIA_FORNECEDOR", 60);
    DBEdit9 = credito.Edit(QStringLiteral("DBEdit9"), QStringLiteral("Dígito"), "DIGITO_AGENCIA_FORNECEDOR", 25);
    DBEdit8 = credito.Edit(QStringLiteral("DBEdit8"), QStringLiteral("Conta Corrente"), "CONTA_CORRENTE_FORNECEDOR", 110);
    DBEdit10 = credito.Edit(QStringLiteral("DBEdit10"), QStringLiteral("Dígito"), "DIGITO_CONTA_FORNECEDOR", 25);
    credito.Linha();
    AdrockDBRadioGroup6 = credito.Grupo(QStringLiteral("AdrockDBRadioGroup6"), QStringLiteral("Tipo de Conta"),
                                        "TIPO_CONTA", {QStringLiteral("Conta Corrente"), QStringLiteral("Poupança")},
                                        {QStringLiteral("1"), QStringLiteral("2")});
    DBEdit3 = credito.Edit(QStringLiteral("DBEdit3"), QStringLiteral("Valor"), "VALOR", 110);

    TabSheet2 = Aba(PageControl3, QStringLiteral("TabSheet2"),
                    QStringLiteral("Liquidação de Títulos em Carteira de Cobrança no HSBC"));
    Folha boleto(TabSheet2, DS_Titulo_Modalidade);
    const BancoBoleto b = Boleto(boleto, QStringLiteral("DBEdit13"), QStringLiteral("SpeedButton10"),
                                 QStringLiteral("Label21"), QStringLiteral("dbtTipoCodBarHSBC"),
                                 QStringLiteral("SpeedButton11"));
    DBEdit13 = b.banco;
    SpeedButton10 = b.pesquisa;
    Label21 = b.nome;
    dbtTipoCodBarHSBC = b.tipo;
    SpeedButton11 = b.cadastra;
    boleto.Linha();
    rgTipoLayoutHSBC = TipoLayout(boleto, QStringLiteral("rgTipoLayoutHSBC"));
    edtCodBarHSBC = boleto.Livre(QStringLiteral("edtCodBarHSBC"), QStringLiteral("Código de Barras"));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::MontaTabUnibanco() {
    TabUnibanco = Aba(PageControl1, QStringLiteral("TabUnibanco"), QStringLiteral("Unibanco"));
    Folha pagina(TabUnibanco, DS_Titulo_Modalidade);
    pgFormaLancUnb = pagina.Abas(QStringLiteral("pgFormaLancUnb"));

    Folha credito(Aba(pgFormaLancUnb, QStringLiteral("tsCreditoUnb"), kLegendaCredito), DS_Titulo_Modalidade);
    Favorecido(credito, QStringLiteral("dbeFavorecidoUnb"), QStringLiteral("Unb"));
    const ContaCredito conta = Conta(credito, QStringLiteral("dbeCodBancoFornUnb"), QStringLiteral("psqBancoUnb1"),
                                     QStringLiteral("Unb"));
    dbeCodBancoFornUnb = conta.banco;
    psqBancoUnb1 = conta.pesquisa;

    Folha boleto(Aba(pgFormaLancUnb, QStringLiteral("tsBoletoUnb"), kLegendaBoleto), DS_Titulo_Modalidade);
    const BancoBoleto b = Boleto(boleto, QStringLiteral("dbtCodBancoFornUnb"), QStringLiteral("psqBancoUnb"),
                                 QStringLiteral("lblBancoFornUnb"), QStringLiteral("dbtTipoCodBarUnb"),
                                 QStringLiteral("SpeedButton17"));
    dbtCodBancoFornUnb = b.banco;
    psqBancoUnb = b.pesquisa;
    lblBancoFornUnb = b.nome;
    dbtTipoCodBarUnb = b.tipo;
    SpeedButton17 = b.cadastra;
    boleto.Linha();
    rgTipoLayoutUnb = TipoLayout(boleto, QStringLiteral("rgTipoLayoutUnb"));
    edtCodBarUnb = boleto.Livre(QStringLiteral("edtCodBarUnb"), QStringLiteral("Código de Barras"));

    Aba(pgFormaLancUnb, QStringLiteral("tsTributoUnb"), QStringLiteral("Tributo "));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::MontaTabSafra() {
    tabSafra = Aba(PageControl1, QStringLiteral("tabSafra"), QStringLiteral("Safra"));
    Folha pagina(tabSafra, DS_Titulo_Modalidade);
    pagina.Linha();
    cmbSafraModalidade = pagina.Lista(QStringLiteral("cmbSafraModalidade"), QStringLiteral("Forma de Lançamento"),
                                      "MODALIDADE_PAGAMENTO", DS_ModalidadePagFor, "MODALIDADE_PAGAMENTO",
                                      "DESCRICAO_MODALIDADE");
    pgcSafraTipoDocumentos = pagina.Abas(QStringLiteral("pgcSafraTipoDocumentos"));

    Folha credito(Aba(pgcSafraTipoDocumentos, QStringLiteral("tabSafraContaCorrente"), kLegendaCredito),
                  DS_Titulo_Modalidade);
    edtSafraFavorecido = Favorecido(credito, QStringLiteral("edtSafraFavorecido"), QStringLiteral("Safra"));
    const ContaCredito conta = Conta(credito, QStringLiteral("edtSafraBancoFornecedor"),
                                     QStringLiteral("btnSafraBancoFornecedor"), QStringLiteral("Safra"));
    edtSafraBancoFornecedor = conta.banco;
    btnSafraBancoFornecedor = conta.pesquisa;
    credito.Linha();
    rgpSafraCamaraCompensacao = credito.Grupo(
        QStringLiteral("rgpSafraCamaraCompensacao"), QStringLiteral("Câmara de Compensação"), "CODIGO_COMPENSACAO",
        {QStringLiteral("DOC"), QStringLiteral("TED"), QStringLiteral("CC")},
        {QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03")});

    Folha boleto(Aba(pgcSafraTipoDocumentos, QStringLiteral("tabSafraTitulo"), kLegendaBoleto), DS_Titulo_Modalidade);
    const BancoBoleto b = Boleto(boleto, QStringLiteral("edtSafraBancoFornecedorTT"), QStringLiteral("btnSafraBancoTT"),
                                 QStringLiteral("LblBancoFornSafra"), QStringLiteral("edtSafraTipoCodBarraTT"),
                                 QStringLiteral("btnCadastraBancoSafra"));
    edtSafraBancoFornecedorTT = b.banco;
    btnSafraBancoTT = b.pesquisa;
    LblBancoFornSafra = b.nome;
    edtSafraTipoCodBarraTT = b.tipo;
    btnCadastraBancoSafra = b.cadastra;
}

void TF_Titulo_Pagar_Detalhe_Modalidade::MontaTabSofisa() {
    tabSofisa = Aba(PageControl1, QStringLiteral("tabSofisa"), QStringLiteral("Sofisa"));
    Folha pagina(tabSofisa, DS_Titulo_Modalidade);
    pagina.Linha();
    cmbSofisaModalidade = pagina.Lista(QStringLiteral("cmbSofisaModalidade"), QStringLiteral("Forma de Lançamento"),
                                       "MODALIDADE_PAGAMENTO", DS_ModalidadePagFor, "MODALIDADE_PAGAMENTO",
                                       "DESCRICAO_MODALIDADE");
    pgcSofisaTipoDocumentos = pagina.Abas(QStringLiteral("pgcSofisaTipoDocumentos"));

    Folha credito(Aba(pgcSofisaTipoDocumentos, QStringLiteral("tabSofisaContaCorrente"), kLegendaCredito),
                  DS_Titulo_Modalidade);
    edtSofisaFavorecido = Favorecido(credito, QStringLiteral("edtSofisaFavorecido"), QStringLiteral("Sofisa"));
    const ContaCredito conta = Conta(credito, QStringLiteral("edtSofisaBancoFornecedor"),
                                     QStringLiteral("btnSofisaBancoFornecedor"), QStringLiteral("Sofisa"));
    edtSofisaBancoFornecedor = conta.banco;
    btnSofisaBancoFornecedor = conta.pesquisa;

    Folha boleto(Aba(pgcSofisaTipoDocumentos, QStringLiteral("tabSofisaTT"), kLegendaBoleto),
                 DS_Titulo_Modalidade);
    const BancoBoleto b = Boleto(boleto, QStringLiteral("edtSofisaBancoFornecedorTT"),
                                 QStringLiteral("btnSofisaBancoTT"), QStringLiteral("LblBancoFornSofisa"),
                                 QStringLiteral("edtSofisaTipoCodBarraTT"), QStringLiteral("SpeedButton36"));
    edtSofisaBancoFornecedorTT = b.banco;
    btnSofisaBancoTT = b.pesquisa;
    LblBancoFornSofisa = b.nome;
    edtSofisaTipoCodBarraTT = b.tipo;
    SpeedButton36 = b.cadastra;

    Aba(pgcSofisaTipoDocumentos, QStringLiteral("tabSofisaContasTributosComCodigoBarras"), kLegendaContasTributos);
    Aba(pgcSofisaTipoDocumentos, QStringLiteral("tabSofisaTributo"), QStringLiteral("Tributo"));

    tabSofisaPIX = Aba(pgcSofisaTipoDocumentos, QStringLiteral("tabSofisaPIX"), QStringLiteral("PIX"));
    Folha pix(tabSofisaPIX, DS_Titulo_Modalidade);
    const ControlesPix p = Pix(pix, QStringLiteral("ckb_Sofisa_tipo_chave_pix"), QStringLiteral("edt_Sofisa_chave_pix"),
                               QStringLiteral("edt_sofisa_pix_qrcode"), QStringLiteral("cxDBRadioGroup34"), false);
    ckb_Sofisa_tipo_chave_pix = p.tipo;
    edt_Sofisa_chave_pix = p.chave;
    edt_sofisa_pix_qrcode = p.qrcode;
    cxDBRadioGroup34 = p.conta;
    ckb_sofisa_tipo_do_pagamento = TipoPagamentoPix(pix, QStringLiteral("ckb_sofisa_tipo_do_pagamento"));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::MontaTabCitibank() {
    TabCitibank = Aba(PageControl1, QStringLiteral("TabCitibank"), QStringLiteral("CitiBank"));
    Folha pagina(TabCitibank, DS_Titulo_Modalidade);
    pgFormaLancCtb = pagina.Abas(QStringLiteral("pgFormaLancCtb"));

    Folha credito(Aba(pgFormaLancCtb, QStringLiteral("tsCreditoCtb"), kLegendaCredito), DS_Titulo_Modalidade);
    credito.Linha();
    dbeFilialCitiBank = credito.Edit(QStringLiteral("dbeFilialCitiBank"), QStringLiteral("Filial"), "CODIGO_FILIAL", 40);
    psqFilialCitiBank = credito.Botao(QStringLiteral("psqFilialCitiBank"), QStringLiteral("Pesquisa Filial"));
    lblFilialCitiBank = credito.Rotulo(QStringLiteral("lblFilialCitiBank"), QString());
    lblFilialCitiBank->setMinimumWidth(160);
    Favorecido(credito, QStringLiteral("dbeFavorecidoCtb"), QStringLiteral("Ctb"));
    const ContaCredito conta = Conta(credito, QStringLiteral("dbeCodBancoFornCtb"), QStringLiteral("psqBancoCtb1"),
                                     QStringLiteral("Ctb"));
    dbeCodBancoFornCtb = conta.banco;
    psqBancoCtb1 = conta.pesquisa;

    Folha boleto(Aba(pgFormaLancCtb, QStringLiteral("tsBoletoCtb"), kLegendaBoleto), DS_Titulo_Modalidade);
    const BancoBoleto b = Boleto(boleto, QStringLiteral("dbtCodBancoFornCtb"), QStringLiteral("psqBancoCtb"),
                                 QStringLiteral("lblBancoFornCtb"), QStringLiteral("dbtTipoCodBarCtb"),
                                 QStringLiteral("SpeedButton19"));
    dbtCodBancoFornCtb = b.banco;
    psqBancoCtb = b.pesquisa;
    lblBancoFornCtb = b.nome;
    dbtTipoCodBarCtb = b.tipo;
    SpeedButton19 = b.cadastra;
    boleto.Linha();
    rgTipoLayoutCtb = TipoLayout(boleto, QStringLiteral("rgTipoLayoutCtb"));
    edtCodBarCtb = boleto.Livre(QStringLiteral("edtCodBarCtb"), QStringLiteral("Código de Barras"));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::MontaTbSSicoob() {
    TbSSicoob = Aba(PageControl1, QStringLiteral("TbSSicoob"), QStringLiteral("SICOOB"));
    Folha pagina(TbSSicoob, DS_Titulo_Modalidade);
    pagina.Linha();
    DBLkC_ModalidadeSicoob = pagina.Lista(QStringLiteral("DBLkC_ModalidadeSicoob"), QStringLiteral("Forma de Lançamento"),
                                          "MODALIDADE_PAGAMENTO", DS_ModalidadePagFor, "MODALIDADE_PAGAMENTO",
                                          "DESCRICAO_MODALIDADE");
    PgCSicoob = pagina.Abas(QStringLiteral("PgCSicoob"));

    Folha credito(Aba(PgCSicoob, QStringLiteral("TbSCreditoCCSicoob"), kLegendaCredito), DS_Titulo_Modalidade);
    Favorecido(credito, QStringLiteral("dbeFavorecidoSicoob"), QStringLiteral("Sicoob"));
    const ContaCredito conta = Conta(credito, QStringLiteral("DBEdit156"), QStringLiteral("SpeedButton29"),
                                     QStringLiteral("Sicoob"));
    DBEdit156 = conta.banco;
    SpeedButton29 = conta.pesquisa;

    Folha boleto(Aba(PgCSicoob, QStringLiteral("TbSDupBancariaSicoob"), kLegendaBoleto), DS_Titulo_Modalidade);
    const BancoBoleto b = Boleto(boleto, QStringLiteral("DBEdtCodBancoFornSicoob"), QStringLiteral("SpBBancoFornSicoob"),
                                 QStringLiteral("LblBancoFornSicoob"), QStringLiteral("DBEdTipoCodBarSicoob"),
                                 QStringLiteral("SpeedButton31"));
    DBEdtCodBancoFornSicoob = b.banco;
    SpBBancoFornSicoob = b.pesquisa;
    LblBancoFornSicoob = b.nome;
    DBEdTipoCodBarSicoob = b.tipo;
    SpeedButton31 = b.cadastra;
    boleto.Linha();
    RdGTipoLayoutSicoob = TipoLayout(boleto, QStringLiteral("RdGTipoLayoutSicoob"));

    Folha contas(Aba(PgCSicoob, QStringLiteral("TbSContasTributosComCodigoBarrasSicoob"), kLegendaContasTributos),
                 DS_Titulo_Modalidade);
    RdGTipoLayoutTributosSicoob = TipoLayout(contas, QStringLiteral("RdGTipoLayoutTributosSicoob"));
    Aba(PgCSicoob, QStringLiteral("TbSTributoSicoob"), QStringLiteral("Tributo "));
}

}  // namespace kavri
