#include "cbSaidaBoleto.h"

#include "cbArquivoPDF.h"
#include "cbDesenhoBoleto.h"
#include "cbEscolhaBoleto.h"
#include "cbVisualizacaoBoleto.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrinterInfo>

#include <stdexcept>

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

namespace {

// The user's temporary folder as an absolute path. Qt answers an empty path when TMPDIR names a folder that
// does not exist, and the file would then land in the current folder.
QString PastaTemporaria()
{
    const QString pasta = QDir::tempPath();
    if (pasta.isEmpty() || !QFileInfo(pasta).isDir())
        throw std::runtime_error(
            ("A pasta temporária \"" + qEnvironmentVariable("TMPDIR", "/tmp") + "\" não existe; o PDF do boleto não foi gravado")
                .toStdString());
    return pasta;
}

} // namespace

std::string GerarPDF(TcbTitulo& ATitulo, const std::string& Operacao, const std::string& OrigemGeracao,
                     std::vector<std::string>& MensagemInstrucao, TDestinoBoleto& ADestino)
{
    const QString pasta = PastaTemporaria();
    const QString nome = GerarNomeArquivoPDF(ATitulo);
    const auto boleto = CriarBoletoPreenchido(ATitulo);

    MensagemInstrucao.clear();
    for (const auto& linha : boleto->Caixa("txtInstrucoes").Linhas)
        MensagemInstrucao.push_back(linha.toStdString());

    if (OrigemGeracao != "A")
        boleto->Impressora = SelecionarImpressoraPDF(ADestino.Impressoras(), boleto->Impressora);
    QFile arquivo;
    const QString caminho = CriarArquivoNovo(arquivo, pasta, nome);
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

namespace {

// A page drawn at 96 pixels per inch, the area inside its margins mapped onto the picture by AMapa.
QImage ImagemPagina(const TPaginaBoleto& APagina, QSize ATamanho, const QTransform& AMapa)
{
    QImage imagem(ATamanho, QImage::Format_RGB32);
    imagem.fill(Qt::white);
    QPainter painter(&imagem);
    painter.setTransform(AMapa);
    painter.translate(kMargemEsquerda, kMargemSuperior);
    DesenharPagina(painter, APagina);
    painter.end();
    return imagem.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
}

// The compensation part is cut from a little above its top, from 35 to 762 across, and stretched to
// the page's width: as on a page whose part starts at 725, from 720 to the foot.
constexpr int kAcimaDaFicha = 5;
constexpr int kAlturaFicha = kAlturaPagina - 719;
constexpr QRect kCorteFicha(35, 0, 728, kAlturaFicha);

} // namespace

QImage ImagemBoleto(TcbTitulo& ATitulo)
{
    const auto boleto = CriarBoletoGeralPreenchido(ATitulo);
    return ImagemPagina(PrepararPaginas(*boleto).front(), QSize(kLarguraPagina, kAlturaPagina), QTransform());
}

QImage ImagemFichaCompensacao(TcbTitulo& ATitulo)
{
    // The part lies where the bands shown above it put it, on the second page when every band is shown.
    // The page is drawn straight into the cut-out, so that the bars stay whole pixels.
    const auto boleto = CriarBoletoGeralPreenchido(ATitulo);
    for (const auto& pagina : PrepararPaginas(*boleto))
        for (const auto& [banda, topo] : pagina)
            if (banda == &boleto->bandDetalhe()) {
                const int y = kMargemSuperior + topo - kAcimaDaFicha;
                const QTransform mapa = QTransform::fromScale(double(kLarguraPagina) / kCorteFicha.width(), 1)
                                            .translate(-kCorteFicha.x(), -y);
                return ImagemPagina(pagina, QSize(kLarguraPagina, kAlturaFicha), mapa);
            }
    throw std::logic_error("O boleto não tem ficha de compensação");
}
