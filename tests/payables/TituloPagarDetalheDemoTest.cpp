// The title window shown over the demo data as a clerk sees it: what its
// edits, labels and grids display, the tab bar under the mouse, the size it
// opens at, and a grab of each tab (saved where KAVRI_PNG_DIR points).
#include <gtest/gtest.h>

#include <QGridLayout>
#include <QTabBar>
#include <QTest>

#include "TituloPagarDetalheFixture.h"
#include "ui/DBText.h"
#include "ui/TabPages.h"

namespace kavri::test {
namespace {

class TituloPagarDetalheDemo : public TituloPagarDetalheFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        loadDemo();
    }
    long long chave(const std::string& numero) {
        return std::stoll(hostValue("SELECT sequencial_titulo_pagar FROM kavri_fin.titulo_pagar WHERE numero_titulo = '" +
                                    numero + "'"));
    }
    // The title opened for change as the list opens it; the steps run once the window is on screen.
    void mostra(const std::string& numero, const std::function<void(TF_Titulo_Pagar_Detalhe&)>& passos) {
        abre(chave(numero));
        TF_Titulo_Pagar_Detalhe& j = janela();
        dirige([&] { passos(j); });
        j.AlteraRegistro(lista().Q_TituloPagar);
    }
    static void guarda(QWidget& w, const QString& nome) {
        if (const QByteArray pasta = qgetenv("KAVRI_PNG_DIR"); !pasta.isEmpty())
            w.grab().save(QString::fromLocal8Bit(pasta) + u'/' + nome + ".png");
    }
    static void clicaAba(QTabWidget* abas, int i) {
        QTabBar* barra = abas->tabBar();
        QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(i).center());
    }
    static QStringList linhas(const ui::DBGrid* grade, std::initializer_list<int> colunas) {
        QStringList l;
        for (int r = 0; r < grade->model()->rowCount(); ++r) {
            QStringList celulas;
            for (int c : colunas) celulas << grade->model()->index(r, c).data().toString();
            l << celulas.join('|');
        }
        return l;
    }
};

TEST_F(TituloPagarDetalheDemo, TheHeaderAndDocumentShowTheAmountsFormattedAndTheNamesBesideTheCodes) {
    struct Visto {
        QString empresa, nomeEmpresa, local, nomeLocal, especie, descricaoEspecie, fornecedor, nomeFornecedor, cnpj,
            moeda, nomeMoeda, valor, multa, mora, juros, despesas, descontoDiario, taxaBoleto, criador;
        bool documento = true;
        QStringList rotulos;
        QString valorTitulo, aDistribuir;
    } v;
    mostra("NF-4711", [&](TF_Titulo_Pagar_Detalhe& j) {
        v.empresa = j.DBEdit20->text();
        v.nomeEmpresa = j.edtRazaoSocialEmpresa->text();
        v.local = j.DBEdit13->text();
        v.nomeLocal = j.edtRazaoSocialLocal->text();
        v.especie = j.DBEdit15->text();
        v.descricaoEspecie = j.edtDescricaoEspecie->text();
        v.fornecedor = j.DBEdit2->text();
        v.nomeFornecedor = j.edtRazaoSocialFornecedor->text();
        v.cnpj = j.edtCnpjFornecedor->text();
        v.moeda = j.DBEdit4->text();
        v.nomeMoeda = j.edtDescricaoIndice->text();
        v.valor = j.DBEdit7->text();
        v.multa = j.DBEdit8->text();
        v.mora = j.DBEdit9->text();
        v.juros = j.DBEdit12->text();
        v.despesas = j.DBEdit14->text();
        v.descontoDiario = j.DBEdit16->text();
        v.taxaBoleto = j.dbEdtTaxaBoleto->text();
        v.criador = j.findChild<QLineEdit*>("USUARIO_CRIACAO")->text();
        v.documento = j.lblDocumento->isVisibleTo(&j) || j.dbdtDocumento->isVisibleTo(&j);
        for (QLabel* l : j.TabSheet1->findChildren<QLabel*>())
            if (l->buddy() == nullptr && !qobject_cast<ui::DBText*>(l)) v.rotulos << l->text();
        guarda(j, "TituloPagarDetalhe-Documento");
        clicaAba(j.PageControl1, j.PageControl1->indexOf(j.TabSheet2));
        v.valorTitulo = j.DBTextValorTitulo->text();
        v.aDistribuir = j.DBTextADistribuir->text();
    });
    EXPECT_EQ(v.empresa + " " + v.nomeEmpresa, "1 Comércio Exemplo Ltda");
    EXPECT_EQ(v.local + " " + v.nomeLocal, "1 Comércio Exemplo Ltda");
    EXPECT_EQ(v.especie + " " + v.descricaoEspecie, "DP Duplicata");
    EXPECT_EQ(v.fornecedor + " " + v.nomeFornecedor + " " + v.cnpj,
              "105 Papelaria Representações Ltda 99.888.777/0001-00");
    EXPECT_EQ(v.moeda + " " + v.nomeMoeda, "1 REAL");
    EXPECT_FALSE(v.documento) << "the document field and its caption are hidden together";
    EXPECT_FALSE(v.criador.isEmpty()) << "the users panel names the title's creator";
    for (const char* rotulo : {"Valor Juros", "Taxa de Boleto"}) EXPECT_TRUE(v.rotulos.contains(rotulo)) << rotulo;
    // The amounts in the layer's display format.
    EXPECT_EQ(v.valor, "1.250,00");
    for (const QString& zero : {v.multa, v.mora, v.juros, v.despesas, v.descontoDiario, v.taxaBoleto})
        EXPECT_EQ(zero, "0,00");
    EXPECT_EQ(v.valorTitulo, "1.250,00");
    EXPECT_EQ(v.aDistribuir, "1.250,00");
}

