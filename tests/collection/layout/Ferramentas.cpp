/*
 * Test helpers that inspect generated PDFs and images by running the external tools pdftotext,
 * pdfinfo, pdftoppm and zbarimg. Executar runs one of them and returns its standard output. The
 * other helpers parse that output: the page count, the words with their boxes, or the decoded bar
 * codes. Rendered pages and images are written to QTemporaryDir folders, which are removed when
 * each helper returns.
 */
#include "Ferramentas.h"

#include <QFileInfo>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

QString Executar(const QString& programa, const QStringList& argumentos)
{
    QProcess processo;
    processo.start(programa, argumentos);
    // The tool gets 60 seconds. A timeout or a crash records a test failure and yields an empty
    // string. Any normal exit returns the output, whatever the exit code.
    if (!processo.waitForFinished(60000) || processo.exitStatus() != QProcess::NormalExit) {
        ADD_FAILURE() << programa.toStdString() << " não terminou";
        return {};
    }
    return QString::fromUtf8(processo.readAllStandardOutput());
}

} // namespace

QString TextoDoPDF(const QString& AArquivo) { return Executar("pdftotext", {AArquivo, "-"}); }

int PaginasDoPDF(const QString& AArquivo)
{
    // Reads the number after "Pages:" in pdfinfo's output; -1 means the line was not found, for
    // example because the tool failed.
    const auto m = QRegularExpression(R"(Pages:\s+(\d+))").match(Executar("pdfinfo", {AArquivo}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

namespace {

QStringList CodigosDoPNG(const QString& APng)
{
    // Every symbology is disabled and only I25 of at least 44 digits is enabled, so stray patterns
    // are not reported. Each decoded code comes on its own line.
    const QString saida =
        Executar("zbarimg", {"--raw", "-q", "-Sdisable", "-Si25.enable", "-Si25.min-length=44", APng});
    return saida.split('\n', Qt::SkipEmptyParts);
}

} // namespace

QStringList CodigosDoPDF(const QString& AArquivo)
{
    QTemporaryDir pasta;
    const QString prefixo = pasta.filePath("pagina");
    // Only page 1 is rendered, at 300 dpi in grey, to "pagina.png"; -singlefile keeps the page
    // number out of the name.
    Executar("pdftoppm", {"-r", "300", "-gray", "-png", "-f", "1", "-l", "1", "-singlefile", AArquivo, prefixo});
    return CodigosDoPNG(prefixo + ".png");
}

QStringList CodigosDaImagem(const QImage& AImagem)
{
    // zbarimg wants a quiet zone around the bars and more than one pixel per narrow bar:
    // the picture goes on a white margin, each pixel drawn as a square of four.
    constexpr int kMargem = 40;
    constexpr int kAmpliacao = 4;
    // For example, a 100×50 image becomes a sheet of (100+80)×4 = 720 by (50+80)×4 = 520 pixels.
    QImage folha((AImagem.width() + 2 * kMargem) * kAmpliacao, (AImagem.height() + 2 * kMargem) * kAmpliacao,
                 QImage::Format_RGB32);
    folha.fill(Qt::white);
    {
        QPainter painter(&folha);
        painter.scale(kAmpliacao, kAmpliacao);
        painter.drawImage(kMargem, kMargem, AImagem);
    }
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("imagem.png");
    if (!folha.save(arquivo)) {
        ADD_FAILURE() << "imagem não gravada";
        return {};
    }
    return CodigosDoPNG(arquivo);
}

std::vector<TPalavraPDF> PalavrasDoPDF(const QString& AArquivo)
{
    std::vector<TPalavraPDF> palavras;
    QXmlStreamReader xml(Executar("pdftotext", {"-bbox-layout", AArquivo, "-"}));
    // Starts at -1 so that the first page element makes it 0; words are tagged with zero-based
    // page numbers.
    int pagina = -1;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("page")) {
            ++pagina;
        } else if (xml.name() == QLatin1String("word")) {
            const auto a = xml.attributes();
            const QPointF de(a.value("xMin").toDouble(), a.value("yMin").toDouble());
            const QPointF ate(a.value("xMax").toDouble(), a.value("yMax").toDouble());
            // Each word box is taken from its xMin/yMin and xMax/yMax attributes, and
            // readElementText reads the word's text.
            palavras.push_back({pagina, QRectF(de, ate), xml.readElementText()});
        }
    }
    // A parse error records a failure, but the words read up to that point are still returned.
    if (xml.hasError())
        ADD_FAILURE() << "pdftotext: " << xml.errorString().toStdString();
    return palavras;
}
