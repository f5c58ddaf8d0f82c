#pragma once
// The slip's PDF file: its name, a new file under it, and the export of the
// filled layout's pages as A4 vector pages.

#include "cbBoletoForm.h"
#include "cbCobranca.h"

#include <QString>

class QFile;
class QIODevice;

// "Tit" + nosso número + document number + the digits of the current date and
// time + ".pdf", without the characters a file name cannot hold.
QString GerarNomeArquivoPDF(const TcbTitulo& ATitulo);

// Creates a file that did not exist in the folder: the name itself or, when it
// is taken, the name with "_1", "_2", ... before its extension. Returns its path.
QString CriarArquivoNovo(QFile& AArquivo, const QString& APasta, const QString& ANome);

void ExportarPDF(const TBoletoForm& ABoleto, QIODevice& ADestino);
