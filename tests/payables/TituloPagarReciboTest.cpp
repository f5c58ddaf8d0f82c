// The receipts of selected titles: the selection, the layout per
// configuration, the payment date and its checks, and what each layout
// prints, read back from PDF.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "HostFixture.h"
#include "ModalDriver.h"
#include "PdfReader.h"
#include "TituloPagarLinhas.h"
#include "framework/U_Preview.h"
#include "payables/ReciboTitulos.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_DataPagamento.h"
#include "report/ReportRenderer.h"
#include "ui/EventGuard.h"
#include "ui/ScriptedDialogs.h"

namespace kavri::test {
namespace {

class Recibos : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        TituloPagarLinhas(host_.get()).writeBase();
        hostExec("UPDATE kavri_fis.empresa SET cidade = 'Campinas', uf = 'SP', endereco = 'Rua A', numero = '10',"
                 " cep = '13000-000', fone = '1933334444', inscricao_estadual = '123456789' WHERE codigo_empresa = 1;"
                 "UPDATE kavri_mat.fornecedor SET cidade = 'Santos', endereco = 'Av. B', numero = '5' ;"
                 "INSERT INTO kavri_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, pagar) VALUES"
                 " (1, 'Cheque', 'C', 1), (2, 'Compensação', 'X', 0), (29, 'Débito em conta', 'D', 1);"
                 "INSERT INTO kavri_fin.movimento_bancario (sequencial_movimento, sequencial_conta_corrente, especie,"
                 " documento, data, valor) VALUES (1, 1, 'CH', '000123', '2025-03-05', 0);"
                 "INSERT INTO kavri.config_kavri (nome_sistema) SELECT 'Kavri' WHERE NOT EXISTS"
                 " (SELECT 1 FROM kavri.config_kavri)");
    }
    void TearDown() override {
        lista_.reset();
        HostFixture::TearDown();
    }
    void layout(const std::string& nome) {
        hostExec("UPDATE kavri.config_kavri SET imprime_recibo_pagar = '" + nome + "'");
    }
    void titulo(long long chave, int fornecedor, const std::string& valor, const std::string& baixa = "NULL") {
        TituloRow r;
        r.chave = chave;
        r.fornecedor = fornecedor;
        r.numero = "R-" + std::to_string(chave);
        r.valor = valor;
        r.baixa = baixa;
        TituloPagarLinhas(host_.get()).title(r);
    }
    void pagamento(long long chave, const std::string& data, const std::string& valor, int tipo = 1,
                   const std::string& obs = "NULL") {
        hostExec("INSERT INTO kavri_fin.pagamento_titulo (sequencial_titulo_pagar, data_pagamento, valor,"
                 " sequencial_movimento, codigo_tipo_baixa, observacao) VALUES (" +
                 std::to_string(chave) + ", '" + data + "', " + valor + ", 1, " + std::to_string(tipo) + ", " + obs +
                 ")");
    }
    // The list's query over every title, in key order.
    db::Query& lista() {
        if (!lista_) {
            lista_ = std::make_unique<db::Query>("Data_Base");
            lista_->SQL().SetText("select * from kavri_fin.titulo_pagar order by sequencial_titulo_pagar");
        }
        lista_->Close();
        lista_->Open();
        return *lista_;
    }
    QList<db::Bookmark> linhas(std::initializer_list<int> rows) {
        QList<db::Bookmark> b;
        for (int r : rows) b << lista_->BookmarkAt(r);
        return b;
    }
    // Runs the receipt; the preview's report goes to a PDF, the date dialog is confirmed with its date.
    void recibo(const QList<db::Bookmark>& selecao, const QString& data = {}) {
        dialogs_.onModal = [this, data](QDialog& w) {
            if (auto* p = qobject_cast<TF_Preview*>(&w)) {
                previsto_ = p->ppViewer1->GetReport();
                report::ExportReportPdf(*previsto_, pdf());
                return 1;
            }
            auto* d = qobject_cast<TF_Titulo_Pagar_DataPagamento*>(&w);
            if (!d) return 0;
            return RunModal(w, [d, data] {
                       if (!data.isNull()) d->data_pagamento->setText(data);
                       d->B_OK->click();
                   })
                .result;
        };
        ui::guarded(nullptr, [&] { dialogo_.Recibo(*lista_, selecao, nullptr); });
    }
    QString pdf() const { return pasta_.filePath(QStringLiteral("recibo.pdf")); }
    // The PDF's text without its ligatures.
    QString texto(int pagina = 1) const {
        return PdfPageText(pdf(), pagina).simplified().replace(QChar(0xFB01), QStringLiteral("fi"));
    }

