#pragma once
// The preview window of a filled layout and printing on a given printer with
// the layouts' page setup.

#include "cbBoletoForm.h"

#include <QPrintPreviewDialog>
#include <QPrinter>

// Sets the page setup, job name and single copy, then prints every page.
void ImprimirBoleto(const TBoletoForm& ABoleto, QPrinter& AImpressora);

// The preview's printer is the layout's; it outlives the dialog that points to it.
struct TImpressoraVisualizacao {
    explicit TImpressoraVisualizacao(const TBoletoForm& ABoleto);
    QPrinter Impressora;
};

// A normal window, zoomed to fit the page but for the unregistered layout,
// which keeps the preview's own zoom. The layout must outlive the window.
class TVisualizacaoBoleto : private TImpressoraVisualizacao, public QPrintPreviewDialog {
public:
    explicit TVisualizacaoBoleto(const TBoletoForm& ABoleto, QWidget* AParent = nullptr);

    // Pages laid out so far (after the window is shown).
    int Paginas() const;
    // The save command of the toolbar: asks for a file, PDF by default, and writes it.
    QAction* AcaoSalvar() const { return FSalvar; }
    void SalvarPDF(const QString& ACaminho) const;
    // What the save command runs: a failure is shown and the preview stays open.
    void SalvarEmPDFClick();

protected:
    // The asks of the save command; tests answer them without a modal dialog.
    virtual QString PerguntarArquivoPDF();
    virtual void MostrarErro(const QString& AMensagem);

private:
    const TBoletoForm& FBoleto;
    QAction* FSalvar = nullptr;
};
