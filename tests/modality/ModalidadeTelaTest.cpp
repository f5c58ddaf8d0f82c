// The screen configuration by bank and kind of payment, on the window shown
// over a modality row, with the favoured-party defaults.
#include <QComboBox>

#include "ModalidadeFixture.h"
#include "modality/ModalidadeTela.h"
#include "ui/RadioGroup.h"

namespace kavri::test {
namespace {

class Tela : public ModalidadeFixture {
protected:
    // Row 1 of title `titulo` on bank `banco` (layout from the bank's register), shown in edit.
    void banco(int banco, int titulo = 1, const std::string& colunas = {}, const std::string& valores = {}) {
        linha(1, titulo, "codigo_banco_modalidade" + (colunas.empty() ? "" : ", " + colunas),
              std::to_string(banco) + (valores.empty() ? "" : ", " + valores));
        mostra(titulo, 1);
    }
    bool proprio(const char* nome) { return !c(nome)->isHidden(); }
    bool opcao(const char* grupo, int i) {
        return qobject_cast<ui::CustomRadioGroup*>(c(grupo))->findChildren<QAbstractButton*>().at(i)->isEnabled();
    }
    QString rotulo(const char* nome) { return qobject_cast<QLabel*>(c(nome))->text(); }
};

// Every control the tables name exists on the window.
TEST_F(Tela, EveryControlTheTablesNameExists) {
    banco(1);
    for (const tela::Pagina* p : {&tela::Brasil(), &tela::Real(), &tela::Unibanco(), &tela::Citibank(),
                                  &tela::BradescoAntigo(), &tela::Santander(), &tela::BradescoCNAB240(), &tela::Itau()}) {
        for (const tela::Linha& l : p->linhas)
            for (const tela::Efeito& e : l.efeitos)
                if (!e.alvo.isEmpty() && e.acao != tela::Acao::Grava) {
                    EXPECT_NE(janela->findChild<QWidget*>(e.alvo), nullptr) << e.alvo.toStdString();
                }
        for (const tela::TodoTipo& t : p->todos)
            EXPECT_NE(janela->findChild<QWidget*>(t.alvo), nullptr) << t.alvo.toStdString();
    }
}

TEST_F(Tela, BrasilUnlistedKindKeepsTheSheetsAndStillRunsTheEveryKindRules) {
    banco(1);
    tipo("16");
    EXPECT_EQ(abasVisiveis("TabTributoBB"), QStringList{"TabTributoBB"});
    tipo("11");
    EXPECT_TRUE(proprio("ckPagFGTSBB"));
    tipo("99");
    EXPECT_EQ(abasVisiveis("TabTributoBB"), (QStringList{"TabDupBancariaBB"}));
    EXPECT_FALSE(proprio("ckPagFGTSBB"));
    EXPECT_TRUE(c("rgTipoServicoDupBB")->isEnabled());
    EXPECT_TRUE(c("dbeCodBancoForn")->isEnabled());
}

TEST_F(Tela, BrasilUtilitiesByFgts) {
    struct Caso {
        const char* fgts;
        bool abaTributo;
        const char* finalidade;
    } casos[] = {{"1", true, "07"}, {"0", false, "98"}, {nullptr, false, "98"}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.fgts ? k.fgts : "null");
        banco(1, 1, "finalidade_doc", "'07'");
        if (k.fgts) campo("PAGAMENTO_FGTS").SetAsString(k.fgts);
        else campo("PAGAMENTO_FGTS").Clear();
        tipo("11");
        EXPECT_EQ(ativa("TabDupBancariaBB"), "TabDupBancariaBB");
        EXPECT_FALSE(aba("TabCreditoCCBB"));
        EXPECT_EQ(aba("TabTributoBB"), k.abaTributo);
        EXPECT_EQ(proprio("pnlFGTSBB"), k.abaTributo);
        for (const char* p : {"pnlDataExercicioBB", "pnlParcelaTributoBB", "pnlReceitaTributoBB",
                              "pnlValorOutrasEntidadesBB", "pnlIeTributoBB", "pnlDividaAtivaTributoBB",
                              "pnlTipoServicoTributoBB"})
            EXPECT_FALSE(proprio(p)) << p;
        EXPECT_TRUE(proprio("pnlFavorecidoBB"));
        EXPECT_FALSE(proprio("pnlDadosFavorecidoBB"));
        // An edited row: the "98" is written in any state.
        EXPECT_EQ(texto("FINALIDADE_DOC"), k.finalidade);
        janela.reset();
        hostExec("DELETE FROM kavri_fin.titulo_pagar_modalidade");
    }
}

TEST_F(Tela, TaxPanelsAndCaptionsByKind) {
    struct Caso {
        int banco;
        const char* tipo;
        std::vector<const char*> mostrados;
        std::vector<const char*> escondidos;
        const char* rotulo;
        QString legenda;
    } casos[] = {
        {1, "21", {"pnlDataExercicioBB", "pnlIeTributoBB"},
         {"pnlParcelaTributoBB", "pnlReceitaTributoBB", "pnlValorOutrasEntidadesBB", "pnlDividaAtivaTributoBB",
          "pnlFGTSBB", "pnlTipoServicoTributoBB", "pnlFavorecidoBB"},
         "lblExercicioBB", QStringLiteral("Exercício (MMAAAA) / N° Parcela")},
        {1, "22", {"pnlDataExercicioBB", "pnlParcelaTributoBB", "pnlValorOutrasEntidadesBB", "pnlIeTributoBB",
                   "pnlDividaAtivaTributoBB"},
         {"pnlReceitaTributoBB"}, "lblExercicioBB", QStringLiteral("Exercício (MMAAAA)")},
        {356, "16", {"pnlDataExercicio", "pnlValorOutrasEntidadesReal", "pnlTipoServicoTributoReal"},
         {"pnlParcelaTributoReal", "pnlFGTSReal"}, "lblExercicio", QStringLiteral("Exercício (\"DDMMAAAA\")")},
        {409, "07", {"pnlDataExercicioUnb", "pnlTipoDocumentoTribUnb", "psqCodPagGPSUnb"},
         {"pnlReceitaTributoUnb"}, "lblExercicioUnb", QStringLiteral("Exercício (AAAAMM)")},
        {237, "22", {"pnlParcelaTributoBradesco", "pnlHonorarioBradesco", "pnlIeTributoBradesco"},
         {"pnlCodigoPagamentoBradesco", "pnlNumReferenciaBradesco", "pnlDadosFavorecidoBradesco"},
         "lblExercicioBradesco", QStringLiteral("Exercício (MMAAAA)")},
        {341, "22", {"pnlParcelaTributoItau", "pnlIeTributoItau", "pnlDividaAtivaTributoItau", "pnlHonorarioItau"},
         {"pnlCodigoPagamento", "pnlReceitaTributoItau", "pnlDadosFavorecidoItau"}, "lblExercicioItau",
         QStringLiteral("Exercício (MMAAAA)")},
        {33, "16", {"pnlDataExercicioSantander", "pnlValorOutrasEntidadesSantander", "pnlTipoServicoTributoSantander"},
         {"pnlParcelaTributoSantander", "pnlFavorecidoSantander", "pnlObservacao"}, "lblExercicioSantander",
         QStringLiteral("Exercício (\"DDMMAAAA\")")},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::to_string(k.banco) + " " + k.tipo);
        banco(k.banco);
        tipo(k.tipo);
        for (const char* p : k.mostrados) EXPECT_TRUE(visivel(p)) << p;
        for (const char* p : k.escondidos) EXPECT_FALSE(proprio(p)) << p;
        EXPECT_EQ(rotulo(k.rotulo), k.legenda);
        janela.reset();
        hostExec("DELETE FROM kavri_fin.titulo_pagar_modalidade");
    }
}

