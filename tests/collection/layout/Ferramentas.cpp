#include "Ferramentas.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString Executar(const QString& programa, const QStringList& argumentos)
{
    QProcess processo;
    processo.start(programa, argumentos);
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
    const auto m = QRegularExpression(R"(Pages:\s+(\d+))").match(Executar("pdfinfo", {AArquivo}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QStringList CodigosDoPDF(const QString& AArquivo)
{
    QTemporaryDir pasta;
    const QString prefixo = pasta.filePath("pagina");
    Executar("pdftoppm", {"-r", "300", "-gray", "-png", "-f", "1", "-l", "1", "-singlefile", AArquivo, prefixo});
    const QString saida = Executar("zbarimg", {"--raw", "-q", "-Sdisable", "-Si25.enable", "-Si25.min-length=44",
                                               prefixo + ".png"});
    return saida.split('\n', Qt::SkipEmptyParts);
}
