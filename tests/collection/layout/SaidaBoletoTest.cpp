/*
 * Checks the ways a filled slip leaves the program: preview, printing, the GerarPDF operation
 * codes, the single-page images, and saving from the preview window. DestinoDeTeste implements
 * TDestinoBoleto so that printing goes to a PDF file in the fixture's temporary folder and
 * previews never wait for the user. It records the printer names, page counts, window titles and
 * layout models it was given, for the assertions to read. The PDFs and images are read back with
 * the tools declared in Ferramentas.h.
 */
#include "Ferramentas.h"
#include "TitulosExemplo.h"
#include "cbEscolhaBoleto.h"
#include "cbSaidaBoleto.h"
#include "cbVisualizacaoBoleto.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// Prints into a PDF file and previews without blocking; records what it was given.
class DestinoDeTeste : public TDestinoBoleto {
public:
    explicit DestinoDeTeste(QString AArquivo) : Arquivo(std::move(AArquivo)) {}

    // Returns whatever printer names a test put in Lista, so each test decides which printers
    // exist.
    QStringList Impressoras() const override { return Lista; }
    // Records the printer name the slip asked for, then writes to Arquivo as a high-resolution PDF
    // whatever that name was. A second call overwrites the same file.
    void Imprimir(const TBoletoForm& ABoleto) override
    {
        ImpressorasUsadas << ABoleto.Impressora;
        QPrinter impressora(QPrinter::HighResolution);
        impressora.setOutputFormat(QPrinter::PdfFormat);
        impressora.setOutputFileName(Arquivo);
        ImprimirBoleto(ABoleto, impressora);
    }
    // Shows the preview window and lets pending events run once, then records its page count,
    // title and model. The window is destroyed on return.
    void Visualizar(const TBoletoForm& ABoleto) override
    {
        TVisualizacaoBoleto janela(ABoleto);
        janela.show();
        QCoreApplication::processEvents();
        PaginasVistas << janela.Paginas();
        Titulos << janela.windowTitle();
        Modelos.push_back(ABoleto.Modelo());
    }

    QString Arquivo;
    QStringList Lista;
    QStringList ImpressorasUsadas;
    QList<int> PaginasVistas;
    QStringList Titulos;
    std::vector<TBoletoForm::TModelo> Modelos;
};

// Each test gets a destination that writes impresso.pdf in its own temporary folder, and an empty
// message list for GerarPDF to fill.
class SaidaBoleto : public TesteComPastaTemporaria {
protected:
    DestinoDeTeste Destino{Pasta.filePath("impresso.pdf")};
    std::vector<std::string> Mensagem;
};

struct CasoVisualizacao {
    const char* Banco;
    bool TodasAsBandas;
    int Paginas;
    TBoletoForm::TModelo Modelo;
};

class Visualizacao : public SaidaBoleto, public testing::WithParamInterface<CasoVisualizacao> {};

TEST_P(Visualizacao, UmaPaginaPorBoleto)
{
    auto t = TituloExemplo(GetParam().Banco);
    if (GetParam().TodasAsBandas) {
        t.ImprimeComprovanteEntrega = aSim;
        t.ImprimeFichaRegistro = tSim;
    }
    Visualizar(t, Destino);
    EXPECT_EQ(Destino.PaginasVistas, QList<int>{GetParam().Paginas});
    ASSERT_EQ(Destino.Modelos.size(), 1u);
    EXPECT_EQ(Destino.Modelos[0], GetParam().Modelo);
    // The title starts with a space and the fixed part ends with two spaces before more text, so
    // only its start is compared.
    EXPECT_TRUE(Destino.Titulos[0].startsWith(" Cobrança - NF1001  "));
}

// The receipt and registration form together push the compensation part to a second page, as in
// PaginasTest, so that row expects two pages. Each row also fixes which layout model is chosen.
INSTANTIATE_TEST_SUITE_P(Casos, Visualizacao,
                         testing::Values(CasoVisualizacao{"237", false, 1, TBoletoForm::mdGeral},
                                         CasoVisualizacao{"104", false, 1, TBoletoForm::md104},
                                         CasoVisualizacao{"021", false, 1, TBoletoForm::md021},
                                         CasoVisualizacao{"237", true, 2, TBoletoForm::mdGeral}));

// Unregistered bank 399 gets a title with no leading space and with the bank and payer names after
// dashes, compared whole.
TEST_F(SaidaBoleto, VisualizacaoDoHsbcSemRegistro)
{
    auto t = TituloExemplo("399");
    t.CobrancaRegistrada = 0;
    Visualizar(t, Destino);
    EXPECT_EQ(Destino.PaginasVistas, QList<int>{1});
    EXPECT_EQ(Destino.Titulos, QStringList{"Cobrança - NF1001 - HSBC - Sacado: João da Silva"});
}