TEST_F(Tela, BradescoPageFollowsTheLayout) {
    struct Caso {
        const char* leiaute;
        const char* pagina;
        const char* folha;
    } casos[] = {{"CNAB 240", "TabBradescoCNAB240", "TabDupBancariaBradesco"},
                 {"CNAB 400", "TabBradesco", "TabDDA"},
                 {nullptr, "TabBradesco", "TabDDA"}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.leiaute ? k.leiaute : "null");
        hostExec(std::string("UPDATE kavri_fin.banco SET leiaute_pagfor = ") +
                 (k.leiaute ? "'" + std::string(k.leiaute) + "'" : "NULL") + " WHERE codigo_banco = 237");
        banco(237);
        tipo("30");
        EXPECT_EQ(paginasVisiveis(), QStringList{k.pagina});
        EXPECT_EQ(ativa(k.folha), k.folha);
        janela.reset();
        hostExec("DELETE FROM kavri_fin.titulo_pagar_modalidade");
    }
}

TEST_F(Tela, OlderBradescoDdaPanelByPayeeBankAndSlipAfterDda) {
    hostExec("UPDATE kavri_fin.banco SET leiaute_pagfor = 'CNAB 400' WHERE codigo_banco = 237");
    banco(237);
    for (const auto& [fornecedor, painel] :
         std::vector<std::pair<std::optional<int>, bool>>{{237, false}, {341, true}, {std::nullopt, false}}) {
        if (fornecedor) campo("CODIGO_BANCO_FORNECEDOR").SetAsInteger(*fornecedor);
        else campo("CODIGO_BANCO_FORNECEDOR").Clear();
        tipo("30");
        EXPECT_EQ(proprio("Panel14"), painel) << (fornecedor ? *fornecedor : 0);
        EXPECT_EQ(abasVisiveis("TabDDA"), QStringList{"TabDDA"});
        EXPECT_EQ(abas(c("TabDDA"))->tabText(abas(c("TabDDA"))->indexOf(c("TabDDA"))),
                  QStringLiteral("Rastreamento de Titulos (DDA)"));
    }
    tipo("31");
    EXPECT_EQ(abasVisiveis("TabDDA"), (QStringList{"TabSheet_terceiro", "TabDDA"}));
    EXPECT_EQ(ativa("TabDDA"), "TabDDA");
}

