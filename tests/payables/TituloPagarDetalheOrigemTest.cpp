// The title's origin and currency on the editor: what the origin shows, the
// unlinking of entry invoices that waits for the save, the academic
// positions, the value conversion of a new title and the quotation pair.
#include "ServerFailure.h"
#include "TituloPagarDetalheFixture.h"
#include "ui/TabPages.h"
#include "ui/EventGuard.h"

namespace kavri::test {
namespace {

constexpr const char* kExcluiNotas = "As notas relacionadas ao título serão excluidas!\rConfirma a exclusão?";

class Origem : public TituloPagarDetalheFixture {
protected:
    // Title 5001 of origin M on entry invoice 900, which lists it in its due dates too.
    TF_Titulo_Pagar_Detalhe& comNota() {
        hostExec("INSERT INTO kavri_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, valor_total)"
                 " VALUES (900, 123, 1000.00)");
        titulo("origem = 'M', sequencial_nota_entrada = 900");
        hostExec("INSERT INTO kavri_mat.vencimentos_nota (sequencial_nota_entrada, sequencial_titulo_pagar, valor_pago)"
                 " VALUES (900, 5001, 1000.00)");
        abre();
        TF_Titulo_Pagar_Detalhe& j = janela();
        j.MainTable->Edit();
        j.Q_NotaEntrada.Close();
        j.Q_NotaEntrada.Open();
        EXPECT_FALSE(j.Q_NotaEntrada.IsEmpty());
        return j;
    }
    // A click on the option at the position, as the user makes it.
    static void escolhe(TF_Titulo_Pagar_Detalhe& j, int posicao) {
        j.oldOrigem = j.RG_Origem->ItemIndex();
        j.RG_Origem->SetItemIndex(posicao);
        ui::guarded(j.RG_Origem, [&] { emit j.RG_Origem->itemChosen(posicao); });
    }
    static std::string vinculo() {
        return comprometido("coalesce(sequencial_nota_entrada::text, '-')") + "/" +
               committedValue("SELECT count(*) FROM kavri_mat.vencimentos_nota WHERE sequencial_titulo_pagar = 5001");
    }
    bool abaVisivel(QWidget* aba) {
        return ui::AbaVisivel(janela().PageControl1, aba);
    }
};

TEST_F(Origem, ForecastsHideTheInvoiceTabAndContractsShowTheContractFieldWithoutExchangeContract) {
    titulo("origem = 'D'");
    abre();
    TF_Titulo_Pagar_Detalhe& j = janela();
    j.MainTable->Edit();
    escolhe(j, 4);
    EXPECT_FALSE(abaVisivel(j.TabSheet6));
    EXPECT_TRUE(j.DBEdit20->isEnabled());
    escolhe(j, 1);
    EXPECT_TRUE(abaVisivel(j.TabSheet6));
    EXPECT_TRUE(j.DBEdit20->isEnabled()) << "an existing title follows the company rule, without replication";
    EXPECT_TRUE(j.DBEdit18->isVisibleTo(&j));

    hostExec("INSERT INTO kavri_fin.contrato_cambio (id_contrato_cambio, sequencial_titulo_pagar) VALUES (1, 5001)");
    j.MainTable->Cancel();
    abre();
    j.MainTable->Edit();
    escolhe(j, 1);
    EXPECT_FALSE(j.DBEdit18->isVisibleTo(&j)) << "a title with an exchange contract shows no contract field";
}

TEST_F(Origem, AnsweredNoTheOriginGoesBackAndNothingIsUnlinked) {
    TF_Titulo_Pagar_Detalhe& j = comNota();
    dialogs_.answer(ui::Answer::No);
    escolhe(j, 3);
    EXPECT_EQ(dialogs_.messageTexts(), QStringList{kExcluiNotas});
    EXPECT_EQ(j.RG_Origem->ItemIndex(), 0);
    EXPECT_EQ(j.MainTable->FieldByName("ORIGEM").AsString(), "M");
    j.Grava();
    EXPECT_EQ(vinculo(), "900/1");
}

// The fault mended: the unlink waited for nothing and survived a discarded title.
TEST_F(Origem, AnsweredYesTheUnlinkIsWrittenByTheSaveAndOnlyThen) {
    TF_Titulo_Pagar_Detalhe& j = comNota();
    dialogs_.answer(ui::Answer::Yes);
    escolhe(j, 3);
    EXPECT_FALSE(j.Q_NotaEntrada.Active() && !j.Q_NotaEntrada.IsEmpty()) << "the tab shows the invoices gone";
    EXPECT_EQ(vinculo(), "900/1") << "nothing written before the save";
    {
        FailingCommit falha("kavri_fin.titulo_pagar");
        EXPECT_ANY_THROW(j.Grava());
    }
    EXPECT_EQ(vinculo(), "900/1") << "a failed save keeps the invoices";
    j.Grava();
    EXPECT_EQ(vinculo(), "-/0");
    EXPECT_EQ(comprometido("origem"), "D");
}

TEST_F(Origem, ADiscardedTitleKeepsItsInvoices) {
    TF_Titulo_Pagar_Detalhe& j = comNota();
    dialogs_.answer(ui::Answer::Yes);
    escolhe(j, 3);
    j.Cancela();
    j.MainTable->Cancel();
    // The next opening starts without the unlink, and its save writes none.
    abre();
    j.show();
    j.FormShow();
    j.MainTable->Edit();
    j.MainTable->FieldByName("NUMERO_TITULO").SetAsString("NF-OUTRO");
    j.Grava();
    j.hide();
    EXPECT_EQ(vinculo(), "900/1");
    EXPECT_EQ(comprometido("numero_titulo"), "NF-OUTRO");
}

TEST_F(Origem, TheAcademicOriginMovesConversionAndPayroll) {
    hostExec("UPDATE kavri.config_kavri SET utiliza_academico = 1");
    TF_Titulo_Pagar_Detalhe& j = janela();
    EXPECT_EQ(j.RG_Origem->Items().size(), 8);
    EXPECT_EQ(j.RG_Origem->Items()[5], "Acadêmico");
    EXPECT_EQ(j.PosicaoConversao(), 6);
    EXPECT_EQ(j.PosicaoFolha(), 7);
    titulo("origem = 'D'");
    abre();
    j.MainTable->Edit();
    escolhe(j, 5);
    EXPECT_EQ(j.MainTable->FieldByName("ORIGEM").AsString(), "C");
    EXPECT_TRUE(j.dbdtDocumento->isVisibleTo(&j));
    EXPECT_TRUE(j.b_Matricula->isVisibleTo(&j));
}

struct CasoMoeda {
    int indice;
    const char* valorTitulo;
    const char* valorTotal;
};
class Conversao : public Origem, public ::testing::WithParamInterface<CasoMoeda> {};

TEST_P(Conversao, ANewTitlesValueIsConvertedAtTheDaysRate) {
    hostExec("INSERT INTO kavri_fin.indice (codigo_indice, descricao, cifra) VALUES (2, 'DOLAR', 'US$');"
             "INSERT INTO kavri_fin.cotacao_indice VALUES (2, kavri.sysdate()::date, 5.25),"
             " (1, kavri.sysdate()::date, 2.00)");
    titulo();
    abre();
    TF_Titulo_Pagar_Detalhe& j = janela();
    db::Query& t = *j.MainTable;
    t.Insert();
    t.FieldByName("CODIGO_INDICE").SetAsInteger(GetParam().indice);
    t.FieldByName("DATA_EMISSAO").SetAsDate(db::Date::FromYmd(2026, 12, 1));
    t.FieldByName("ORIGEM").SetAsString("D");
    t.FieldByName("VALOR").SetAsInteger(100);
    j.DBEdit7Exit();
    EXPECT_EQ(t.FieldByName("VALOR_TITULO").AsMoney().ToString(), GetParam().valorTitulo);
    EXPECT_EQ(t.FieldByName("VALOR_TOTAL").AsMoney().ToString(), GetParam().valorTotal);
    EXPECT_EQ(t.FieldByName("VALOR_ABERTO").AsMoney().ToString(), "100.00");
    t.Cancel();
}

INSTANTIATE_TEST_SUITE_P(Moedas, Conversao,
                         ::testing::Values(CasoMoeda{2, "525.00", "100.00"}, CasoMoeda{1, "100.00", "200.00"}));

TEST_F(Origem, TheQuotationPairFollowsTheCurrencyAndAContractKeepsItsExchangeValue) {
    hostExec("INSERT INTO kavri_fin.indice (codigo_indice, descricao, cifra) VALUES (2, 'DOLAR', 'US$'),"
             " (3, 'EURO', '€');"
             "UPDATE kavri.config_kavri SET moeda_estrangeira1 = 2;"
             "INSERT INTO kavri_fin.cotacao_indice VALUES (3, '2026-01-01', 6.125)");
    titulo();
    abre();
    TF_Titulo_Pagar_Detalhe& j = janela();
    j.MainTable->Edit();
    for (auto [indice, mostra] : {std::pair{1, false}, {2, false}, {3, true}}) {
        j.MainTable->FieldByName("CODIGO_INDICE").SetAsInteger(indice);
        j.DBEdit4Exit();
        EXPECT_EQ(j.Label45->isVisibleTo(&j), mostra) << indice;
        EXPECT_EQ(!j.pMoedaEstrangeira->isHidden(), indice != 1) << indice;
    }
    EXPECT_TRUE(QString::fromStdString(j.MainTable->FieldByName("COTACAO_DIA").AsString()).endsWith(" - 6,125") ||
                QString::fromStdString(j.MainTable->FieldByName("COTACAO_DIA").AsString()).endsWith(" - 6.125"))
        << j.MainTable->FieldByName("COTACAO_DIA").AsString();
    EXPECT_EQ(j.lbMoedaEstrangeira->text(), "€");
    EXPECT_EQ(j.MainTable->FieldByName("DESCRICAO_INDICE").AsString(), "EURO");

    j.MainTable->FieldByName("DATA_EMISSAO").SetAsDate(db::Date::FromYmd(2026, 6, 1));
    j.MainTable->FieldByName("VALOR_CAMBIO").SetAsString("4.40");
    for (auto [origem, cambio] : {std::pair{"D", "6.125"}, {"T", "4.4"}}) {
        j.RG_Origem->SetItemIndex(std::string(origem) == "T" ? 1 : 3);
        j.Q_Cotacao.Close();
        j.Q_Cotacao.Open();
        EXPECT_EQ(db::ToFloat(j.Q_Cotacao.FieldByName("VALOR_CAMBIO").AsValue()), std::stod(cambio)) << origem;
        EXPECT_EQ(db::ToFloat(j.Q_Cotacao.FieldByName("COTACAO_HOJE").AsValue()), 6.125) << origem;
    }
}

}  // namespace
}  // namespace kavri::test
