// The cheque print layout: the six position dialogs on the drawing's buttons,
// what they type kept in the bank row whichever button closes them, the form
// size boxes, the other cheques' columns left alone, and nothing written
// before the bank detail saves.
#include "BancoFixture.h"
#include "banks/U_BancoDetalheCheque.h"
#include "banks/U_BancoDetalheChequeValores.h"

namespace kavri::test {
namespace {

class Cheque : public BancoFixture {
protected:
    TF_Banco lista;

    // Bank 33's detail saved by "C&heque", the cheque window driven by the steps, the detail's close answered.
    void cheque(const std::function<void(TF_BancoDetalheCheque&)>& passos, ui::Answer gravar = ui::Answer::Yes) {
        mostra(lista, 33);
        em("F_BancoDetalheCheque", [&](QDialog& w) {
            passos(dynamic_cast<TF_BancoDetalheCheque&>(w));
            dialogs_.answer(gravar);
        });
        em("F_BancoDetalhe", [&](QDialog&) {
            lista.F_BancoDetalhe->PageControl1->setCurrentWidget(lista.F_BancoDetalhe->TabSheet_Modelos);
            lista.F_BancoDetalhe->B_Cheque->click();
        });
        lista.B_Altera->click();
    }
    // The dialog's steps: line and column typed, then the button.
    void posicao(const char* linha, const char* coluna, bool ok) {
        em("F_BancoDetalheChequeValores", [=, this](QDialog& w) {
            auto& d = dynamic_cast<TCF_BancoDetalheChequeValores&>(w);
            focoNaLinha = d.focusWidget() == d.SpinEdit_Linha;
            titulos << d.windowTitle();
            for (auto [spin, texto] : {std::pair{d.SpinEdit_Linha, linha}, {d.SpinEdit_Coluna, coluna}}) {
                spin->setFocus();
                spin->selectAll();
                QTest::keyClicks(spin, QString::fromLatin1(texto));
            }
            (ok ? d.B_Ok : d.B_Cancela)->click();
        });
    }
    bool focoNaLinha = false;
    QStringList titulos;
};

struct Item {
    const char* nome;
    QToolButton* TF_BancoDetalheCheque::*botao;
    const char* legenda;
    const char* titulo;
    const char* colunas;  // its line and column
};

class Itens : public Cheque, public ::testing::WithParamInterface<std::tuple<Item, bool>> {};

TEST_P(Itens, OkAndCancelaBothLeaveTheTypedPositionInTheRowUntilTheDetailSaves) {
    const auto& [item, ok] = GetParam();
    posicao("7", "42", ok);
    std::string antesDeGravar, naLinha;
    QString legenda;
    cheque([&](TF_BancoDetalheCheque& w) {
        legenda = (w.*item.botao)->text();
        (w.*item.botao)->click();
        naLinha = lista.MainTable.FieldByName(std::string(item.colunas).substr(0, std::string(item.colunas).find(',')))
                      .AsString();
        antesDeGravar = banco(33, std::string("concat_ws(',', ") + item.colunas + ")");
        w.B_Sair->click();
    });
    EXPECT_EQ(legenda, QString::fromUtf8(item.legenda)) << "the caption as the drawing shows it";
    EXPECT_EQ(titulos, QStringList{QString::fromUtf8(item.titulo)});
    EXPECT_TRUE(focoNaLinha);
    EXPECT_EQ(naLinha, "7");
    EXPECT_EQ(antesDeGravar, "") << "nothing reached the database before the detail saved";
    EXPECT_EQ(dialogs_.messageTexts(), QStringList{"Dados alterados. Deseja gravar o registro?"});
    EXPECT_EQ(banco(33, std::string("concat_ws(',', ") + item.colunas + ")"), "7,42");
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Itens,
    ::testing::Combine(
        ::testing::Values(
            Item{"Valor", &TF_BancoDetalheCheque::B_Valor, "R$ 1.234,78", "Informe os valores...",
                 "linha_valor, coluna_valor"},
            Item{"Extenso1", &TF_BancoDetalheCheque::B_Extenso1,
                 "(Hum mil, Duzentos e trinta e quatro reais e Setenta e ", "Informe os Valores...",
                 "linha_extenso1, coluna_extenso1"},
            Item{"Extenso2", &TF_BancoDetalheCheque::B_Extenso2,
                 "Oito Centavos)*********************************************************************************",
                 "Informe os Valores...", "linha_extenso2, coluna_extenso2"},
            Item{"Nominal", &TF_BancoDetalheCheque::B_Nominal, "Nome da Empresa", "Informe o Valor...",
                 "linha_nominal, coluna_nominal"},
            Item{"Data", &TF_BancoDetalheCheque::B_Data, "Cidade, Dia de Mês ", "Informe os Valores...",
                 "linha_data, coluna_data"},
            Item{"Ano", &TF_BancoDetalheCheque::B_Ano, "Ano", "Informe os Valores...", "linha_ano, coluna_ano"}),
        ::testing::Bool()),
    [](const auto& i) { return std::string(std::get<0>(i.param).nome) + (std::get<1>(i.param) ? "Ok" : "Cancela"); });

// The drawing as a clerk sees it: each caption painted as its plain text, no letter underlined, while Alt and
// the caption's letter still open the item's dialog.
TEST_F(Cheque, TheDrawingUnderlinesNoLetterAndTheLettersStillOpenTheirItems) {
    const auto desenho = [](const QToolButton& b, const QString& texto) {
        QToolButton igual(b.parentWidget());
        igual.setAutoRaise(b.autoRaise());
        igual.setFont(b.font());
        igual.setText(texto);
        igual.resize(b.size());
        return igual.grab().toImage();
    };
    const struct {
        QToolButton* TF_BancoDetalheCheque::*botao;
        const char* marcada;  // the caption with its letter marked
        Qt::Key letra;
    } itens[] = {{&TF_BancoDetalheCheque::B_Valor, "&R$ 1.234,78", Qt::Key_R},
                 {&TF_BancoDetalheCheque::B_Extenso1, "(&Hum mil, Duzentos e trinta e quatro reais e Setenta e ", Qt::Key_H},
                 {&TF_BancoDetalheCheque::B_Extenso2,
                  "&Oito Centavos)*********************************************************************************",
                  Qt::Key_O}};
    QStringList falhas;
    int abertas = 0;
    em("F_BancoDetalheChequeValores", [&](QDialog& d) {
        ++abertas;
        d.reject();
    });
    cheque([&](TF_BancoDetalheCheque& w) {
        for (const auto& item : itens) {
            QToolButton& b = *(w.*item.botao);
            const QString marcada = QString::fromUtf8(item.marcada);
            ASSERT_NE(desenho(b, marcada), desenho(b, QString(marcada).remove(u'&')))
                << "the style underlines a marked letter";
            if (b.grab().toImage() != desenho(b, QString(marcada).remove(u'&'))) falhas << b.objectName();
            // A shortcut presses the button and lets it go a moment later, as a click.
            const int antes = abertas;
            QTest::keySequence(&w, QKeySequence(Qt::ALT | item.letra));
            if (!QTest::qWaitFor([&] { return abertas > antes; })) falhas << b.objectName() + " sem atalho";
        }
        if (const QByteArray pasta = qgetenv("KAVRI_PNG_DIR"); !pasta.isEmpty())
            w.grab().save(QString::fromLocal8Bit(pasta) + "/BancoDetalheCheque.png");
        w.B_Sair->click();
    });
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join('|').toStdString();
    EXPECT_EQ(abertas, 3) << "Alt and each caption's letter open its dialog once";
}

TEST_F(Cheque, AWidthTypedBeforeSairIsKept) {
    cheque([&](TF_BancoDetalheCheque& w) {
        digita(w.DBEdit_QuantidadeLinhas, "33");
        digita(w.DBEdit_Largura, "85");
        w.B_Sair->click();
    });
    EXPECT_EQ(banco(33, "concat_ws(',', quantidade_linhas, largura)"), "33,85");
}

TEST_F(Cheque, NoAtTheDetailsCloseWritesNothing) {
    posicao("3", "4", true);
    cheque(
        [&](TF_BancoDetalheCheque& w) {
            w.B_Nominal->click();
            w.B_Sair->click();
        },
        ui::Answer::No);
    EXPECT_EQ(banco(33, "coalesce(linha_nominal, -1)"), "-1");
}

TEST_F(Cheque, TheSecondAndThirdChequesColumnsNeverChange) {
    hostExec("UPDATE kavri_fin.banco SET quantidade_cheques = 3, impressao_oitavos = 1,"
             " coluna_valor_cheque2 = 21, coluna_extenso1_cheque2 = 22, coluna_extenso2_cheque2 = 23,"
             " coluna_nominal_cheque2 = 24, coluna_data_cheque2 = 25, coluna_ano_cheque2 = 26,"
             " coluna_valor_cheque3 = 31, coluna_extenso1_cheque3 = 32, coluna_extenso2_cheque3 = 33,"
             " coluna_nominal_cheque3 = 34, coluna_data_cheque3 = 35, coluna_ano_cheque3 = 36 WHERE codigo_banco = 33");
    posicao("5", "6", true);
    cheque([&](TF_BancoDetalheCheque& w) {
        for (QToolButton* b : {w.B_Valor, w.B_Extenso1, w.B_Extenso2, w.B_Nominal, w.B_Data, w.B_Ano}) b->click();
        w.B_Sair->click();
    });
    EXPECT_EQ(titulos.size(), 6);
    EXPECT_EQ(banco(33, "concat_ws(',', linha_valor, coluna_ano)"), "5,6");
    EXPECT_EQ(banco(33,
                    "concat_ws(',', quantidade_cheques, impressao_oitavos, coluna_valor_cheque2,"
                    " coluna_extenso1_cheque2, coluna_extenso2_cheque2, coluna_nominal_cheque2, coluna_data_cheque2,"
                    " coluna_ano_cheque2, coluna_valor_cheque3, coluna_extenso1_cheque3, coluna_extenso2_cheque3,"
                    " coluna_nominal_cheque3, coluna_data_cheque3, coluna_ano_cheque3)"),
              "3,1,21,22,23,24,25,26,31,32,33,34,35,36");
}

}  // namespace
}  // namespace kavri::test