// Each tab clicked with the mouse in turn, on titles that show different tabs: it becomes the current one, the bar
// keeps every shown tab inside it, and the window keeps the size it opened at.
TEST_F(TituloPagarDetalheDemo, EveryShownTabTakesTheClickInsideTheBarAndTheWindowKeepsItsSize) {
    for (const std::string numero : {"DM-5002", "DM-5004", "NF-4711"}) {
        SCOPED_TRACE(numero);
        QStringList abas, falhas;
        QSize aberta, maior;
        mostra(numero, [&](TF_Titulo_Pagar_Detalhe& j) {
            QTabBar* barra = j.PageControl1->tabBar();
            aberta = maior = j.size();
            for (int i = 0; i < barra->count(); ++i) {
                clicaAba(j.PageControl1, i);
                abas << barra->tabText(i);
                if (j.PageControl1->currentIndex() != i) falhas << barra->tabText(i) + " não ficou corrente";
                for (int k = 0; k < barra->count(); ++k)
                    if (!barra->rect().contains(barra->tabRect(k)))
                        falhas << barra->tabText(k) + " fora da barra depois de " + barra->tabText(i);
                maior = maior.expandedTo(j.size());
                guarda(j, QString::fromStdString("TituloPagarDetalhe-" + numero + "-") +
                              QString::number(i) + u'-' + j.PageControl1->currentWidget()->objectName());
            }
        });
        EXPECT_GE(abas.size(), 8) << abas.join('|').toStdString();
        EXPECT_TRUE(falhas.isEmpty()) << falhas.join('\n').toStdString();
        EXPECT_EQ(maior, aberta) << "opened at the size it needs";
    }
}

// The payment history of a title settled by cheque: the type with its description, the currency of a payment
// without one of its own, and each total beside its label.
TEST_F(TituloPagarDetalheDemo, ThePaymentHistoryShowsTheTypeTheCurrencyAndEachTotalBesideItsLabel) {
    QStringList grade, distantes;
    QString original, liquidado;
    mostra("DM-5001", [&](TF_Titulo_Pagar_Detalhe& j) {
        clicaAba(j.PageControl1, j.PageControl1->indexOf(j.TabSheet3));
        const ui::QueryModel* m = j.DBGrid1->Model();
        grade = linhas(j.DBGrid1, {m->columnByField("TIPO_BAIXA"), m->columnByField("CIFRA"), m->columnByField("VALOR_BRUTO")});
        auto* totais = qobject_cast<QGridLayout*>(j.pMoedaNacional->layout());
        for (int r = 1; r < totais->rowCount(); ++r) {
            QLayoutItem* rotulo = totais->itemAtPosition(r, 0);
            QLayoutItem* valor = totais->itemAtPosition(r, 1);
            if (!rotulo || !valor || !rotulo->widget()->isVisible()) continue;
            // The amount's text ends at the value's right edge.
            const int distancia = valor->widget()->geometry().right() - rotulo->widget()->geometry().right();
            if (distancia > 150) distantes << static_cast<QLabel*>(rotulo->widget())->text() + ' ' + QString::number(distancia);
        }
        original = static_cast<QLabel*>(totais->itemAtPosition(1, 1)->widget())->text();
        liquidado = j.DBTextLiquidadoN->text();
        guarda(j, "TituloPagarDetalhe-HistoricoPagamento");
    });
    EXPECT_EQ(grade, QStringList{"1 - Cheque|R$|100,00"});
    EXPECT_TRUE(distantes.isEmpty()) << distantes.join(", ").toStdString();
    EXPECT_EQ(original, "720,00");
    EXPECT_EQ(liquidado, "100,00");
}

// A converted title: the destination line's conversion, date and value above the grids, and the shown title's line
// in navy and bold.
TEST_F(TituloPagarDetalheDemo, TheConversionTabShowsTheDestinationLineAndTheShownTitleInNavyBold) {
    QString conversao, data, valor;
    QFont fonte;
    QColor cor;
    mostra("DM-5002", [&](TF_Titulo_Pagar_Detalhe& j) {
        clicaAba(j.PageControl1, j.PageControl1->indexOf(j.tbs_Conversao));
        conversao = j.findChild<ui::DBText*>("DBTextDestinoConversão")->text();
        data = j.findChild<ui::DBText*>("DBTextDestinoData")->text();
        valor = j.findChild<ui::DBText*>("DBTextDestinoValor")->text();
        const QModelIndex celula = j.dbg_Destino->model()->index(0, 0);
        fonte = celula.data(Qt::FontRole).value<QFont>();
        cor = celula.data(Qt::ForegroundRole).value<QColor>();
        guarda(j, "TituloPagarDetalhe-Conversao");
    });
    EXPECT_EQ(conversao, "97701");
    EXPECT_EQ(data, QDate::currentDate().addDays(-8).toString("dd/MM/yyyy"));
    EXPECT_EQ(valor, "1.480,90");
    EXPECT_TRUE(fonte.bold());
    EXPECT_EQ(cor, QColor(0, 0, 128));
}

}  // namespace
}  // namespace kavri::test
