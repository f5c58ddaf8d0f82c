// Instalments of a title made through the list's "Novo" over the demo data,
// driven by clicks and keys as a clerk does: whatever the list's panel says,
// the window then shows the last instalment stored, or the title itself when
// the user cannot see that instalment, and never a new title in its place.
#include <gtest/gtest.h>

#include <QRadioButton>
#include <QTabBar>
#include <QTest>

#include "TituloPagarDetalheFixture.h"
#include "payables/U_GerarParcelasContasPagar.h"
#include "payables/U_Titulo_Pagar_Detalhe_Custo.h"

namespace kavri::test {
namespace {

// What the detail window displays after the dialog closed, and what "Sair" then asked.
struct Depois {
    QString chave, especie, numero, fornecedor, valor, vencimento;
    QStringList perguntasAoSair;
};

class ParcelasDeTituloNovo : public TituloPagarDetalheFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        loadDemo();
    }
    static void digita(QWidget* campo, const QString& texto) {
        campo->setFocus();
        if (auto* e = qobject_cast<QLineEdit*>(campo)) e->selectAll();
        QTest::keyClicks(campo, texto);
        QTest::keyClick(campo, Qt::Key_Tab);
    }
    static void clica(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
    static void clicaAba(QTabWidget* abas, QWidget* aba) {
        QTabBar* barra = abas->tabBar();
        QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(abas->indexOf(aba)).center());
    }
    static void guarda(QWidget& w, const QString& nome) {
        if (const QByteArray pasta = qgetenv("KAVRI_PNG_DIR"); !pasta.isEmpty())
            w.grab().save(QString::fromLocal8Bit(pasta) + u'/' + nome + ".png");
    }
    // Through "Novo": company 1, local 2, species NF numbered NF-900, supplier 201, due 10/02/2027, 1.234,56 on two
    // cost rows; then three instalments 30 days apart (as forecasts of local "previsao" when it is given).
    Depois geraDeTituloNovo(const QString& png, const QString& previsao = {}) {
        TF_Titulo_Pagar& l = lista();
        TF_Titulo_Pagar_Detalhe& j = *l.F_Titulo_Pagar_Detalhe;
        Depois d;
        int linha = 0;
        dialogs_.onModal = [&](QDialog& w) {
            if (auto* custo = dynamic_cast<TF_Titulo_Pagar_Detalhe_Custo*>(&w))
                return RunModal(w, [&, custo] {
                    ++linha;
                    digita(custo->DBEdit1, linha == 1 ? "1000,00" : "234,56");
                    digita(custo->DBEdit3, linha == 1 ? "3101" : "3102");
                    digita(custo->DBEdit2, linha == 1 ? "10" : "20");
                    clica(custo->B_Grava);
                }).result;
            if (auto* parcelas = dynamic_cast<TF_GerarParcelasContasPagar*>(&w))
                return RunModal(w, [&, parcelas] {
                    digita(parcelas->Edit1, "3");
                    if (!previsao.isEmpty()) {
                        for (QRadioButton* b : parcelas->cxRadioGroup1->findChildren<QRadioButton*>())
                            if (b->text() == QStringLiteral("Previsão"))
                                QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));  // on its circle
                        digita(parcelas->EditEmpresaLocal, previsao);
                    }
                    dialogs_.answer(ui::Answer::Yes);
                    clica(parcelas->B_OK);
                    clica(parcelas->B_Sair);
                }).result;
            return RunModal(w, [&] {
                digita(j.DBEdit20, "1");
                digita(j.DBEdit13, "2");
                digita(j.DBEdit15, "NF");
                digita(j.DBEdit1, "NF-900");
                digita(j.DBEdit2, "201");
                digita(j.DBDateEdit2, "10022027");
                digita(j.DBEdit7, "1.234,56");
                clicaAba(j.PageControl1, j.TabSheet2);
                clica(j.b_adiciona);
                clica(j.b_adiciona);
                clica(j.b_parcela);
                d = {j.DBEdit5->text(), j.DBEdit15->text(), j.DBEdit1->text(), j.DBEdit2->text(), j.DBEdit7->text(),
                     j.DBDateEdit2->text(), {}};
                guarda(j, png);
                dialogs_.clear();
                clica(j.B_Sair);
                d.perguntasAoSair = dialogs_.messageTexts();
            }).result;
        };
        clica(l.B_Novo);
        return d;
    }
    static std::string chaveDe(const std::string& numero) {
        return committedValue("SELECT sequencial_titulo_pagar FROM kavri_fin.titulo_pagar WHERE numero_titulo = '" +
                              numero + "'");
    }
};