TEST_F(Tela, UnibancoServiceOptions) {
    banco(409);
    struct Caso {
        const char* tipo;
        bool quatroPrimeiras, quintaSexta, tedEspecial;
    } casos[] = {{"04", false, true, false}, {"", false, true, false}, {"01", true, false, true},
                 {"06", false, false, false}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.tipo);
        tipo(k.tipo);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(opcao("rgTipoServicoUnb", i), k.quatroPrimeiras) << i;
        EXPECT_EQ(opcao("rgTipoServicoUnb", 4), k.quintaSexta);
        EXPECT_EQ(opcao("rgTipoServicoUnb", 5), k.quintaSexta);
        EXPECT_EQ(opcao("rgCamaraCompensacaoUnb", 2), k.tedEspecial);
    }
}

TEST_F(Tela, CitibankBranchPanelAndItsNameRefresh) {
    banco(745, 1, "codigo_filial", "'003'");
    tipo("073");
    EXPECT_TRUE(visivel("pnlFilialCCCtb"));
    EXPECT_EQ(janela->lblFilialCitiBank->text(), QStringLiteral("RIO DE JANEIRO"));
    tipo("081");
    EXPECT_FALSE(proprio("pnlFilialCCCtb"));
    EXPECT_EQ(ativa("TabDupBancariaCtb"), "TabDupBancariaCtb");
}

TEST_F(Tela, NewRealIpvaRowGetsTheSupplierThenLosesIt) {
    hostExec("UPDATE kavri_mat.fornecedor SET tipo_pessoa = 'J', cgc = '11222333000181' WHERE codigo_fornecedor = 101");
    mostra(1, 0);
    campo("CODIGO_BANCO_MODALIDADE").SetAsInteger(356);
    ui::guarded(janela.get(), [&] { janela->MostraTabBanco(); });
    tipo("01");
    EXPECT_FALSE(texto("RAZAO_SOCIAL_FAVORECIDO").empty());
    EXPECT_EQ(texto("CNPJ_CPF_FAVORECIDO"), "11222333000181");
    tipo("25");
    EXPECT_EQ(texto("RAZAO_SOCIAL_FAVORECIDO"), "");
    EXPECT_EQ(texto("CNPJ_CPF_FAVORECIDO"), "");
    EXPECT_EQ(texto("TIPO_PESSOA_FAVORECIDO"), "");
}

TEST_F(Tela, TitleWithItsOwnPayeeOverwritesTypedDataOnEveryRun) {
    hostExec("UPDATE kavri_mat.fornecedor SET codigo_banco = 237, codigo_agencia = 777, digito_agencia = '1',"
             " conta_corrente_fornecedor = 4444, digito_conta_corrente = '9', cgc = '99888777000166'"
             " WHERE codigo_fornecedor = 104");
    mostra(3, 0);
    campo("CODIGO_BANCO_MODALIDADE").SetAsInteger(1);
    for (const char* k : {"01", "03"}) {
        campo("CODIGO_BANCO_FORNECEDOR").SetAsInteger(1);
        campo("CONTA_CORRENTE_FORNECEDOR").SetAsString("0000");
        campo("RAZAO_SOCIAL_FAVORECIDO").SetAsString("DIGITADO");
        tipo(k);
        EXPECT_EQ(texto("CODIGO_BANCO_FORNECEDOR"), "237") << k;
        EXPECT_EQ(texto("CONTA_CORRENTE_FORNECEDOR"), "4444") << k;
        EXPECT_EQ(texto("CNPJ_CPF_FAVORECIDO"), "99888777000166") << k;
        EXPECT_NE(texto("RAZAO_SOCIAL_FAVORECIDO"), "DIGITADO") << k;
    }
}

