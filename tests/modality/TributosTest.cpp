// Tax payments without bar code: the INSS payment code's lookup and its
// strict and lenient checks, the Unibanco GPS lookups and the FGTS boxes,
// on the live stand-in.
#include "ModalidadeFixture.h"
#include "framework/U_PesquisaGlobal.h"
#include "ui/EventGuard.h"

namespace kavri::test {
namespace {

class Tributos : public ModalidadeFixture {
protected:
    void SetUp() override {
        ModalidadeFixture::SetUp();
        hostExec("INSERT INTO kavri_rh.parametro_pagamento_inss VALUES (1, 2100, 'Empresas em Geral CNPJ'),"
                 " (2, 1007, 'Contribuinte Individual - Recolhimento Mensal - NIT/PIS/PASEP')");
    }
    // Row 1 of title 1 on bank `banco`, with INSS parameter `parametro`.
    void abreBanco(int banco, const std::string& parametro = "null") {
        linha(1, 1, "codigo_banco_modalidade, modalidade_pagamento, id_parametro_pagamento_inss",
              std::to_string(banco) + ", '34', " + parametro);
        mostra(1, 1);
    }
    // The next search dialog takes the row whose column `coluna` reads `valor`.
    void escolhe(int coluna, const QString& valor) {
        dialogs_.onModal = [coluna, valor](QDialog& w) {
            auto& dialogo = dynamic_cast<TF_PesquisaGlobal&>(w);
            for (dialogo.Query.First(); !dialogo.Query.Eof(); dialogo.Query.Next())
                if (QString::fromStdString(dialogo.Query.FieldAt(coluna).AsString()) == valor) return int(QDialog::Accepted);
            return int(QDialog::Rejected);
        };
    }
    std::string inss() { return texto("CODIGO_PARAMETRO_PAG_INSS") + "|" + texto("ID_PARAMETRO_PAGAMENTO_INSS") + "|" +
                                texto("DESCRICAO_PARAMETRO_PAG_INSS"); }
};

TEST_F(Tributos, ZeroOrEmptyLooksNothingUp) {
    abreBanco(341, "2");
    for (const char* codigo : {"0", ""}) {
        campo("CODIGO_PARAMETRO_PAG_INSS").SetAsString(codigo);
        sai(janela->dbtCodigoPagamentoItau);
        sai(janela->DBEdit11);
        EXPECT_EQ(texto("ID_PARAMETRO_PAGAMENTO_INSS"), "2") << codigo;
        EXPECT_EQ(texto("DESCRICAO_PARAMETRO_PAG_INSS"), "Contribuinte Individual - Recolhimento Mensal - NIT/PIS/PASEP");
    }
    EXPECT_TRUE(dialogs_.messageTexts().isEmpty());
}

TEST_F(Tributos, AKnownCodeBringsItsKeyAndDescription) {
    abreBanco(341, "2");
    campo("CODIGO_PARAMETRO_PAG_INSS").SetAsInteger(2100);
    sai(janela->dbtCodigoPagamentoItau);
    EXPECT_EQ(inss(), "2100|1|Empresas em Geral CNPJ");
    EXPECT_EQ(janela->lblCodigoPagamentoItau->text(), QStringLiteral("Empresas em Geral CNPJ"));
}

TEST_F(Tributos, AnUnknownCodeIsRefusedStrictlyButNotOnHSBC) {
    abreBanco(341, "2");
    campo("CODIGO_PARAMETRO_PAG_INSS").SetAsInteger(9999);
    sai(janela->dbtCodigoPagamentoItau);
    EXPECT_EQ(dialogs_.messageTexts(), QStringList{"Atenção! \rCódigo de Pagamento não localizado!"});
    EXPECT_EQ(inss(), "9999||");
    janela.reset();
    origem.reset();
    hostExec("DELETE FROM kavri_fin.titulo_pagar_modalidade");
    dialogs_.clear();
    abreBanco(399, "2");
    campo("CODIGO_PARAMETRO_PAG_INSS").SetAsInteger(9999);
    sai(janela->DBEdit11);
    EXPECT_TRUE(dialogs_.messageTexts().isEmpty());
    EXPECT_EQ(inss(), "9999|2|") << "the stored key is kept";
}

TEST_F(Tributos, AfterReloadTheCodeIsTheStoredKeysCode) {
    abreBanco(399, "2");
    campo("CODIGO_PARAMETRO_PAG_INSS").SetAsInteger(9999);
    sai(janela->DBEdit11);
    db::Query& q = origem->Q_Titulo_Modalidade();
    q.Post();
    q.ApplyUpdates();
    q.CommitUpdates();
    origem->AbreTitulo(1);
    EXPECT_EQ(inss(), "1007|2|Contribuinte Individual - Recolhimento Mensal - NIT/PIS/PASEP");
}

TEST_F(Tributos, TheLookupListsTheParametersAndChecksTheChoice) {
    abreBanco(237);
    escolhe(0, QStringLiteral("2100"));
    janela->psqCodigoPagamentoBradesco->click();
    EXPECT_EQ(inss(), "2100|1|Empresas em Geral CNPJ");
    dialogs_.onModal = [](QDialog&) { return int(QDialog::Rejected); };
    janela->psqCodigoPagamentoBradesco->click();
    EXPECT_EQ(inss(), "2100|1|Empresas em Geral CNPJ") << "a cancel changes nothing";
}

TEST_F(Tributos, TheGpsLookupsWriteTheCodeOrTheDocumentType) {
    linha(1, 1, "codigo_banco_modalidade, tipo_documento, codigo_receita_tributo", "409, '05', '2100'");
    mostra(1, 1);
    escolhe(0, QStringLiteral("1007"));
    janela->psqCodPagGPSUnb->click();
    EXPECT_EQ(texto("CODIGO_RECEITA_TRIBUTO"), "1007");
    EXPECT_EQ(texto("TIPO_DOCUMENTO"), "05");
    escolhe(0, QStringLiteral("1007"));
    janela->psqTipoDocUnb->click();
    EXPECT_EQ(texto("TIPO_DOCUMENTO"), "7");
    EXPECT_EQ(texto("CODIGO_RECEITA_TRIBUTO"), "1007");
}

TEST_F(Tributos, FgtsOnANewRowSetsTheContributorType) {
    for (ui::DBCheckBox* TF_Titulo_Pagar_Detalhe_Modalidade::*caixa :
         {&TF_Titulo_Pagar_Detalhe_Modalidade::CkBPgtoFGTSSicoob, &TF_Titulo_Pagar_Detalhe_Modalidade::ckPagFGTSReal,
          &TF_Titulo_Pagar_Detalhe_Modalidade::ckPagFGTSBB}) {
        mostra(1, 0);
        (janela.get()->*caixa)->click();
        EXPECT_EQ(texto("PAGAMENTO_FGTS"), "1");
        EXPECT_EQ(texto("TIPO_CONTRIBUINTE"), "2");
        (janela.get()->*caixa)->click();
        EXPECT_EQ(texto("PAGAMENTO_FGTS"), "0") << "unticked is 0, also on the Real box";
        EXPECT_EQ(texto("TIPO_CONTRIBUINTE"), "2");
        janela.reset();
        origem.reset();
    }
}

TEST_F(Tributos, FgtsOnAChangedRowLeavesTheContributorType) {
    linha(1, 1, "codigo_banco_modalidade, tipo_contribuinte, pagamento_fgts", "756, 1, 0");
    mostra(1, 1);
    janela->CkBPgtoFGTSSicoob->click();
    EXPECT_EQ(texto("PAGAMENTO_FGTS"), "1");
    EXPECT_EQ(texto("TIPO_CONTRIBUINTE"), "1");
}

}  // namespace
}  // namespace kavri::test
