// The payment-modality window gives each page the room it needs, on a
// laptop's screen and on a larger one (the suite runs once per size): on a
// new row the clerk types the paying bank, then picks a kind (right after the
// bank, or every kind of every page's list in turn, opening each sheet the
// kind shows and ticking its FGTS box) and, where the kind's sheet has one,
// chooses the typed line; after every change the window's frame lies
// inside the screen, its content fits its view with no scroll bar, and every
// control shown lies whole inside the screen and takes a click at its centre.
// Room the clerk gave the window by dragging its frame stays through later
// picks, where it is and as scrolled; a window smaller than a pick's page
// grows, moved only as far as the screen asks.
#include <QRadioButton>
#include <string>
#include <vector>

#include "EspacoFixture.h"

namespace kavri::test {
namespace {

// Every page the window shows for a paying bank.
const Pagina kPaginas[] = {kBrasil,
                           kSantander,
                           {41, "CNAB 240", "cmbBanrisulModalidade"},
                           {237, "PAGFOR", "DBComboBox1"},
                           kBradesco,
                           kItau,
                           {356, "CNAB 240", "dbFormaLancamentoReal"},
                           {399, "CNAB 240", "DBComboBox2"},
                           {409, "CNAB 240", "dbFormaLancamentoUnb"},
                           {422, "CNAB 240", "cmbSafraModalidade"},
                           kSofisa,
                           {745, "CNAB 240", "dbFormaLancamentoCtb"},
                           kSicoob};

// A kind picked on a new row right after its bank, and on a slip sheet the typed line chosen.
TEST_F(Espaco, TheKindPickedAfterTheBankGetsTheRoomItsPageNeeds) {
    const std::pair<Pagina, const char*> casos[] = {
        {kSantander, "Pagamento de Contas e Tributos com Código de Barras"},
        {kSicoob, "Tributo - DARF Normal"},
        {kBradesco, "Pagamento de Títulos de Outros Bancos"},
        {kBrasil, "Liquidação de Títulos do próprio Banco"},
        {kItau, "PAGAMENTO DE TÍTULOS EM COBRANÇA NO ITAÚ"}};
    for (const auto& [p, legenda] : casos) {
        const QStringList falhas = novaLinha(p, [&, legenda = legenda](QComboBox* lista, const auto& confere) {
            escolhe(lista, QString::fromUtf8(legenda), QStringLiteral("nova"), confere);
        });
        EXPECT_TRUE(falhas.isEmpty()) << falhas.join('\n').toStdString();
    }
}

// Each PIX kind picked on a new row right after its bank: the page fits the screen unscrolled, its service-type
// group standing in columns of at most six options read down each from the top; the arrow keys walk the columns,
// Tab goes on to the next field.
TEST_F(Espaco, APixKindPickedAfterTheBankFitsItsServiceTypesInColumnsTheKeysWalk) {
    struct Caso {
        Pagina pagina;
        const char* tipo;
        const char* grupo;
        int opcoes;
    };
    const Caso casos[] = {{kBradesco, "Pix Transferência", "cxDBRG_tipo_do_pagamento", 17},
                          {kBradesco, "Pix QR-CODE", "cxDBRG_tipo_do_pagamento", 17},
                          {kSofisa, "PIX Transferência", "ckb_sofisa_tipo_do_pagamento", 17},
                          {kSofisa, "PIX QR-Code", "ckb_sofisa_tipo_do_pagamento", 17},
                          {kItau, "PIX TRANSFERÊNCIA", "cxDBRG_itau_pix", 11},
                          {kItau, "PIX QR-CODE", "cxDBRG_itau_pix", 11}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.pagina.lista) + ' ' + c.tipo);
        QStringList fora;
        const QStringList falhas = novaLinha(c.pagina, [&](QComboBox* lista, const auto& confere) {
            escolhe(lista, QString::fromUtf8(c.tipo), QStringLiteral("pix"), confere);
            auto* grupo = janela->findChild<ui::DBRadioGroup*>(QString::fromLatin1(c.grupo));
            ASSERT_TRUE(grupo && grupo->isVisible()) << "the kind shows its service types";
            std::vector<QRadioButton*> opcoes;
            for (const QString& legenda : grupo->Items())
                for (QRadioButton* b : grupo->findChildren<QRadioButton*>())
                    if (b->text() == legenda) opcoes.push_back(b);
            ASSERT_EQ(static_cast<int>(opcoes.size()), c.opcoes);
            // Down a column, or at the top of the next one to its right; no column longer than six.
            int naColuna = 1;
            for (size_t i = 1; i < opcoes.size(); ++i) {
                const QRect antes = opcoes[i - 1]->geometry();
                const QRect r = opcoes[i]->geometry();
                const bool abaixo = r.x() == antes.x() && r.top() > antes.bottom();
                const bool novaColuna = r.left() > antes.right() && r.y() == opcoes[0]->y();
                naColuna = abaixo ? naColuna + 1 : 1;
                if (!(abaixo || novaColuna) || naColuna > 6)
                    fora << opcoes[i]->text() + QStringLiteral(" out of the columns' order");
            }
            // The arrow keys go down a column and across to the option beside in the next.
            const auto tecla = [&](size_t de, size_t para, Qt::Key k, const char* qual) {
                opcoes[de]->setFocus(Qt::TabFocusReason);
                QTest::keyClick(opcoes[de], k);
                if (QApplication::focusWidget() != opcoes[para])
                    fora << QStringLiteral("%1 from %2 goes to %3")
                                .arg(QString::fromLatin1(qual), opcoes[de]->text(), nome(*QApplication::focusWidget()));
            };
            size_t linhas = 1;
            while (linhas < opcoes.size() && opcoes[linhas]->x() == opcoes[0]->x()) ++linhas;
            for (size_t i = 0; i < opcoes.size(); ++i) {
                if ((i + 1) % linhas != 0 && i + 1 < opcoes.size()) tecla(i, i + 1, Qt::Key_Down, "Down");
                if (i + linhas < opcoes.size()) tecla(i, i + linhas, Qt::Key_Right, "Right");
            }
            // Tab takes the focus from the group to the next field, Backtab back into it.
            opcoes.front()->setFocus(Qt::TabFocusReason);
            QTest::keyClick(opcoes.front(), Qt::Key_Tab);
            QWidget* seguinte = QApplication::focusWidget();
            if (grupo->isAncestorOf(seguinte)) fora << QStringLiteral("Tab stays in the group");
            QTest::keyClick(seguinte, Qt::Key_Backtab);
            if (!grupo->isAncestorOf(QApplication::focusWidget())) fora << QStringLiteral("Backtab misses the group");
        });
        EXPECT_TRUE(falhas.isEmpty()) << falhas.join('\n').toStdString();
        EXPECT_TRUE(fora.isEmpty()) << fora.join('\n').toStdString();
    }
}