TEST_F(Tela, DrawerAndPayerDefaultOnAnExistingRowNeverOverAValue) {
    hostExec("UPDATE kavri_fis.empresa SET cgc = '33444555000177', razao_social = 'EMPRESA LOCAL', tipo_pessoa = 'J'"
             " WHERE codigo_empresa = 1");
    hostExec("UPDATE kavri_fin.titulo_pagar SET codigo_empresa_local = 1");
    linha(2, 1, "codigo_banco_modalidade, razao_social_favorecido, cnpj_cpf_favorecido, tipo_pessoa_favorecido,"
                " razao_social_pagador", "1, 'FAVORECIDO', '12345678909', 'F', 'JA PAGADOR'");
    banco(33, 1, "razao_social_favorecido, cnpj_cpf_favorecido, tipo_pessoa_favorecido",
          "'FAV', '11122233396', 'F'");
    EXPECT_EQ(texto("RAZAO_SOCIAL_SACADOR"), "FAV");
    EXPECT_EQ(texto("CNPJ_CPF_SACADOR"), "11122233396");
    EXPECT_EQ(texto("RAZAO_SOCIAL_PAGADOR"), "EMPRESA LOCAL");
    EXPECT_EQ(texto("CNPJ_CPF_PAGADOR"), "33444555000177");
    EXPECT_EQ(texto("TIPO_PESSOA_PAGADOR"), "J");
    janela.reset();
    mostra(1, 2);
    EXPECT_EQ(texto("RAZAO_SOCIAL_PAGADOR"), "JA PAGADOR");
    EXPECT_EQ(texto("RAZAO_SOCIAL_SACADOR"), "FAVORECIDO");
}

TEST_F(Tela, SantanderPanelsObservationAndReferenceCarryOver) {
    banco(33);
    struct Caso {
        const char* tipo;
        bool conta, observacao;
    } casos[] = {{"03", true, true}, {"01", false, true}, {"05", false, true}, {"10", false, true},
                 {"20", false, true}, {"35", false, false}, {"30", false, false}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.tipo);
        tipo(k.tipo);
        if (std::string_view(k.tipo) != "30") {
            EXPECT_EQ(proprio("pnlTipoContaSantander"), k.conta);
            EXPECT_EQ(proprio("pnlCamaraCompensacaoSantander"), k.conta);
        }
        EXPECT_EQ(proprio("pnlObservacao"), k.observacao);
    }
    tipo("16");
    EXPECT_TRUE(c("dbeReferenciaTributoSantander")->isEnabled());
    tipo("17");
    EXPECT_FALSE(c("dbeReferenciaTributoSantander")->isEnabled());
    tipo("18");
    EXPECT_FALSE(c("lblReferenciaTributoSantander")->isEnabled());
    tipo("16");
    tipo("18");
    EXPECT_TRUE(c("dbeReferenciaTributoSantander")->isEnabled());
    EXPECT_TRUE(abas(c("TabTributoSantander"))->tabText(abas(c("TabTributoSantander"))->indexOf(c("TabTributoSantander")))
                    .startsWith(QStringLiteral("Tributos e Impostos SEM código de barras - ")));
    campo("FINALIDADE_DOC").SetAsString("20");
    tipo("11");
    EXPECT_EQ(texto("FINALIDADE_DOC"), "98");
}

TEST_F(Tela, SantanderPayeeBankEditFollowsKindAndTitle) {
    banco(33);
    tipo("03");
    EXPECT_TRUE(janela->dbeCodBancoFornSantander->isEnabled());
    tipo("01");
    EXPECT_FALSE(janela->psqBancoSantander1->isEnabled());
    janela.reset();
    hostExec("DELETE FROM kavri_fin.titulo_pagar_modalidade");
    banco(33, 3);
    for (const char* k : {"03", "30"}) {
        tipo(k);
        EXPECT_FALSE(janela->dbeCodBancoFornSantander->isEnabled()) << k;
    }
}

