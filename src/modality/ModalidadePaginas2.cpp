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
    BancoCredito(credito, NOMEADO(DBEdit6), NOMEADO(SpeedButton8), QStringLiteral("dbtBancoCreditoHSBC"));
    credito.Linha();
    DBEdit7 = credito.Edit(QStringLiteral("DBEdit7"), QStringLiteral("Agência"), "CODIGO_AGENCIA_FORNECEDOR", 60);
    DBEdit9 = credito.Edit(QStringLiteral("DBEdit9"), QStringLiteral("Dígito"), "DIGITO_AGENCIA_FORNECEDOR", 25);
    DBEdit8 = credito.Edit(QStringLiteral("DBEdit8"), QStringLiteral("Conta Corrente"), "CONTA_CORRENTE_FORNECEDOR", 110);
    DBEdit10 = credito.Edit(QStringLiteral("DBEdit10"), QStringLiteral("Dígito"), "DIGITO_CONTA_FORNECEDOR", 25);
    credito.Linha();
    AdrockDBRadioGroup6 = credito.Grupo(QStringLiteral("AdrockDBRadioGroup6"), QStringLiteral("Tipo de Conta"),
                                        "TIPO_CONTA", {QStringLiteral("1 - Conta Corrente"), QStringLiteral("2 - Poupança")},
                                        {QStringLiteral("1"), QStringLiteral("2")});
    DBEdit3 = credito.Edit(QStringLiteral("DBEdit3"), QStringLiteral("Valor"), "VALOR", 110);

    TabSheet2 = Aba(PageControl3, QStringLiteral("TabSheet2"),
                    QStringLiteral("Liquidação de Títulos em Carteira de Cobrança no HSBC"));
    Folha boleto(TabSheet2, DS_Titulo_Modalidade);
    Boleto(boleto, NOMEADO(DBEdit13), NOMEADO(SpeedButton10), NOMEADO(Label21), NOMEADO(dbtTipoCodBarHSBC),
                   NOMEADO(SpeedButton11));
    CodigoBarras(boleto, NOMEADO(rgTipoLayoutHSBC), NOMEADO(edtCodBarHSBC));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::MontaTabUnibanco() {
    TabUnibanco = Aba(PageControl1, QStringLiteral("TabUnibanco"), QStringLiteral("Unibanco"));
    Folha pagina(TabUnibanco, DS_Titulo_Modalidade);
    pgFormaLancUnb = pagina.Abas(QStringLiteral("pgFormaLancUnb"));

    Folha credito(Aba(pgFormaLancUnb, QStringLiteral("TabCreditoCCUnb"), kLegendaCredito), DS_Titulo_Modalidade);
    Favorecido(credito, QStringLiteral("dbeFavorecidoUnb"), QStringLiteral("Unb"));
    Conta(credito, NOMEADO(dbeCodBancoFornUnb), NOMEADO(psqBancoUnb1), QStringLiteral("Unb"));

    Folha boleto(Aba(pgFormaLancUnb, QStringLiteral("TabDupBancariaUnb"), kLegendaBoleto), DS_Titulo_Modalidade);
    Boleto(boleto, NOMEADO(dbtCodBancoFornUnb), NOMEADO(psqBancoUnb), NOMEADO(lblBancoFornUnb),
                   NOMEADO(dbtTipoCodBarUnb), NOMEADO(SpeedButton17));
    CodigoBarras(boleto, NOMEADO(rgTipoLayoutUnb), NOMEADO(edtCodBarUnb));

    Aba(pgFormaLancUnb, QStringLiteral("TabTributoUnb"), QStringLiteral("Tributo "));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::MontaTabSafra() {
    tabSafra = Aba(PageControl1, QStringLiteral("tabSafra"), QStringLiteral("Safra"));
    Folha pagina(tabSafra, DS_Titulo_Modalidade);
    cmbSafraModalidade = FormaLancamento(pagina, QStringLiteral("cmbSafraModalidade"), DS_ModalidadePagFor);
    pgcSafraTipoDocumentos = pagina.Abas(QStringLiteral("pgcSafraTipoDocumentos"));

    Folha credito(Aba(pgcSafraTipoDocumentos, QStringLiteral("tabSafraContaCorrente"), kLegendaCredito),
                  DS_Titulo_Modalidade);
    edtSafraFavorecido = Favorecido(credito, QStringLiteral("edtSafraFavorecido"), QStringLiteral("Safra"));
    Conta(credito, NOMEADO(edtSafraBancoFornecedor), NOMEADO(btnSafraBancoFornecedor), QStringLiteral("Safra"));
    pnlSafraCamaraCompensacao = credito.Painel(QStringLiteral("pnlSafraCamaraCompensacao"));
    Folha camara(pnlSafraCamaraCompensacao, DS_Titulo_Modalidade);
    rgpSafraCamaraCompensacao = camara.Grupo(
        QStringLiteral("rgpSafraCamaraCompensacao"), QStringLiteral("Câmara de Compensação"), "CODIGO_COMPENSACAO",
        {QStringLiteral("DOC"), QStringLiteral("TED"), QStringLiteral("CC")},
        {QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03")});
    DocumentoSafra(credito, NOMEADO(rgSafraTipoDocumento), NOMEADO(rgSafraCodigoOcorrencia));

    Folha boleto(Aba(pgcSafraTipoDocumentos, QStringLiteral("tabSafraTitulo"), kLegendaBoleto), DS_Titulo_Modalidade);
    Boleto(boleto, NOMEADO(edtSafraBancoFornecedorTT), NOMEADO(btnSafraBancoTT), NOMEADO(LblBancoFornSafra),
                   NOMEADO(edtSafraTipoCodBarraTT), NOMEADO(btnCadastraBancoSafra));
    DocumentoSafra(boleto, NOMEADO(rgSafraTipoDocumentoTT), NOMEADO(rgSafraCodigoOcorrenciaTT));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::MontaTabSofisa() {
    tabSofisa = Aba(PageControl1, QStringLiteral("tabSofisa"), QStringLiteral("Sofisa"));
    Folha pagina(tabSofisa, DS_Titulo_Modalidade);
    cmbSofisaModalidade = FormaLancamento(pagina, QStringLiteral("cmbSofisaModalidade"), DS_ModalidadePagFor);
    pgcSofisaTipoDocumentos = pagina.Abas(QStringLiteral("pgcSofisaTipoDocumentos"));

    Folha credito(Aba(pgcSofisaTipoDocumentos, QStringLiteral("tabSofisaContaCorrente"), kLegendaCredito),
                  DS_Titulo_Modalidade);
    edtSofisaFavorecido = Favorecido(credito, QStringLiteral("edtSofisaFavorecido"), QStringLiteral("Sofisa"));
    Conta(credito, NOMEADO(edtSofisaBancoFornecedor), NOMEADO(btnSofisaBancoFornecedor), QStringLiteral("Sofisa"));
    rgpSofisaCamaraCompensacao = CamaraDocTed(credito, QStringLiteral("rgpSofisaCamaraCompensacao"));

    Folha boleto(Aba(pgcSofisaTipoDocumentos, QStringLiteral("tabSofisaTT"), kLegendaBoleto),
                 DS_Titulo_Modalidade);
    Boleto(boleto, NOMEADO(edtSofisaBancoFornecedorTT), NOMEADO(btnSofisaBancoTT), NOMEADO(LblBancoFornSofisa),
                   NOMEADO(edtSofisaTipoCodBarraTT), NOMEADO(SpeedButton36));

    Aba(pgcSofisaTipoDocumentos, QStringLiteral("tabSofisaContasTributosComCodigoBarras"), kLegendaContasTributos);
    Aba(pgcSofisaTipoDocumentos, QStringLiteral("tabSofisaTributo"), QStringLiteral("Tributo"));

    tabSofisaPIX = Aba(pgcSofisaTipoDocumentos, QStringLiteral("tabSofisaPIX"), QStringLiteral("PIX"));
    Folha pix(tabSofisaPIX, DS_Titulo_Modalidade);
    Pix(pix, NOMEADO(ckb_Sofisa_tipo_chave_pix), NOMEADO(cxDBRadioGroup34), NOMEADO(edt_Sofisa_chave_pix), false);
    edt_sofisa_pix_qrcode = QRCode(pix, QStringLiteral("edt_sofisa_pix_qrcode"));
    ckb_sofisa_tipo_do_pagamento = TipoPagamentoPix(pix, QStringLiteral("ckb_sofisa_tipo_do_pagamento"));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::MontaTabCitibank() {
    TabCitibank = Aba(PageControl1, QStringLiteral("TabCitibank"), QStringLiteral("CitiBank"));
    Folha pagina(TabCitibank, DS_Titulo_Modalidade);
    pgFormaLancCtb = pagina.Abas(QStringLiteral("pgFormaLancCtb"));

    Folha credito(Aba(pgFormaLancCtb, QStringLiteral("TabCreditoCCCtb"), kLegendaCredito), DS_Titulo_Modalidade);
    credito.Linha();
    dbeFilialCitiBank = credito.Edit(QStringLiteral("dbeFilialCitiBank"), QStringLiteral("Filial"), "CODIGO_FILIAL", 40);
    psqFilialCitiBank = credito.Botao(QStringLiteral("psqFilialCitiBank"), QStringLiteral("Pesquisa Filial"));
    lblFilialCitiBank = credito.Rotulo(QStringLiteral("lblFilialCitiBank"), QString());
    lblFilialCitiBank->setMinimumWidth(160);
    Favorecido(credito, QStringLiteral("dbeFavorecidoCtb"), QStringLiteral("Ctb"));
    Conta(credito, NOMEADO(dbeCodBancoFornCtb), NOMEADO(psqBancoCtb1), QStringLiteral("Ctb"));

    Folha boleto(Aba(pgFormaLancCtb, QStringLiteral("TabDupBancariaCtb"), kLegendaBoleto), DS_Titulo_Modalidade);
    Boleto(boleto, NOMEADO(dbtCodBancoFornCtb), NOMEADO(psqBancoCtb), NOMEADO(lblBancoFornCtb),
                   NOMEADO(dbtTipoCodBarCtb), NOMEADO(SpeedButton19));
    CodigoBarras(boleto, NOMEADO(rgTipoLayoutCtb), NOMEADO(edtCodBarCtb));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::MontaTbSSicoob() {
    TbSSicoob = Aba(PageControl1, QStringLiteral("TbSSicoob"), QStringLiteral("SICOOB"));
    Folha pagina(TbSSicoob, DS_Titulo_Modalidade);
    DBLkC_ModalidadeSicoob = FormaLancamento(pagina, QStringLiteral("DBLkC_ModalidadeSicoob"), DS_ModalidadePagFor);
    PgCSicoob = pagina.Abas(QStringLiteral("PgCSicoob"));

    Folha credito(Aba(PgCSicoob, QStringLiteral("TbSCreditoCCSicoob"), kLegendaCredito), DS_Titulo_Modalidade);
    Favorecido(credito, QStringLiteral("dbeFavorecidoSicoob"), QStringLiteral("Sicoob"));
    Conta(credito, NOMEADO(DBEdit156), NOMEADO(SpeedButton29), QStringLiteral("Sicoob"));
    cxDBRadioGroup28 = CamaraDocTed(credito, QStringLiteral("cxDBRadioGroup28"));

    Folha boleto(Aba(PgCSicoob, QStringLiteral("TbSDupBancariaSicoob"), kLegendaBoleto), DS_Titulo_Modalidade);
    Boleto(boleto, NOMEADO(DBEdtCodBancoFornSicoob), NOMEADO(SpBBancoFornSicoob), NOMEADO(LblBancoFornSicoob),
                   NOMEADO(DBEdTipoCodBarSicoob), NOMEADO(SpeedButton31));
    boleto.Linha();
    RdGTipoLayoutSicoob = TipoLayout(boleto, QStringLiteral("RdGTipoLayoutSicoob"));

    Folha contas(Aba(PgCSicoob, QStringLiteral("TbSContasTributosComCodigoBarrasSicoob"), kLegendaContasTributos),
                 DS_Titulo_Modalidade);
    RdGTipoLayoutTributosSicoob = TipoLayout(contas, QStringLiteral("RdGTipoLayoutTributosSicoob"));
    Aba(PgCSicoob, QStringLiteral("TbSTributoSicoob"), QStringLiteral("Tributo "));
}

}  // namespace kavri