    QTemporaryDir pasta_;
    std::unique_ptr<db::Query> lista_;
    TF_Titulo_Pagar_DataPagamento dialogo_;
    const report::Report* previsto_ = nullptr;
};

TEST_F(Recibos, TheCurrentRowOutsideTheSelectionIsRefused) {
    titulo(1, 101, "100.00");
    titulo(2, 102, "100.00");
    lista();
    lista_->Last();
    recibo(linhas({0}));
    EXPECT_EQ(dialogs_.messageTexts(), QStringList{"ATENÇÃO: É necessário selecionar o(s) Título(s) !"});
    EXPECT_EQ(previsto_, nullptr);
    EXPECT_EQ(hostValue("SELECT count(*) FROM kavri.clausula_in WHERE chave = 0"), "0");
}

TEST_F(Recibos, TheConfigurationPicksTheLayout) {
    titulo(1, 101, "100.00", "'2025-03-05'");
    pagamento(1, "2025-03-05", "100.00");
    const std::pair<std::string, const report::Report*> casos[] = {
        {"LAYOUT_A", &dialogo_.ppReport4}, {"LAYOUT_B", &dialogo_.ppReport1}, {"LAYOUT_C", &dialogo_.ppReport2},
        {"LAYOUT_D", &dialogo_.ppReport3}, {"LAYOUT_E", &dialogo_.ppReport5}, {"LAYOUT_F", &dialogo_.ppRLayout_F},
        {"OUTRO", &dialogo_.ppReport4}};
    for (const auto& [nome, esperado] : casos) {
        SCOPED_TRACE(nome);
        layout(nome);
        previsto_ = nullptr;
        lista();
        recibo(linhas({0}));
        EXPECT_EQ(previsto_, esperado);
        EXPECT_EQ(esperado->printToFileAllowed, esperado != &dialogo_.ppReport4) << "layout A only on paper";
        EXPECT_EQ(dialogs_.messageTexts().join(u'|').toStdString(), "");
        dialogs_.clear();
    }
}

TEST_F(Recibos, OnlyCountingSettlementTypesGiveADate) {
    layout("LAYOUT_C");
    titulo(1, 101, "100.00");
    pagamento(1, "2025-03-05", "100.00", 2);
    lista();
    recibo(linhas({0}));
    EXPECT_EQ(dialogs_.messageTexts(), QStringList{"Não existe Pagamento nesta data!"});
    EXPECT_EQ(previsto_, nullptr);
}

TEST_F(Recibos, TheDateDialogRefusesAnEmptyOrFarDate) {
    for (const QString& data : {QString(), QStringLiteral("01/01/1969"), QStringLiteral("01/01/2999")}) {
        dialogs_.clear();
        dialogo_.data_pagamento->setText(data);
        ui::guarded(nullptr, [&] { dialogo_.B_OKClick(); });
        EXPECT_EQ(dialogs_.messageTexts(), QStringList{"Informe uma data válida !"}) << data.toStdString();
        EXPECT_NE(dialogo_.result(), QDialog::Accepted);
    }
    dialogs_.clear();
    dialogo_.data_pagamento->setText(QStringLiteral("05/03/2025"));
    dialogo_.B_OKClick();
    EXPECT_EQ(dialogo_.result(), QDialog::Accepted);
    EXPECT_EQ(dialogs_.messageTexts(), QStringList{});
}

TEST_F(Recibos, LayoutCPicksTheSentenceByThePaymentsOfTheTitle) {
    layout("LAYOUT_C");
    struct Caso {
        const char* nome;
        std::string baixa;
        int pagamentos;
        const char* frase;
    };
    const Caso casos[] = {{"settled that day", "'2025-03-05'", 1, "referente ao pagamento total do(s):"},
                          {"still open", "NULL", 1, "referente ao pagamento parcial do(s):"},
                          {"last of two", "'2025-03-05'", 2, "referente ao pagamento final do(s):"}};
    long long chave = 1;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        hostExec("DELETE FROM kavri_fin.pagamento_titulo");
        titulo(chave, 101, "100.00", c.baixa);
        if (c.pagamentos == 2) pagamento(chave, "2025-02-01", "40.00");
        pagamento(chave, "2025-03-05", "60.00");
        lista();
        lista_->Last();
        recibo(linhas({int(chave - 1)}));
        EXPECT_TRUE(texto().contains(QString::fromUtf8(c.frase))) << texto().toStdString();
        ++chave;
    }
}

