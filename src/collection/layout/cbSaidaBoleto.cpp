#include "cbSaidaBoleto.h"

#include "cbArquivoPDF.h"
#include "cbDesenhoBoleto.h"
#include "cbEscolhaBoleto.h"
#include "cbVisualizacaoBoleto.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPrinterInfo>

QStringList TDestinoBoleto::Impressoras() const { return QPrinterInfo::availablePrinterNames(); }

void TDestinoBoleto::Imprimir(const TBoletoForm& ABoleto)
{
    QPrinter impressora(QPrinter::HighResolution);
    if (!ABoleto.Impressora.isEmpty())
        impressora.setPrinterName(ABoleto.Impressora);
    ImprimirBoleto(ABoleto, impressora);
}

void TDestinoBoleto::Visualizar(const TBoletoForm& ABoleto)
{
    TVisualizacaoBoleto janela(ABoleto);
    janela.exec();
}

TDestinoBoleto& DestinoPadrao()
{
    static TDestinoBoleto destino;
    return destino;
}

void Visualizar(TcbTitulo& ATitulo, TDestinoBoleto& ADestino) { ADestino.Visualizar(*CriarBoletoPreenchido(ATitulo)); }

void Imprimir(TcbTitulo& ATitulo, TDestinoBoleto& ADestino) { ADestino.Imprimir(*CriarBoletoPreenchido(ATitulo)); }

QString SelecionarImpressoraPDF(const QStringList& AImpressoras, const QString& AAtual)
{
    for (const auto& nome : AImpressoras)
        if (nome.toUpper().contains("PDF"))
            return nome;
    return AAtual;
}

std::string GerarPDF(TcbTitulo& ATitulo, const std::string& Operacao, const std::string& OrigemGeracao,
                     std::vector<std::string>& MensagemInstrucao, TDestinoBoleto& ADestino)
{
    const QString nome = GerarNomeArquivoPDF(ATitulo);
    const auto boleto = CriarBoletoPreenchido(ATitulo);

    MensagemInstrucao.clear();
    for (const auto& linha : boleto->Caixa("txtInstrucoes").Linhas)
        MensagemInstrucao.push_back(linha.toStdString());

    if (OrigemGeracao != "A")
        boleto->Impressora = SelecionarImpressoraPDF(ADestino.Impressoras(), boleto->Impressora);
    QFile arquivo;
    const QString caminho = CriarArquivoNovo(arquivo, QDir::tempPath(), nome);
    try {
        ExportarPDF(*boleto, arquivo);
        arquivo.close();
    } catch (...) {
        arquivo.remove();
        throw;
    }

    if (!Operacao.empty() && Operacao[0] == 'I')
        ADestino.Imprimir(*boleto);
    else if (!Operacao.empty() && Operacao[0] == 'V')
        ADestino.Visualizar(*boleto);
    return caminho.toStdString();
}

QImage ImagemBoleto(TcbTitulo& ATitulo)
{
    const auto boleto = CriarBoletoGeralPreenchido(ATitulo);
    QImage pagina(kLarguraPagina, kAlturaPagina, QImage::Format_RGB32);
    pagina.fill(Qt::white);
    {
        QPainter painter(&pagina);
        painter.translate(kMargemEsquerda, kMargemSuperior);
        DesenharPagina(painter, PrepararPaginas(*boleto).front());
    }
    return pagina.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
}

QImage ImagemFichaCompensacao(TcbTitulo& ATitulo)
{
    const QImage pagina = ImagemBoleto(ATitulo);
    const int w = pagina.width();
    const int h = pagina.height();
    QImage ficha(w, h - 719, QImage::Format_RGB32);
    ficha.fill(Qt::white);
    {
        QPainter painter(&ficha);
        painter.drawImage(QRect(0, 0, w, h - 719), pagina, QRect(QPoint(35, 720), QPoint(762, h)));
    }
    return ficha.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
}
