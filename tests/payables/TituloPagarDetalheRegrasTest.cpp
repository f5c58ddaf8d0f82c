// The title editor's show rules over origin, state, approval and
// configuration, read from the shown window's controls.
#include <QAction>

#include "TituloPagarDetalheFixture.h"
#include "ui/TabPages.h"

namespace kavri::test {
namespace {

enum class Abertura { Novo, Altera, Visao };

struct CasoControles {
    const char* nome;
    Abertura abertura;
    const char* titulo;         // columns of title 5001 ("" for a new title)
    const char* preparo;        // SQL run before the window opens (configuration, parameters), or ""
    bool listaNaTela;
    std::function<void(TF_Titulo_Pagar_Detalhe&)> confere;
};

std::ostream& operator<<(std::ostream& os, const CasoControles& c) { return os << c.nome; }

bool abaVisivel(TF_Titulo_Pagar_Detalhe& j, QWidget* aba) { return ui::AbaVisivel(j.PageControl1, aba); }

class Controles : public TituloPagarDetalheFixture, public ::testing::WithParamInterface<CasoControles> {};

TEST_P(Controles, FollowTheTablesOfTheShowStep) {
    const CasoControles& c = GetParam();
    if (*c.preparo) hostExec(c.preparo);
    titulo(c.titulo);
    if (c.listaNaTela) lista().show();
    abre();
    TF_Titulo_Pagar_Detalhe& j = janela();
    bool conferiu = false;
    dirige([&] {
        c.confere(j);
        conferiu = true;
        j.MainTable->CancelUpdates();
        j.B_Sair->click();
    });
    switch (c.abertura) {
    case Abertura::Novo: j.NovoRegistro(lista().Q_TituloPagar); break;
    case Abertura::Altera: j.AlteraRegistro(lista().Q_TituloPagar); break;
    case Abertura::Visao:
        j.AtivaOuDesativa = false;
        ui::dialogs().execModal(j);
        break;
    }
    EXPECT_TRUE(conferiu);
}

INSTANTIATE_TEST_SUITE_P(
    Tabelas, Controles,
    ::testing::Values(
        CasoControles{"a new title of other expenses", Abertura::Novo, "", "", false,
                      [](TF_Titulo_Pagar_Detalhe& j) {
                          EXPECT_TRUE(j.RG_Origem->isEnabled());
                          EXPECT_FALSE(j.RG_Origem->isReadOnly());
                          EXPECT_TRUE(j.DBEdit20->isEnabled());
                          EXPECT_FALSE(j.DBEdit20->isReadOnly());
                          EXPECT_TRUE(j.DBEdit7->isEnabled());
                          EXPECT_TRUE(j.B_Novo->isVisible());
                          EXPECT_FALSE(abaVisivel(j, j.TabSheet6)) << "no entry invoices for origin D";
                          EXPECT_FALSE(j.Label32->isVisible());
                          EXPECT_FALSE(j.DBDateEdit1->isEnabled()) << "no emission window configured";
                          EXPECT_TRUE(j.RG_Origem->ItemEnabled(0)) << "the list is not on screen";
                          EXPECT_FALSE(j.RG_Origem->ItemEnabled(2)) << "Adiantamento is never chosen here";
                          EXPECT_FALSE(j.RG_Origem->ItemEnabled(5)) << "Conversão";
                          EXPECT_FALSE(j.RG_Origem->ItemEnabled(6)) << "Folha Pagamento";
                      }},
        CasoControles{"an approved title being changed", Abertura::Altera, "situacao_aprovacao = 'A'",
                      "UPDATE kavri.config_kavri SET aprovacao_pagamento = 1", false,
                      [](TF_Titulo_Pagar_Detalhe& j) {
                          EXPECT_FALSE(j.DBEdit7->isEnabled());
                          EXPECT_FALSE(j.DBEdit15->isEnabled());
                          EXPECT_FALSE(j.DBComboBox1->isEnabled());
                          EXPECT_TRUE(j.DBEdit1->isEnabled());
                          EXPECT_TRUE(j.DBEdit4->isEnabled()) << "editing enables the money fields again";
                          EXPECT_TRUE(abaVisivel(j, j.TabSheet6));
                          EXPECT_FALSE(j.edmObservacao->isReadOnly());
                          EXPECT_TRUE(j.altera_distribuicao) << "the employee may change the allocation";
                          EXPECT_TRUE(j.b_adiciona->isEnabled());
                      }},
        CasoControles{"an approved forecast being changed", Abertura::Altera,
                      "situacao_aprovacao = 'A', origem = 'P'", "UPDATE kavri.config_kavri SET aprovacao_pagamento = 1", false,
                      [](TF_Titulo_Pagar_Detalhe& j) {
                          EXPECT_TRUE(j.DBEdit7->isEnabled());
                          EXPECT_TRUE(j.RG_Origem->isEnabled());
                          EXPECT_FALSE(abaVisivel(j, j.TabSheet6));
                      }},
        CasoControles{"a pending title with replicated companies", Abertura::Altera, "situacao_aprovacao = 'N'",
                      "UPDATE kavri.config_kavri SET aprovacao_pagamento = 1, utiliza_replicacao_dados = 1", false,
                      [](TF_Titulo_Pagar_Detalhe& j) {
                          EXPECT_FALSE(j.DBEdit20->isEnabled());
                          EXPECT_TRUE(j.DBEdit20->isReadOnly());
                          EXPECT_FALSE(j.b_Empresa->isEnabled());
                          EXPECT_TRUE(j.AdrockDBCalcEdit4->isEnabled());
                          EXPECT_TRUE(j.DBComboBox1->isEnabled());
                      }},
        CasoControles{"a view whose company keeps approved titles", Abertura::Visao, "situacao_aprovacao = 'V'",
                      "UPDATE kavri.config_kavri SET aprovacao_pagamento = 1", false,
                      [](TF_Titulo_Pagar_Detalhe& j) {
                          EXPECT_FALSE(j.DBEdit13->isEnabled());
                          EXPECT_TRUE(j.RG_Origem->isReadOnly());
                          EXPECT_FALSE(j.B_Novo->isEnabled());
                          EXPECT_FALSE(j.Novo1->isEnabled());
                          EXPECT_TRUE(j.b_parcela->isEnabled());
                          EXPECT_FALSE(j.DBEdit1->isEnabled());
                          EXPECT_FALSE(j.DBEdit7->isEnabled());
                          EXPECT_FALSE(j.DBDateEdit1->isEnabled());
                          EXPECT_FALSE(j.DBComboBox1->isEnabled());
                          EXPECT_FALSE(j.Adiciona1->isEnabled());
                          EXPECT_TRUE(j.edmObservacao->isReadOnly());
                          EXPECT_TRUE(j.edmObservacaoPagEletronico->isReadOnly());
                      }},
        CasoControles{"a contract title", Abertura::Altera, "origem = 'T'", "", false,
                      [](TF_Titulo_Pagar_Detalhe& j) {
                          EXPECT_FALSE(j.B_Novo->isVisible());
                          EXPECT_EQ(j.B_Grava->x(), 0);
                          EXPECT_EQ(j.B_Sair->x(), 76);
                          EXPECT_TRUE(j.Novo1->shortcut().isEmpty());
                      }},
        CasoControles{"a payroll title", Abertura::Altera, "origem = 'L'", "", false,
                      [](TF_Titulo_Pagar_Detalhe& j) {
                          for (QWidget* c : std::initializer_list<QWidget*>{j.DBEdit1, j.DBEdit7, j.DBEdit20,
                                                                             j.DBDateEdit3, j.edmObservacao,
                                                                             j.RG_Origem, j.dbEdtTaxaBoleto})
                              EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
                          EXPECT_TRUE(j.edmObservacaoPagEletronico->isEnabled());
                      }},
        CasoControles{"an advance title", Abertura::Altera, "origem = 'A'", "", false,
                      [](TF_Titulo_Pagar_Detalhe& j) {
                          EXPECT_FALSE(j.RG_Origem->isEnabled());
                          EXPECT_FALSE(j.b_parcela->isEnabled());
                          EXPECT_EQ(j.PageControl1->tabText(j.PageControl1->indexOf(j.TabSheet6)), "Compensação");
                      }},
        CasoControles{"the academic origin", Abertura::Altera, "origem = 'C'", "UPDATE kavri.config_kavri SET utiliza_academico = 1", false,
                      [](TF_Titulo_Pagar_Detalhe& j) {
                          EXPECT_EQ(j.RG_Origem->Items().size(), 8);
                          EXPECT_EQ(j.RG_Origem->Items().at(5), "Acadêmico");
                          EXPECT_EQ(j.RG_Origem->ItemIndex(), 5);
                          EXPECT_TRUE(j.RG_Origem->ItemEnabled(5));
                          EXPECT_FALSE(j.RG_Origem->ItemEnabled(6)) << "Conversão";
                          EXPECT_FALSE(j.RG_Origem->ItemEnabled(7)) << "Folha Pagamento";
                      }},
        CasoControles{"a change from the list on screen", Abertura::Altera, "", "", true,
                      [](TF_Titulo_Pagar_Detalhe& j) {
                          for (QWidget* c : std::initializer_list<QWidget*>{
                                   j.DBEdit20, j.DBEdit15, j.DBEdit1, j.DBEdit2, j.DBDateEdit2, j.DBDateEdit3,
                                   j.DBEdit4, j.DBEdit7, j.DBEdit11, j.RG_Origem, j.AdrockDBCalcEdit4, j.DBDateEdit4})
                              EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
                          for (QWidget* c : std::initializer_list<QWidget*>{j.DBEdit8, j.dbMultaPerc, j.DBEdit9,
                                                                             j.DBEdit12, j.DBEdit14, j.DBEdit16,
                                                                             j.DBEdit10, j.dbEdtTaxaBoleto})
                              EXPECT_TRUE(c->isEnabled()) << c->objectName().toStdString();
                          EXPECT_TRUE(j.RG_Origem->ItemEnabled(3));
                          EXPECT_FALSE(j.RG_Origem->ItemEnabled(0)) << "other expenses only turn into other expenses";
                      }},
        CasoControles{"an entry-invoice title with the user's collection place", Abertura::Altera, "origem = 'M'",
                      "INSERT INTO kavri_fin.parametro_local_cobranca (codigo_empresa, usuario, codigo_empresa_local) "
                      "VALUES (1, upper(session_user), 2)",
                      false,
                      [](TF_Titulo_Pagar_Detalhe& j) {
                          EXPECT_FALSE(j.DBEdit13->isEnabled());
                          EXPECT_FALSE(j.B_Local->isEnabled());
                          EXPECT_EQ(j.MainTable->FieldByName("CODIGO_EMPRESA_LOCAL").AsInteger(), 1)
                              << "a title with a collection place keeps it";
                          EXPECT_FALSE(j.DBEdit20->isEnabled());
                          EXPECT_FALSE(j.b_Fornecedor->isEnabled());
                          EXPECT_TRUE(abaVisivel(j, j.TabSheet6));
                      }},
        CasoControles{"a new title of other expenses inside the emission window", Abertura::Novo, "",
                      "INSERT INTO kavri_fis.parametro_contabil (nome, valor_n) VALUES ('p$dias_emissao_titulo_avulso', 5)",
                      false,
                      [](TF_Titulo_Pagar_Detalhe& j) { EXPECT_TRUE(j.DBDateEdit1->isEnabled()); }},
        CasoControles{"the payee tab without a payee account", Abertura::Altera, "",
                      "UPDATE kavri.config_kavri SET mascara_cpf = '999.999.999-99', mascara_cnpj = '99.999.999/9999-99'",
                      false,
                      [](TF_Titulo_Pagar_Detalhe& j) {
                          j.PageControl1->setCurrentWidget(j.tbFavorecido);
                          EXPECT_EQ(j.lblCNPJ->text(), "CPF");
                          EXPECT_EQ(j.CGC_FAVORECIDO->inputMask(), "999.999.999-99");
                      }},
        CasoControles{"a title in a second foreign currency", Abertura::Altera, "codigo_indice = 3",
                      "INSERT INTO kavri_fin.indice (codigo_indice, descricao, cifra) VALUES (2, 'DOLAR', 'US$'), "
                      "(3, 'EURO', '€'); UPDATE kavri.config_kavri SET moeda_estrangeira1 = 2",
                      false,
                      [](TF_Titulo_Pagar_Detalhe& j) {
                          EXPECT_FALSE(j.Label45->isHidden()) << "the quotation of the day";
                          EXPECT_FALSE(j.pnlFechamentoCambio->isHidden());
                          j.PageControl1->setCurrentWidget(j.TabSheet3);
                          EXPECT_FALSE(j.pCotacao->isHidden());
                          EXPECT_FALSE(j.pMoedaEstrangeira->isHidden());
                          EXPECT_EQ(j.lbMoedaEstrangeira->text(), "€");
                      }},
        CasoControles{"a title in the first foreign currency", Abertura::Altera, "codigo_indice = 2",
                      "INSERT INTO kavri_fin.indice (codigo_indice, descricao, cifra) VALUES (2, 'DOLAR', 'US$'); "
                      "UPDATE kavri.config_kavri SET moeda_estrangeira1 = 2",
                      false,
                      [](TF_Titulo_Pagar_Detalhe& j) {
                          EXPECT_TRUE(j.Label45->isHidden());
                          EXPECT_FALSE(j.pnlFechamentoCambio->isHidden());
                      }},
        CasoControles{"a title in the national currency", Abertura::Altera, "", "", false,
                      [](TF_Titulo_Pagar_Detalhe& j) {
                          EXPECT_TRUE(j.Label45->isHidden());
                          EXPECT_TRUE(j.pnlFechamentoCambio->isHidden());
                          j.PageControl1->setCurrentWidget(j.TabSheet3);
                          EXPECT_TRUE(j.pCotacao->isHidden());
                          EXPECT_FALSE(j.pMoedaNacional->isHidden());
                      }},
        CasoControles{"a unified chart of accounts", Abertura::Altera, "", "UPDATE kavri.config_kavri SET plano_contas_unificado = 1", false,
                      [](TF_Titulo_Pagar_Detalhe& j) {
                          EXPECT_FALSE(j.Panel12->isHidden());
                          EXPECT_EQ(j.DBGrid2->Model()->headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(),
                                    "Conta Contábil");
                      }}),
    [](const ::testing::TestParamInfo<CasoControles>& info) { return "caso" + std::to_string(info.index); });

}  // namespace
}  // namespace kavri::test
