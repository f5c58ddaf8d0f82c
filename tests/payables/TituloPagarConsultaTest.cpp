// The title list's query and its update object on the live server: what a
// stored title reads back as, and what the insert, modify and delete
// statements write.
#include <gtest/gtest.h>

#include <string>

#include "HostFixture.h"
#include "TituloPagarLinhas.h"
#include "db/Database.h"
#include "payables/U_Titulo_Pagar.h"

namespace kavri::test::payables {
namespace {

// Fixture that writes the base rows before each test and opens one title at a time in a
// TF_Titulo_Pagar window.
class TituloPagarConsulta : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        titulos().writeBase();
    }
    TituloPagarLinhas titulos() { return TituloPagarLinhas(host_.get()); }

    // The one title, as the DDA window opens it.
    static void AbreTitulo(TF_Titulo_Pagar& janela, long long chave) {
        db::Query& q = janela.Q_TituloPagar;
        q.Close();
        q.ParamByName("EMPRESA").SetAsInteger(1);
        q.ParamByName("CHAVE").SetAsInteger(chave);
        q.Open();
    }
};

TEST_F(TituloPagarConsulta, ALongObservationIsReadWholeAndWrittenBackWhole) {
    titulos().title({.chave = 7, .numero = "NF-7"});
    const std::string longa(600, 'x');
    // The observation is set on the server, so a 600-character value exists before the window
    // reads it.
    hostExec("UPDATE kavri_fin.titulo_pagar SET observacao = repeat('x', 600) WHERE sequencial_titulo_pagar = 7");
    TF_Titulo_Pagar janela;
    AbreTitulo(janela, 7);
    ASSERT_EQ(janela.Q_TituloPagar.RecordCount(), 1);
    EXPECT_EQ(janela.Q_TituloPagar.FieldByName("OBSERVACAO").AsString(), longa);
    janela.Q_TituloPagar.Edit();
    // Only another field is changed, so the observation goes back unchanged through the modify
    // statement.
    janela.Q_TituloPagar.FieldByName("NUMERO_TITULO").SetAsString("NF-7A");
    janela.Q_TituloPagar.Post();
    // The changes must be committed, because committedValue reads only committed data.
    GravaNumaTransacao(janela.Q_TituloPagar);
    // A length of 600 shows the observation was not cut on the way back.
    EXPECT_EQ(committedValue("SELECT numero_titulo || ' ' || length(observacao) FROM kavri_fin.titulo_pagar"),
              "NF-7A 600");
}

TEST_F(TituloPagarConsulta, TheStatementsStoreDatesAtTheDayAndNullChargesAsZero) {
    titulos().title({.chave = 8, .numero = "NF-8"});
    TF_Titulo_Pagar janela;
    AbreTitulo(janela, 8);
    db::Query& q = janela.Q_TituloPagar;
    q.Append();
    q.FieldByName("CODIGO_EMPRESA").SetAsInteger(1);
    q.FieldByName("CODIGO_EMPRESA_LOCAL").SetAsInteger(2);
    q.FieldByName("CODIGO_FORNECEDOR").SetAsInteger(104);
    q.FieldByName("NUMERO_TITULO").SetAsString("NF-9");
    q.FieldByName("CODIGO_ESPECIE").SetAsString("TIT");
    q.FieldByName("RAZAO_SOCIAL_FORNECEDOR").SetAsString("Transportes Rápidos Ltda");
    q.FieldByName("ORIGEM").SetAsString("D");
    // The hours and minutes set here are stored as midnight of the same day.
    q.FieldByName("DATA_EMISSAO").SetAsDateTime(db::DateTime::FromParts(2026, 3, 2, 15, 40));
    q.FieldByName("DATA_VENCIMENTO").SetAsDateTime(db::DateTime::FromParts(2026, 4, 2, 9, 0));
    // 123456 cents is stored as 1234.56.
    q.FieldByName("VALOR").SetAsMoney(db::Money::FromCents(123456));
    q.FieldByName("CODIGO_INDICE").SetAsInteger(1);
    // A cleared document value is stored as 0.00, like the null charges multa and juros_mora.
    q.FieldByName("VALOR_DOCUMENTO").Clear();
    q.Post();
    GravaNumaTransacao(q);
    EXPECT_EQ(committedValue("SELECT data_emissao || '|' || data_vencimento || '|' || valor || '|' || multa || '|'"
                             " || juros_mora || '|' || numero_titulo_banco || '|' || valor_documento || '|'"
                             " || codigo_empresa_local || '|' || sequencial_especie_titulo FROM kavri_fin.titulo_pagar"
                             " WHERE numero_titulo = 'NF-9'"),
              "2026-03-02 00:00:00|2026-04-02 00:00:00|1234.56|0.00|0.00|.|0.00|2|2");

    // Title 8 is made current again after the append, so the delete removes it and leaves only
    // NF-9.
    q.Locate("SEQUENCIAL_TITULO_PAGAR", {db::Value(std::int64_t{8})});
    q.Delete();
    GravaNumaTransacao(q);
    EXPECT_EQ(committedValue("SELECT string_agg(numero_titulo, ',') FROM kavri_fin.titulo_pagar"), "NF-9");
}

}  // namespace
}  // namespace kavri::test::payables