// Every kind of a page picked one after the other on one new row, each taking the room its page needs, with every
// sheet the kind shows opened by its tab and, where its sheet has one, the FGTS box ticked and unticked.
class EspacoPorPagina : public Espaco, public ::testing::WithParamInterface<Pagina> {};

TEST_P(EspacoPorPagina, EachKindPickedInTurnGetsTheRoomItsPageNeeds) {
    const Pagina& p = GetParam();
    int tipos = 0;
    const QStringList falhas = novaLinha(p, [&](QComboBox* lista, const auto& confere) {
        abreAsFolhas(QString::fromLatin1(p.lista), confere);
        for (int i = 0; i < lista->count(); ++i) {
            const QString legenda = lista->itemText(i);
            if (legenda.trimmed().isEmpty()) continue;
            ++tipos;
            if (legenda == lista->currentText()) continue;
            escolheEAbre(lista, legenda, QString::fromLatin1(p.lista) + u'-' + QString::number(i), confere);
        }
    });
    EXPECT_GT(tipos, 1) << "the page offers its kinds";
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Paginas, EspacoPorPagina, ::testing::ValuesIn(kPaginas),
                         [](const ::testing::TestParamInfo<Pagina>& i) {
                             return std::string(i.param.lista) + '_' + std::to_string(i.param.banco);
                         });

// The clerk makes a new row's window larger than its page and moves it; kinds whose sheets need no more room keep
// its size, its place and its scroll.
TEST_F(Espaco, AWindowDraggedLargerKeepsItsSizeAndPlaceAsKindsArePicked) {
    const std::pair<Pagina, std::vector<const char*>> casos[] = {
        {kSantander, {"Crédito em Conta Corrente", "Crédito em Conta Poupança", "Tributo - DARF Normal",
                      "Tributo - GARE SP ICMS"}},
        {kSicoob, {"DOC", "TED - Mesma Titularidade", "Crédito em Conta Poupança"}}};
    for (const auto& [p, legendas] : casos) {
        const QStringList falhas = novaLinha(p, [&, &legendas = legendas](QComboBox* lista, const auto& confere) {
            const QSize maior = janela->frameGeometry().size() + QSize(120, 60);
            arrasta(QRect(telaLivre().topLeft() + QPoint(40, 30), maior));
            const Lugar arrastado = lugar();
            ASSERT_EQ(arrastado.quadro.size(), maior) << "the window manager gave the window that size";
            for (const char* legenda : legendas) {
                escolheNaLista(lista, QString::fromUtf8(legenda));
                EXPECT_EQ(lugar(), arrastado) << p.lista << ": " << legenda;
                confere(QStringLiteral("arrastada ") + QString::fromUtf8(legenda));
            }
        });
        EXPECT_TRUE(falhas.isEmpty()) << falhas.join('\n').toStdString();
    }
}

