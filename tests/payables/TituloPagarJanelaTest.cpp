// The title list driving its detail window for real: "&Novo", the change or
// view decision by visa, approval and the company's parameter, the delete
// with its question and rules, the checks' focus on the detail window's
// controls, the due-date limit that holds only once the title has cost rows,
// the origin choices after a change starts, and the printed list as PDF,
// the user named in the footer of every page.
#include <QFile>
#include <optional>
#include <QTemporaryDir>

#include "PdfReader.h"
#include "TituloPagarDetalheFixture.h"
#include "db/Database.h"
#include "framework/U_Preview.h"
#include "report/ReportRenderer.h"
#include "ui/EventGuard.h"

namespace kavri::test {
namespace {

class TituloPagarJanela : public TituloPagarDetalheFixture {
protected:
    static std::string hoje(int dias) {
        return committedValue("SELECT to_char(current_date + " + std::to_string(dias) + ", 'DD/MM/YYYY')");
    }
};

TEST_F(TituloPagarJanela, NewOpensTheDetailWindowOnADefaultedTitleAndSavesIt) {
    TF_Titulo_Pagar& l = lista();
    l.show();
    TF_Titulo_Pagar_Detalhe& j = *l.F_Titulo_Pagar_Detalhe;
    j.AtivaOuDesativa = false;
    j.b_parcela->setEnabled(false);
    dirige([&] {
        EXPECT_EQ(j.MainTable, &l.Q_TituloPagar);
        EXPECT_EQ(l.Q_TituloPagar.State(), db::DataSetState::Insert);
        EXPECT_TRUE(j.AtivaOuDesativa);
        EXPECT_TRUE(j.b_parcela->isEnabled());
        EXPECT_EQ(l.Q_TituloPagar.FieldByName("CODIGO_ESPECIE").AsString(), "DUP");
        db::Query& t = l.Q_TituloPagar;
        t.FieldByName("CODIGO_FORNECEDOR").SetAsInteger(101);
        t.FieldByName("RAZAO_SOCIAL_FORNECEDOR").SetAsString("Papelaria Central S.A.");
        t.FieldByName("NUMERO_TITULO").SetAsString("NF-31");
        t.FieldByName("DATA_VENCIMENTO_ORIGINAL").SetAsDate(db::Date::FromYmd(2030, 1, 10));
        t.FieldByName("DATA_VENCIMENTO").SetAsDate(db::Date::FromYmd(2030, 1, 10));
        t.FieldByName("VALOR").SetAsMoney(db::Money::FromCents(31000));
        j.B_Grava->click();
    });
    l.B_Novo->click();
    EXPECT_TRUE(dialogs_.messageTexts().isEmpty()) << dialogs_.messageTexts().join("|").toStdString();
    EXPECT_EQ(committedValue("SELECT codigo_especie || ' ' || valor || ' ' || origem FROM kavri_fin.titulo_pagar t"
                             " JOIN kavri_fin.especie_titulo USING (sequencial_especie_titulo)"),
              "DUP 310.00 D");
}

struct Decisao {
    const char* nome;
    const char* aprovacoes;
    std::optional<int> alteraTituloPagar;  // nullopt: no parameters row
    bool altera;
};

class Decisoes : public TituloPagarJanela, public ::testing::WithParamInterface<Decisao> {};

TEST_P(Decisoes, AVisaedOrApprovedTitleChangesOnlyWhenItsCompanyAllows) {
    const Decisao& c = GetParam();
    if (c.alteraTituloPagar) linhas().parameters(1, std::nullopt, std::nullopt, *c.alteraTituloPagar);
    titulo("valor_fechamento_cambio = 0");
    for (const char* t = c.aprovacoes; *t; ++t) linhas().approval(5001, *t);
    abre();
    TF_Titulo_Pagar& l = lista();
    TF_Titulo_Pagar_Detalhe& j = janela();
    bool emEdicao = false;
    dirige([&] {
        emEdicao = l.Q_TituloPagar.State() == db::DataSetState::Edit;
        EXPECT_EQ(j.AtivaOuDesativa, c.altera);
        EXPECT_EQ(j.DBEdit7->isEnabled(), c.altera) << "the value";
        EXPECT_EQ(j.edmObservacao->isReadOnly(), !c.altera);
        j.B_Sair->click();
    });
    l.B_AlteraClick();
    EXPECT_EQ(emEdicao, c.altera);
    EXPECT_TRUE(dialogs_.messageTexts().isEmpty()) << dialogs_.messageTexts().join("|").toStdString();
    EXPECT_FALSE(l.Q_TituloPagar.UpdatesPending());
    if (c.altera)
        EXPECT_EQ(l.Log, "Chave: 5001; Emissao: " + hoje(-5) + "; Vencimento: " + hoje(10) +
                             "; Valor: 1.000,00; Baixa: ; Valor Pago: 0,00; Local de cobrança: 1");
    else
        EXPECT_TRUE(l.Log.empty());
}

INSTANTIATE_TEST_SUITE_P(Tabela, Decisoes,
                         ::testing::Values(Decisao{"Pendente", "", std::nullopt, true},
                                           Decisao{"VistadoSemLiberacao", "V", 0, false},
                                           Decisao{"VistadoLiberado", "V", 1, true},
                                           Decisao{"AprovadoSemParametros", "A", std::nullopt, false},
                                           Decisao{"AprovadoLiberado", "VA", 1, true}),
                         [](const ::testing::TestParamInfo<Decisao>& i) { return std::string(i.param.nome); });

TEST_F(TituloPagarJanela, DeleteAsksAndTheRulesStillRefuse) {
    linhas().config("aprovacao_pagamento", "1");
    titulo();
    titulo({}, 5002);
    linhas().approval(5002, 'V');
    TF_Titulo_Pagar& l = lista();
    abre();
    dialogs_.answer(ui::Answer::Yes);
    l.B_Exclui->click();
    EXPECT_EQ(l.Log, "Número: NF-5001; Emissao: " + hoje(-5) + "; Vencimento: " + hoje(10) +
                         "; Valor: 1.000,00; Baixa: ; Valor Pago: 0,00");
    EXPECT_EQ(dialogs_.messageTexts(), QStringList{"Deseja excluir registro?"});
    abre(5002);
    dialogs_.clear();
    dialogs_.answer(ui::Answer::Yes);
    l.B_Exclui->click();
    EXPECT_EQ(dialogs_.messageTexts(),
              (QStringList{"Deseja excluir registro?", "Atenção! Não é permitido excluir um título já vistado!"}));
    EXPECT_EQ(committedValue("SELECT string_agg(sequencial_titulo_pagar::text, ',') FROM kavri_fin.titulo_pagar"),
              "5002");
}

struct Foco {
    const char* nome;
    std::function<void(db::Query&, PGconn*)> prepara;
    std::function<QWidget*(TF_Titulo_Pagar_Detalhe&)> controle;
};

class Focos : public TituloPagarJanela, public ::testing::WithParamInterface<Foco> {};

TEST_P(Focos, ARefusedStoreFocusesTheDetailWindowsControl) {
    titulo();
    abre();
    TF_Titulo_Pagar_Detalhe& j = janela();
    QWidget* focado = nullptr;
    dirige([&] {
        GetParam().prepara(lista().Q_TituloPagar, host_.get());
        j.DBEdit1->setFocus();
        j.B_Grava->click();
        focado = QApplication::focusWidget();
        j.MainTable->Cancel();
        j.B_Sair->click();
    });
    lista().B_AlteraClick();
    EXPECT_EQ(focado, GetParam().controle(j));
    EXPECT_EQ(comprometido("desconto IS NULL"), "t");
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, Focos,
    ::testing::Values(Foco{"DescontoSemData",
                           [](db::Query& t, PGconn*) { t.FieldByName("DESCONTO").SetAsInteger(5); },
                           [](TF_Titulo_Pagar_Detalhe& j) -> QWidget* { return j.DBDateEdit4; }},
                      Foco{"EspecieSemDireito",
                           [](db::Query& t, PGconn* h) {
                               TituloPagarLinhas(h).userSpecies(1, false);
                               t.FieldByName("DESCONTO").SetAsInteger(0);
                           },
                           [](TF_Titulo_Pagar_Detalhe& j) -> QWidget* { return j.DBEdit15; }}),
    [](const ::testing::TestParamInfo<Foco>& i) { return std::string(i.param.nome); });

struct Prazo {
    bool comCusto;
    const char* vencimento;
    const char* mensagem;  // empty: stored
};

class Prazos : public TituloPagarJanela, public ::testing::WithParamInterface<Prazo> {};

TEST_P(Prazos, TheDueDateLimitHoldsOnlyOnceTheTitleHasCostRows) {
    const Prazo& c = GetParam();
    linhas().parameters(1, std::nullopt, 30, std::nullopt);
    titulo("data_emissao = '2026-01-01', data_vencimento = '2026-01-15'");
    if (c.comCusto)
        hostExec("INSERT INTO kavri_ger.empenho (codigo_empenho, descricao) VALUES (10, 'MATERIAL');"
                 "INSERT INTO kavri_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar,"
                 " codigo_empenho, valor) VALUES (1, 5001, 10, 1000)");
    abre();
    TF_Titulo_Pagar_Detalhe& j = janela();
    j.Q_Custo_Titulo_Pagar.Close();
    j.Q_Custo_Titulo_Pagar.ParamByName("SEQUENCIAL_TITULO_PAGAR").SetAsInteger(5001);
    j.Q_Custo_Titulo_Pagar.Open();
    ASSERT_EQ(j.Q_Custo_Titulo_Pagar.RecordCount(), c.comCusto ? 1 : 0);
    db::Query& t = lista().Q_TituloPagar;
    t.Edit();
    t.FieldByName("DATA_VENCIMENTO").SetValue(db::Value(std::string(c.vencimento)));
    if (*c.mensagem) {
        EXPECT_THROW(t.Post(), ui::SilentAbort);
        EXPECT_EQ(dialogs_.messageTexts(), QStringList{QString::fromUtf8(c.mensagem)});
        EXPECT_EQ(dialogs_.lastAsk().messageKind, ui::MessageKind::Information);
    } else {
        t.Post();
        EXPECT_TRUE(dialogs_.messageTexts().isEmpty()) << dialogs_.messageTexts().join("|").toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Tabela, Prazos,
                         ::testing::Values(Prazo{true, "01/02/2026", "Data vencimento maior que 30 dias!"},
                                           Prazo{true, "31/01/2026", ""}, Prazo{false, "01/02/2026", ""}));

struct Origens {
    const char* origem;
    bool grupoHabilitado;
    bool conversao;
};

class OrigensAoAlterar : public TituloPagarJanela, public ::testing::WithParamInterface<Origens> {};

TEST_P(OrigensAoAlterar, AChangeTakesConversionPayrollAndAdvanceFromTheOriginChoices) {
    titulo(std::string("origem = '") + GetParam().origem + "'");
    abre();
    TF_Titulo_Pagar_Detalhe& j = janela();
    for (int i = 0; i < j.RG_Origem->Items().size(); ++i) j.RG_Origem->SetItemEnabled(i, true);
    j.RG_Origem->setEnabled(true);
    lista().Q_TituloPagar.Edit();
    EXPECT_EQ(j.RG_Origem->isEnabled(), GetParam().grupoHabilitado);
    EXPECT_EQ(j.RG_Origem->ItemEnabled(j.PosicaoConversao()), GetParam().conversao);
    EXPECT_FALSE(j.RG_Origem->ItemEnabled(j.PosicaoFolha()));
    EXPECT_FALSE(j.RG_Origem->ItemEnabled(2)) << "Adiantamento";
    EXPECT_EQ(lista().Q_TituloPagar.FieldByName("VALOR_LIQUIDO").DisplayFormat, "##,###,##0.00");
}

INSTANTIATE_TEST_SUITE_P(Tabela, OrigensAoAlterar,
                         ::testing::Values(Origens{"M", true, false}, Origens{"O", false, true}));

TEST_F(TituloPagarJanela, AfterAStoreWithDataReplicationTheCompanyIsLocked) {
    for (int replicacao : {0, 1}) {
        linhas().config("utiliza_replicacao_dados", std::to_string(replicacao));
        titulo({}, 5001 + replicacao);
        abre(5001 + replicacao);
        TF_Titulo_Pagar_Detalhe& j = janela();
        j.DBEdit20->setReadOnly(false);
        j.b_Empresa->setEnabled(true);
        j.RG_Origem->SetItemEnabled(j.PosicaoConversao(), true);
        db::Query& t = lista().Q_TituloPagar;
        t.Edit();
        t.FieldByName("NUMERO_TITULO").SetAsString("NF-REPLICA");
        t.Post();
        EXPECT_EQ(j.DBEdit20->isReadOnly(), replicacao == 1);
        EXPECT_EQ(j.b_Empresa->isEnabled(), replicacao == 0);
        EXPECT_FALSE(j.RG_Origem->ItemEnabled(j.PosicaoConversao()));
        t.CancelUpdates();
    }
}

TEST_F(TituloPagarJanela, AChangeStartsFromTheStoredApprovalAndDueDate) {
    titulo();
    abre();
    hostExec("UPDATE kavri_fin.titulo_pagar SET situacao_aprovacao = 'V', data_vencimento = '2031-05-05'");
    db::Query& t = lista().Q_TituloPagar;
    t.Edit();
    EXPECT_EQ(t.FieldByName("SITUACAO_APROVACAO").AsString(), "V");
    EXPECT_EQ(t.FieldByName("SITUACAO").AsString(), "Vistado");
    EXPECT_EQ(t.FieldByName("DATA_VENCIMENTO").AsString(), "05/05/2031");
}

TEST_F(TituloPagarJanela, ThePrintedListShowsTheBoxesTheCompanyTheTitlesAndTheirTotals) {
    titulo("valor_pago = 100");
    titulo({}, 5002);
    TF_Titulo_Pagar& l = lista();
    l.show();
    l.CheckBox3->setChecked(true);
    l.B_Pesquisa->click();
    ASSERT_EQ(l.Q_TituloPagar.RecordCount(), 2);
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath(QStringLiteral("lista.pdf"));
    bool desabilitada = false;
    dialogs_.onModal = [&](QDialog& w) {
        auto& preview = dynamic_cast<TF_Preview&>(w);
        desabilitada = !l.Panel_Client->isEnabled();
        report::ExportReportPdf(*preview.ppViewer1->GetReport(), pdf);
        return 0;
    };
    l.B_Print->click();
    EXPECT_TRUE(desabilitada);
    EXPECT_TRUE(l.Panel_Client->isEnabled());
    const QString texto = PdfPageText(pdf, 1).simplified();
    for (const char* parte : {"Listagem de Títulos a Pagar", "[X] Abertos", "[ ] Liquidados", "[X] Vencidos",
                              "[ ] PagFor", "Empresa: <Todas>", "Emp. Chave Esp. Número Favorecido Emissão Vencimento "
                              "Vr. Original Vr. Aberto Vr. Atualizado Vr.Pago", "5001 DUP NF-5001 Papelaria Central S.A.",
                              "1.000,00", "Total 2.000,00", "100,00", "KAVRI - Sistemas Corporativos", "1/1"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(parte))) << parte << "\n" << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Usuário: ") +
                               QString::fromStdString(hostValue("SELECT session_user"))));
}

// The fault mended: the user was printed once, in the first page's title band.
TEST_F(TituloPagarJanela, ThePrintedListNamesTheUserInTheFooterOfEveryPage) {
    for (long long chave = 5001; chave <= 5150; ++chave) titulo({}, chave);
    TF_Titulo_Pagar& l = lista();
    l.show();
    l.B_Pesquisa->click();
    ASSERT_EQ(l.Q_TituloPagar.RecordCount(), 150);
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath(QStringLiteral("lista.pdf"));
    dialogs_.onModal = [&](QDialog& w) {
        report::ExportReportPdf(*dynamic_cast<TF_Preview&>(w).ppViewer1->GetReport(), pdf);
        return 0;
    };
    l.B_Print->click();
    const int paginas = PdfPageCount(pdf);
    ASSERT_GE(paginas, 3);
    const QString usuario = QString::fromStdString(hostValue("SELECT session_user"));
    for (int p = 1; p <= paginas; ++p) {
        SCOPED_TRACE(p);
        const std::vector<PdfWord> palavras = PdfPageWords(pdf, p);
        std::vector<PdfWord> rotulos;
        std::optional<PdfWord> sistema;
        for (std::size_t i = 0; i < palavras.size(); ++i) {
            if (palavras[i].text == QStringLiteral("Usuário:")) {
                rotulos.push_back(palavras[i]);
                EXPECT_EQ(i + 1 < palavras.size() ? palavras[i + 1].text : QString(), usuario);
            }
            if (palavras[i].text == QStringLiteral("KAVRI")) sistema = palavras[i];
        }
        ASSERT_EQ(rotulos.size(), 1u);
        ASSERT_TRUE(sistema.has_value());
        EXPECT_NEAR(rotulos[0].yMin, sistema->yMin, 1.0) << "on the footer's line, beside the system's name";
        EXPECT_GT(rotulos[0].xMin, sistema->xMax);
        for (const PdfWord& w : palavras)
            if (w.text.startsWith(QStringLiteral("NF-"))) {
                EXPECT_LT(w.yMax, rotulos[0].yMin) << "below every title";
            }
    }
}

}  // namespace
}  // namespace kavri::test

