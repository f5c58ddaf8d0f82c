#include "cbDesenhoBoleto.h"

#include "cbBarrasI25.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {

// Type sizes are points on paper whatever the painter's scale.
QFont Fonte(const QPainter& p, double pontos, bool negrito)
{
    QFont fonte;
    fonte.setFamilies({kFonteBoleto, "Arial"});
    fonte.setStyleHint(QFont::SansSerif);
    fonte.setPointSizeF(pontos / p.worldTransform().m22());
    fonte.setBold(negrito);
    return fonte;
}

// Room kept free on each side so that rounding on the device never pushes a glyph out of its box.
constexpr double kFolga = 0.5;
// A text that does not fit shrinks down to this size and no further: smaller type a clerk cannot read.
// A box designed in smaller type keeps its own size.
constexpr double kMenorFonte = 5.5;

// A text laid out in its box at one type size.
struct TComposicao {
    QFont Fonte;
    QStringList Linhas;
    double Largura = 0; // of the widest line
    double Altura = 0;  // of all lines
};

QString SemBrancosNoFim(const QString& ATexto)
{
    qsizetype fim = ATexto.size();
    while (fim > 0 && ATexto.at(fim - 1).isSpace())
        --fim;
    return ATexto.left(fim);
}

// Several-line boxes wrap each line at word boundaries, or anywhere inside a word wider than the box.
TComposicao Compor(const QPainter& p, const QString& texto, double pontos, bool negrito, double largura,
                   bool quebrar)
{
    TComposicao c{Fonte(p, pontos, negrito), {}, 0, 0};
    const QStringList paragrafos = quebrar ? texto.split('\n') : QStringList{QString(texto).replace('\n', ' ')};
    for (const QString& paragrafo : paragrafos) {
        if (!quebrar || paragrafo.isEmpty()) {
            c.Linhas << paragrafo;
            continue;
        }
        QTextLayout layout(paragrafo, c.Fonte, p.device());
        QTextOption opcao;
        opcao.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(opcao);
        layout.beginLayout();
        for (QTextLine linha = layout.createLine(); linha.isValid(); linha = layout.createLine()) {
            linha.setLineWidth(largura);
            c.Linhas << SemBrancosNoFim(paragrafo.mid(linha.textStart(), linha.textLength()));
        }
        layout.endLayout();
    }
    const QFontMetricsF medidas(c.Fonte, p.device());
    for (const QString& linha : c.Linhas)
        c.Largura = std::max(c.Largura, medidas.horizontalAdvance(linha));
    c.Altura = (c.Linhas.size() - 1) * medidas.lineSpacing() + medidas.height();
    return c;
}

// The largest type size, from the designed one down to the smallest allowed, at which the text fits the box.
TComposicao ComposicaoQueCabe(const QPainter& p, const QString& texto, double pontos, bool negrito,
                              const QSizeF& espaco, bool quebrar)
{
    const double menor = std::min(pontos, kMenorFonte);
    TComposicao c = Compor(p, texto, pontos, negrito, espaco.width(), quebrar);
    for (int tentativa = 0; tentativa < 30 && pontos > menor; ++tentativa) {
        if (c.Largura <= espaco.width() && c.Altura <= espaco.height())
            break;
        // Wrapped text gets both narrower and shorter as the type shrinks: its height goes with the square.
        const double altura = espaco.height() / c.Altura;
        const double fator = std::min({espaco.width() / c.Largura, quebrar ? std::sqrt(altura) : altura, 0.98});
        pontos = std::max(menor, pontos * fator);
        c = Compor(p, texto, pontos, negrito, espaco.width(), quebrar);
    }
    return c;
}

// The longest start of the line that fits the width: the rest is cut at the box's edge.
QString CortadaNaLargura(const QFontMetricsF& medidas, const QString& linha, double largura)
{
    if (medidas.horizontalAdvance(linha) <= largura)
        return linha;
    qsizetype cabe = 0, naoCabe = linha.size();
    while (naoCabe - cabe > 1) {
        const qsizetype meio = (cabe + naoCabe) / 2;
        (medidas.horizontalAdvance(linha.left(meio)) <= largura ? cabe : naoCabe) = meio;
    }
    return linha.left(cabe);
}

// Draws the text inside its box: in smaller type when it would not fit, but never below the smallest size;
// what still does not fit is left out at the box's edge (whole lines below it, the end of a line beside it).
void DesenharTexto(QPainter& p, const QRectF& area, const QString& texto, double pontos, bool negrito,
                   Qt::Alignment alinhamento, bool quebrar)
{
    if (texto.isEmpty())
        return;
    const QRectF espaco = area.adjusted(kFolga, 0, -kFolga, 0);
    const TComposicao c = ComposicaoQueCabe(p, texto, pontos, negrito, espaco.size(), quebrar);
    const QFontMetricsF medidas(c.Fonte, p.device());
    p.setFont(c.Fonte);
    if (!quebrar) {
        p.drawText(espaco, static_cast<int>(alinhamento) | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip,
                   CortadaNaLargura(medidas, c.Linhas.front(), espaco.width()));
        return;
    }
    for (qsizetype i = 0; i < c.Linhas.size(); ++i) {
        const double topo = espaco.top() + i * medidas.lineSpacing();
        if (i > 0 && topo + medidas.height() > espaco.bottom())
            break;
        p.drawText(QRectF(espaco.left(), topo, espaco.width(), medidas.height()),
                   static_cast<int>(alinhamento) | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip,
                   CortadaNaLargura(medidas, c.Linhas.at(i), espaco.width()));
    }
}

