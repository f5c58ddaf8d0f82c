// The bank pages of Banco do Brasil, Santander, Banrisul, both Bradesco pages, Itaú and Banco Real.
#include "ModalidadeFolha.h"
#include "U_Titulo_Pagar_Detalhe_Modalidade.h"

namespace kavri {

void TF_Titulo_Pagar_Detalhe_Modalidade::MontaTabBrasil() {
    TabBrasil = Aba(PageControl1, QStringLiteral("TabBrasil"), QStringLiteral("Banco do Brasil"));
    Folha pagina(TabBrasil, DS_Titulo_Modalidade);
    pgFormaLancBB = pagina.Abas(QStringLiteral("pgFormaLancBB"));

    Folha credito(Aba(pgFormaLancBB, QStringLiteral("TabCreditoCCBB"), kLegendaCredito), DS_Titulo_Modalidade);
    Favorecido(credito, QStringLiteral("dbeFavorecidoBB"), QStringLiteral("BB"));
    rgTipoPessoaBB = TipoPessoa(credito, QStringLiteral("rgTipoPessoaBB"));
    Conta(credito, NOMEADO(dbeCodBancoForn), NOMEADO(psqBancoBB1), QStringLiteral("BB"));

    Folha boleto(Aba(pgFormaLancBB, QStringLiteral("TabDupBancariaBB"), kLegendaBoleto), DS_Titulo_Modalidade);
    Boleto(boleto, NOMEADO(dbtCodBancoFornBB), NOMEADO(psqBancoBB), NOMEADO(lblBancoForn), NOMEADO(dbtTipoCodBarBB),
                   NOMEADO(cadBanco));
    CodigoBarras(boleto, NOMEADO(rgTipoLayoutBB), NOMEADO(edtCodBarBB));

    // Rows from the top: the tax panels go in above the sheet's stretch.
    Folha(Aba(pgFormaLancBB, QStringLiteral("TabTributoBB"), QStringLiteral("Tributo")), DS_Titulo_Modalidade);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::MontaTabSantander() {
    TabSantander = Aba(PageControl1, QStringLiteral("TabSantander"), QStringLiteral("Santander"));
    Folha pagina(TabSantander, DS_Titulo_Modalidade);
    pagina.Linha();
    edtObservacaoPagFor = pagina.Edit(QStringLiteral("edtObservacaoPagFor"), QStringLiteral("Observação"),
                                      "OBSERVACAO_PAGFOR", 420);
    edtObservacaoPagFor->SetDataSource(origem_.DS_TituloPagar());
    edtObservacaoPagFor->setReadOnly(true);
    edtObservacaoPagFor->SetUpperCase(true);
    pgFormaLancSantander = pagina.Abas(QStringLiteral("pgFormaLancSantander"));

    Folha credito(Aba(pgFormaLancSantander, QStringLiteral("TabCreditoCCSantander"), kLegendaCredito),
                  DS_Titulo_Modalidade);
    Favorecido(credito, QStringLiteral("dbeFavorecidoSantander"), QStringLiteral("Santander"));
    Conta(credito, NOMEADO(dbeCodBancoFornSantander), NOMEADO(psqBancoSantander1), QStringLiteral("Santander"));
    credito.Linha();
    // Its change step does nothing: the clearing house is only stored.
    rgCamaraCompensacaoSantander =
        credito.Grupo(QStringLiteral("rgCamaraCompensacaoSantander"), QStringLiteral("Câmara de Compensação"),
                      "CODIGO_COMPENSACAO", {QStringLiteral("DOC"), QStringLiteral("TED")},
                      {QStringLiteral("700"), QStringLiteral("018")});

    Folha boleto(Aba(pgFormaLancSantander, QStringLiteral("TabDupBancariaSantander"), kLegendaBoleto),
                 DS_Titulo_Modalidade);
    Boleto(boleto, NOMEADO(dbtCodBancoFornSantander), NOMEADO(psqBancoSantander), NOMEADO(lblBancoFornSantander),
                   NOMEADO(dbtTipoCodBarSantander), NOMEADO(SpeedButton14));
    CodigoBarras(boleto, NOMEADO(rgTipoLayoutSantander), NOMEADO(edtCodBarSantander));

    Aba(pgFormaLancSantander, QStringLiteral("TabTributoSantander"), QStringLiteral("Tributo "));
    Aba(pgFormaLancSantander, QStringLiteral("TabIpvaSantander"), QStringLiteral("Ipva"));
    Folha contas(Aba(pgFormaLancSantander, QStringLiteral("TabContasTributosComCodigoBarrasSantander"), kLegendaContasTributos),
                 DS_Titulo_Modalidade);
    rgTipoLayoutSantanderCtaTriComCodigoBarra =
        TipoLayout(contas, QStringLiteral("rgTipoLayoutSantanderCtaTriComCodigoBarra"));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::MontaTabBanrisul() {
    tabBanrisul = Aba(PageControl1, QStringLiteral("tabBanrisul"), QStringLiteral("Banrisul"));
    Folha pagina(tabBanrisul, DS_Titulo_Modalidade);
    cmbBanrisulModalidade = FormaLancamento(pagina, QStringLiteral("cmbBanrisulModalidade"), DS_ModalidadePagFor);
    pgcBanrisulTipoDocumentos = pagina.Abas(QStringLiteral("pgcBanrisulTipoDocumentos"));

    Folha credito(Aba(pgcBanrisulTipoDocumentos, QStringLiteral("tabBanrisulContaCorrente"), kLegendaCredito),
                  DS_Titulo_Modalidade);
    edtBanrisulFavorecido = Favorecido(credito, QStringLiteral("edtBanrisulFavorecido"), QStringLiteral("Banrisul"));
    BancoCredito(credito, NOMEADO(edtBanrisulBancoFornecedor), NOMEADO(btnBanrisulBancoFornecedor), QStringLiteral("dbtBancoCreditoBanrisul"));
    credito.Linha();
    edtBanrisulAgenciaFornecedor = credito.Edit(QStringLiteral("edtBanrisulAgenciaFornecedor"), QStringLiteral("Agência"),
                                                "CODIGO_AGENCIA_FORNECEDOR", 60);
    edtBanrisulDigitoAgenciaFornecedor = credito.Edit(QStringLiteral("edtBanrisulDigitoAgenciaFornecedor"),
                                                      QStringLiteral("Dígito"), "DIGITO_AGENCIA_FORNECEDOR", 25);
    edtBanrisulContaCorrenteFornecedor = credito.Edit(QStringLiteral("edtBanrisulContaCorrenteFornecedor"),
                                                      QStringLiteral("Conta Corrente"), "CONTA_CORRENTE_FORNECEDOR", 110);
    edtBanrisulDigitoContaCorrenteFornecedor = credito.Edit(QStringLiteral("edtBanrisulDigitoContaCorrenteFornecedor"),
                                                            QStringLiteral("Dígito"), "DIGITO_CONTA_FORNECEDOR", 25);
    credito.Linha();
    rgpBanrisulCamaraCompensacao = credito.Grupo(
        QStringLiteral("rgpBanrisulCamaraCompensacao"), QStringLiteral("Câmara de Compensação"), "CODIGO_COMPENSACAO",
        {QStringLiteral("DOC"), QStringLiteral("TED"), QStringLiteral("PIX")},
        {QStringLiteral("700"), QStringLiteral("018"), QStringLiteral("009")});
    pnlBanrisulPix = credito.Painel(QStringLiteral("pnlBanrisulPix"));
    Folha pix(pnlBanrisulPix, DS_Titulo_Modalidade);
    Pix(pix, NOMEADO(ckb_Banrisul_tipo_chave_pix), NOMEADO(ckb_Banrisul_tipo_conta_pix), NOMEADO(edt_Banrisul_chave_pix),
        true);
    pix.Linha();
    ckb_Banrisul_tipo_do_pagamento =
        pix.Lista(QStringLiteral("ckb_Banrisul_tipo_do_pagamento"), QStringLiteral("Tipo do Serviço / Tipo do Pagamento"),
                  "FINALIDADE_DOC", DS_FinalidadeDocPagto, "FINALIDADE_DOC", "DESCRICAO_FINALIDADE_DOC");

    Folha boleto(Aba(pgcBanrisulTipoDocumentos, QStringLiteral("tabBanrisulTT"), kLegendaBoleto),
                 DS_Titulo_Modalidade);
    Boleto(boleto, NOMEADO(edtBanrisulBancoFornecedorTT), NOMEADO(btnBanrisulBancoTT), NOMEADO(LblBancoFornBanrisul),
                   NOMEADO(edtBanrisulTipoCodBarraTT), NOMEADO(SpeedButton35));

    Aba(pgcBanrisulTipoDocumentos, QStringLiteral("tabBanrisulContasTributosComCodigoBarras"), kLegendaContasTributos);
    Aba(pgcBanrisulTipoDocumentos, QStringLiteral("tabBanrisulTributo"), QStringLiteral("Tributo"));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::MontaTabBradesco() {
    TabBradesco = Aba(PageControl1, QStringLiteral("TabBradesco"), QStringLiteral("Bradesco"));
    Folha pagina(TabBradesco, DS_Titulo_Modalidade);
    pagina.Linha();
    DBEdit1 = pagina.Edit(QStringLiteral("DBEdit1"), QStringLiteral("Valor"), "VALOR", 110);
    PageControl2 = pagina.Abas(QStringLiteral("PageControl2"));

    TabSheet_cc = Aba(PageControl2, QStringLiteral("TabSheet_cc"), kLegendaCredito);
    Folha cc(TabSheet_cc, DS_Titulo_Modalidade);
    DBEdit32 = Favorecido(cc, QStringLiteral("DBEdit32"), QStringLiteral("Bradesco"));
    TipoPessoa(cc, QStringLiteral("rgTipoPessoaBradesco"));
    Conta(cc, NOMEADO(DBEdit19), NOMEADO(SpeedButton2), QStringLiteral("Bradesco"));

    TabSheet_doc = Aba(PageControl2, QStringLiteral("TabSheet_doc"), QStringLiteral("DOC - Documento de Ordem de Crédito"));
    Folha doc(TabSheet_doc, DS_Titulo_Modalidade);
    BancoCredito(doc, NOMEADO(DBEdit26), NOMEADO(SpeedButton3), QStringLiteral("dbtBancoCreditoDoc"));
    doc.Linha();
    AdrockRadioGroup2 = doc.Grupo(QStringLiteral("AdrockRadioGroup2"), QStringLiteral("Tipo DOC/TED"), "CAMPO_LIVRE",
                                  {QStringLiteral("C (Outra Titularidade)"), QStringLiteral("D (Mesma Titularidade)")},
                                  {QStringLiteral("C"), QStringLiteral("D")});
    AdrockRadioGroup3 = doc.Grupo(
        QStringLiteral("AdrockRadioGroup3"), QStringLiteral("Finalidade"), "FINALIDADE_DOC",
        {QStringLiteral("Crédito em Conta Corrente"), QStringLiteral("Pagamento de Aluguel/Condomínio"),
         QStringLiteral("Pagamento de Duplicata/Títulos"), QStringLiteral("Pagamento de Dividendos"),
         QStringLiteral("Pagamento de Mensalidade Escolar"), QStringLiteral("Pagamento de Salários"),
         QStringLiteral("Pagamento a Fornecedores"), QStringLiteral("Outros")},
        {"1", "2", "3", "4", "5", "6", "7", "99"});
    AdrockRadioGroup4 = doc.Grupo(QStringLiteral("AdrockRadioGroup4"), QStringLiteral("Finalidade"), "FINALIDADE_DOC",
                                  {QStringLiteral("Crédito em Conta Corrente"), QStringLiteral("DOC para Depósito Judicial")},
                                  {QStringLiteral("1"), QStringLiteral("12")});
    AdrockRadioGroup4->SetDataSource(origem_.DS_TituloPagar());
    doc.Linha();
    AdrockDBRadioGroup1 = doc.Grupo(
        QStringLiteral("AdrockDBRadioGroup1"), QStringLiteral("Tipo de Conta"), "TIPO_CONTA",
        {QStringLiteral("Conta Corrente Individual"), QStringLiteral("Conta Poupança Individual"),
         QStringLiteral("Conta Depósito Judicial Individual"), QStringLiteral("Conta Corrente Conjunta"),
         QStringLiteral("Conta Poupança Conjunta"), QStringLiteral("Conta Depósito Judicial Conjunta")},
        {"01", "02", "03", "11", "12", "13"});
    AdrockDBDateTimeEdit4 =
        doc.Edit(QStringLiteral("AdrockDBDateTimeEdit4"), QStringLiteral("Hora Consulta Saldo"), "HORA_CONSULTA_SALDO", 70);

    TabSheet_terceiro = Aba(PageControl2, QStringLiteral("TabSheet_terceiro"), QStringLiteral("Título de Terceiro"));
    Folha terceiro(TabSheet_terceiro, DS_Titulo_Modalidade);
    Boleto(terceiro, NOMEADO(edBanco), NOMEADO(B_Banco_Pagfor), NOMEADO(lbbanco), NOMEADO(dbtTipoCodBar),
                     NOMEADO(SpeedButton5));
    CodigoBarras(terceiro, NOMEADO(rg_Linha_Barra), NOMEADO(ed_Codigo_Barra));

    TabSheet_ChequeOp = Aba(PageControl2, QStringLiteral("TabSheet_ChequeOp"), QStringLiteral("Cheque OP"));

    TabDDA = Aba(PageControl2, QStringLiteral("TabDDA"), QStringLiteral("Rastreamento de Títulos (DDA)"));
    Folha dda(TabDDA, DS_Titulo_Modalidade);
    BancoCredito(dda, NOMEADO(DBEdit115), NOMEADO(SpeedButton4), QStringLiteral("dbtBancoCreditoDDA"));
    dda.Linha();
    cxDBRadioGroup10 = dda.Grupo(QStringLiteral("cxDBRadioGroup10"), QStringLiteral("Tipo de Conta"), "TIPO_CONTA",
                                 {QStringLiteral("Conta Corrente"), QStringLiteral("Conta Poupança")},
                                 {QStringLiteral("01"), QStringLiteral("02")});
    cxDBRadioGroup18 = dda.Grupo(QStringLiteral("cxDBRadioGroup18"), QStringLiteral("Tipo de Documento"),
                                 "TIPO_DOCUMENTO", {QStringLiteral("DOC"), QStringLiteral("TED")},
                                 {QStringLiteral("01"), QStringLiteral("02")});
    Panel14 = dda.Painel(QStringLiteral("Panel14"));
    Folha painel(Panel14, DS_Titulo_Modalidade);
    painel.Edit(QStringLiteral("dbeMoedaDDA"), QStringLiteral("Moeda"), "MOEDA", 25);
    painel.Edit(QStringLiteral("dbeCampoLivreDDA"), QStringLiteral("Campo Livre"), "CAMPO_LIVRE", 200);
    painel.Edit(QStringLiteral("dbeDigitoCodigoBarraDDA"), QStringLiteral("Dígito Código Barra"), "DIGITO_CODIGO_BARRA", 25);
    painel.Linha();
    painel.Edit(QStringLiteral("dbeReconhecimentoDividaDDA"), QStringLiteral("Reconhecimento Dívida"),
                "RECONHECIMENTO_DIVIDA", 25);
    painel.Edit(QStringLiteral("dbeCodigoMotivoAlegacaoDDA"), QStringLiteral("Código Motivo Alegação"),
                "CODIGO_MOTIVO_ALEGACAO", 40);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::MontaTabBradescoCNAB240() {
    TabBradescoCNAB240 = Aba(PageControl1, QStringLiteral("TabBradescoCNAB240"), QStringLiteral("Bradesco"));
    Folha pagina(TabBradescoCNAB240, DS_Titulo_Modalidade);
    pgFormaLancBradesco = pagina.Abas(QStringLiteral("pgFormaLancBradesco"));

    Folha credito(Aba(pgFormaLancBradesco, QStringLiteral("TabCreditoCCBradesco"), kLegendaCredito), DS_Titulo_Modalidade);
    Favorecido(credito, QStringLiteral("dbeFavorecidoBradesco"), QStringLiteral("Bradesco240"));
    Conta(credito, NOMEADO(dbeCodBancoFornBradesco), NOMEADO(psqBancoBradesco), QStringLiteral("Bradesco240"));

    Folha boleto(Aba(pgFormaLancBradesco, QStringLiteral("TabDupBancariaBradesco"), kLegendaBoleto), DS_Titulo_Modalidade);
    Boleto(boleto, NOMEADO(dbtCodBancoFornBradesco), NOMEADO(psqBancoBradesco1), NOMEADO(lblBancoFornBradesco),
                   NOMEADO(dbtTipoCodBarBradesco), NOMEADO(SpeedButton25));
    CodigoBarras(boleto, NOMEADO(rgTipoLayoutBradesco), NOMEADO(edtCodBarBradesco));

    Aba(pgFormaLancBradesco, QStringLiteral("TabTributoBradesco"), QStringLiteral("Tributo "));
    Aba(pgFormaLancBradesco, QStringLiteral("TabIpvaBradeco"), QStringLiteral("Ipva"));
    Folha contas(Aba(pgFormaLancBradesco, QStringLiteral("TabContasTributosComCodigoBarras"), kLegendaContasTributos),
                 DS_Titulo_Modalidade);
    rgTipoLayoutBradescoCtaTriComCodigoBarra =
        TipoLayout(contas, QStringLiteral("rgTipoLayoutBradescoCtaTriComCodigoBarra"));

    TabPix = Aba(pgFormaLancBradesco, QStringLiteral("TabPix"), QStringLiteral("Pix"));
    Folha pix(TabPix, DS_Titulo_Modalidade);
    Pix(pix, NOMEADO(cxDBRG_tipo_chave_pix), NOMEADO(cxDBRG_tipo_conta), NOMEADO(DBM_chave_pix), false);
    DBM_pix_qrcode = QRCode(pix, QStringLiteral("DBM_pix_qrcode"));
    cxDBRG_tipo_do_pagamento = TipoPagamentoPix(pix, QStringLiteral("cxDBRG_tipo_do_pagamento"));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::MontaTabItau() {
    TabItau = Aba(PageControl1, QStringLiteral("TabItau"), QStringLiteral("Itaú"));
    Folha pagina(TabItau, DS_Titulo_Modalidade);
    pnlPagadorItau = pagina.Painel(QStringLiteral("pnlPagadorItau"));
    Folha pagador(pnlPagadorItau, DS_Titulo_Modalidade);
    pagador.Edit(QStringLiteral("dbeRazaoSocialPagadorItau"), QStringLiteral("Pagador"), "RAZAO_SOCIAL_PAGADOR", 240);
    pagador.Edit(QStringLiteral("dbeCnpjCpfPagadorItau"), QStringLiteral("CNPJ/CPF"), "CNPJ_CPF_PAGADOR", 130);
    pgFormaLancItau = pagina.Abas(QStringLiteral("pgFormaLancItau"));

    Folha credito(Aba(pgFormaLancItau, QStringLiteral("TabCreditoCCItau"), kLegendaCredito), DS_Titulo_Modalidade);
    Favorecido(credito, QStringLiteral("dbeFavorecidoItau"), QStringLiteral("Itau"));
    Conta(credito, NOMEADO(dbeCodBancoFornItau), NOMEADO(psqBancoItau1), QStringLiteral("Itau"));

    Folha boleto(Aba(pgFormaLancItau, QStringLiteral("TabDupBancariaItau"), kLegendaBoleto), DS_Titulo_Modalidade);
    Boleto(boleto, NOMEADO(dbtCodBancoFornItau), NOMEADO(psqBancoItau), NOMEADO(lblBancoFornItau),
                   NOMEADO(dbtTipoCodBarItau), NOMEADO(SpeedButton21));
    CodigoBarras(boleto, NOMEADO(rgTipoLayoutItau), NOMEADO(edtCodBarItau));

    Aba(pgFormaLancItau, QStringLiteral("TabTributoItau"), QStringLiteral("Tributo "));
    Aba(pgFormaLancItau, QStringLiteral("TabIpvaItau"), QStringLiteral("Ipva"));

    tbPIX = Aba(pgFormaLancItau, QStringLiteral("tbPIX"), QStringLiteral("Pix"));
    Folha pix(tbPIX, DS_Titulo_Modalidade);
    Pix(pix, NOMEADO(cxTipoChave), NOMEADO(rgTipoConta), NOMEADO(memoChave), false);
    memoQRCode = QRCode(pix, QStringLiteral("memoQRCode"));
    pix.Linha();
    cxDBRG_itau_pix = pix.Grupo(
        QStringLiteral("cxDBRG_itau_pix"), QStringLiteral("Tipo do Serviço / Tipo do Pagamento"), "FINALIDADE_DOC",
        {QStringLiteral("Dividendos"), QStringLiteral("Debêntures "), QStringLiteral("Fornecedores"),
         QStringLiteral("Tributos"), QStringLiteral("Salários"), QStringLiteral("Fundos De Investimentos"),
         QStringLiteral("Sinistros De Seguros"), QStringLiteral("Despesas Viajante Em Trânsito"),
         QStringLiteral("Representantes Autorizados"), QStringLiteral("Benefícios"), QStringLiteral("Diversos")},
        {"10", "15", "20", "22", "30", "40", "50", "60", "80", "90", "98"});
}

void TF_Titulo_Pagar_Detalhe_Modalidade::MontaTabReal() {
    TabReal = Aba(PageControl1, QStringLiteral("TabReal"), QStringLiteral("Banco Real"));
    Folha pagina(TabReal, DS_Titulo_Modalidade);
    pgFormaLancReal = pagina.Abas(QStringLiteral("pgFormaLancReal"));

    Folha credito(Aba(pgFormaLancReal, QStringLiteral("TabCreditoCCReal"), kLegendaCredito), DS_Titulo_Modalidade);
    Favorecido(credito, QStringLiteral("dbeFavorecidoReal"), QStringLiteral("Real"));
    rgTipoPessoaReal = TipoPessoa(credito, QStringLiteral("rgTipoPessoaReal"));
    Conta(credito, NOMEADO(dbeCodBancoFornReal), NOMEADO(psqBancoReal1), QStringLiteral("Real"));
    credito.Linha();
    rgCamaraCompensacaoReal =
        credito.Grupo(QStringLiteral("rgCamaraCompensacaoReal"), QStringLiteral("Câmara de Compensação"),
                      "CODIGO_COMPENSACAO", {QStringLiteral("DOC"), QStringLiteral("TED")},
                      {QStringLiteral("700"), QStringLiteral("018")});
    rgTipoServicoReal = credito.Grupo(QStringLiteral("rgTipoServicoReal"), QStringLiteral("Tipo de Serviço"),
                                      "COMP_TIPO_SERVICO", {QStringLiteral("Fornecedores"), QStringLiteral("Diversos")},
                                      {QStringLiteral("20"), QStringLiteral("98")});

    Folha boleto(Aba(pgFormaLancReal, QStringLiteral("TabDupBancariaReal"), kLegendaBoleto), DS_Titulo_Modalidade);
    Boleto(boleto, NOMEADO(dbtCodBancoFornReal), NOMEADO(psqBancoReal), NOMEADO(lblBancoFornReal),
                   NOMEADO(dbtTipoCodBarReal), NOMEADO(SpeedButton15));
    CodigoBarras(boleto, NOMEADO(rgTipoLayoutReal), NOMEADO(edtCodBarReal));

    Aba(pgFormaLancReal, QStringLiteral("TabTributoReal"), QStringLiteral("Tributo "));
    Aba(pgFormaLancReal, QStringLiteral("TabIpvaReal"), QStringLiteral("Ipva"));
}

}  // namespace kavri
