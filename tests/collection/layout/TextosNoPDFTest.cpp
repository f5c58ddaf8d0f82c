/*
 * Renders filled slips to PDF with ExportarPDF, reads every word's box back with pdftotext, and
 * compares those words with the layout's text boxes from TextosDaPagina. EmPontos converts layout
 * boxes into pdftotext's points, and PalavrasPorTexto assigns each word to the box that contains
 * it. Juntas rebuilds each box's text, which is compared with the Normalizado layout text. One
 * suite uses the longest realistic texts for each bank; the other fills the instruction box with
 * 400-character lines to check wrapping, cutting and the smallest legible type.
 */
#include "Ferramentas.h"
#include "TitulosExemplo.h"
#include "cbArquivoPDF.h"
#include "cbData.h"
#include "cbDesenhoBoleto.h"
#include "cbEscolhaBoleto.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// The longest texts a real slip carries: names of 60 characters, a full
// instruction block, long addresses, an accented city and the largest value.
TcbTitulo TituloLongo(const std::string& ABanco)
{
    // Both optional bands are on, so the boxes of every band get checked.
    auto t = TituloExemplo(ABanco);
    t.ImprimeComprovanteEntrega = aSim;
    t.ImprimeFichaRegistro = tSim;
    auto& cedente = t.Cedente;
    cedente.Nome = "Distribuidora de Alimentos e Bebidas Conceição da Barra S.A.";
    cedente.RazaoSocial = "Fundo de Investimento em Direitos Creditórios Mercantis Alfa";
    cedente.EnderecoCedente =
        "Avenida Nossa Senhora da Penha, 1234, Sala 1501, Torre Norte - Santa Lúcia - Vitória/ES - CEP 29056-250";
    cedente.LinhaDigitavelRecibPagador = "1";
    auto& sacado = t.Sacado;
    sacado.Nome = "Maria Aparecida dos Santos Conceição de Albuquerque Figueira";
    sacado.Endereco = {"Rua Desembargador Alfredo Cumplido de Sant'Anna", "12345", "Bloco B Apartamento 1502",
                       "Jardim Camburi", "São João del-Rei", "", "MG", "36300000"};
    t.SacadoAvalista.Nome = "Cooperativa de Crédito dos Produtores Rurais do Vale do Doce";
    t.SacadoAvalista.NumeroCPFCGC = "11222333000181";
    t.NumeroDocumento = "NF-0012345/2026";
    // 9'999'999'999 cents is R$ 99.999.999,99, the largest value the test uses.
    t.ValorDocumento = Currency::FromCents(9'999'999'999);
    t.DescontoAbatimento = Currency::FromCents(9'999'999);
    t.ValorOutrosCreditos = Currency::FromCents(8'888'888);
    t.ValorCobrado = Currency::FromCents(9'999'888'888);
    t.GeraObsevacaoPadraoVariaveis = 1;
    t.DataProtesto = EncodeDate(2027, 1, 15);
    t.ValorAbatimento = Currency::FromCents(1'234'567);
    t.DataAbatimento = EncodeDate(2026, 12, 20);
    t.ValorDesconto = Currency::FromCents(2'345'678);
    t.DataDesconto = EncodeDate(2026, 12, 25);
    t.ValorMoraJuros = Currency::FromCents(333'333);
    t.DataMoraJuros = EncodeDate(2027, 1, 1);
    t.Instrucoes = {"Após o vencimento cobrar multa de 2% e juros de mora de 1% ao mês, calculados dia a dia",
                    "Não receber após 60 dias do vencimento; depois disso o título será enviado a cartório",
                    "Em caso de dúvidas sobre este boleto ligue para a central de atendimento (27) 3333-4444",
                    "Pagável em qualquer agência bancária, lotérica ou correspondente até a data do vencimento"};
    return t;
}

struct CasoTextos {
    const char* Descricao;
    const char* Banco;
    // The default adjustment does nothing, so most rows give only a description and a bank.
    std::function<void(TcbTitulo&)> Ajustar = [](TcbTitulo&) {};
};

void PrintTo(const CasoTextos& c, std::ostream* os)
{
    *os << c.Descricao;
}

// A box of the layout in the points pdftotext reports, from the page's top-left corner.
QRectF EmPontos(const QRect& AArea)
{
    // Layout units convert at 72/96, so 100 units are 75 points. The offsets are 10 mm left and 5
    // mm top, converted to points (about 28.35 and 14.17). For example, a box at x 100 starts at
    // 28.35 + 75 = 103.35 points.
    constexpr double kPontosPorUnidade = 72.0 / 96.0;
    constexpr double kEsquerda = 10 * 72 / 25.4;
    constexpr double kTopo = 5 * 72 / 25.4;
    return QRectF(kEsquerda + AArea.x() * kPontosPorUnidade, kTopo + AArea.y() * kPontosPorUnidade,
                  AArea.width() * kPontosPorUnidade, AArea.height() * kPontosPorUnidade);
}

// The smallest type a slip draws a text in, when its designed size would not fit its box.
constexpr double kMenorFonte = 5.5;
// pdftotext's word box spans the family's ascent and descent: about 1.066 times the type size.
constexpr double kAlturaPorPonto = 1.066;

// 5.5 × 1.066 = 5.863 points; a word whose box height is within 0.1 of that was drawn in the
// smallest type.
bool NaMenorFonte(const TPalavraPDF& APalavra)
{
    return std::abs(APalavra.Caixa.height() - kMenorFonte * kAlturaPorPonto) < 0.1;
}

// Collapses every run of whitespace, line breaks included, into one space and drops leading and
// trailing whitespace, matching how Juntas joins words.
QString Normalizado(const QString& ATexto) { return ATexto.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts).join(' '); }

std::string NomeDoTexto(const TTextoDesenhado& ATexto)
{
    // Labels failures with the box's name, or with the quoted text when the box has no name.
    return ATexto.Caixa->Nome.empty() ? "\"" + ATexto.Texto.toStdString() + "\"" : ATexto.Caixa->Nome;
}

// The words of each drawn text, in reading order; a word inside no text box fails the test.
std::vector<std::vector<const TPalavraPDF*>> PalavrasPorTexto(const std::vector<TTextoDesenhado>& ATextos,
                                                              const std::vector<TPalavraPDF>& APalavras, int APagina)
{
    // Each layout box is widened by 0.6 points on every side before the containment test, so that
    // small differences in pdftotext's boxes do not push border words out.
    constexpr double kTolerancia = 0.6; // points
    std::vector<std::vector<const TPalavraPDF*>> achadas(ATextos.size());
    for (const auto& palavra : APalavras) {
        if (palavra.Pagina != APagina)
            continue;
        // Takes the first text, in TextosDaPagina's order, whose widened box wholly contains the
        // word's box.
        const auto dentro = std::find_if(ATextos.begin(), ATextos.end(), [&](const TTextoDesenhado& t) {
            return EmPontos(t.Area).adjusted(-kTolerancia, -kTolerancia, kTolerancia, kTolerancia).contains(palavra.Caixa);
        });
        if (dentro == ATextos.end()) {
            const QRectF& c = palavra.Caixa;
            ADD_FAILURE() << "página " << APagina + 1 << ": \"" << palavra.Texto.toStdString() << "\" em (" << c.left()
                          << ", " << c.top() << ")-(" << c.right() << ", " << c.bottom() << ") sai de toda caixa";
            continue;
        }
        // The stored pointers point into APalavras, which must outlive the result.
        achadas[static_cast<std::size_t>(dentro - ATextos.begin())].push_back(&palavra);
    }
    for (auto& palavras : achadas)
        std::sort(palavras.begin(), palavras.end(), [](const TPalavraPDF* a, const TPalavraPDF* b) {
            const int linhaA = qRound(a->Caixa.top()), linhaB = qRound(b->Caixa.top());
            return linhaA != linhaB ? linhaA < linhaB : a->Caixa.left() < b->Caixa.left();
        });
    return achadas;
}

QString Juntas(const std::vector<const TPalavraPDF*>& APalavras)
{
    QStringList texto;
    for (const auto* p : APalavras)
        texto << p->Texto;
    return texto.join(' ');
}

// Writes boleto.pdf into the given folder. If the file cannot be opened, it records a failure and
// returns an empty path.
QString GravarPDF(const TBoletoForm& ABoleto, const QTemporaryDir& APasta)
{
    QFile arquivo(APasta.filePath("boleto.pdf"));
    if (!arquivo.open(QIODevice::WriteOnly)) {
        ADD_FAILURE() << "PDF não criado";
        return {};
    }
    ExportarPDF(ABoleto, arquivo);
    return arquivo.fileName();
}

class TextosNoPDF : public TesteBoleto, public testing::WithParamInterface<CasoTextos> {};

// What pdftotext reads of the slip's PDF, word by word, against the layout's boxes:
// every text whole (or cut at its end only when even the smallest type is too large),
// inside its own box, and no two texts over each other.
TEST_P(TextosNoPDF, CadaTextoInteiroDentroDaSuaCaixa)
{
    auto t = TituloLongo(GetParam().Banco);
    GetParam().Ajustar(t);
    const auto boleto = CriarBoletoPreenchido(t);
    QTemporaryDir pasta;
    const auto palavras = PalavrasDoPDF(GravarPDF(*boleto, pasta));
    const auto paginas = PrepararPaginas(*boleto);
    const QString linhaDigitavel = QString::fromStdString(t.CodigoBarra()->LinhaDigitavel());
    int linhasDigitaveis = 0;
    // Page index i is matched against PalavrasDoPDF's pages, which are also counted from 0.
    for (int i = 0; i < static_cast<int>(paginas.size()); ++i) {
        const auto textos = TextosDaPagina(paginas[static_cast<std::size_t>(i)]);
        // Every pair of text areas on a page is compared once. Areas that only share an edge do
        // not count, because QRect::intersects needs a common area.
        for (std::size_t a = 0; a < textos.size(); ++a)
            for (std::size_t b = a + 1; b < textos.size(); ++b)
                EXPECT_FALSE(textos[a].Area.intersects(textos[b].Area))
                    << NomeDoTexto(textos[a]) << " sobre " << NomeDoTexto(textos[b]);

        const auto porTexto = PalavrasPorTexto(textos, palavras, i);
        for (std::size_t k = 0; k < textos.size(); ++k) {
            const QString lido = Juntas(porTexto[k]);
            const QString esperado = Normalizado(textos[k].Texto);
            // Only a text already in the smallest type is cut, and only at its end.
            if (lido != esperado) {
                // Passes when the read text is a character prefix of the expected one and every
                // word read is in the smallest type, so a word cut partway through also passes.
                EXPECT_TRUE(esperado.startsWith(lido) && std::all_of(porTexto[k].begin(), porTexto[k].end(),
                                                                     [](const auto* p) { return NaMenorFonte(*p); }))
                    << NomeDoTexto(textos[k]) << ": \"" << lido.toStdString() << "\" em lugar de \""
                    << esperado.toStdString() << "\"";
            }
            // The digitable-line boxes of both the compensation part and the receipt start with
            // txtLinhaDigitavel, and each must read exactly the bar code's digitable line.
            if (textos[k].Caixa->Nome.starts_with("txtLinhaDigitavel")) {
                EXPECT_EQ(lido.toStdString(), linhaDigitavel.toStdString()) << textos[k].Caixa->Nome;
                ++linhasDigitaveis;
            }
        }
    }
    // The compensation part's, and the receipt's where its layout and the beneficiary ask for it.
    const bool noRecibo = boleto->Modelo() == TBoletoForm::md104
        || (boleto->Modelo() != TBoletoForm::mdSemRegistro && t.Cedente.LinhaDigitavelRecibPagador == "1");
    EXPECT_EQ(linhasDigitaveis, noRecibo ? 2 : 1);
}

// Clears the flag, so the receipt's digitable line is expected to be absent.
const auto kSemLinhaNoRecibo = [](TcbTitulo& t) { t.Cedente.LinhaDigitavelRecibPagador = ""; };

// The "637 CNPJ" row starts from bank 604's sample and only sets correspondent 637.
INSTANTIATE_TEST_SUITE_P(
    Bancos, TextosNoPDF,
    testing::Values(
        CasoTextos{"001", "001"}, CasoTextos{"004", "004"}, CasoTextos{"021", "021"},
        CasoTextos{"021 sem linha no recibo", "021", kSemLinhaNoRecibo}, CasoTextos{"033", "033"},
        CasoTextos{"094", "094"}, CasoTextos{"104", "104"}, CasoTextos{"212", "212"}, CasoTextos{"224", "224"},
        CasoTextos{"237", "237"}, CasoTextos{"237 sem linha no recibo", "237", kSemLinhaNoRecibo},
        CasoTextos{"237 Daycoval", "237", [](TcbTitulo& t) { t.Cedente.ContaBancaria.BancoCorrespondente = "707"; }},
        CasoTextos{"237 cessão", "237", [](TcbTitulo& t) { t.Cedente.ContaBancaria.BancoCorrespondente = "320"; }},
        CasoTextos{"246", "246"}, CasoTextos{"274", "274"}, CasoTextos{"275", "275"}, CasoTextos{"329", "329"},
        CasoTextos{"341", "341"}, CasoTextos{"347", "347"}, CasoTextos{"356", "356"}, CasoTextos{"399", "399"},
        CasoTextos{"399 sem registro", "399", [](TcbTitulo& t) { t.CobrancaRegistrada = 0; }},
        CasoTextos{"409", "409"}, CasoTextos{"422", "422"}, CasoTextos{"453", "453"}, CasoTextos{"457", "457"},
        CasoTextos{"479", "479"}, CasoTextos{"604", "604"},
        CasoTextos{"637 CNPJ", "604", [](TcbTitulo& t) { t.Cedente.ContaBancaria.BancoCorrespondente = "637"; }},
        CasoTextos{"643", "643"}, CasoTextos{"653", "653"}, CasoTextos{"707", "707"}, CasoTextos{"745", "745"},
        CasoTextos{"748", "748"}, CasoTextos{"756", "756"}));

// One instruction line of 400 characters: a clerk must still read every slip.
const QString kLinha400 = [] {
    // Segments are 59 characters for parcels 1 to 9. Six make 354, the seventh brings the line to
    // 413, and left(400) keeps 46 characters of it, so the line ends partway through a word.
    QString linha;
    for (int i = 1; linha.size() < 400; ++i)
        linha += QString("Cobrar a parcela %1 do contrato 2026/%2 conforme aditivo; ").arg(i).arg(1000 + i);
    return linha.left(400).trimmed();
}();

struct CasoInstrucaoLonga {
    const char* Descricao;
    const char* Banco;
    int CobrancaRegistrada;
    int LinhasDe400;
};

void PrintTo(const CasoInstrucaoLonga& c, std::ostream* os)
{
    *os << c.Descricao;
}

class InstrucoesLongas : public TesteBoleto, public testing::WithParamInterface<CasoInstrucaoLonga> {};

// Long lines wrap inside the instruction box; no word of the slip is drawn below the smallest type (a box
// designed smaller keeps its size); what does not fit in it is left out at the box's edge, the lines the
// slip writes itself coming first.
TEST_P(InstrucoesLongas, QuebramDentroDaCaixaEmTipoLegivel)
{
    // A protest date and interest give two generated lines, which must come before the long lines.
    auto t = TituloExemplo(GetParam().Banco);
    t.CobrancaRegistrada = GetParam().CobrancaRegistrada;
    t.ImprimeFichaRegistro = tSim;
    t.GeraObsevacaoPadraoVariaveis = 1;
    t.DataProtesto = EncodeDate(2027, 1, 15);
    t.ValorMoraJuros = Currency::FromCents(333);
    t.DataMoraJuros = EncodeDate(2027, 1, 1);
    // Repeats the same 400-character line LinhasDe400 times.
    t.Instrucoes.assign(static_cast<std::size_t>(GetParam().LinhasDe400), kLinha400.toStdString());
    const auto boleto = CriarBoletoPreenchido(t);
    const QStringList linhas = boleto->Caixa("txtInstrucoes").Linhas;
    ASSERT_TRUE(linhas.front().startsWith("Protestar em ")) << linhas.front().toStdString();
    ASSERT_TRUE(linhas.at(1).startsWith("Cobrar juros de R$ ")) << linhas.at(1).toStdString();
    // The lines of txtInstrucoes, split into words, serve as the expected text for all three
    // instruction boxes.
    const QStringList esperadas = Normalizado(linhas.join(' ')).split(' ');
    const QStringList geradas = Normalizado(linhas.at(0) + ' ' + linhas.at(1)).split(' ');

    QTemporaryDir pasta;
    const QString pdf = GravarPDF(*boleto, pasta);
    const auto palavras = PalavrasDoPDF(pdf);
    const auto paginas = PrepararPaginas(*boleto);
    int caixasDeInstrucoes = 0;
    for (int i = 0; i < static_cast<int>(paginas.size()); ++i) {
        const auto textos = TextosDaPagina(paginas[static_cast<std::size_t>(i)]);
        const auto porTexto = PalavrasPorTexto(textos, palavras, i);
        for (std::size_t k = 0; k < textos.size(); ++k) {
            const TCaixaBoleto& caixa = *textos[k].Caixa;
            // A word's minimum height is the box's designed size, if it is below 5.5, otherwise
            // 5.5, converted to a word height less 0.1. For example, size 8 gives 5.763 points and
            // size 5 gives 5.23.
            const double menor = std::min(caixa.TamanhoFonte, kMenorFonte) * kAlturaPorPonto - 0.1;
            for (const auto* palavra : porTexto[k])
                EXPECT_GE(palavra->Caixa.height(), menor)
                    << NomeDoTexto(textos[k]) << ": \"" << palavra->Texto.toStdString() << "\"";
            if (!caixa.Nome.starts_with("txtInstrucoes"))
                continue;
            ++caixasDeInstrucoes;
            const QStringList lidas = Juntas(porTexto[k]).split(' ');
            ASSERT_GE(lidas.size(), geradas.size()) << caixa.Nome;
            // Each instruction box must read the two generated lines first, then a word prefix of
            // the full expected text, so words are dropped only from the end.
            EXPECT_EQ(lidas.mid(0, geradas.size()), geradas) << caixa.Nome;
            EXPECT_EQ(lidas, esperadas.mid(0, lidas.size())) << caixa.Nome;
            // One long line must fit in full; with four lines, some words must be left out.
            if (GetParam().LinhasDe400 == 1)
                EXPECT_EQ(lidas, esperadas) << caixa.Nome;
            else
                EXPECT_LT(lidas.size(), esperadas.size()) << caixa.Nome;
        }
    }
    // Instruction boxes are counted across all pages, and three must be found.
    EXPECT_EQ(caixasDeInstrucoes, 3);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, InstrucoesLongas,
    testing::Values(CasoInstrucaoLonga{"341 uma linha", "341", 1, 1}, CasoInstrucaoLonga{"341 quatro linhas", "341", 1, 4},
                    CasoInstrucaoLonga{"104 uma linha", "104", 1, 1}, CasoInstrucaoLonga{"104 quatro linhas", "104", 1, 4},
                    CasoInstrucaoLonga{"021 uma linha", "021", 1, 1}, CasoInstrucaoLonga{"021 quatro linhas", "021", 1, 4},
                    CasoInstrucaoLonga{"399 sem registro uma linha", "399", 0, 1},
                    CasoInstrucaoLonga{"399 sem registro quatro linhas", "399", 0, 4}));

} // namespace