// A stored Banco do Brasil FGTS row opened with "Modifica": the clerk makes the window larger and unticks the box.
TEST_F(Espaco, AWindowDraggedLargerKeepsItsSizeAndPlaceAsTheFgtsBoxChanges) {
    hostExec("UPDATE kavri_fin.banco SET leiaute_pagfor = 'CNAB 240' WHERE codigo_banco = 1");
    linha(kLinhaFgts, kTitulo, "codigo_banco_modalidade, modalidade_pagamento, descricao_modalidade, pagamento_fgts",
          "1, '11', 'Pagamento de Contas e Tributos com Código de Barras', 1");
    abre(kTitulo);
    altera(kLinhaFgts, [&] {
        ui::DBCheckBox* fgts = janela->ckPagFGTSBB;
        const QSize maior = janela->frameGeometry().size() + QSize(100, 40);
        arrasta(QRect(telaLivre().topLeft() + QPoint(30, 20), maior));
        const Lugar arrastado = lugar();
        ASSERT_EQ(arrastado.quadro.size(), maior) << "the window manager gave the window that size";
        // The box is on the slip sheet, which the kind opens.
        ASSERT_EQ(ativa("TabDupBancariaBB"), QStringLiteral("TabDupBancariaBB"));
        ASSERT_TRUE(aba("TabTributoBB")) << "the stored FGTS row shows its tax sheet's tab";
        ASSERT_TRUE(AoAlcance(*fgts) && fgts->isChecked()) << "the stored row shows its FGTS box ticked";
        const Lugar rolado = lugar();
        QTest::mouseClick(fgts, Qt::LeftButton, {}, QPoint(8, fgts->height() / 2));
        EXPECT_EQ(texto("PAGAMENTO_FGTS"), "0");
        EXPECT_EQ(lugar(), rolado);
        EXPECT_EQ(rolado.quadro, arrastado.quadro);
        const QStringList fora = foraDeAlcance();
        EXPECT_TRUE(fora.isEmpty()) << fora.join('\n').toStdString();
        QTest::mouseClick(janela->B_Sair, Qt::LeftButton);
    });
}

// The clerk makes a new Santander row's window smaller than the page and puts it near the screen's top or bottom, then
// picks a kind whose sheet needs more room: the window grows to the room the page needs; it stays where it was
// unless its larger frame would leave the screen, and is then moved in just as far as that.
TEST_F(Espaco, AWindowSmallerThanThePageNeedsGrowsToItOnAKindPick) {
    const QSize pequena(420, 260);
    for (const bool naBorda : {false, true}) {
        const QStringList falhas = novaLinha(kSantander, [&](QComboBox* lista, const auto& confere) {
            const QRect tela = telaLivre();
            const QPoint onde(tela.left() + 20, naBorda ? tela.bottom() - pequena.height() - 10 : tela.top() + 20);
            arrasta(QRect(onde, pequena));
            ASSERT_EQ(EmTexto(lugar().quadro), EmTexto(QRect(onde, pequena))) << "the window manager took the drag";
            const QString legenda = QStringLiteral("Liquidação de Títulos do Próprio Banco");
            escolheNaLista(lista, legenda);
            const QRect quadro = lugar().quadro;
            EXPECT_EQ(janela->size().width(), janela->sizeHint().width()) << "the page's need, no more";
            EXPECT_EQ(janela->size().height(), janela->sizeHint().height()) << "the page's need, no more";
            // Moved up as far as the grown frame must, or left where the clerk put it.
            const QPoint esperado(onde.x(), naBorda ? tela.bottom() - quadro.height() + 1 : onde.y());
            EXPECT_EQ(EmTexto(quadro), EmTexto(QRect(esperado, quadro.size())));
            confere(QStringLiteral("encolhida ") + legenda);
        });
        EXPECT_TRUE(falhas.isEmpty()) << (naBorda ? "at the corner: " : "at the top left: ")
                                      << falhas.join('\n').toStdString();
    }
}

}  // namespace
}  // namespace kavri::test
