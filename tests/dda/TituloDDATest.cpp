// "&Título" of the DDA window on the live server: the linked title shown
// read-only in the title detail window on an unshown title list opened on that
// one title, each part of the viewing mode, nothing written or asked, and the
// list released after the view and after a failure.
#include <gtest/gtest.h>

#include <memory>

#include "HostFixture.h"
#include "ModalDriver.h"
#include "ServerFailure.h"
#include "TestDb.h"
#include "TituloPagarLinhas.h"
#include "dda/U_IntegracaoDDA.h"
#include "framework/U_RotinasInterface.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"

namespace kavri::test::dda {
namespace {

class TituloDDA : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        TituloPagarLinhas t(host_.get());
        t.writeBase();
        execSql(host_.get(), "INSERT INTO kavri_fin.parametro_eletronico_dda VALUES (1, 1, 'BR', 'CNAB240', 0, 5, NULL, NULL)");
        // A settled title and an open one of company 2, each linked to a slip of today's file.
        t.title({.chave = 71, .numero = "NF-71", .baixa = "kavri.sysdate()::date - 1"});
        t.title({.chave = 72, .empresa = 2, .local = 2, .numero = "NF-72"});
        execSql(host_.get(), "UPDATE kavri_fin.titulo_pagar SET observacao = 'Pago em duas vezes', valor_fechamento_cambio = 0");
        execSql(host_.get(),
                "INSERT INTO kavri_fin.importacao_dda (id_importacao_dda, codigo_empresa, codigo_banco,"
                " numero_retorno_banco, data_importacao, data_arquivo) VALUES (1, 1, 237, 1, kavri.sysdate(),"
                " kavri.sysdate()::date);"
                "INSERT INTO kavri_fin.importacao_dda_item (id_importacao_dda_item, id_importacao_dda, nome_fornecedor,"
                " data_vencimento, valor_doc, modalidade_pagamento, sequencial_titulo_pagar) VALUES"
                " (1, 1, 'PAPELARIA', kavri.sysdate()::date + 3, 100, '31', 71),"
                " (2, 1, 'PAPELARIA', kavri.sysdate()::date + 4, 100, '31', 72)");
        janela_ = std::make_unique<TF_IntegracaoDDA>();
        janela_->show();
        janela_->Q_IntegracaoDDA.Locate("CHAVE_TIT", {db::Value(std::int64_t{71})});
    }
    void TearDown() override {
        janela_.reset();
        HostFixture::TearDown();
    }
    int Listas() const { return static_cast<int>(janela_->findChildren<TF_Titulo_Pagar*>().size()); }

    std::unique_ptr<TF_IntegracaoDDA> janela_;
};

TEST_F(TituloDDA, TheLinkedTitleOpensReadOnlyOnTheOneTitleAndWritesAndAsksNothing) {
    struct Visto {
        int listas = 0;
        int titulos = 0;
        long long chave = 0;
        bool ativa = true, distribuicao = true, sair = false, novo = true, grava = true, desconto = false,
             modalidade = true, adiciona = true, modifica = true, exclui = true, numeroSomenteLeitura = false,
             especie = true, memosLegiveis = false, cinza = false, listaVisivel = true;
    } v;
    dialogs_.onModal = [&](QDialog& w) {
        auto& d = dynamic_cast<TF_Titulo_Pagar_Detalhe&>(w);
        auto* lista = janela_->findChild<TF_Titulo_Pagar*>();
        v.listas = Listas();
        v.listaVisivel = lista->isVisible();
        v.titulos = lista->Q_TituloPagar.RecordCount();
        v.chave = lista->Q_TituloPagar.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsInteger();
        v.ativa = d.AtivaOuDesativa;
        v.distribuicao = d.altera_distribuicao;
        v.sair = d.B_Sair->isEnabled();
        v.novo = d.Novo1->isVisible();
        v.grava = d.Grava1->isVisible();
        v.desconto = d.AdrockDBCalcEdit4->isReadOnly();
        v.modalidade = d.TabSheet4->isEnabled();
        v.adiciona = d.Adiciona1->isEnabled();
        v.modifica = d.Modifica1->isEnabled();
        v.exclui = d.Exclui1->isEnabled();
        v.numeroSomenteLeitura = d.DBEdit1->isReadOnly();
        v.especie = d.B_Especie->isEnabled();
        v.memosLegiveis = d.edmObservacao->isEnabled() && d.edmObservacao->isReadOnly() &&
                          d.edmObservacaoPagEletronico->isEnabled() && d.edmObservacaoPagEletronico->isReadOnly();
        v.cinza = d.edmObservacao->palette().color(QPalette::Base) == clBtnFace &&
                  d.edmObservacaoPagEletronico->palette().color(QPalette::Base) == clBtnFace;
        return RunModal(w, [&d] { d.B_Sair->click(); }).result;
    };
    janela_->b_detalhe->click();
    EXPECT_TRUE(dialogs_.messageTexts().isEmpty()) << dialogs_.messageTexts().join("|").toStdString();
    EXPECT_EQ(v.listas, 1);
    EXPECT_FALSE(v.listaVisivel);
    EXPECT_EQ(v.titulos, 1) << "the settled title, whatever its state";
    EXPECT_EQ(v.chave, 71);
    EXPECT_FALSE(v.ativa);
    EXPECT_FALSE(v.distribuicao);
    EXPECT_TRUE(v.sair);
    EXPECT_FALSE(v.novo);
    EXPECT_FALSE(v.grava);
    EXPECT_TRUE(v.desconto);
    EXPECT_FALSE(v.modalidade);
    EXPECT_FALSE(v.adiciona || v.modifica || v.exclui);
    EXPECT_TRUE(v.numeroSomenteLeitura);
    EXPECT_FALSE(v.especie);
    EXPECT_TRUE(v.memosLegiveis);
    EXPECT_TRUE(v.cinza);
    EXPECT_EQ(Listas(), 0) << "released after the view";
    EXPECT_EQ(committedValue("SELECT count(*) FROM kavri_fin.custo_titulo_pagar"), "0");
    EXPECT_EQ(committedValue("SELECT numero_titulo || ' ' || observacao FROM kavri_fin.titulo_pagar"
                             " WHERE sequencial_titulo_pagar = 71"),
              "NF-71 Pago em duas vezes");
}

TEST_F(TituloDDA, ATitleOfAnotherCompanyIsOpenedInItsCompany) {
    janela_->Q_IntegracaoDDA.Locate("CHAVE_TIT", {db::Value(std::int64_t{72})});
    long long chave = 0;
    dialogs_.onModal = [&](QDialog& w) {
        chave = janela_->findChild<TF_Titulo_Pagar*>()->Q_TituloPagar.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsInteger();
        return 0;
    };
    janela_->b_detalhe->click();
    EXPECT_EQ(chave, 72);
    EXPECT_EQ(Listas(), 0);
}

TEST_F(TituloDDA, AFailureOpeningTheTitleIsShownAndTheListIsReleased) {
    std::optional<FailingFunction> falha;
    falha.emplace("pkg_titulo_pagar.valor_liquidado(numeric,timestamp without time zone,numeric)");
    bool mostrada = false;
    dialogs_.onModal = [&](QDialog&) {
        mostrada = true;
        return 0;
    };
    janela_->b_detalhe->click();
    EXPECT_FALSE(mostrada);
    ASSERT_EQ(dialogs_.messageTexts().size(), 1);
    EXPECT_TRUE(dialogs_.messageTexts().first().contains("falha provocada"));
    EXPECT_EQ(Listas(), 0);
}

}  // namespace
}  // namespace kavri::test::dda
