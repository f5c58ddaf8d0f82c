// The editor's read-only panels on a small fixture: settlements with a
// reversal, an invoice settlement with a return invoice and one awaiting
// approval, the foreign "Liquidado" lines, the advance balance, the printed
// history and the due dates of an entry invoice.
#include <QDir>
#include <QTemporaryDir>

#include "PdfReader.h"
#include "TituloPagarDetalheFixture.h"
#include "payables/U_Titulo_Pagar_Detalhe_Relatorio.h"
#include "payables/U_Titulo_Pagar_Vencimentos_Notas_Entrada.h"
#include "report/ReportRenderer.h"
#include "ui/EventGuard.h"

namespace kavri::test {
namespace {

class Paineis : public TituloPagarDetalheFixture {
protected:
    void SetUp() override {
        TituloPagarDetalheFixture::SetUp();
        hostExec("INSERT INTO kavri_fin.indice (codigo_indice, descricao, cifra) VALUES (2, 'DOLAR', 'US$'),"
                 " (3, 'EURO', 'EUR');"
                 "INSERT INTO kavri_fin.movimento_bancario (sequencial_movimento, especie, documento, data, usuario)"
                 " VALUES (1, 'CH', '100', '2026-11-01', 'ANA'), (2, 'EST', '101', '2026-11-03', 'BIA'),"
                 " (3, 'CH', '102', '2026-11-04', 'ANA'), (4, 'CH', '103', '2026-11-05', 'ANA')");
    }
    // Title 5001 shown in the editor (browse).
    TF_Titulo_Pagar_Detalhe& mostra() {
        abre();
        TF_Titulo_Pagar_Detalhe& j = janela();
        j.show();
        j.FormShow();
        return j;
    }
    static std::vector<std::string> coluna(const db::Query& q, const char* nome) {
        std::vector<std::string> v;
        for (int r = 0; r < q.RecordCount(); ++r) v.push_back(db::ToText(q.ValueAt(r, q.FieldByName(nome).Index())));
        return v;
    }
    void pagamento(int movimento, const char* valor, const char* moeda = "1", const char* modalidade = "NULL") {
        hostExec(std::string("INSERT INTO kavri_fin.pagamento_titulo (sequencial_titulo_pagar, data_pagamento, valor,"
                             " sequencial_movimento, moeda_pagamento, id_titulo_pagar_modalidade) VALUES (5001,"
                             " '2026-11-01', ") + valor + ", " + std::to_string(movimento) + ", " + moeda + ", " +
                 modalidade + ")");
    }
};

TEST_F(Paineis, AReversalIsListedTwiceAndTheAmountWithoutModalityAddsOneAndSubtractsTheOther) {
    titulo("valor = 1000");
    pagamento(1, "300.00");
    pagamento(3, "50.00", "1", "77");
    hostExec("INSERT INTO kavri_fin.estorno_pagamento VALUES (1, 4, 2);"
             "INSERT INTO kavri_fin.estorno_pagamento_titulo (id_estorno_pagamento, sequencial_titulo_pagar, valor)"
             " VALUES (1, 5001, 100.00)");
    TF_Titulo_Pagar_Detalhe& j = mostra();
    EXPECT_EQ(coluna(j.Q_BaixaTitulo, "ESTORNO"), (std::vector<std::string>{"0", "0", "1", "0"}));
    EXPECT_TRUE(j.b_imprimir->isEnabled());
    EXPECT_FALSE(j.DBEdit4->isEnabled()) << "a settled title keeps its currency";
    EXPECT_EQ(j.ValorBaixadoSemModalidade().ToString(), "300.00") << "300 + 100 reversed - 100 reversal, not the 50";
    EXPECT_EQ(j.Q_BaixaTitulo.RecordCount(), 3) << "the settlements stay filtered for the caller";
}

TEST_F(Paineis, AReturnInvoiceNamesTheDocumentAndASettlementAwaitingApprovalIsNotCounted) {
    titulo("valor = 1000");
    hostExec("INSERT INTO kavri_fin.pagamento_fatura (id_pagamento_fatura, sequencial_titulo_pagar, data, valor_liquido,"
             " valor_bruto, origem_lancamento) VALUES (1, 5001, '2026-11-02', 200, 200, 'LTR');"
             "INSERT INTO kavri_mat.nota_devolucao VALUES (9, '555');"
             "INSERT INTO kavri_mat.nota_devolucao_abatimento VALUES (9, 1);"
             "INSERT INTO kavri_ger.pagamento_fatura_wf (id_pagamento_fatura, sequencial_titulo_pagar, situacao, data,"
             " valor_liquido, valor_bruto) VALUES (2, 5001, 'P', '2026-11-03', 70, 70), (3, 5001, 'A', '2026-11-03', 9, 9)");
    TF_Titulo_Pagar_Detalhe& j = mostra();
    EXPECT_EQ(coluna(j.Q_BaixaTitulo, "DOCUMENTO"), (std::vector<std::string>{"(DEV-NF: 555)", "(DUP) NF-5001"}));
    EXPECT_EQ(coluna(j.Q_BaixaTitulo, "SITUACAO"), (std::vector<std::string>{"Aprovado", "Aguardando Aprovação"}));
    EXPECT_EQ(coluna(j.Q_BaixaTitulo, "DESCRICAO_ORIGEM_LANCAMENTO")[0], "Receber");
    EXPECT_EQ(j.Q_BaixaTitulo.FieldByName("VALOR_LIQUIDADO").AsMoney().ToString(), "200.00");
}

TEST_F(Paineis, TwoForeignCurrenciesShowTwoLinesWithTheirSymbolsAndANationalTitleNone) {
    titulo("valor = 1000");
    hostExec("UPDATE kavri.config_kavri SET moeda_estrangeira1 = 2, conta_moeda_internacional = 1");
    pagamento(1, "10.00", "2");
    pagamento(3, "20.00", "3");
    TF_Titulo_Pagar_Detalhe& j = mostra();
    EXPECT_FALSE(j.LbEstrangeira1->isHidden());
    EXPECT_FALSE(j.LbEstrangeira2->isHidden());
    EXPECT_EQ(j.LbEstrangeira1->text(), "Liquidado (US$) ");
    EXPECT_EQ(j.LbEstrangeira2->text(), "Liquidado (EUR) ");
    EXPECT_EQ(j.lbMoedaNacional->text(), "Moeda Nacional (R$) ");
    EXPECT_EQ(j.Q_Resumo.FieldByName("VALOR_LIQUIDADO1_E").AsMoney().ToString(), "10.00");
    EXPECT_EQ(j.Q_Resumo.FieldByName("VALOR_LIQUIDADO2_E").AsMoney().ToString(), "20.00");
    if (qEnvironmentVariableIsSet("KAVRI_KEEP_PNG")) {
        j.PageControl1->setCurrentWidget(j.TabSheet3);
        j.resize(1000, 600);
        j.grab().save(qEnvironmentVariable("KAVRI_KEEP_PNG"));
    }
    // Shown again, each caption keeps one suffix; the close restores them.
    j.FormShow();
    EXPECT_EQ(j.LbEstrangeira1->text(), "Liquidado (US$) ");
    EXPECT_EQ(j.lbMoedaNacional->text(), "Moeda Nacional (R$) ");
    j.RestauraLegendas();
    EXPECT_EQ(j.lbMoedaNacional->text(), "Moeda Nacional");

    hostExec("DELETE FROM kavri_fin.pagamento_titulo; UPDATE kavri.config_kavri SET moeda_estrangeira1 = NULL,"
             " conta_moeda_internacional = 0");
    j.FormShow();
    EXPECT_TRUE(j.LbEstrangeira1->isHidden());
    EXPECT_TRUE(j.LbEstrangeira2->isHidden());
    EXPECT_FALSE(j.b_imprimir->isEnabled());
}

TEST_F(Paineis, AnAdvanceCompensatedTwiceAndReimbursedOnceShowsItsBalance) {
    titulo("valor = 1000, origem = 'A'");
    hostExec("INSERT INTO kavri_ger.empenho (codigo_empenho) VALUES (1);"
             "INSERT INTO kavri_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho,"
             " valor) VALUES (1, 5001, 1, 1000);"
             "INSERT INTO kavri_mat.vencimentos_nota (sequencial_nota_entrada, sequencial_titulo_pagar, valor_pago)"
             " VALUES (901, 5001, 300), (902, 5001, 200);"
             "INSERT INTO kavri_fin.titulo_receber VALUES (70, 150);"
             "INSERT INTO kavri_fin.adiantamento_fornecedor VALUES (1, 5001, 1000);"
             "INSERT INTO kavri_fin.adiantamento_resarcimento VALUES (1, 70);"
             "INSERT INTO kavri_fin.recebimento_titulo VALUES (70, '2026-01-01', 150)");
    TF_Titulo_Pagar_Detalhe& j = mostra();
    EXPECT_EQ(j.PageControl1->tabText(j.PageControl1->indexOf(j.TabSheet6)), "Compensação");
    EXPECT_FALSE(j.p_Total->isHidden());
    ASSERT_EQ(j.Q_Total.RecordCount(), 1);
    EXPECT_EQ(j.Q_Total.FieldByName("T_COMPENSADO").AsMoney().ToString(), "500.00");
    EXPECT_EQ(j.Q_Total.FieldByName("T_RESARCIDO").AsMoney().ToString(), "150.00");
    EXPECT_EQ(j.Q_Total.FieldByName("SALDO").AsMoney().ToString(), "350.00");
}

TEST_F(Paineis, AnotherOriginShowsTheEntryInvoiceTabWithoutTotals) {
    titulo("origem = 'M'");
    TF_Titulo_Pagar_Detalhe& j = mostra();
    EXPECT_EQ(j.PageControl1->tabText(j.PageControl1->indexOf(j.TabSheet6)), "Nota Entrada");
    EXPECT_TRUE(j.p_Total->isHidden());
    EXPECT_FALSE(j.B_AnexosNotaEntrada->isEnabled()) << "no invoice rows";
}

TEST_F(Paineis, ThePrintedHistoryHasItsSummaryLinesWithAndWithoutAForeignLine) {
    titulo("valor = 1000");
    hostExec("UPDATE kavri.config_kavri SET moeda_estrangeira1 = 2");
    pagamento(1, "300.00");
    TF_Titulo_Pagar_Detalhe& j = mostra();
    QTemporaryDir pasta;
    for (bool estrangeira : {true, false}) {
        TR_HistoricoPagamento r(*j.MainTable, j.Q_BaixaTitulo, j.Q_Resumo,
                                {.estrangeira = estrangeira, .legendaNacional = QStringLiteral("Liquidado (R$) ")});
        const QString pdf = pasta.filePath(estrangeira ? "com.pdf" : "sem.pdf");
        report::ExportReportPdf(r, pdf);
        const QString texto = PdfPageText(pdf, 1);
        EXPECT_TRUE(texto.contains("Histórico Pagamento")) << texto.toStdString();
        EXPECT_TRUE(texto.contains("NF-5001"));
        EXPECT_TRUE(texto.contains("300,00"));
        EXPECT_TRUE(texto.contains("KAVRI - Sistemas Corporativos (RB)"));
        EXPECT_EQ(texto.count("Liquidado"), estrangeira ? 2 : 1) << texto.toStdString();
        EXPECT_EQ(texto.contains("Liquidado (R$)"), !estrangeira);
        EXPECT_TRUE(texto.contains("Em Aberto"));
    }
    if (qEnvironmentVariableIsSet("KAVRI_KEEP_PDF")) {
        TR_HistoricoPagamento r(*j.MainTable, j.Q_BaixaTitulo, j.Q_Resumo, {.estrangeira = true});
        report::ExportReportPdf(r, qEnvironmentVariable("KAVRI_KEEP_PDF"));
    }
}

TEST_F(Paineis, PrintingWithoutSettlementsOnlySaysSo) {
    titulo();
    TF_Titulo_Pagar_Detalhe& j = mostra();
    EXPECT_THROW(j.b_imprimirClick(), ui::SilentAbort);
    EXPECT_EQ(dialogs_.messageTexts(), QStringList{"Não há Dados para Imprimir! "});
}

TEST_F(Paineis, TheInvoiceDueDatesListBothBranchesInOrderAndATitleOnce) {
    hostExec("INSERT INTO kavri_mat.nota_entrada (sequencial_nota_entrada) VALUES (900), (901)");
    TituloRow r;
    for (auto [chave, emissao, vencimento, nota] :
         {std::tuple{5001, "'2026-01-05'", "'2026-02-01'", "900"}, {5002, "'2026-01-03'", "'2026-03-01'", "900"},
          {5003, "'2026-01-05'", "'2026-01-20'", "NULL"}, {5004, "'2026-01-01'", "'2026-01-10'", "901"},
          {5005, "'2026-01-02'", "'2026-01-10'", "900"}}) {
        r.chave = chave;
        r.numero = "T" + std::to_string(chave);
        r.emissao = emissao;
        r.vencimento = vencimento;
        linhas().title(r);
        hostExec("UPDATE kavri_fin.titulo_pagar SET sequencial_nota_entrada = " + std::string(nota) +
                 " WHERE sequencial_titulo_pagar = " + std::to_string(chave));
    }
    // 5001 linked both ways, 5003 only named, 5005 named by another invoice only.
    hostExec("INSERT INTO kavri_mat.vencimentos_nota (sequencial_nota_entrada, sequencial_titulo_pagar) VALUES"
             " (900, 5001), (900, 5003), (901, 5005)");
    TF_Titulo_Pagar_Vencimentos_Notas_Entrada w;
    w.pb_Sequencial_Nota_Entrada = 900;
    w.FormShow();
    EXPECT_EQ(coluna(w.Q_VencimentosNotaEntrada, "SEQUENCIAL_TITULO_PAGAR"),
              (std::vector<std::string>{"5002", "5003", "5001"}));
    EXPECT_EQ(coluna(w.Q_VencimentosNotaEntrada, "ORIGEM")[0], "Outras Despesas");
    w.pb_Sequencial_Nota_Entrada = 999;
    w.FormShow();
    EXPECT_TRUE(w.Q_VencimentosNotaEntrada.IsEmpty());
}

}  // namespace
}  // namespace kavri::test
