/*
 * Names, creates and fills the PDF file of a slip. The name joins "Tit", the título's numbers and
 * the digits of the current date and time, with characters a file name cannot hold removed.
 * CriarArquivoNovo opens a file that did not exist before and leaves the QFile open for writing.
 * ExportarPDF draws the layout onto a QPdfWriter bound to any QIODevice, such as that file.
 */
#include "cbArquivoPDF.h"

#include "cbData.h"
#include "cbDesenhoBoleto.h"
#include "cbFormatosBoleto.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPdfWriter>

#include <stdexcept>

namespace {

// Drops the nine listed characters and every code point below 0x20. Everything else, accents
// included, is kept.
QString SemCaracteresProibidos(const QString& ATexto)
{
    static const QString kProibidos = QStringLiteral("/\\:*?\"<>|");
    QString limpo;
    for (const QChar c : ATexto)
        if (!kProibidos.contains(c) && c.unicode() >= 0x20)
            limpo += c;
    return limpo;
}

// Keeps only ASCII digits, in order. The separators of the two date and time formats thus
// disappear, leaving one run of digits.
QString SoDigitos(const std::string& ATexto)
{
    QString digitos;
    for (const char c : ATexto)
        if (c >= '0' && c <= '9')
            digitos += QChar(c);
    return digitos;
}

} // namespace

QString GerarNomeArquivoPDF(const TcbTitulo& ATitulo)
{
    const TDateTime agora = Agora();
    const QString momento = SoDigitos(FormatarDataHora("dd/mm/yyyy", agora) + FormatarDataHora("hh:nn:ss", agora));
    // The nosso número and the document number are joined with no separator, and forbidden
    // characters are removed only after joining.
    return SemCaracteresProibidos("Tit" + DeUtf8(ATitulo.NossoNumero) + DeUtf8(ATitulo.NumeroDocumento) + momento)
        + ".pdf";
}

// Tries n = 0, 1, 2, … until an open succeeds. NewOnly makes the open fail when the file already
// exists, and then the next numbered name is tried. A failure on a file that does not exist is not
// a name clash, so it throws. completeBaseName keeps everything before the last dot: "a.b.pdf"
// becomes "a.b_1.pdf", and a name without a suffix becomes "nome_1". The loop ends only by
// returning or throwing.
QString CriarArquivoNovo(QFile& AArquivo, const QString& APasta, const QString& ANome)
{
    const QFileInfo info(ANome);
    const QString base = info.completeBaseName();
    const QString extensao = info.suffix().isEmpty() ? QString() : "." + info.suffix();
    for (int n = 0;; ++n) {
        const QString nome = n == 0 ? ANome : QString("%1_%2%3").arg(base).arg(n).arg(extensao);
        AArquivo.setFileName(QDir(APasta).filePath(nome));
        if (AArquivo.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return AArquivo.fileName();
        if (!AArquivo.exists())
            throw std::runtime_error(("Não foi possível criar o arquivo " + AArquivo.fileName() + ": "
                                      + AArquivo.errorString()).toStdString());
    }
}

void ExportarPDF(const TBoletoForm& ABoleto, QIODevice& ADestino)
{
    QPdfWriter pdf(&ADestino);
    // The writer's resolution is set to 1200 dots per inch before the page is configured and the
    // slip is drawn.
    pdf.setResolution(1200);
    pdf.setTitle(ABoleto.Titulo);
    ConfigurarPagina(pdf);
    DesenharBoleto(ABoleto, pdf);
}