namespace kavri::test {
namespace {

TEST_F(TituloPagarJanela, ReloadingTheTitleReadsTheStoredRowAndWritesNothing) {
    titulo("valor_fechamento_cambio = 0");
    abre();
    TF_Titulo_Pagar_Detalhe& j = janela();
    db::Query& t = lista().Q_TituloPagar;
    const std::string alteracao = lista().UpdateSQL1.ModifySQL().Text();
    t.Edit();
    t.FieldByName("NUMERO_TITULO").SetAsString("NF-DIGITADO");
    // An occurrence changed the stored title meanwhile.
    hostExec("UPDATE kavri_fin.titulo_pagar SET abatimento = 40, data_vencimento = '2031-01-31'");
    j.RecarregaTitulo();
    EXPECT_EQ(t.State(), db::DataSetState::Browse);
    EXPECT_FALSE(t.UpdatesPending());
    EXPECT_EQ(t.FieldByName("ABATIMENTO").AsMoney(), db::Money::FromCents(4000));
    EXPECT_EQ(t.FieldByName("DATA_VENCIMENTO").AsString(), "31/01/2031");
    EXPECT_EQ(t.FieldByName("NUMERO_TITULO").AsString(), "NF-5001");
    EXPECT_EQ(lista().UpdateSQL1.ModifySQL().Text(), alteracao);
    EXPECT_EQ(hostValue("SELECT count(*) FROM kavri.clausula_in"), "0");
    EXPECT_EQ(committedValue("SELECT numero_titulo || ' ' || abatimento FROM kavri_fin.titulo_pagar"), "NF-5001 40.00");
}

}  // namespace
}  // namespace kavri::test