TEST_F(Recibos, LayoutCListsFourPaymentsAndLayoutDAllSix) {
    titulo(1, 101, "1234.50", "'2025-03-05'");
    for (int i = 0; i < 6; ++i) pagamento(1, "2025-03-05", "205.75");
    layout("LAYOUT_C");
    lista();
    recibo(linhas({0}));
    const QString c = texto();
    EXPECT_EQ(c.count(QStringLiteral("do Banco 237")), 8) << c.toStdString();  // four on each copy
    EXPECT_TRUE(c.contains(QStringLiteral("R$ 1.234,50"))) << c.toStdString();
    EXPECT_TRUE(c.contains(QStringLiteral("(mil duzentos e trinta e quatro reais e cinquenta centavos)")));
    layout("LAYOUT_D");
    recibo(linhas({0}));
    QString d;
    for (int p = 1; p <= PdfPageCount(pdf()); ++p) d += texto(p);
    EXPECT_EQ(d.count(QStringLiteral("do Banco 237")), 6) << d.toStdString();
    EXPECT_EQ(d.count(QStringLiteral("1ª Via")), 1);
    EXPECT_EQ(d.count(QStringLiteral("Valor Recebido")), 1);
}

TEST_F(Recibos, LayoutFClosesBySettlement) {
    layout("LAYOUT_F");
    titulo(1, 101, "100.00", "'2025-03-05'");
    titulo(2, 102, "100.00");
    pagamento(1, "2025-03-05", "100.00");
    pagamento(2, "2025-03-05", "30.00");
    lista();
    recibo(linhas({0}));
    EXPECT_TRUE(texto().contains(QStringLiteral("irrevogável quitação"))) << texto().toStdString();
    EXPECT_EQ(texto().count(QStringLiteral("ª Via")), 2);
    lista_->Last();
    recibo(linhas({1}));
    EXPECT_FALSE(texto().contains(QStringLiteral("quitação")));
    EXPECT_TRUE(texto().contains(QStringLiteral("Por ser verdade, firmo o presente recibo.")));
    EXPECT_TRUE(texto().contains(QStringLiteral("Tipo: Cheque"))) << texto().toStdString();
    EXPECT_TRUE(texto().contains(QStringLiteral("Valor : 30,00")));
}

TEST_F(Recibos, TwoPayeesInLayoutBEachShowTheirOwnPaidTotalInFiguresAndWords) {
    layout("LAYOUT_B");
    titulo(1, 101, "100.00");
    titulo(2, 102, "500.00");
    pagamento(1, "2025-03-05", "80.00");
    pagamento(2, "2025-03-05", "250.00");
    lista();
    recibo(linhas({0, 1}));
    ASSERT_EQ(PdfPageCount(pdf()), 2);
    // The words used to spell the title's value beside the paid amount.
    EXPECT_TRUE(texto(1).contains(QStringLiteral("80,00 (oitenta reais)"))) << texto(1).toStdString();
    EXPECT_TRUE(texto(2).contains(QStringLiteral("250,00 (duzentos e cinquenta reais)"))) << texto(2).toStdString();
    EXPECT_FALSE(texto(1).contains(QStringLiteral("cem reais")));
}

TEST_F(Recibos, ThePaymentCheckReadsTheFirstPayee) {
    layout("LAYOUT_E");
    titulo(1, 101, "100.00");
    titulo(2, 102, "100.00");
    pagamento(2, "2025-03-05", "100.00");
    lista();
    recibo(linhas({0, 1}));
    EXPECT_EQ(dialogs_.messageTexts(), QStringList{"Não existe pagamento para o título R-1!"});
    EXPECT_EQ(previsto_, nullptr);
}

TEST_F(Recibos, LayoutAPrintsOneReceiptPerTitle) {
    layout("LAYOUT_A");
    titulo(1, 101, "1500.00");
    titulo(2, 102, "20.00");
    lista();
    recibo(linhas({0, 1}));
    const QString t = texto();
    EXPECT_EQ(t.count(QStringLiteral("A Importância de :")), 2) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("(mil e quinhentos reais)")));
    const QString empresa = QString::fromStdString(hostValue("SELECT upper(razao_social) FROM kavri_fis.empresa WHERE codigo_empresa = 1"));
    EXPECT_TRUE(t.contains(QStringLiteral("Recebemos de ") + empresa)) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Referente a: R-1")));
}

