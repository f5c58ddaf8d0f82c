// "&Título" of the DDA window on the live server: the linked title shown
// read-only in the title detail window on an unshown title list opened on that
// one title, each part of the viewing mode, nothing written or asked, and the
// list released after the view and after a failure.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <functional>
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
        {
            TituloPagarLinhas t(host_.get());
            t.writeBase();
            // A settled title and an open one of company 2, each linked to a slip of today's file.
            t.title({.chave = 71, .numero = "NF-71", .baixa = "kavri.sysdate()::date - 1"});
            t.title({.chave = 72, .empresa = 2, .local = 2, .numero = "NF-72"});
        }
        hostExec("INSERT INTO kavri_fin.parametro_eletronico_dda VALUES (1, 1, 'BR', 'CNAB240', 0, 5, NULL, NULL)");
        hostExec("UPDATE kavri_fin.titulo_pagar SET observacao = 'Pago em duas vezes', valor_fechamento_cambio = 0");
        hostExec("INSERT INTO kavri_fin.importacao_dda (id_importacao_dda, codigo_empresa, codigo_banco,"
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

// The input controls of the window a clerk could still type into or press (the exit button, the tab bars'
// arrows and the grids' corners aside); a control hidden itself is out of reach.
QStringList QueAceitamEntrada(TF_Titulo_Pagar_Detalhe& d) {
    QStringList abertos;
    for (QWidget* w : d.findChildren<QWidget*>()) {
        if (w->window() != &d || w->isHidden() || !w->isEnabled() || w == d.B_Sair ||
            qobject_cast<QTabBar*>(w->parentWidget()) || qobject_cast<QAbstractItemView*>(w->parentWidget()))
            continue;
        bool aceita = false;
        if (auto* e = qobject_cast<QLineEdit*>(w)) aceita = !e->isReadOnly();
        else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) aceita = !m->isReadOnly();
        else if (auto* r = qobject_cast<ui::DBRadioGroup*>(w)) aceita = !r->isReadOnly();
        else aceita = qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w) ||
                      qobject_cast<QAbstractSpinBox*>(w);
        if (aceita && !qobject_cast<QComboBox*>(w->parentWidget())) abertos << w->objectName() + u':' + w->metaObject()->className();
    }
    return abertos;
}

// Counts every INSERT, UPDATE and DELETE statement on the host's tables from now on, also those rolled back:
// a sequence keeps its count across a rollback.
void ContaEscritas() {
    execSql(R"(CREATE SEQUENCE teste_escritas;
CREATE FUNCTION teste_conta_escrita() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN PERFORM nextval('teste_escritas'); RETURN NULL; END $$;
DO $$ DECLARE t record; BEGIN
  FOR t IN SELECT schemaname, tablename FROM pg_tables WHERE schemaname NOT IN ('pg_catalog', 'information_schema') LOOP
    EXECUTE format('CREATE TRIGGER teste_conta_escrita AFTER INSERT OR UPDATE OR DELETE ON %I.%I'
                   ' FOR EACH STATEMENT EXECUTE FUNCTION teste_conta_escrita()', t.schemaname, t.tablename);
  END LOOP;
END $$)");
}