// Stand-in for the logo artwork: the bank's name in bold, as large as the box allows.
void DesenharLogo(QPainter& p, const TCaixaBoleto& c)
{
    DesenharTexto(p, QRectF(c.Area), c.Arte, 14, true, Qt::AlignCenter, false);
}

// A logo's stand-in text gives way to a bank name kept over it.
bool CobertaPorTexto(const TBandaBoleto& banda, const TCaixaBoleto& figura)
{
    return std::any_of(banda.Caixas.begin(), banda.Caixas.end(), [&](const TCaixaBoleto& c) {
        return c.Tipo == TTipoCaixa::Rotulo && c.Visivel && !c.Texto.isEmpty() && c.Area.intersects(figura.Area);
    });
}

bool Desenhada(const TBandaBoleto& banda, const TCaixaBoleto& c)
{
    return c.Visivel && !(c.Tipo == TTipoCaixa::Figura && (!c.Carregada || CobertaPorTexto(banda, c)));
}

// The visible boxes of a band in drawing order.
std::vector<const TCaixaBoleto*> CaixasDesenhadas(const TBandaBoleto& banda)
{
    std::vector<const TCaixaBoleto*> caixas;
    for (const auto& caixa : banda.Caixas)
        if (Desenhada(banda, caixa))
            caixas.push_back(&caixa);
    std::stable_sort(caixas.begin(), caixas.end(),
                     [](const TCaixaBoleto* a, const TCaixaBoleto* b) { return a->Ordem < b->Ordem; });
    return caixas;
}

QString Texto(const TCaixaBoleto& c)
{
    switch (c.Tipo) {
    case TTipoCaixa::Rotulo: return c.Texto;
    case TTipoCaixa::Memo: return c.Linhas.join('\n');
    case TTipoCaixa::Figura: return c.Arte;
    default: return {};
    }
}

void DesenharCaixa(QPainter& p, const TCaixaBoleto& c)
{
    switch (c.Tipo) {
    case TTipoCaixa::Rotulo:
        DesenharTexto(p, QRectF(c.Area), c.Texto, c.TamanhoFonte, c.Negrito, c.Alinhamento, false);
        break;
    case TTipoCaixa::Memo:
        DesenharTexto(p, QRectF(c.Area), Texto(c), c.TamanhoFonte, c.Negrito, c.Alinhamento, true);
        break;
    case TTipoCaixa::Figura:
        DesenharLogo(p, c);
        break;
    case TTipoCaixa::Barras:
        DesenharBarrasI25(p, QRectF(c.Area), c.Barras);
        break;
    case TTipoCaixa::Linha:
        p.fillRect(QRectF(c.Area), Qt::black);
        break;
    case TTipoCaixa::Tracejada:
        p.save();
        p.setPen(QPen(Qt::black, 1, Qt::DashLine));
        p.drawLine(QLineF(c.Area.left(), c.Area.top(), c.Area.right(), c.Area.top()));
        p.restore();
        break;
    }
}

} // namespace

std::vector<TTextoDesenhado> TextosDaPagina(const TPaginaBoleto& APagina)
{
    std::vector<TTextoDesenhado> textos;
    for (const auto& [banda, topo] : APagina)
        for (const auto* caixa : CaixasDesenhadas(*banda))
            if (const QString texto = Texto(*caixa); !texto.isEmpty())
                textos.push_back({caixa, caixa->Area.translated(0, topo), texto});
    return textos;
}

void DesenharPagina(QPainter& APainter, const TPaginaBoleto& APagina)
{
    APainter.setRenderHint(QPainter::Antialiasing, false);
    APainter.setPen(Qt::black);
    for (const auto& [banda, topo] : APagina) {
        APainter.save();
        APainter.translate(0, topo);
        for (const auto* caixa : CaixasDesenhadas(*banda))
            DesenharCaixa(APainter, *caixa);
        APainter.restore();
    }
}

void ConfigurarPagina(QPagedPaintDevice& ADispositivo)
{
    ADispositivo.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                           QMarginsF(10, 5, 10, 0), QPageLayout::Millimeter));
}

void DesenharBoleto(const TBoletoForm& ABoleto, QPagedPaintDevice& ADispositivo)
{
    QPainter painter(&ADispositivo);
    const double escala = ADispositivo.logicalDpiX() / 96.0;
    bool primeira = true;
    for (const auto& pagina : PrepararPaginas(ABoleto)) {
        if (!primeira)
            ADispositivo.newPage();
        primeira = false;
        painter.resetTransform();
        painter.scale(escala, escala);
        DesenharPagina(painter, pagina);
    }
}