TEST_F(Recibos, TheListShowsReciboByTheConfigurationAndPrintsTheGridsSelection) {
    layout("LAYOUT_A");
    titulo(1, 101, "100.00");
    titulo(2, 102, "250.00");
    for (const auto& [valor, visivel] : {std::pair{"0", false}, std::pair{"1", true}}) {
        hostExec(std::string("UPDATE kavri.config_kavri SET recibo_titulo_pagar = ") + valor);
        TF_Titulo_Pagar janela;
        janela.CheckBox1->setChecked(true);
        janela.show();
        ReciboTitulos* r = janela.findChild<ReciboTitulos*>();
        EXPECT_EQ(r->B_Recibo->isVisible(), visivel);
        EXPECT_FALSE(r->b_solicitacao->isVisible());
        if (!visivel) continue;
        ASSERT_TRUE(janela.Q_TituloPagar.Locate("SEQUENCIAL_TITULO_PAGAR", {db::Value(std::int64_t(2))}));
        janela.DBGrid1->SelectBookmarks({janela.Q_TituloPagar.GetBookmark()});
        dialogs_.onModal = [this](QDialog& w) {
            if (auto* p = qobject_cast<TF_Preview*>(&w)) report::ExportReportPdf(*p->ppViewer1->GetReport(), pdf());
            return 1;
        };
        r->B_Recibo->click();
        EXPECT_TRUE(texto().contains(QStringLiteral("(duzentos e cinquenta reais)"))) << texto().toStdString();
        EXPECT_FALSE(texto().contains(QStringLiteral("R-1")));
    }
}

// The faults mended: layout C's second copy ran onto a second page, the
// amount and the date stood glued to the text before them.
TEST_F(Recibos, EachLayoutPrintsOnOnePageWithItsBlanks) {
    titulo(1, 101, "130.00", "'2025-03-05'");
    pagamento(1, "2025-03-05", "130.00");
    const QString declaracao = QStringLiteral("a importância líquida de R$ 130,00 (cento e trinta reais)");
    const QRegularExpression data(QStringLiteral("Campinas, \\d\\d de [^ ]+ de \\d{4}"));
    const QRegularExpression dataF(QStringLiteral("Campinas - SP, \\d\\d de [^ ]+ de \\d{4}"));
    const struct {
        const char* layout;
        std::vector<QString> textos;
        std::vector<const QRegularExpression*> padroes;
    } casos[] = {{"LAYOUT_A", {QStringLiteral("A Importância de : (cento e trinta reais)")}, {}},
                 {"LAYOUT_B", {QStringLiteral("Valor Recebido R$ 130,00"), declaracao}, {&data}},
                 {"LAYOUT_C", {QStringLiteral("Valor Recebido R$ 130,00"), declaracao, QStringLiteral("2ª Via")}, {&data}},
                 {"LAYOUT_D", {QStringLiteral("Valor Recebido R$ 130,00"), declaracao}, {&data}},
                 {"LAYOUT_E", {QStringLiteral("Valor Recebido R$ 130,00"), declaracao}, {&data}},
                 {"LAYOUT_F", {QStringLiteral("Valor Recebido R$ 130,00"), declaracao}, {&dataF}}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.layout);
        layout(c.layout);
        lista();
        recibo(linhas({0}));
        EXPECT_EQ(PdfPageCount(pdf()), 1);
        const QString t = texto();
        for (const QString& parte : c.textos) EXPECT_TRUE(t.contains(parte)) << parte.toStdString() << "\n" << t.toStdString();
        for (const QRegularExpression* padrao : c.padroes)
            EXPECT_TRUE(t.contains(*padrao)) << padrao->pattern().toStdString() << "\n" << t.toStdString();
        EXPECT_TRUE(dialogs_.messageTexts().isEmpty()) << dialogs_.messageTexts().join(u'|').toStdString();
        dialogs_.clear();
    }
}

// A payment without document, bank or second payment keeps its type's line, without the empty pieces.
TEST_F(Recibos, APaymentWithoutItsOtherPiecesKeepsItsType) {
    titulo(1, 101, "130.00", "'2025-03-05'");
    hostExec("INSERT INTO kavri_fin.pagamento_titulo (sequencial_titulo_pagar, data_pagamento, valor,"
             " codigo_tipo_baixa) VALUES (1, '2025-03-05', 130.00, 1)");
    for (const char* nome : {"LAYOUT_C", "LAYOUT_D"}) {
        SCOPED_TRACE(nome);
        layout(nome);
        lista();
        recibo(linhas({0}));
        if (const QByteArray pasta = qgetenv("KAVRI_PNG_DIR"); !pasta.isEmpty())
            QFile::copy(pdf(), QString::fromLocal8Bit(pasta) + u'/' + QString::fromLatin1(nome) + ".pdf");
        const QString t = texto();
        EXPECT_TRUE(t.contains(QStringLiteral("Através das formas de pagamento: Cheque"))) << t.toStdString();
        for (const char* vazio : {"Nº", "do Banco", "no valor de"})
            EXPECT_FALSE(t.contains(QString::fromUtf8(vazio))) << vazio << "\n" << t.toStdString();
    }
}

}  // namespace
}  // namespace kavri::test
