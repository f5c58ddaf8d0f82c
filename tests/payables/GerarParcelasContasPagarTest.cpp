// Instalments of a stored title: numbers, due dates, the invoice's
// remainder, the cost copy, the duplicate check, the right to insert and
// the all-or-nothing store of each instalment, and the toolbar button's hint.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>

#include "ServerFailure.h"
#include "TituloPagarDetalheFixture.h"
#include "payables/U_GerarParcelasContasPagar.h"
#include "ui/EventGuard.h"
#include "ui/ScriptedDialogs.h"

namespace kavri::test {
namespace {

TEST(NumeroParcelas, TakesTheNumberApart) {
    const struct {
        const char* origem;
        const char* primeira;
        const char* segunda;
    } casos[] = {{"123-1", "123-2", "123-3"},   {"123/1/A", "123-2/A", "123-3/A"}, {"NF55", "-1", "-2"},
                 {"7", "-8", "-9"},             {"A- 4 -B/C", "A-5/B/C", "A-6/B/C"}, {"X-", "X-2", "X-3"},
                 {"X-Y", "X-1", "X-2"}};
    for (const auto& c : casos) {
        const NumeroParcelas n = NumeroParcelas::De(QString::fromUtf8(c.origem));
        EXPECT_EQ(n.Numero(0).toStdString(), c.primeira) << c.origem;
        EXPECT_EQ(n.Numero(1).toStdString(), c.segunda) << c.origem;
    }
}

class Parcelas : public TituloPagarDetalheFixture {
protected:
    // Title 5001 numbered 123-1, due 10/01/2025, opened in the list's query.
    void SetUp() override {
        TituloPagarDetalheFixture::SetUp();
        titulo("numero_titulo = '123-1', valor = 100, data_vencimento_original = '2025-01-10',"
               " data_vencimento = '2025-01-10'");
    }
    TF_GerarParcelasContasPagar& dialogo() {
        if (!dialogo_) {
            abre();
            dialogo_ = janela().findChild<TF_GerarParcelasContasPagar*>();
            dialogo_->FormShow();
        }
        return *dialogo_;
    }
    // Generates with the rule from the start date; the question is answered Yes.
    void gera(int quantidade, TF_GerarParcelasContasPagar::Regra regra, const QString& inicio) {
        TF_GerarParcelasContasPagar& d = dialogo();
        d.Edit1->setText(QString::number(quantidade));
        d.AdrockRadioGroup1->SetItemIndex(regra);
        d.cxDateEdit1->setText(inicio);
        dialogs_.answer(ui::Answer::Yes);
        ui::guarded(nullptr, [&] { d.B_OKClick(); });
    }
    static std::string parcelas(const std::string& coluna) {
        return committedValue("SELECT string_agg(" + coluna + ", ' ' ORDER BY sequencial_titulo_pagar)"
                              " FROM kavri_fin.titulo_pagar WHERE sequencial_titulo_pagar <> 5001");
    }
    // The detail window's own dialog.
    TF_GerarParcelasContasPagar* dialogo_ = nullptr;
};

TEST_F(Parcelas, ProjectedDaysNumberAndDateEachInstalment) {
    gera(3, TF_GerarParcelasContasPagar::ProjecaoDias, QStringLiteral("10/01/2025"));
    EXPECT_EQ(dialogs_.messageTexts().join(u'|').toStdString(),
              "Confirma a criação das parcelas?|Parcelas geradas com sucesso !");
    EXPECT_EQ(parcelas("numero_titulo"), "123-2 123-3 123-4");
    EXPECT_EQ(parcelas("to_char(data_vencimento, 'DD/MM') || to_char(data_vencimento_original, '-DD/MM')"),
              "09/02-09/02 11/03-11/03 10/04-10/04");
    EXPECT_EQ(parcelas("valor::text"), "100.00 100.00 100.00");
    EXPECT_EQ(parcelas("(usuario_criacao = '" + std::string(kHostLogin) + "')::text"), "true true true");
    EXPECT_DOUBLE_EQ(dialogo().v_new_sequencial,
                     std::stod(committedValue("SELECT max(sequencial_titulo_pagar) FROM kavri_fin.titulo_pagar"
                                               " WHERE sequencial_titulo_pagar <> 5001")));
}

TEST_F(Parcelas, FixedDayFollowsTheHostsMonthEnds) {
    const struct {
        const char* inicio;
        const char* datas;
    } casos[] = {{"31/01/2025", "28/02/2025 31/03/2025 30/04/2025"}, {"30/04/2025", "31/05/2025 30/06/2025 31/07/2025"},
                 {"15/01/2025", "15/02/2025 15/03/2025 15/04/2025"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.inicio);
        hostExec("DELETE FROM kavri_fin.titulo_pagar WHERE sequencial_titulo_pagar <> 5001");
        dialogs_.clear();
        gera(3, TF_GerarParcelasContasPagar::DiaFixo, QString::fromUtf8(c.inicio));
        EXPECT_EQ(parcelas("to_char(data_vencimento, 'DD/MM/YYYY')"), c.datas);
    }
}

TEST_F(Parcelas, FixedDateSharesTheStart) {
    gera(2, TF_GerarParcelasContasPagar::DataFixa, QStringLiteral("20/03/2025"));
    EXPECT_EQ(parcelas("to_char(data_vencimento, 'DD/MM/YYYY')"), "20/03/2025 20/03/2025");
}

TEST_F(Parcelas, TheLastTakesTheInvoicesRemainder) {
    const struct {
        const char* total;
        const char* valores;
    } casos[] = {{"350.00", "100.00 100.00 50.00"}, {"300.00", "100.00 100.00 100.00"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.total);
        hostExec("UPDATE kavri_fin.titulo_pagar SET sequencial_nota_entrada = NULL;"
                 "DELETE FROM kavri_fin.titulo_pagar WHERE sequencial_titulo_pagar <> 5001;"
                 "DELETE FROM kavri_mat.nota_entrada;"
                 "INSERT INTO kavri_mat.nota_entrada (sequencial_nota_entrada, valor_total) VALUES (77, " +
                 std::string(c.total) + ");"
                 "UPDATE kavri_fin.titulo_pagar SET sequencial_nota_entrada = 77");
        if (dialogo_) abre();
        gera(3, TF_GerarParcelasContasPagar::ProjecaoDias, QStringLiteral("10/01/2025"));
        EXPECT_EQ(parcelas("valor::text"), c.valores);
    }
}

TEST_F(Parcelas, TheCostCopySumsToTheInstalmentWithTheDifferenceOnTheLastRow) {
    hostExec("INSERT INTO kavri_mat.nota_entrada (sequencial_nota_entrada, valor_total) VALUES (77, 350);"
             "UPDATE kavri_fin.titulo_pagar SET sequencial_nota_entrada = 77;"
             "INSERT INTO kavri_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, valor, origem)"
             " VALUES (9, 5001, 40, 'M'), (8, 5001, 60, 'M')");
    gera(3, TF_GerarParcelasContasPagar::ProjecaoDias, QStringLiteral("10/01/2025"));
    // Rows in key order: 60 (key 8) then 40 (key 9), which takes the difference.
    EXPECT_EQ(committedValue("SELECT string_agg(c.valor::text, ' ' ORDER BY c.sequencial_titulo_pagar, c.id_custo_titulo_pagar)"
                             " FROM kavri_fin.custo_titulo_pagar c WHERE c.sequencial_titulo_pagar <> 5001"),
              "60.00 40.00 60.00 40.00 60.00 -10.00");
    EXPECT_EQ(committedValue("SELECT string_agg((x.s = x.v)::text, ' ' ORDER BY x.k) FROM (SELECT t.sequencial_titulo_pagar k,"
                             " t.valor v, sum(c.valor) s FROM kavri_fin.titulo_pagar t JOIN kavri_fin.custo_titulo_pagar c"
                             " USING (sequencial_titulo_pagar) WHERE t.sequencial_titulo_pagar <> 5001"
                             " GROUP BY t.sequencial_titulo_pagar, t.valor) x"),
              "true true true");
}

TEST_F(Parcelas, ADuplicateAtTheSecondKeepsTheFirst) {
    TituloRow r;
    r.chave = 6000;
    r.numero = "123-3";
    linhas().title(r);
    gera(3, TF_GerarParcelasContasPagar::ProjecaoDias, QStringLiteral("10/01/2025"));
    EXPECT_EQ(dialogs_.messageTexts().join(u'|').toStdString(),
              "Confirma a criação das parcelas?|Operação não permitida! Já existe um título a pagar com este mesmo "
              "número, fornecedor, espécie e empresa!");
    EXPECT_EQ(parcelas("numero_titulo"), "123-2 123-3");
    const std::string primeira = committedValue(
        "SELECT sequencial_titulo_pagar FROM kavri_fin.titulo_pagar WHERE numero_titulo = '123-2'");
    EXPECT_DOUBLE_EQ(dialogo().v_new_sequencial, std::stod(primeira));
}

TEST_F(Parcelas, AFailedCostCopyLeavesThatInstalmentOutWhole) {
    hostExec("INSERT INTO kavri_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, valor)"
             " VALUES (8, 5001, 100)");
    FailingInsert falha("kavri_fin.custo_titulo_pagar", 2);
    gera(3, TF_GerarParcelasContasPagar::ProjecaoDias, QStringLiteral("10/01/2025"));
    EXPECT_EQ(parcelas("numero_titulo"), "123-2");
    EXPECT_EQ(committedValue("SELECT count(*) FROM kavri_fin.custo_titulo_pagar"), "2");
    EXPECT_EQ(dialogo().v_new_sequencial, 0);
    EXPECT_FALSE(dialogs_.messageTexts().contains(QStringLiteral("Parcelas geradas com sucesso !")));
}

TEST_F(Parcelas, WithoutTheInsertRightNothingIsCreated) {
    rows().rights({.noInsert = true});
    gera(2, TF_GerarParcelasContasPagar::ProjecaoDias, QStringLiteral("10/01/2025"));
    EXPECT_FALSE(dialogo().B_OK->isEnabled());
    EXPECT_EQ(dialogs_.messageTexts().join(u'|').toStdString(), "Usuário sem permissão para esta operação.");
    EXPECT_EQ(parcelas("numero_titulo"), "");
}

TEST_F(Parcelas, TheDetailWindowMovesToTheLastInstalment) {
    TF_GerarParcelasContasPagar& d = dialogo();
    dialogs_.answer(ui::Answer::Yes);
    dirige([&] {
        EXPECT_EQ(d.Edit1->text(), QStringLiteral("1"));
        EXPECT_EQ(d.Label7->text(), QStringLiteral("100,00"));
        EXPECT_EQ(d.cxDateEdit1->text(), QStringLiteral("10/01/2025"));
        EXPECT_EQ(d.AdrockRadioGroup1->ItemIndex(), TF_GerarParcelasContasPagar::ProjecaoDias);
        d.Edit1->setText(QStringLiteral("2"));
        d.B_OK->click();
    });
    ui::guarded(nullptr, [&] { janela().b_parcela->click(); });
    const std::string ultima = committedValue("SELECT sequencial_titulo_pagar FROM kavri_fin.titulo_pagar"
                                              " WHERE numero_titulo = '123-3'");
    EXPECT_EQ(lista().Q_TituloPagar.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsString(), ultima);
    EXPECT_EQ(lista().Q_TituloPagar.State(), db::DataSetState::Edit);
    EXPECT_EQ(janela().gerou_parcela, 1);
    EXPECT_EQ(janela().numero, QStringLiteral("123"));
}

TEST_F(Parcelas, AnEmptyValueOpensNoDialog) {
    dialogo();
    janela().DBEdit7->clear();
    dirige([] { ADD_FAILURE() << "the dialog opened"; });
    ui::guarded(nullptr, [&] { janela().b_parcela->click(); });
    EXPECT_EQ(dialogs_.messageTexts().join(u'|').toStdString(), "Valor deve ser digitado !");
}

TEST_F(Parcelas, AnEmptyCountIsRefusedAndZeroGeneratesNothing) {
    dialogo().Edit1->clear();
    ui::guarded(nullptr, [&] { dialogo().B_OKClick(); });
    EXPECT_EQ(dialogs_.messageTexts().join(u'|').toStdString(), "Digite a quantidade de parcelas !");
    dialogs_.clear();
    gera(0, TF_GerarParcelasContasPagar::ProjecaoDias, QStringLiteral("10/01/2025"));
    EXPECT_EQ(dialogs_.messageTexts().join(u'|').toStdString(),
              "Confirma a criação das parcelas?|Parcelas geradas com sucesso !");
    EXPECT_EQ(parcelas("numero_titulo"), "");
}

// The fault mended: the toolbar button carried no hint.
TEST_F(Parcelas, PausingOnTheButtonShowsItsHint) {
    abre();
    TF_Titulo_Pagar_Detalhe& j = janela();
    QString dica;
    dirige([&] {
        QToolButton& b = *j.b_parcela;
        QHelpEvent pausa(QEvent::ToolTip, b.rect().center(), b.mapToGlobal(b.rect().center()));
        QApplication::sendEvent(&b, &pausa);
        dica = QToolTip::text();
        QToolTip::hideText();
    });
    j.AlteraRegistro(lista().Q_TituloPagar);
    EXPECT_EQ(dica, QStringLiteral("Gera as parcelas do Título"));
}

}  // namespace
}  // namespace kavri::test
