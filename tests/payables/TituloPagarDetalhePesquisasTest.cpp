// The title editor's header on the live stand-in: the exit handlers of the
// header and money fields, and the lookups through the scripted search
// dialogs with the values they bind and write back.
#include <map>

#include "TituloPagarDetalheFixture.h"
#include "framework/C_PesquisaOperadores.h"
#include "ui/EventGuard.h"

namespace kavri::test {
namespace {

class Cabecalho : public TituloPagarDetalheFixture {
protected:
    // Title 5001 (value 1500.00) in edit on the editor.
    TF_Titulo_Pagar_Detalhe& edita(const std::string& sets = {}) {
        titulo("valor = 1500.00" + (sets.empty() ? std::string() : ", " + sets));
        abre();
        TF_Titulo_Pagar_Detalhe& j = janela();
        j.MainTable->Edit();
        return j;
    }
    db::Field& campo(const char* nome) { return janela().MainTable->FieldByName(nome); }

    // The next search dialog: what it listed and bound; the row whose `coluna` holds `valor` is chosen,
    // none cancels.
    struct Pesquisa {
        std::string coluna;
        std::optional<std::string> valor;
        std::vector<std::string> parametros{};
        QStringList listadas{};  // first two columns
        std::map<std::string, std::string> vinculados{};
        QString colunaInicial{}, operador{};
    };
    void responde(Pesquisa& p) {
        dialogs_.onModal = [&p](QDialog& w) {
            return RunModal(w, [&] {
                       auto& d = dynamic_cast<TF_PesquisaBase&>(w);
                       for (int r = 0; r < d.Query.RecordCount(); ++r)
                           p.listadas << QString::fromStdString(db::ToText(d.Query.ValueAt(r, 0)) + "/" +
                                                                db::ToText(d.Query.ValueAt(r, 1)));
                       for (const std::string& n : p.parametros) p.vinculados[n] = d.Query.ParamByName(n).AsString();
                       if (auto* o = dynamic_cast<TF_PesquisaOperadores*>(&w)) {
                           p.colunaInicial = o->ComboBox1->currentText();
                           p.operador = o->ComboBox2->currentText();
                       }
                       if (!p.valor) {
                           d.B_Cancela->click();
                           return;
                       }
                       ASSERT_TRUE(d.Query.Locate(p.coluna, {db::Value(*p.valor)})) << p.coluna << "=" << *p.valor;
                       d.B_OK->click();
                   })
                .result;
        };
    }
};

struct CasoNumero {
    const char* digitado;
    const char* gravado;
};
class NumeroTitulo : public Cabecalho, public ::testing::WithParamInterface<CasoNumero> {};

TEST_P(NumeroTitulo, FoldsSignsAndAccentedVowelsAndKeepsTheRest) {
    TF_Titulo_Pagar_Detalhe& j = edita();
    j.DBEdit1->setText(QString::fromUtf8(GetParam().digitado));
    j.DBEdit1Exit();
    EXPECT_EQ(campo("NUMERO_TITULO").AsString(), GetParam().gravado);
}

INSTANTIATE_TEST_SUITE_P(Casos, NumeroTitulo,
                         ::testing::Values(CasoNumero{"Nº 12ª", "N. 12."}, CasoNumero{"NF-Á/é", "NF-A/e"},
                                           CasoNumero{"$@^`~´", "......"}, CasoNumero{"ÀÉÎÕÜ àèìòù", "AEIOU aeiou"},
                                           CasoNumero{"AÇÃO ção Ññ", "AÇAO çao Ññ"}, CasoNumero{"12/3-B", "12/3-B"}));

TEST_F(Cabecalho, FineAndInterestFollowTheirPercentagesAndExcludeEachOther) {
    edita();
    TF_Titulo_Pagar_Detalhe& j = janela();
    campo("MULTA").SetAsString("7.00");
    campo("JUROS_MULTA").SetAsInteger(0);
    j.dbMultaPercExit();
    EXPECT_EQ(campo("MULTA").AsMoney().ToString(), "7.00") << "a percentage of 0 leaves the fine as typed";
    campo("JUROS_MULTA").SetAsInteger(2);
    j.dbMultaPercExit();
    EXPECT_EQ(campo("MULTA").AsMoney().RoundedToCents().ToString(), "30.00");

    campo("VALOR_JUROS").SetAsString("10.00");
    campo("JUROS_MORA").SetAsInteger(1);
    j.dbMoraPercExit();
    EXPECT_EQ(campo("MORA_DIARIA").AsMoney().RoundedToCents().ToString(), "15.00");
    EXPECT_TRUE(campo("VALOR_JUROS").AsMoney().IsZero()) << "the daily interest clears the interest amount";

    campo("VALOR_JUROS").SetAsString("5.00");
    j.DBEdit12Exit();
    EXPECT_TRUE(campo("MORA_DIARIA").AsMoney().IsZero());
    EXPECT_TRUE(campo("JUROS_MORA").AsMoney().IsZero());
    EXPECT_EQ(campo("VALOR_JUROS").AsMoney().ToString(), "5.00") << "the field edited last wins";
}

TEST_F(Cabecalho, DiscountAndDailyDiscountExcludeEachOther) {
    TF_Titulo_Pagar_Detalhe& j = edita("desconto = 20, data_desconto = current_date + 2, desconto_diario = 1.5");
    j.DBEdit16Exit();
    EXPECT_TRUE(campo("DESCONTO").AsMoney().IsZero());
    EXPECT_TRUE(campo("DATA_DESCONTO").IsNull());

    campo("DESCONTO").SetAsInteger(10);
    campo("DESCONTO_DIARIO").SetAsString("1.50");
    j.AdrockDBCalcEdit4Exit();
    EXPECT_TRUE(campo("DESCONTO_DIARIO").AsMoney().IsZero());
    EXPECT_TRUE(j.DBDateEdit4->isEnabled());
    EXPECT_TRUE(j.DBComboBox1->isEnabled());

    campo("DATA_DESCONTO").SetAsDate(db::Date::FromYmd(2030, 1, 1));
    campo("DESCONTO").SetAsInteger(0);
    j.AdrockDBCalcEdit4Exit();
    EXPECT_TRUE(campo("DATA_DESCONTO").IsNull()) << "a discount of 0 empties its date";
    EXPECT_FALSE(j.DBDateEdit4->isEnabled());
    EXPECT_FALSE(j.DBComboBox1->isEnabled());
}

TEST_F(Cabecalho, ADiscountDateAfterTheDueDateIsRefusedAndTheSameDayAccepted) {
    TF_Titulo_Pagar_Detalhe& j = edita();
    campo("DATA_VENCIMENTO").SetAsDate(db::Date::FromYmd(2030, 3, 10));
    campo("DATA_DESCONTO").SetAsDate(db::Date::FromYmd(2030, 3, 10));
    j.DBEdit8Exit();
    EXPECT_TRUE(dialogs_.messageTexts().isEmpty());
    EXPECT_FALSE(campo("DATA_DESCONTO").IsNull());

    campo("DATA_DESCONTO").SetAsDate(db::Date::FromYmd(2030, 3, 11));
    j.DBEdit8Exit();
    EXPECT_EQ(dialogs_.messageTexts(),
              QStringList{"ATENÇÃO: A Data Limite para o Desconto não pode ser maior que a Data de Vencimento do Título!"});
    EXPECT_TRUE(campo("DATA_DESCONTO").IsNull());

    dialogs_.clear();
    campo("DATA_VENCIMENTO").Clear();
    EXPECT_THROW(j.DBDateEdit3Exit(), ui::SilentAbort);
    EXPECT_EQ(dialogs_.messageTexts(), QStringList{"Atenção! Informe a data de vencimento! "});
}

TEST_F(Cabecalho, TheOriginalDueDateIsCopiedOnlyIntoAnEmptyDueDate) {
    TF_Titulo_Pagar_Detalhe& j = edita();
    campo("DATA_VENCIMENTO_ORIGINAL").SetAsDate(db::Date::FromYmd(2030, 5, 5));
    const db::Value antes = campo("DATA_VENCIMENTO").AsValue();
    j.DBDateEdit2Exit();
    EXPECT_TRUE(db::SameValue(campo("DATA_VENCIMENTO").AsValue(), antes)) << "a due date already set stays";
    campo("DATA_VENCIMENTO").Clear();
    j.DBDateEdit2Exit();
    EXPECT_EQ(campo("DATA_VENCIMENTO").AsDateTime().DatePart(), db::Date::FromYmd(2030, 5, 5));
}

TEST_F(Cabecalho, SupplierInactiveOnlyEmptiesItsNameEntityInactiveAndBlockedAreRefused) {
    TF_Titulo_Pagar_Detalhe& j = edita();
    hostExec("UPDATE kavri_mat.fornecedor SET situacao = 'I' WHERE codigo_fornecedor = 102;"
             "UPDATE kavri_ven.entidade SET ativa = 0 WHERE id_entidade = 103;"
             "UPDATE kavri_mat.fornecedor SET bloqueio = 'B' WHERE codigo_fornecedor = 104");
    campo("CODIGO_FORNECEDOR").SetAsInteger(102);
    j.DBEdit2Exit();
    EXPECT_EQ(campo("RAZAO_SOCIAL_FORNECEDOR").AsString(), "");
    EXPECT_TRUE(dialogs_.messageTexts().isEmpty());

    campo("CODIGO_FORNECEDOR").SetAsInteger(103);
    EXPECT_THROW(j.DBEdit2Exit(), ui::SilentAbort);
    EXPECT_EQ(dialogs_.messageTexts(), QStringList{"Atenção! Esse Fornecedor encontra-se inativado no Sistema. "
                                                   "Verificar o Cadastro de Entidades! "});
    EXPECT_EQ(dialogs_.lastAsk().messageKind, ui::MessageKind::Error);

    dialogs_.clear();
    campo("CODIGO_FORNECEDOR").SetAsInteger(104);
    EXPECT_THROW(j.DBEdit2Exit(), ui::SilentAbort);
    EXPECT_EQ(dialogs_.messageTexts(), QStringList{"Não é possível realizar esta operação com um fornecedor bloqueado"});
    EXPECT_EQ(dialogs_.lastAsk().caption, "Fornecedor bloqueado");

    dialogs_.clear();
    campo("CODIGO_FORNECEDOR").SetAsInteger(101);
    j.DBEdit2Exit();
    EXPECT_TRUE(dialogs_.messageTexts().isEmpty());
    EXPECT_EQ(campo("RAZAO_SOCIAL_FORNECEDOR").AsString(), "Papelaria Central S.A.");
    EXPECT_EQ(campo("CGC_FORNECEDOR").AsString(), "44.555.666/0001-43");
}

TEST_F(Cabecalho, ASpeciesNotGrantedToTheUserIsRefusedAndEmptied) {
    TF_Titulo_Pagar_Detalhe& j = edita();
    linhas().userSpecies(2, false);
    campo("CODIGO_ESPECIE").SetAsString("TIT");
    EXPECT_THROW(j.DBEdit15Exit(), ui::SilentAbort);
    EXPECT_EQ(dialogs_.messageTexts(),
              QStringList{"Espécie de título não permitida para o usuário! Por favor, verifique!"});
    EXPECT_TRUE(campo("CODIGO_ESPECIE").IsNull());
    campo("CODIGO_ESPECIE").SetAsString("NF");
    j.DBEdit15Exit();
    EXPECT_EQ(campo("DESCRICAO_ESPECIE_TITULO").AsString(), "NOTA FISCAL");
}

// A favoured party: its account held by the title's supplier's entity, CPF or CNPJ by the account's person type.
TEST_F(Cabecalho, AFavouredPartyWithCpfWithCnpjAndWithoutAccount) {
    hostExec("UPDATE kavri.config_kavri SET mascara_cnpj = '99.999.999/9999-99;0', mascara_cpf = '999.999.999-99;0'");
    rows().entityAccount({.id = 1, .entidade = 101, .favorecido = 102, .banco = 237, .agencia = "1234",
                          .digitoAgencia = "5", .conta = "6789", .digitoConta = "0"});
    rows().entityAccount({.id = 2, .entidade = 101, .favorecido = 104, .banco = 341, .agencia = "11",
                          .digitoAgencia = "2", .conta = "33", .digitoConta = "4"});
    hostExec("UPDATE kavri_fin.conta_corrente_entidade SET tipo_pessoa_favorecido = CASE id_conta_corrente_entidade"
             " WHEN 1 THEN 'F' ELSE 'J' END");
    TF_Titulo_Pagar_Detalhe& j = edita();
    campo("CODIGO_FAVORECIDO").SetAsInteger(102);
    j.edtFavorecidoExit();
    EXPECT_EQ(campo("RAZAO_FAVORECIDO").AsString(), "Papelaria Central Filial");
    EXPECT_EQ(campo("BANCO_FAV").AsString(), "237-BANCO BRADESCO S.A.");
    EXPECT_EQ(campo("CODIGO_AGENCIA_FAV").AsString(), "1234-5");
    EXPECT_EQ(campo("CONTA_CORRENTE_FAV").AsString(), "6789-0");
    EXPECT_EQ(campo("TIPO_PESSOA_FAVORECIDO_CCE").AsString(), "F");
    EXPECT_EQ(j.lblCNPJ->text(), "CPF");
    EXPECT_EQ(j.CGC_FAVORECIDO->inputMask(), "999.999.999-99;0");

    campo("CODIGO_FAVORECIDO").SetAsInteger(104);
    j.edtFavorecidoExit();
    EXPECT_EQ(j.lblCNPJ->text(), "CNPJ");
    EXPECT_EQ(j.CGC_FAVORECIDO->inputMask(), "99.999.999/9999-99;0");
    EXPECT_EQ(campo("CODIGO_BANCO_FAVORECIDO_CCE").AsString(), "341");

    campo("CODIGO_FAVORECIDO").SetAsInteger(103);
    EXPECT_THROW(j.edtFavorecidoExit(), ui::SilentAbort);
    EXPECT_EQ(dialogs_.messageTexts(), QStringList{"Favorecido inválido, ou não ativo no Sistema!"});
    EXPECT_EQ(campo("RAZAO_FAVORECIDO").AsString(), "");
    EXPECT_EQ(campo("BANCO_FAV").AsString(), "");
}

TEST_F(Cabecalho, TheFavouredPartyLookupNeedsASupplierAndBindsIt) {
    rows().entityAccount({.id = 1, .entidade = 101, .favorecido = 102, .banco = 237, .agencia = "1",
                          .digitoAgencia = "2", .conta = "3", .digitoConta = "4"});
    TF_Titulo_Pagar_Detalhe& j = edita();
    Pesquisa p{.coluna = "Código", .valor = "102", .parametros = {"codigo_fornecedor"}};
    responde(p);
    j.btnFavorecido->click();
    EXPECT_EQ(p.listadas, QStringList{"102/Papelaria Central Filial"});
    EXPECT_EQ(p.vinculados["codigo_fornecedor"], "101");
    EXPECT_EQ(p.colunaInicial, "Razão Social");
    EXPECT_EQ(campo("CODIGO_FAVORECIDO").AsInteger(), 102);
    EXPECT_EQ(campo("RAZAO_FAVORECIDO").AsString(), "Papelaria Central Filial") << "the exit ran after the choice";

    campo("CODIGO_FORNECEDOR").Clear();
    dialogs_.clear();
    j.btnFavorecido->click();
    EXPECT_EQ(dialogs_.messageTexts(), QStringList{"Informe o Fornecedor!"});
}

TEST_F(Cabecalho, TheCompanyAndSupplierLookupsWriteBackAndACancelChangesNothing) {
    TF_Titulo_Pagar_Detalhe& j = edita();
    Pesquisa empresa{.coluna = "Código Empresa", .valor = "2"};
    responde(empresa);
    j.b_Empresa->click();
    EXPECT_EQ(empresa.listadas, (QStringList{"1/Comércio Exemplo Ltda", "2/Exemplo Filial Norte Ltda"}))
        << "only the companies the session may use";
    EXPECT_EQ(empresa.colunaInicial, "Razão Social");
    EXPECT_EQ(campo("CODIGO_EMPRESA").AsInteger(), 2);
    EXPECT_EQ(campo("RAZAO_SOCIAL_EMPRESA").AsString(), "Exemplo Filial Norte Ltda");

    hostExec("UPDATE kavri_mat.fornecedor SET situacao = 'I' WHERE codigo_fornecedor = 103");
    Pesquisa fornecedor{.coluna = "Código", .valor = std::nullopt};
    responde(fornecedor);
    j.b_Fornecedor->click();
    EXPECT_EQ(fornecedor.listadas.size(), 3) << fornecedor.listadas.join("|").toStdString();
    EXPECT_EQ(fornecedor.colunaInicial, "Nome");
    EXPECT_EQ(campo("CODIGO_FORNECEDOR").AsInteger(), 101) << "a cancelled dialog changes nothing";
}

TEST_F(Cabecalho, TheSpeciesLookupBindsTheDatabaseUserInCapitals) {
    TF_Titulo_Pagar_Detalhe& j = edita();
    linhas().userSpecies(3, false);
    Pesquisa p{.coluna = "Código", .valor = "TIT", .parametros = {"usuario"}};
    responde(p);
    j.B_Especie->click();
    EXPECT_EQ(p.listadas, (QStringList{"DUPLICATA/DUP", "TÍTULO/TIT"}));
    EXPECT_EQ(QString::fromStdString(p.vinculados["usuario"]), QString::fromStdString(p.vinculados["usuario"]).toUpper());
    EXPECT_EQ(campo("CODIGO_ESPECIE").AsString(), "TIT");
    EXPECT_EQ(campo("DESCRICAO_ESPECIE_TITULO").AsString(), "TÍTULO");
}

TEST_F(Cabecalho, TheContractLookupListsTheSuppliersContractsAndRunsNoExit) {
    hostExec("INSERT INTO kavri_fin.tipo_contrato (id_tipo_contrato, tipo, codigo_fornecedor_tit) VALUES"
             " (1, 'FO', 104), (2, 'XX', NULL);"
             "INSERT INTO kavri_fin.contrato (id_contrato, id_tipo_contrato, codigo_fornecedor, numero_contrato) VALUES"
             " (11, 1, 101, 'C-2'), (12, 1, NULL, 'C-1'), (13, 1, 102, 'C-3'), (14, 2, 101, 'C-4')");
    TF_Titulo_Pagar_Detalhe& j = edita("origem = 'T'");
    Pesquisa p{.coluna = "Contrato", .valor = "11", .parametros = {"codigo_fornecedor"}};
    responde(p);
    j.B_Contrato->click();
    EXPECT_EQ(p.vinculados["codigo_fornecedor"], "101");
    ASSERT_EQ(p.listadas.size(), 2);
    EXPECT_TRUE(p.listadas[0].endsWith("/12")) << "ordered by contract number";
    EXPECT_EQ(campo("ID_CONTRATO").AsInteger(), 11);

    j.RG_Origem->SetItemIndex(1);
    j.DBEdit18->setText(QStringLiteral("13"));
    EXPECT_THROW(j.DBEdit18Exit(), ui::SilentAbort);
    EXPECT_EQ(dialogs_.messageTexts(), QStringList{"Este contrato não pertence a este fornecedor !"});
}

TEST_F(Cabecalho, TheSplitTableLookupNamesTheTableInTheQuestion) {
    hostExec("INSERT INTO kavri_ger.tabela_rateio VALUES (7, 'RATEIO ADMINISTRATIVO')");
    TF_Titulo_Pagar_Detalhe& j = edita("data_baixa = current_date");
    Pesquisa p{.coluna = "Tabela", .valor = "7"};
    responde(p);
    j.SpeedButton4->click();
    EXPECT_EQ(j.Edit2->text(), "7");
    EXPECT_EQ(j.Label44->text(), "RATEIO ADMINISTRATIVO");
    dialogs_.answer(ui::Answer::No);
    j.SpeedButton5Click();
    EXPECT_EQ(dialogs_.messageTexts(),
              QStringList{"Deseja incluir a Distribuição Financeira com base na Tabela RATEIO ADMINISTRATIVO?"});
}

}  // namespace
}  // namespace kavri::test