TEST_F(Tela, BradescoCnab240SheetsPixAndOptions) {
    banco(237);
    tipo("19");
    EXPECT_EQ(abasVisiveis("TabDupBancariaBradesco"), QStringList{"TabDupBancariaBradesco"});
    for (const char* k : {"21", "23", "24", "26"}) {
        tipo(k);
        EXPECT_EQ(abasVisiveis("TabDupBancariaBradesco"), QStringList{"TabDupBancariaBradesco"}) << k;
    }
    tipo("47");
    EXPECT_EQ(abasVisiveis("TabPix"), QStringList{"TabPix"});
    EXPECT_EQ(ativa("TabPix"), "TabPix");
    EXPECT_TRUE(janela->DBM_pix_qrcode->isEnabled());
    EXPECT_FALSE(janela->DBM_chave_pix->isEnabled());
    EXPECT_FALSE(janela->cxDBRG_tipo_chave_pix->isEnabled());
    EXPECT_EQ(texto("FINALIDADE_DOC"), "01");

    qobject_cast<ui::CustomRadioGroup*>(c("rgTipoServicoBradesco"))->SetItemEnabled(9, false);
    tipo("05");
    for (int i : {0, 2, 5, 8}) EXPECT_TRUE(opcao("rgTipoServicoBradesco", i)) << i;
    for (int i : {1, 3, 4, 6, 7}) EXPECT_FALSE(opcao("rgTipoServicoBradesco", i)) << i;
    EXPECT_FALSE(opcao("rgTipoServicoBradesco", 9));
    EXPECT_TRUE(opcao("rgTipoServicoBradesco", 10));
    tipo("10");
    EXPECT_FALSE(c("dbAgFornBradesco")->isEnabled());
    EXPECT_FALSE(c("lblDigContaFornBradesco")->isEnabled());
}

TEST_F(Tela, ItauSlipPayerPanelTaxesSalaryCardAndPix) {
    banco(341);
    tipo("30");
    EXPECT_TRUE(proprio("pnlPagadorItau"));
    EXPECT_EQ(ativa("TabDupBancariaItau"), "TabDupBancariaItau");
    tipo("13");
    EXPECT_FALSE(proprio("pnlPagadorItau"));
    EXPECT_EQ(ativa("TabDupBancariaItau"), "TabDupBancariaItau");

    tipo("01");
    tipo("22");
    EXPECT_EQ(ativa("TabTributoItau"), "TabTributoItau");
    EXPECT_TRUE(aba("TabCreditoCCItau"));  // left as the credit kind left it
    EXPECT_EQ(rotulo("lblExercicioItau"), QStringLiteral("Exercício (MMAAAA)"));

    tipo("60");
    EXPECT_TRUE(opcao("rgTipoServicoItau", 4));
    for (int i : {0, 1, 2, 3, 5, 6, 7, 8}) EXPECT_FALSE(opcao("rgTipoServicoItau", i)) << i;

    // PIX after a credit kind: the credit sheet's tab stays beside the PIX tab, the PIX sheet is the one shown.
    tipo("01");
    tipo("45");
    EXPECT_EQ(abasVisiveis("tbPIX"), (QStringList{"TabCreditoCCItau", "tbPIX"}));
    EXPECT_EQ(ativa("tbPIX"), "tbPIX");
    EXPECT_TRUE(janela->memoChave->isEnabled());
    EXPECT_FALSE(janela->memoQRCode->isEnabled());
    EXPECT_EQ(texto("FINALIDADE_DOC"), "20");
    // PIX after a slip kind: the slip sheet's tab is hidden, so the page control moves to the next shown tab.
    tipo("30");
    tipo("47");
    EXPECT_EQ(ativa("tbPIX"), "tbPIX");
    EXPECT_TRUE(janela->memoQRCode->isEnabled());
}

// The Itaú tax sheet with its favoured block, rendered for a look.
TEST_F(Tela, ItauTaxSheetRenders) {
    banco(341);
    tipo("16");
    janela->resize(900, 620);
    QApplication::processEvents();
    const QString arquivo = QStringLiteral("modalidade_tela_itau.png");
    ASSERT_TRUE(janela->grab().save(arquivo));
    EXPECT_TRUE(visivel("pnlNumReferenciaItau"));
    EXPECT_TRUE(visivel("pnlFavorecidoItau"));
}

}  // namespace
}  // namespace kavri::test
