// The small field rules of the bank pages on the live stand-in: the payee's
// person type, the HSBC purpose, the older Bradesco DOC sheet's groups and
// balance-query time, the DDA document type and the plain font of page shows.
#include <QRadioButton>

#include "ModalidadeFixture.h"

namespace kavri::test {
namespace {

class Regras : public ModalidadeFixture {
protected:
    void SetUp() override {
        ModalidadeFixture::SetUp();
        linha(1, 1, "codigo_banco_modalidade", "341");
        mostra(1, 1);
    }
};

TEST_F(Regras, ANamedPayeeIsAPersonOnEveryPayeeNameEdit) {
    for (ui::DBEdit* e : {janela->DBEdit32, janela->edtSofisaFavorecido, janela->edtBanrisulFavorecido,
                          janela->edtSafraFavorecido, janela->DBEdit4}) {
        campo("TIPO_PESSOA_FAVORECIDO").SetAsString("J");
        campo("RAZAO_SOCIAL_FAVORECIDO").Clear();
        sai(e);
        EXPECT_EQ(texto("TIPO_PESSOA_FAVORECIDO"), "J") << e->objectName().toStdString();
        campo("RAZAO_SOCIAL_FAVORECIDO").SetAsString("FULANO");
        sai(e);
        EXPECT_EQ(texto("TIPO_PESSOA_FAVORECIDO"), "F") << e->objectName().toStdString();
    }
}

TEST_F(Regras, TheHsbcPurposeDefaultsTo20AndKeepsAChosenOne) {
    for (ui::FocusEvents* c : std::initializer_list<ui::FocusEvents*>{janela->DBEdit5, janela->AdrockDBRadioGroup6}) {
        campo("FINALIDADE_DOC").Clear();
        sai(c);
        EXPECT_EQ(texto("FINALIDADE_DOC"), "20");
        campo("FINALIDADE_DOC").SetAsString("7");
        sai(c);
        EXPECT_EQ(texto("FINALIDADE_DOC"), "7");
    }
}

TEST_F(Regras, TheDocTedKindChoosesWhichPurposeGroupShows) {
    janela->AdrockRadioGroup2->findChildren<QRadioButton*>().at(1)->click();
    EXPECT_EQ(texto("CAMPO_LIVRE"), "D");
    EXPECT_FALSE(janela->AdrockRadioGroup3->isVisibleTo(janela->TabSheet_doc));
    EXPECT_TRUE(janela->AdrockRadioGroup4->isVisibleTo(janela->TabSheet_doc));
    janela->AdrockRadioGroup2->findChildren<QRadioButton*>().at(0)->click();
    EXPECT_EQ(texto("CAMPO_LIVRE"), "C");
    EXPECT_TRUE(janela->AdrockRadioGroup3->isVisibleTo(janela->TabSheet_doc));
    EXPECT_FALSE(janela->AdrockRadioGroup4->isVisibleTo(janela->TabSheet_doc));

    campo("FINALIDADE_DOC").Clear();
    sai(janela->AdrockRadioGroup2);
    EXPECT_EQ(texto("FINALIDADE_DOC"), "1");
}

TEST_F(Regras, TheDocPurposeTurnsAShortAccountKindInto01) {
    const std::pair<const char*, const char*> casos[] = {{"", "01"}, {"1", "01"}, {"2", "01"}, {"12", "12"}};
    for (const auto& [antes, depois] : casos) {
        if (*antes) campo("TIPO_CONTA").SetAsString(antes);
        else campo("TIPO_CONTA").Clear();
        sai(janela->AdrockRadioGroup3);
        EXPECT_EQ(texto("TIPO_CONTA"), depois) << antes;
    }
}

TEST_F(Regras, LeavingTheBalanceTimeKeepsCOrDAndMakesAnythingElseC) {
    const std::pair<const char*, const char*> casos[] = {{"D", "D"}, {"C", "C"}, {"", "C"}, {"X", "C"}};
    for (const auto& [antes, depois] : casos) {
        if (*antes) campo("CAMPO_LIVRE").SetAsString(antes);
        else campo("CAMPO_LIVRE").Clear();
        sai(janela->AdrockDBDateTimeEdit4);
        EXPECT_EQ(texto("CAMPO_LIVRE"), depois) << antes;
    }
}

TEST_F(Regras, TheDdaDocumentTypeDefaultsOnlyWhileItsGroupIsShown) {
    janela->cxDBRadioGroup18->setVisible(false);
    sai(janela->cxDBRadioGroup10);
    EXPECT_TRUE(campo("TIPO_DOCUMENTO").IsNull());
    janela->cxDBRadioGroup18->setVisible(true);
    sai(janela->cxDBRadioGroup10);
    EXPECT_EQ(texto("TIPO_DOCUMENTO"), "01");
}

TEST_F(Regras, ShowingAPageGivesItsGroupsThePlainFont) {
    QFont negrito = janela->rgTipoPessoaBB->font();
    negrito.setBold(true);
    for (QWidget* w : std::initializer_list<QWidget*>{janela->rgTipoPessoaBB, janela->rgCamaraCompensacaoReal,
                                                      janela->rgTipoServicoReal})
        w->setFont(negrito);
    ui::MostraAba(janela->PageControl1, janela->TabBrasil, true);
    janela->PageControl1->setCurrentWidget(janela->TabBrasil);
    EXPECT_FALSE(janela->rgTipoPessoaBB->font().bold());
    EXPECT_TRUE(janela->rgCamaraCompensacaoReal->font().bold());
    for (const char* folha : {"TabDupBancariaItau", "TabCreditoCCItau"}) {
        ui::MostraAba(janela->pgFormaLancItau, c(folha), true);
        janela->pgFormaLancItau->setCurrentWidget(c(folha));
    }
    EXPECT_FALSE(janela->rgCamaraCompensacaoReal->font().bold());
    EXPECT_FALSE(janela->rgTipoServicoReal->font().bold());
}

}  // namespace
}  // namespace kavri::test
