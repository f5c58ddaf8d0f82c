// The preview window shown offscreen through Execute: generation at the page
// box's first focus, the page count, the page box's keys, the zoom list, the
// menu's short cuts and printing to a PDF file through the print dialog.
#include <QApplication>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include "WindowFixture.h"
#include "PdfReader.h"
#include "framework/U_Listagem5.h"
#include "framework/U_Preview.h"
#include "ui/DataSource.h"

namespace kavri::test {
namespace {

class Linhas : public report::ReportData {
public:
    int linhas = 150;
    int RowCount() const override { return linhas; }
    QString Text(int row, int) const override { return QStringLiteral("Linha %1").arg(row + 1); }
};

class Preview : public ::testing::Test {
protected:
    Preview() {
        report::TextItem linha;
        linha.rect = QRectF(0, 0, 300, 18);
        linha.column = 0;
        relatorio.detail.height = 20;
        relatorio.detail.items = {linha};
        report::TextItem pagina;
        pagina.rect = QRectF(0, 0, 300, 18);
        pagina.text = QStringLiteral("Página ") + report::kPagePlaceholder;
        relatorio.pageFooter.height = 20;
        relatorio.pageFooter.items = {pagina};
        relatorio.data = &linhas;
    }

    // Runs Execute; `dentro` acts while the window shows, then it closes.
    void Executa(const std::function<void(TF_Preview&)>& dentro) {
        dialogs.onModal = [&](QDialog& w) {
            auto& janela = static_cast<TF_Preview&>(w);
            janela.show();
            QApplication::setActiveWindow(&janela);
            dentro(janela);
            janela.close();
            return 0;
        };
        preview.Execute(relatorio);
    }

