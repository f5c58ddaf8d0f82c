// A modality row the clerk made reopens as it was stored: every kind of every
// bank page (one case a page) made by keys and mouse, saved, reopened (nothing changed, no
// question on "Sair") and saved again unchanged but for the payee columns it
// had none of, which take the supplier's, and what the show's rules write,
// each as the visible edits showed it; and a choice the clerk made in a
// purpose or clearing-house group survives the reopening.
#include <QScreen>
#include <iostream>

#include "IdaVoltaFixture.h"
#include "NaTela.h"

namespace kavri::test {
namespace {

// One case a half of a bank page's kinds.
class IdaVoltaDaPagina : public IdaVolta, public ::testing::WithParamInterface<ParteDaPagina> {};

TEST_P(IdaVoltaDaPagina, EveryKindOfThePageReopensAsStoredAndSavesUnchanged) {
    int tipos = 0, colunasComparadas = 0, perguntasFeitas = 0, colunasMudadas = 0, colunasNasEdits = 0,
        diferentesNasEdits = 0;
    const PaginaDeTipos& p = GetParam().pagina;
    const QStringList legendas = legendasDa(p);
    ASSERT_FALSE(legendas.isEmpty()) << p.lista;
    for (qsizetype i = GetParam().parte; i < legendas.size(); i += 2) {
        QString legenda = legendas[i];
        const std::string id = faz(p, legenda);
        const std::string onde = std::string(p.lista) + " \"" + legenda.toStdString() + "\"";
        ++tipos;
        ASSERT_FALSE(id.empty()) << onde << " not saved: " << dialogs_.messageTexts().join('|').toStdString();
        const auto antes = armazenada(id);
        const auto esperada = gravadaSemMudar(antes, p.leiaute);

        origem->AbreTitulo(kTitulo);
        dialogs_.clear();
        QStringList mudadas, perdidas;
        altera(std::stoi(id), [&] {
            mudadas = alteradas(esperada);
            perdidas = escolhasPerdidas();
            QTest::mouseClick(janela->B_Sair, Qt::LeftButton);
        });
        EXPECT_TRUE(mudadas.isEmpty()) << onde << ": " << mudadas.join(", ").toStdString();
        EXPECT_TRUE(perdidas.isEmpty()) << onde << ": " << perdidas.join(", ").toStdString();
        perguntasFeitas += perguntas();
        EXPECT_EQ(perguntas(), 0) << onde;

        origem->AbreTitulo(kTitulo);
        std::map<std::string, std::string> edits;
        altera(std::stoi(id), [&] {
            edits = nasEdits();
            QTest::mouseClick(janela->B_Grava, Qt::LeftButton);
        });
        const auto depois = armazenada(id);
        for (const auto& [coluna, valor] : esperada) {
            ++colunasComparadas;
            const auto it = depois.find(coluna);
            const std::string agora = it == depois.end() ? "<ausente>" : it->second;
            if (agora == valor) continue;
            ++colunasMudadas;
            ADD_FAILURE() << onde << ": " << coluna << " " << antes.at(coluna) << " -> " << agora << ", " << valor
                          << " expected";
        }
        const QStringList vistas = diferentesDasEdits(depois, edits, colunasNasEdits);
        diferentesNasEdits += int(vistas.size());
        EXPECT_TRUE(vistas.isEmpty()) << onde << ": " << vistas.join(", ").toStdString();
    }
    EXPECT_EQ(perguntasFeitas, 0);
    EXPECT_EQ(colunasMudadas, 0);
    EXPECT_GT(colunasNasEdits, 0);
    std::cout << "round trip: " << p.lista << ": " << tipos << " kinds, " << colunasComparadas
              << " columns compared with the answer, " << colunasMudadas << " differ; " << colunasNasEdits
              << " compared with the visible edits, " << diferentesNasEdits << " differ; " << perguntasFeitas
              << " questions asked\n";
}

INSTANTIATE_TEST_SUITE_P(Paginas, IdaVoltaDaPagina, ::testing::ValuesIn(PartesDasPaginas()),
                         [](const ::testing::TestParamInfo<ParteDaPagina>& p) { return NomeDaParte(p.param); });

// The 25 demo rows, five cases of five in the order of their keys.
class IdaVoltaDasLinhas : public IdaVolta, public ::testing::WithParamInterface<int> {};
constexpr int kLinhasPorCaso = 5;

// Every demo row opens and closes without a question, and saving it unchanged stores what it held.
TEST_P(IdaVoltaDasLinhas, EveryDemoRowReopensWithoutTheQuestionAndSavesAsStored) {
    const QStringList linhas = QString::fromStdString(
        committedValue("SELECT string_agg(id_titulo_pagar_modalidade || ':' || sequencial_titulo_pagar, ','"
                       " ORDER BY id_titulo_pagar_modalidade) FROM kavri_fin.titulo_pagar_modalidade"))
                                   .split(',');
    ASSERT_EQ(linhas.size(), 25);
    for (const QString& linha : linhas.mid(GetParam() * kLinhasPorCaso, kLinhasPorCaso)) {
        const std::string id = linha.section(':', 0, 0).toStdString();
        const double titulo = linha.section(':', 1, 1).toDouble();
        origem = std::make_unique<OrigemTeste>(titulo);
        janela = std::make_unique<TF_Titulo_Pagar_Detalhe_Modalidade>(*origem);
        const auto antes = armazenada(id);
        const std::string leiaute = hostValue("SELECT coalesce(max(leiaute_pagfor), '') FROM kavri_fin.banco WHERE codigo_banco = " +
                                              (antes.at("codigo_banco_modalidade") == "<null>" ? std::string("0")
                                                                                               : antes.at("codigo_banco_modalidade")));
        const auto esperada = gravadaSemMudar(antes, leiaute);
        dialogs_.clear();
        QStringList mudadas;
        altera(std::stoi(id), [&] {
            mudadas = alteradas(esperada);
            QTest::mouseClick(janela->B_Sair, Qt::LeftButton);
        });
        EXPECT_EQ(perguntas(), 0) << "row " << id;
        EXPECT_TRUE(mudadas.isEmpty()) << "row " << id << ": " << mudadas.join(", ").toStdString();

        // "Grava" stores the row as it was, a payee column it had none of as its supplier gives it, and what the
        // show's rules write for its kind, as the window showed it; reopened, it asks nothing.
        origem->AbreTitulo(titulo);
        std::map<std::string, std::string> edits;
        altera(std::stoi(id), [&] {
            edits = nasEdits();
            QTest::mouseClick(janela->B_Grava, Qt::LeftButton);
        });
        const auto depois = armazenada(id);
        for (const auto& [coluna, valor] : esperada)
            EXPECT_EQ(depois.at(coluna), valor) << "row " << id << " " << coluna;
        int comparadas = 0;
        const QStringList vistas = diferentesDasEdits(depois, edits, comparadas);
        EXPECT_TRUE(vistas.isEmpty()) << "row " << id << ": " << vistas.join(", ").toStdString();
        origem->AbreTitulo(titulo);
        dialogs_.clear();
        altera(std::stoi(id), [&] {
            mudadas = alteradas(esperada);
            QTest::mouseClick(janela->B_Sair, Qt::LeftButton);
        });
        EXPECT_EQ(perguntas(), 0) << "row " << id << " saved";
        EXPECT_TRUE(mudadas.isEmpty()) << "row " << id << " saved: " << mudadas.join(", ").toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Linhas, IdaVoltaDasLinhas, ::testing::Range(0, 25 / kLinhasPorCaso),
                         [](const ::testing::TestParamInfo<int>& i) {
                             return "Linhas" + std::to_string(i.param * kLinhasPorCaso + 1) + "a" +
                                    std::to_string((i.param + 1) * kLinhasPorCaso);
                         });

// The payment date of each utility and tax sheet takes the digits of a date under the date mask.
TEST_F(IdaVolta, ThePaymentDateOfEveryUtilityPageTakesDigits) {
    const std::pair<PaginaDeTipos, const char*> paginas[] = {
        {{237, "CNAB 240", "DBCBFormaLancamentoBradesco"}, "edtDataPagamentoCtaTriComCodigoBarra"},
        {{33, "CNAB 240", "dbFormaLancamentoSantander"}, "edtDataPagamentoSantanderCtaTriComCodigoBarra"},
        {{41, "CNAB 240", "cmbBanrisulModalidade"}, "edtDatapagamentoBanrisulCtaTriComCodigoBarra"},
        {{637, "CNAB 240", "cmbSofisaModalidade"}, "cxDBDateEdit2"},
        {{756, "CNAB 240", "DBLkC_ModalidadeSicoob"}, "EdtDataPagamentoSicoobCtaTriComCodigoBarra"}};
    for (const auto& [p, nome] : paginas) {
        abreTitulo();
        QString legenda = QStringLiteral("Pagamento de Contas e Tributos com Código de Barras");
        const std::string id = faz(p, legenda, [&, nome = nome] {
            auto* data = janela->findChild<QLineEdit*>(QString::fromLatin1(nome));
            ASSERT_TRUE(data && data->isVisible()) << nome;
            QTest::mouseClick(data, Qt::LeftButton);
            QTest::keyClick(data, Qt::Key_Home);
            QTest::keyClicks(data, QStringLiteral("10022027"));
            EXPECT_EQ(data->text(), QStringLiteral("10/02/2027")) << nome;
        });
        ASSERT_FALSE(id.empty()) << nome << ": " << dialogs_.messageTexts().join('|').toStdString();
        EXPECT_EQ(gravada(id)["data_pagamento_boleto"], "2027-02-10") << nome;
    }
}

// The demo's Bradesco utility row shows its whole 44-digit code.
TEST_F(IdaVolta, TheUtilityCodeEditShowsTheWholeCode) {
    const std::string titulo = hostValue("SELECT sequencial_titulo_pagar FROM kavri_fin.titulo_pagar WHERE numero_titulo = 'MOD-005'");
    const std::string id = hostValue("SELECT id_titulo_pagar_modalidade FROM kavri_fin.titulo_pagar_modalidade"
                                     " WHERE sequencial_titulo_pagar = " + titulo + " AND modalidade_pagamento = '11'");
    origem = std::make_unique<OrigemTeste>(std::stod(titulo));
    janela = std::make_unique<TF_Titulo_Pagar_Detalhe_Modalidade>(*origem);
    QString mostrado;
    int texto = 0, area = 0;
    altera(std::stoi(id), [&] {
        QLineEdit* codigo = janela->edtCodBarraBradescoCtaTriComCodigoBarra;
        mostrado = codigo->text();
        texto = codigo->fontMetrics().horizontalAdvance(mostrado);
        area = codigo->contentsRect().width() - 4;
        if (const QByteArray pasta = qgetenv("KAVRI_PNG_DIR"); !pasta.isEmpty())
            janela->grab().save(QString::fromLocal8Bit(pasta) + "/ModalidadeContasTributos.png");
        QTest::mouseClick(janela->B_Sair, Qt::LeftButton);
    });
    EXPECT_EQ(mostrado.size(), 44);
    EXPECT_LE(texto, area) << "the code is cut";
}

// A choice the clerk clicked in a group the kind leaves open to him.
struct CasoEscolha {
    PaginaDeTipos pagina;
    const char* tipo;  // the kind's caption in the page's list
    const char* grupo;
    int opcao;
    const char* coluna;
    const char* valor;
};

TEST_F(IdaVolta, AChoiceTheClerkMadeInAGroupSurvivesTheReopening) {
    const CasoEscolha casos[] = {
        {{637, "CNAB 240", "cmbSofisaModalidade"}, "PIX Transferência", "ckb_sofisa_tipo_do_pagamento", 6,
         "finalidade_doc", "07"},
        {{756, "CNAB 240", "DBLkC_ModalidadeSicoob"}, "Crédito em Conta Corrente", "cxDBRadioGroup28", 1,
         "codigo_compensacao", "018"},
        {{637, "CNAB 240", "cmbSofisaModalidade"}, "Crédito em Conta Corrente", "rgpSofisaCamaraCompensacao", 1,
         "codigo_compensacao", "018"},
        {{237, "CNAB 240", "DBCBFormaLancamentoBradesco"}, "Pix Transferência", "cxDBRG_tipo_do_pagamento", 6,
         "finalidade_doc", "07"},
    };
    for (const CasoEscolha& c : casos) {
        hostExec("UPDATE kavri_fin.banco SET leiaute_pagfor = '" + std::string(c.pagina.leiaute) +
                 "' WHERE codigo_banco = " + std::to_string(c.pagina.banco));
        abreTitulo();
        QString legenda = QString::fromUtf8(c.tipo);
        const std::string id = faz(c.pagina, legenda, [&] {
            auto* grupo = janela->findChild<ui::DBRadioGroup*>(QString::fromLatin1(c.grupo));
            ASSERT_TRUE(grupo->isVisible() && grupo->isEnabled()) << c.grupo;
            // The clerk moves to the option and presses the space bar.
            QAbstractButton* opcao = grupo->findChildren<QAbstractButton*>()[c.opcao];
            opcao->setFocus(Qt::TabFocusReason);
            QTest::keyClick(opcao, Qt::Key_Space);
            EXPECT_EQ(texto(c.coluna == std::string("finalidade_doc") ? "FINALIDADE_DOC" : "CODIGO_COMPENSACAO"), c.valor)
                << c.grupo << " as clicked";
        });
        ASSERT_FALSE(id.empty()) << c.grupo << ": " << dialogs_.messageTexts().join('|').toStdString();
        ASSERT_EQ(gravada(id)[c.coluna], c.valor) << c.grupo;

        origem->AbreTitulo(kTitulo);
        dialogs_.clear();
        int mostrada = -2;
        altera(std::stoi(id), [&] {
            mostrada = janela->findChild<ui::DBRadioGroup*>(QString::fromLatin1(c.grupo))->ItemIndex();
            QTest::mouseClick(janela->B_Sair, Qt::LeftButton);
        });
        EXPECT_EQ(mostrada, c.opcao) << c.grupo;
        EXPECT_EQ(perguntas(), 0) << c.grupo;

        origem->AbreTitulo(kTitulo);
        altera(std::stoi(id), [&] { QTest::mouseClick(janela->B_Grava, Qt::LeftButton); });
        EXPECT_EQ(gravada(id)[c.coluna], c.valor) << c.grupo;
    }
}

// A new row opens on the bank field alone; the page of the bank typed gets its room, within the screen, so that
// its list and the window's buttons are in reach.
TEST_F(IdaVolta, ThePageOfTheBankTypedGetsItsRoomOnTheScreen) {
    abreTitulo();
    QSize antes, depois, pedido;
    bool naTela = false, lista = false, grava = false;
    novo([&] {
        antes = janela->size();
        digitaBanco(237);
        QCoreApplication::processEvents();
        depois = janela->size();
        if (const QByteArray pasta = qgetenv("KAVRI_PNG_DIR"); !pasta.isEmpty())
            janela->grab().save(QString::fromLocal8Bit(pasta) + "/ModalidadeNovaLinha237.png");
        pedido = janela->sizeHint().boundedTo(janela->screen()->availableSize() -
                                              (janela->frameGeometry().size() - janela->size()));
        naTela = JanelaNaTela(*janela);
        lista = AoAlcance(*janela->findChild<QComboBox*>(QStringLiteral("DBCBFormaLancamentoBradesco")));
        grava = AoAlcance(*janela->B_Grava);
        QTest::mouseClick(janela->B_Sair, Qt::LeftButton);
    });
    EXPECT_GT(depois.height(), antes.height());
    EXPECT_GE(depois.width(), pedido.width());
    EXPECT_GE(depois.height(), pedido.height());
    EXPECT_TRUE(naTela);
    EXPECT_TRUE(lista) << "the kind's list is not shown whole";
    EXPECT_TRUE(grava);
}

}  // namespace
}  // namespace kavri::test
