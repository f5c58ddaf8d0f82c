#pragma once
// Output of a title's slip: preview, print, PDF file and page pictures. Each
// call creates, fills and frees its own layout on the caller's thread.

#include "cbBoletoForm.h"
#include "cbCobranca.h"

#include <QImage>
#include <QStringList>

#include <string>
#include <vector>

// Where slips go: the system's printer list, the printer and the screen.
// Tests put files and windows that do not block in their place.
class TDestinoBoleto {
public:
    virtual ~TDestinoBoleto() = default;
    virtual QStringList Impressoras() const;
    // Prints on the layout's printer (the system's default when it names none).
    virtual void Imprimir(const TBoletoForm& ABoleto);
    // Shows the preview and returns when it is closed.
    virtual void Visualizar(const TBoletoForm& ABoleto);
};

TDestinoBoleto& DestinoPadrao();

void Visualizar(TcbTitulo& ATitulo, TDestinoBoleto& ADestino = DestinoPadrao());
void Imprimir(TcbTitulo& ATitulo, TDestinoBoleto& ADestino = DestinoPadrao());

// Writes the slip as a PDF file in the temporary folder and returns its path;
// "I" or "V" as first character of Operacao then prints or previews it. Any
// OrigemGeracao but "A" sends that print to the first printer named like PDF.
// MensagemInstrucao receives the slip's instruction lines.
std::string GerarPDF(TcbTitulo& ATitulo, const std::string& Operacao, const std::string& OrigemGeracao,
                     std::vector<std::string>& MensagemInstrucao, TDestinoBoleto& ADestino = DestinoPadrao());

// The first printer whose upper-cased name contains "PDF", or the current one.
QString SelecionarImpressoraPDF(const QStringList& AImpressoras, const QString& AAtual);

// The first page of the general layout, one bit per pixel at 96 per inch.
QImage ImagemBoleto(TcbTitulo& ATitulo);
// The compensation part cut out of ImagemBoleto.
QImage ImagemFichaCompensacao(TcbTitulo& ATitulo);