// The slip carries no printer name, so Imprimir records one empty string. The one-page PDF must
// contain the digitable line as text.
TEST_F(SaidaBoleto, ImprimirNoArquivoDaImpressoraDeTeste)
{
    auto t = TituloExemplo("104");
    Imprimir(t, Destino);
    EXPECT_EQ(Destino.ImpressorasUsadas, QStringList{QString()});
    EXPECT_EQ(PaginasDoPDF(Destino.Arquivo), 1);
    EXPECT_TRUE(TextoDoPDF(Destino.Arquivo).contains(QString::fromStdString(t.CodigoBarra()->LinhaDigitavel())));
}

struct CasoOperacao {
    const char* Operacao;
    const char* Origem;
    QStringList Impressas;
    int Visualizacoes;
};

class OperacaoDoPDF : public SaidaBoleto, public testing::WithParamInterface<CasoOperacao> {};

TEST_P(OperacaoDoPDF, ImprimeOuVisualizaDepoisDeGravar)
{
    Destino.Lista = {"Laser Sala 2", "Impressora pdf", "Outra PDF"};
    auto t = TituloExemplo("237");
    const QString caminho = QString::fromStdString(GerarPDF(t, GetParam().Operacao, GetParam().Origem, Mensagem, Destino));
    EXPECT_TRUE(QFileInfo::exists(caminho));
    EXPECT_EQ(Destino.ImpressorasUsadas, GetParam().Impressas);
    EXPECT_EQ(Destino.PaginasVistas.size(), GetParam().Visualizacoes);
}

// Operation "I" with origin B prints to "Impressora pdf" from the list. "Imprimir" with origin A
// prints once with an empty printer name. Lower-case "i" and "" print nothing; "V" previews once
// and "v" does not. The PDF file exists in every case.
INSTANTIATE_TEST_SUITE_P(
    Casos, OperacaoDoPDF,
    testing::Values(CasoOperacao{"I", "B", {"Impressora pdf"}, 0}, CasoOperacao{"Imprimir", "A", {""}, 0},
                    CasoOperacao{"i", "B", {}, 0}, CasoOperacao{"", "B", {}, 0}, CasoOperacao{"V", "A", {}, 1},
                    CasoOperacao{"v", "A", {}, 0}));

// When the list has no PDF printer, the printer name stays empty.
TEST_F(SaidaBoleto, SemImpressoraPDFMantemADoRelatorio)
{
    Destino.Lista = {"Laser Sala 2"};
    auto t = TituloExemplo("237");
    GerarPDF(t, "I", "B", Mensagem, Destino);
    EXPECT_EQ(Destino.ImpressorasUsadas, QStringList{QString()});
}

// The three old lines are replaced, not added to, by this slip's instruction lines: the generated
// discount line, then the sample's own line.
TEST_F(SaidaBoleto, MensagemInstrucaoRecebeAsLinhasDoBoleto)
{
    auto t = TituloExemplo("237");
    t.GeraObsevacaoPadraoVariaveis = 1;
    t.ValorDesconto = Currency::FromReais(10);
    Mensagem = {"antiga 1", "antiga 2", "antiga 3"};
    GerarPDF(t, "", "A", Mensagem, Destino);
    EXPECT_EQ(Mensagem, (std::vector<std::string>{"Conceder desconto de R$ 10,00", "Não receber após 30 dias"}));
}

struct CasoBandas {
    bool Entrega;
    bool Ficha;
};

// Gives each parameter a readable name in test output.
void PrintTo(const CasoBandas& c, std::ostream* os)
{
    *os << (c.Entrega ? "com" : "sem") << " comprovante, " << (c.Ficha ? "com" : "sem") << " ficha de registro";
}

class ImagensDoBoleto : public SaidaBoleto, public testing::WithParamInterface<CasoBandas> {};

// Wherever the bands above put the compensation part, even on a second page, its picture holds the bar code.
TEST_P(ImagensDoBoleto, FichaDeCompensacaoTrazOCodigoDeBarras)
{
    auto t = TituloExemplo("104");
    t.ImprimeComprovanteEntrega = GetParam().Entrega ? aSim : aNao;
    t.ImprimeFichaRegistro = GetParam().Ficha ? tSim : tNao;
    const QImage pagina = ImagemBoleto(t);
    EXPECT_EQ(pagina.size(), QSize(794, 1123));
    EXPECT_EQ(pagina.format(), QImage::Format_Mono);
    const QStringList codigo{QString::fromStdString(t.CodigoBarra()->Codigo)};
    // Only with both optional bands does the compensation part move to the second page, so the
    // first-page image then holds no bar code. The separate compensation image always holds it.
    const bool fichaNaPrimeiraPagina = !(GetParam().Entrega && GetParam().Ficha);
    EXPECT_EQ(CodigosDaImagem(pagina), fichaNaPrimeiraPagina ? codigo : QStringList());
    const QImage ficha = ImagemFichaCompensacao(t);
    EXPECT_EQ(ficha.size(), QSize(794, 404));
    EXPECT_EQ(ficha.format(), QImage::Format_Mono);
    EXPECT_EQ(CodigosDaImagem(ficha), codigo);
}