// Viewed with ALTERA_TITULO_PAGAR 1 in the current company, whose viewing rules enable the species, the
// supplier, the dates, the value and the observation again: the view holds after the window's show step.
TEST_F(TituloDDA, TheLinkedTitleStaysAViewAfterTheWindowIsShownAndWritesNothing) {
    TituloPagarLinhas(host_.get()).parameters(1, 1, 0, 1);
    const std::string linha = "SELECT t::text FROM kavri_fin.titulo_pagar t WHERE sequencial_titulo_pagar = 71";
    const std::string antes = committedValue(linha);
    ContaEscritas();
    struct Visto {
        int listas = 0;
        int titulos = 0;
        long long chave = 0;
        bool listaVisivel = true, ativa = true, distribuicao = true, sair = false, novo = true, grava = true,
             novo1 = true, grava1 = true, modalidade = true, adiciona = true, modifica = true, exclui = true,
             memosLegiveis = false, cinza = false, anexos = true;
        QStringList abertos;
        QString memo, vencimento, empresa;
        int outrasJanelas = 0;
    } v;
    dialogs_.onModal = [&](QDialog& w) {
        auto* d = dynamic_cast<TF_Titulo_Pagar_Detalhe*>(&w);
        if (!d) {
            ++v.outrasJanelas;
            return 0;
        }
        return RunModal(w, [&] {
                   auto* lista = janela_->findChild<TF_Titulo_Pagar*>();
                   v.listas = Listas();
                   v.listaVisivel = lista->isVisible();
                   v.titulos = lista->Q_TituloPagar.RecordCount();
                   v.chave = lista->Q_TituloPagar.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsInteger();
                   v.ativa = d->AtivaOuDesativa;
                   v.distribuicao = d->altera_distribuicao;
                   v.sair = d->B_Sair->isEnabled();
                   v.novo = d->B_Novo->isVisible();
                   v.grava = d->B_Grava->isVisible();
                   v.novo1 = d->Novo1->isVisible();
                   v.grava1 = d->Grava1->isVisible();
                   v.modalidade = d->TabSheet4->isEnabled();
                   v.adiciona = d->Adiciona1->isEnabled();
                   v.modifica = d->Modifica1->isEnabled();
                   v.exclui = d->Exclui1->isEnabled();
                   v.memosLegiveis = d->edmObservacao->isEnabled() && d->edmObservacao->isReadOnly() &&
                                     d->edmObservacaoPagEletronico->isEnabled() &&
                                     d->edmObservacaoPagEletronico->isReadOnly();
                   v.cinza = d->edmObservacao->palette().color(QPalette::Base) == clBtnFace &&
                             d->edmObservacaoPagEletronico->palette().color(QPalette::Base) == clBtnFace;
                   v.abertos = QueAceitamEntrada(*d);
                   // The attachments tab, chosen with the mouse, offers no new attachment.
                   QTabBar* barra = d->PageControl1->tabBar();
                   QTest::mouseClick(barra, Qt::LeftButton, {},
                                     barra->tabRect(d->PageControl1->indexOf(d->tabAnexos)).center());
                   v.anexos = d->PageControl1->currentWidget() != d->tabAnexos || d->B_AdicionaAnexos->isEnabled() ||
                              d->AdicionaAnexo1->isEnabled();
                   // The clerk types into the observation and the due date, tries the company lookup, and leaves.
                   QTest::mouseClick(d->edmObservacao->viewport(), Qt::LeftButton);
                   QTest::keyClicks(d->edmObservacao, "Alterado na consulta");
                   QTest::mouseClick(d->DBDateEdit3, Qt::LeftButton);
                   QTest::keyClicks(d->DBDateEdit3, "01012031");
                   d->DBEdit20->setFocus();
                   QTest::keyClick(d->DBEdit20, Qt::Key_F3);
                   QTest::mouseClick(d->b_Empresa, Qt::LeftButton);
                   v.memo = d->edmObservacao->toPlainText();
                   v.vencimento = d->DBDateEdit3->text();
                   v.empresa = d->DBEdit20->text();
                   QTest::mouseClick(d->B_Sair, Qt::LeftButton);
               })
            .result;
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
    EXPECT_FALSE(v.novo || v.grava || v.novo1 || v.grava1) << "\"&Novo\" and \"&Grava\" hidden";
    EXPECT_FALSE(v.modalidade);
    EXPECT_FALSE(v.adiciona || v.modifica || v.exclui);
    EXPECT_TRUE(v.abertos.isEmpty()) << v.abertos.join(' ').toStdString();
    EXPECT_TRUE(v.memosLegiveis);
    EXPECT_TRUE(v.cinza);
    EXPECT_FALSE(v.anexos) << "the attachments tab is current and adds nothing";
    EXPECT_EQ(v.memo, "Pago em duas vezes") << "the observation takes no typing";
    EXPECT_EQ(v.vencimento, QDate::currentDate().addDays(10).toString("dd/MM/yyyy"));
    EXPECT_EQ(v.empresa, "1");
    EXPECT_EQ(v.outrasJanelas, 0) << "no lookup opens";
    EXPECT_EQ(Listas(), 0) << "released after the view";
    EXPECT_EQ(committedValue(linha), antes);
    EXPECT_EQ(hostValue("SELECT CASE WHEN is_called THEN last_value ELSE 0 END FROM teste_escritas"), "0")
        << "no INSERT, UPDATE or DELETE reached the server";
}

// A title the list would not show the user opens nothing.
TEST_F(TituloDDA, ATitleTheUserMayNotSeeOpensNothing) {
    struct Caso {
        const char* nome;
        std::function<void()> restringe;
    };
    const Caso casos[] = {
        {"created by another user, the user sees only his own",
         [&] {
             hostExec("UPDATE kavri_fin.titulo_pagar SET usuario_criacao = 'OUTRO' WHERE sequencial_titulo_pagar = 71");
             rows().employee(EmployeeRights{.visualizarTituloPagar = 0});
         }},
        {"of a species the user may not use", [&] { TituloPagarLinhas(host_.get()).userSpecies(1, false); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        hostExec("UPDATE kavri_fin.titulo_pagar SET usuario_criacao = session_user");
        rows().employee(EmployeeRights{});
        TituloPagarLinhas(host_.get()).userSpecies(1);
        c.restringe();
        dialogs_.clear();
        bool mostrada = false;
        dialogs_.onModal = [&](QDialog&) {
            mostrada = true;
            return 0;
        };
        QTest::mouseClick(janela_->b_detalhe, Qt::LeftButton);
        EXPECT_FALSE(mostrada);
        EXPECT_EQ(dialogs_.messageTexts(), QStringList{"Título não identificado! Por favor, verifique!"});
        EXPECT_EQ(Listas(), 0);
    }
}

TEST_F(TituloDDA, ATitleOfAnotherCompanyIsOpenedInItsCompany) {
    janela_->Q_IntegracaoDDA.Locate("CHAVE_TIT", {db::Value(std::int64_t{72})});
    long long chave = 0;
    dialogs_.onModal = [&](QDialog&) {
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