struct Painel {
    const char* nome;
    std::function<void(TF_Titulo_Pagar&)> prepara;  // the list as the clerk left it before "Novo"
};

class PainelDaLista : public ParcelasDeTituloNovo, public ::testing::WithParamInterface<Painel> {};

TEST_P(PainelDaLista, TheWindowShowsTheLastInstalmentStored) {
    TF_Titulo_Pagar& l = lista();
    l.show();
    GetParam().prepara(l);
    const Depois d = geraDeTituloNovo(QStringLiteral("Parcelas-") + GetParam().nome);
    ASSERT_EQ(committedValue("SELECT string_agg(numero_titulo, ' ' ORDER BY sequencial_titulo_pagar)"
                             "  FROM kavri_fin.titulo_pagar WHERE numero_titulo LIKE 'NF-90_'"),
              "NF-900 NF-901 NF-902 NF-903");
    EXPECT_EQ(d.chave.toStdString(), chaveDe("NF-903"));
    EXPECT_EQ(QStringList({d.especie, d.numero, d.fornecedor, d.valor, d.vencimento}).join(u'|'),
              QStringLiteral("NF|NF-903|201|1.234,56|11/05/2027"));
    EXPECT_TRUE(d.perguntasAoSair.isEmpty()) << d.perguntasAoSair.join(u'|').toStdString();
    EXPECT_EQ(committedValue("SELECT count(*) FROM kavri_fin.custo_titulo_pagar c JOIN kavri_fin.titulo_pagar t"
                             " USING (sequencial_titulo_pagar) WHERE t.numero_titulo LIKE 'NF-90_'"),
              "8");
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, PainelDaLista,
    ::testing::Values(Painel{"AsShown", [](TF_Titulo_Pagar&) {}},
                      Painel{"ASearchWord",
                             [](TF_Titulo_Pagar& l) {
                                 QTest::keyClicks(l.Word_Search, "NF-1");
                                 QTest::mouseClick(l.B_Pesquisa, Qt::LeftButton);
                             }},
                      Painel{"AnExactKey",
                             [](TF_Titulo_Pagar& l) {
                                 l.ComboBox1->setCurrentIndex(1);
                                 l.ComboBox2->setCurrentText(QStringLiteral("="));
                                 QTest::keyClicks(l.Word_Search, "1");
                                 QTest::mouseClick(l.B_Pesquisa, Qt::LeftButton);
                             }},
                      Painel{"ThePagForBox",
                             [](TF_Titulo_Pagar& l) {
                                 QTest::mouseClick(l.CheckBox4, Qt::LeftButton);
                                 QTest::mouseClick(l.B_Pesquisa, Qt::LeftButton);
                             }}),
    [](const ::testing::TestParamInfo<Painel>& i) { return std::string(i.param.nome); });

// Forecasts placed in a company the user may not see: the window stays on the title they came from.
TEST_F(ParcelasDeTituloNovo, AnInstalmentTheUserCannotSeeLeavesTheWindowOnTheTitle) {
    hostExec("INSERT INTO kavri_fis.empresa (codigo_empresa, razao_social, codigo_indice) VALUES (3, 'Outra Ltda', 1)");
    lista().show();
    const Depois d = geraDeTituloNovo(QStringLiteral("Parcelas-LocalNaoPermitido"), QStringLiteral("3"));
    ASSERT_EQ(committedValue("SELECT string_agg(numero_titulo || '/' || codigo_empresa_local, ' '"
                             " ORDER BY sequencial_titulo_pagar) FROM kavri_fin.titulo_pagar"
                             " WHERE numero_titulo LIKE 'NF-90_'"),
              "NF-900/2 NF-901/3 NF-902/3 NF-903/3");
    EXPECT_EQ(d.chave.toStdString(), chaveDe("NF-900"));
    EXPECT_EQ(QStringList({d.especie, d.numero, d.fornecedor, d.valor}).join(u'|'),
              QStringLiteral("NF|NF-900|201|1.234,56"));
    EXPECT_TRUE(d.perguntasAoSair.isEmpty()) << d.perguntasAoSair.join(u'|').toStdString();
}

}  // namespace
}  // namespace kavri::test