INSTANTIATE_TEST_SUITE_P(Bandas, ImagensDoBoleto,
                         testing::Values(CasoBandas{false, false}, CasoBandas{true, false}, CasoBandas{false, true},
                                         CasoBandas{true, true}));

// Generating a PDF while a PDF printer exists must not leave that printer set: the later Imprimir
// still records an empty name.
TEST_F(SaidaBoleto, PDFNaoMudaAImpressoraDosProximosBoletos)
{
    Destino.Lista = {"Impressora PDF"};
    auto t = TituloExemplo("237");
    GerarPDF(t, "", "B", Mensagem, Destino);
    Imprimir(t, Destino);
    EXPECT_EQ(Destino.ImpressorasUsadas, QStringList{QString()});
}

// Appends 61-character segments until the path passes 300 characters. A 40-character base, for
// example, needs five segments to reach 345, since four only reach 284. TMPDIR then points there,
// and the generated PDF must land in that folder with one page.
TEST_F(SaidaBoleto, PastaTemporariaSemLimiteDeComprimento)
{
    QString pasta = Pasta.path();
    while (pasta.size() <= 300)
        pasta += "/" + QString(60, 'p');
    ASSERT_TRUE(QDir().mkpath(pasta));
    qputenv("TMPDIR", pasta.toUtf8());
    auto t = TituloExemplo("237");
    const QString caminho = QString::fromStdString(GerarPDF(t, "", "A", Mensagem, Destino));
    EXPECT_EQ(QFileInfo(caminho).absolutePath(), QDir(pasta).absolutePath());
    EXPECT_EQ(PaginasDoPDF(caminho), 1);
}

TEST_F(SaidaBoleto, VisualizacaoSalvaEmPDF)
{
    auto t = TituloExemplo("021");
    const auto boleto = CriarBoletoPreenchido(t);
    // Saves through SalvarPDF without showing the window, then checks the action's label and the
    // digitable line in the saved file.
    TVisualizacaoBoleto janela(*boleto);
    ASSERT_NE(janela.AcaoSalvar(), nullptr);
    EXPECT_EQ(janela.AcaoSalvar()->text(), "Salvar em PDF");
    const QString arquivo = Pasta.filePath("salvo.pdf");
    janela.SalvarPDF(arquivo);
    EXPECT_TRUE(TextoDoPDF(arquivo).contains(QString::fromStdString(t.CodigoBarra()->LinhaDigitavel())));
}

// The save command answered with a file that cannot be written.
class VisualizacaoQueNaoGrava : public TVisualizacaoBoleto {
public:
    using TVisualizacaoBoleto::TVisualizacaoBoleto;
    QString Arquivo;
    QStringList Erros;

protected:
    // Returns the set path instead of asking, and collects errors instead of showing them, so the
    // save action can run with no dialog.
    QString PerguntarArquivoPDF() override { return Arquivo; }
    void MostrarErro(const QString& AMensagem) override { Erros << AMensagem; }
};

// The path lies under folders that do not exist, so writing fails. Exactly one error, starting
// with that path, must be reported; the window must stay visible and no file be left.
TEST_F(SaidaBoleto, FalhaAoSalvarEmPDFMostraAMensagemEMantemAVisualizacao)
{
    auto t = TituloExemplo("237");
    const auto boleto = CriarBoletoPreenchido(t);
    VisualizacaoQueNaoGrava janela(*boleto);
    janela.Arquivo = Pasta.filePath("nao/existe/boleto.pdf");
    janela.show();
    // Lets the window finish showing before its save action is triggered.
    QCoreApplication::processEvents();
    ASSERT_NE(janela.AcaoSalvar(), nullptr);
    janela.AcaoSalvar()->trigger();
    ASSERT_EQ(janela.Erros.size(), 1);
    EXPECT_TRUE(janela.Erros[0].startsWith("Não foi possível gravar o arquivo " + janela.Arquivo))
        << janela.Erros[0].toStdString();
    EXPECT_TRUE(janela.isVisible());
    EXPECT_FALSE(QFileInfo::exists(janela.Arquivo));
}

} // namespace
