/*
 * Shows a filled slip layout in a print preview window and prints or exports it. The dialog
 * inherits its printer privately from TImpressoraVisualizacao, listed first among the bases so the
 * printer is built, named and set up before QPrintPreviewDialog receives its address. Whenever the
 * preview repaints or prints, ImprimirBoleto sets the page, job name and single copy on the
 * printer it is handed and draws the slip. The save action added to the toolbar gets a path
 * through the virtual PerguntarArquivoPDF, writes the PDF and reports any failure through
 * MostrarErro.
 */
#include "cbVisualizacaoBoleto.h"

#include "cbArquivoPDF.h"
#include "cbDesenhoBoleto.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintPreviewWidget>
#include <QToolBar>

#include <stdexcept>

void ImprimirBoleto(const TBoletoForm& ABoleto, QPrinter& AImpressora)
{
    // The page setup comes first, so the drawing below lays out against the layouts' page rather
    // than the printer's current one.
    ConfigurarPagina(AImpressora);
    AImpressora.setDocName(ABoleto.Titulo);
    AImpressora.setCopyCount(1);
    AImpressora.setDuplex(QPrinter::DuplexNone);
    AImpressora.setPaperSource(QPrinter::Auto);
    DesenharBoleto(ABoleto, AImpressora);
}

TImpressoraVisualizacao::TImpressoraVisualizacao(const TBoletoForm& ABoleto) : Impressora(QPrinter::HighResolution)
{
    // An empty printer name keeps the printer QPrinter chose by default.
    if (!ABoleto.Impressora.isEmpty())
        Impressora.setPrinterName(ABoleto.Impressora);
    ConfigurarPagina(Impressora);
}

TVisualizacaoBoleto::TVisualizacaoBoleto(const TBoletoForm& ABoleto, QWidget* AParent)
    : TImpressoraVisualizacao(ABoleto), QPrintPreviewDialog(&Impressora, AParent, Qt::Window), FBoleto(ABoleto)
{
    setWindowTitle(ABoleto.Titulo);
    // The preview emits this for each repaint, so the slip is drawn again from the layout every
    // time.
    connect(this, &QPrintPreviewDialog::paintRequested, this,
            [&ABoleto](QPrinter* impressora) { ImprimirBoleto(ABoleto, *impressora); });
    if (auto* pagina = findChild<QPrintPreviewWidget*>(); pagina && ABoleto.Modelo() != TBoletoForm::mdSemRegistro)
        pagina->fitInView();
    // The save action is added only when the dialog's toolbar is found; otherwise FSalvar stays
    // null and AcaoSalvar returns null.
    if (auto* barra = findChild<QToolBar*>()) {
        barra->addSeparator();
        FSalvar = barra->addAction("Salvar em PDF");
        connect(FSalvar, &QAction::triggered, this, [this] { SalvarEmPDFClick(); });
    }
}

void TVisualizacaoBoleto::SalvarPDF(const QString& ACaminho) const
{
    QFile arquivo(ACaminho);
    // Truncate drops the old bytes of an existing file. A file that will not open becomes an
    // exception, which SalvarEmPDFClick shows.
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error(("Não foi possível gravar o arquivo " + ACaminho + ": " + arquivo.errorString())
                                     .toStdString());
    ExportarPDF(FBoleto, arquivo);
}

void TVisualizacaoBoleto::SalvarEmPDFClick()
{
    // No exception may leave a Qt slot.
    try {
        const QString caminho = PerguntarArquivoPDF();
        // An empty path is what the save dialog returns on cancel, so nothing is written.
        if (!caminho.isEmpty())
            SalvarPDF(caminho);
    } catch (const std::exception& e) {
        MostrarErro(QString::fromStdString(e.what()));
    } catch (...) {
        MostrarErro("Não foi possível gravar o arquivo PDF");
    }
}

QString TVisualizacaoBoleto::PerguntarArquivoPDF()
{
    return QFileDialog::getSaveFileName(this, "Salvar em PDF", QDir::homePath(), "Arquivo PDF (*.pdf)");
}

void TVisualizacaoBoleto::MostrarErro(const QString& AMensagem)
{
    QMessageBox::warning(this, "Salvar em PDF", AMensagem);
}

int TVisualizacaoBoleto::Paginas() const
{
    const auto* pagina = findChild<QPrintPreviewWidget*>();
    // Zero when no preview widget is found.
    return pagina ? pagina->pageCount() : 0;
}