    Linhas linhas;
    report::Report relatorio;
    ui::ScriptedDialogs dialogs;
    ui::DialogsScope scope{dialogs};
    TF_Preview preview;
};

TEST_F(Preview, GeneratesTheReportWhenThePageBoxFirstTakesTheFocus) {
    int geracoes = 0;
    relatorio.BeforePrint = [&] { ++geracoes; };
    Executa([&](TF_Preview& p) {
        EXPECT_TRUE(p.isMaximized());
        EXPECT_EQ(p.windowTitle(), QStringLiteral("Visualização"));
        EXPECT_TRUE(p.NumEdit1->hasFocus());
        EXPECT_EQ(geracoes, 1);
        EXPECT_EQ(p.ppViewer1->PageCount(), 3);
        EXPECT_EQ(p.NumEdit1->text(), QStringLiteral("1"));
        EXPECT_EQ(p.L_Status->text(), QStringLiteral("Página 1 de 3"));
        EXPECT_EQ(p.AdrockComboBox1->currentText(), QStringLiteral("Largura da Página"));
        p.AdrockComboBox1->setFocus();
        p.NumEdit1->setFocus();
        EXPECT_EQ(geracoes, 1) << "once per showing";
    });
    EXPECT_EQ(dialogs.lastAsk().kind, ui::AskKind::ModalWindow);
}

enum class Rolagem { Topo, Fundo, Meio };

struct Tecla {
    const char* caso;
    // Keys typed into the page box, after going to `pagina`.
    int pagina;
    std::vector<std::pair<int, Qt::KeyboardModifiers>> teclas;
    int paginaFinal;
    Rolagem rolagem;
};

class PreviewKeys : public Preview, public ::testing::WithParamInterface<Tecla> {};

TEST_P(PreviewKeys, ThePageBoxKeysPageAndScroll) {
    const Tecla& t = GetParam();
    Executa([&](TF_Preview& p) {
        QScrollBar* v = p.ppViewer1->verticalScrollBar();
        ASSERT_GT(v->maximum(), 20 * v->singleStep()) << "the page is taller than the window";
        p.ppViewer1->GotoPage(t.pagina);
        for (const auto& [key, mods] : t.teclas) QTest::keyClick(p.NumEdit1, Qt::Key(key), mods);
        EXPECT_EQ(p.ppViewer1->CurrentPage(), t.paginaFinal);
        EXPECT_EQ(p.NumEdit1->Value(), t.paginaFinal) << "the page box follows the page";
        switch (t.rolagem) {
        case Rolagem::Topo: EXPECT_EQ(v->value(), v->minimum()); break;
        case Rolagem::Fundo: EXPECT_EQ(v->value(), v->maximum()); break;
        case Rolagem::Meio:
            EXPECT_GT(v->value(), v->minimum());
            EXPECT_LT(v->value(), v->maximum());
            break;
        }
    });
}

const Qt::KeyboardModifiers kNada = Qt::NoModifier;
const Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;

INSTANTIATE_TEST_SUITE_P(
    Teclas, PreviewKeys,
    ::testing::Values(
        Tecla{"Page Down inside a page scrolls", 1, {{Qt::Key_PageDown, kNada}}, 1, Rolagem::Meio},
        Tecla{"Page Down at the bottom goes to the next page's top", 1, {{Qt::Key_End, kNada}, {Qt::Key_PageDown, kNada}}, 2,
              Rolagem::Topo},
        Tecla{"Page Down at the bottom of the last page stays there and scrolls to its top", 3,
              {{Qt::Key_End, kNada}, {Qt::Key_PageDown, kNada}}, 3, Rolagem::Topo},
        Tecla{"Page Up at the top goes to the previous page's bottom", 2, {{Qt::Key_PageUp, kNada}}, 1, Rolagem::Fundo},
        Tecla{"Page Up inside a page scrolls", 2, {{Qt::Key_End, kNada}, {Qt::Key_PageUp, kNada}}, 2, Rolagem::Meio},
        Tecla{"Ctrl+End goes to the last page", 1, {{Qt::Key_End, kCtrl}}, 3, Rolagem::Topo},
        Tecla{"Ctrl+Home goes to the first page", 3, {{Qt::Key_Home, kCtrl}}, 1, Rolagem::Topo},
        Tecla{"Shift+Ctrl+Home only scrolls to the top", 2, {{Qt::Key_End, kNada}, {Qt::Key_Home, kCtrl | Qt::ShiftModifier}}, 2,
              Rolagem::Topo},
        Tecla{"Down and Up scroll one step", 1, {{Qt::Key_Down, kNada}, {Qt::Key_Down, kNada}, {Qt::Key_Up, kNada}}, 1,
              Rolagem::Meio},
        Tecla{"Enter goes to the typed page", 1, {{Qt::Key_3, kNada}, {Qt::Key_Return, kNada}}, 3, Rolagem::Topo},
        Tecla{"a page past the last goes to the last", 1, {{Qt::Key_9, kNada}, {Qt::Key_Enter, kNada}}, 3, Rolagem::Topo}));

TEST_F(Preview, LeavingThePageBoxGoesToItsPage) {
    Executa([&](TF_Preview& p) {
        QTest::keyClick(p.NumEdit1, Qt::Key_2);
        p.AdrockComboBox1->setFocus();
        EXPECT_EQ(p.ppViewer1->CurrentPage(), 2);
    });
}

TEST_F(Preview, EachZoomEntrySetsTheViewerAndGivesTheFocusBack) {
    using Modo = report::ReportViewer::ZoomMode;
    const std::vector<std::pair<Modo, int>> esperado = {{Modo::PageWidth, 0}, {Modo::WholePage, 0}, {Modo::Percent, 100},
                                                         {Modo::Percent, 10},  {Modo::Percent, 25},  {Modo::Percent, 50},
                                                         {Modo::Percent, 75},  {Modo::Percent, 100}, {Modo::Percent, 150}};
    Executa([&](TF_Preview& p) {
        ASSERT_EQ(p.AdrockComboBox1->count(), 9);
        const double dpi = p.ppViewer1->logicalDpiX() / 96.0;
        for (int i = 0; i < 9; ++i) {
            SCOPED_TRACE(p.AdrockComboBox1->itemText(i).toStdString());
            QTest::keyClick(p.NumEdit1, Qt::Key_Z, Qt::ControlModifier);
            ASSERT_TRUE(p.AdrockComboBox1->hasFocus()) << "Ctrl+Z";
            p.AdrockComboBox1->setCurrentIndex(i);
            p.AdrockComboBox1Change();
            EXPECT_EQ(p.ppViewer1->GetZoomMode(), esperado[i].first);
            if (esperado[i].first == Modo::Percent) {
                EXPECT_DOUBLE_EQ(p.ppViewer1->ZoomFactor(), esperado[i].second / 100.0 * dpi);
            }
            EXPECT_TRUE(p.NumEdit1->hasFocus());
        }
        QTest::keyClick(p.NumEdit1, Qt::Key_Right);
        EXPECT_GT(p.ppViewer1->horizontalScrollBar()->value(), 0) << "at 150 % Right scrolls sideways";
        QTest::keyClick(p.NumEdit1, Qt::Key_Left);
        EXPECT_EQ(p.ppViewer1->horizontalScrollBar()->value(), 0);
    });
    EXPECT_EQ(
        QStringList({"Largura da Página", "Página Inteira", "Tamanho Normal", "10%", "25%", "50%", "75%", "100%", "150%"}),
        [&] {
            QStringList t;
            for (int i = 0; i < preview.AdrockComboBox1->count(); ++i) t << preview.AdrockComboBox1->itemText(i);
            return t;
        }());
}

TEST_F(Preview, PrintsThroughThePrintDialogAndEscCloses) {
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("preview.pdf"));
    bool aberta = true;
    Executa([&](TF_Preview& p) {
        dialogs.answerPrinter(QString());
        p.B_Imprime->click();
        EXPECT_FALSE(QFile::exists(arquivo)) << "cancelled";
        dialogs.answerPrinter(arquivo);
        QTest::keyClick(p.NumEdit1, Qt::Key_P, Qt::ControlModifier);
        QTest::keyClick(p.NumEdit1, Qt::Key_G, Qt::ControlModifier);
        EXPECT_TRUE(p.NumEdit1->hasFocus()) << "Ctrl+G";
        QTest::keyClick(p.NumEdit1, Qt::Key_Escape);
        aberta = p.isVisible();
    });
    EXPECT_FALSE(aberta) << "Esc closes the window";
    int impressoes = 0;
    for (const ui::Ask& a : dialogs.asks()) impressoes += a.kind == ui::AskKind::Print ? 1 : 0;
    EXPECT_EQ(impressoes, 2);
    ASSERT_TRUE(QFile::exists(arquivo));
    EXPECT_EQ(PdfPageCount(arquivo), 3);
    EXPECT_TRUE(PdfPageText(arquivo, 3).contains(QStringLiteral("Linha 150")));
    EXPECT_TRUE(PdfPageText(arquivo, 2).contains(QStringLiteral("Página 2")));
}

// A report that is only printed on paper offers no print to a file.
TEST_F(Preview, ThePrintDialogOffersAFileOnlyWhereTheReportAllowsIt) {
    for (const bool permite : {true, false}) {
        relatorio.printToFileAllowed = permite;
        dialogs.clear();
        Executa([&](TF_Preview& p) {
            dialogs.answerPrinter(QString());
            p.B_Imprime->click();
        });
        QList<bool> impressoes;
        for (const ui::Ask& a : dialogs.asks())
            if (a.kind == ui::AskKind::Print) impressoes << a.toFileAllowed;
        EXPECT_EQ(impressoes, QList<bool>{permite});
    }
}

TEST_F(Preview, TheButtonsAndHintsOfTheToolBar) {
    const std::vector<std::pair<QToolButton*, const char*>> botoes = {
        {preview.B_Sair, "Fechar a janela"},    {preview.B_Imprime, "Imprimir o relatório"},
        {preview.B_Primeira, "Primeira página"}, {preview.B_Anterior, "Página anterior"},
        {preview.B_Proxima, "Próxima página"},   {preview.B_Ultima, "Última página"}};
    for (const auto& [b, dica] : botoes) EXPECT_EQ(b->toolTip(), QString::fromUtf8(dica));
    EXPECT_EQ(preview.B_Sair->text(), QStringLiteral("&Sair"));
    EXPECT_EQ(preview.B_Imprime->text(), QStringLiteral("&Imprime"));
    EXPECT_EQ(preview.NumEdit1->toolTip(), QStringLiteral("Ir para a página ..."));
    EXPECT_EQ(preview.AdrockComboBox1->toolTip(), QStringLiteral("Zoom"));
    EXPECT_EQ(preview.NumEdit1->Decimals(), 0);
    Executa([&](TF_Preview& p) {
        p.B_Ultima->click();
        EXPECT_EQ(p.ppViewer1->CurrentPage(), 3);
        p.B_Anterior->click();
        EXPECT_EQ(p.ppViewer1->CurrentPage(), 2);
        p.B_Primeira->click();
        p.B_Proxima->click();
        EXPECT_EQ(p.ppViewer1->CurrentPage(), 2);
    });
}

class PreviewListagem : public WindowFixture {};

TEST_F(PreviewListagem, AListingShowsInThePreviewWindow) {
    q_.Open();
    ui::DataSource source(nullptr, &q_);
    ui::GridControl grid;
    grid.SetDataSource(&source);
    grid.AddColumn(ui::ColumnOf(QStringLiteral("NOME"), QStringLiteral("Nome")));
    TF_Listagem5 listagem;
    listagem.CriaRelatorio(&grid);
    QString status;
    dialogs_.onModal = [&](QDialog& w) {
        auto& p = static_cast<TF_Preview&>(w);
        p.show();
        QApplication::setActiveWindow(&p);
        status = p.L_Status->text();
        return 0;
    };
    listagem.Preview();
    EXPECT_EQ(dialogs_.lastAsk().text, QStringLiteral("F_Preview"));
    EXPECT_EQ(status, QStringLiteral("Página 1 de 1"));
}

}  // namespace
}  // namespace kavri::test
