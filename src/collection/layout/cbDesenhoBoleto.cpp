#include "cbDesenhoBoleto.h"

#include "cbBarrasI25.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>

#include <algorithm>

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

// The largest type size, up to the designed one, at which the text drawn with these flags fits the box.
QFont FonteQueCabe(const QPainter& p, const QString& texto, int flags, double pontos, bool negrito, const QRectF& area)
{
    const QSizeF espaco(area.width() - 2 * kFolga, area.height());
    QFont fonte = Fonte(p, pontos, negrito);
    for (int tentativa = 0; tentativa < 30; ++tentativa) {
        const QSizeF tamanho =
            QFontMetricsF(fonte, p.device()).boundingRect(QRectF(QPointF(), espaco), flags, texto).size();
        if (tamanho.width() <= espaco.width() && tamanho.height() <= espaco.height())
            break;
        const double fator = std::min(std::min(espaco.width() / tamanho.width(), espaco.height() / tamanho.height()),
                                      0.98);
        pontos *= fator;
        fonte = Fonte(p, pontos, negrito);
    }
    return fonte;
}

void DesenharTexto(QPainter& p, const QRectF& area, const QString& texto, double pontos, bool negrito, int flags)
{
    if (texto.isEmpty())
        return;
    p.setFont(FonteQueCabe(p, texto, flags, pontos, negrito, area));
    p.drawText(area.adjusted(kFolga, 0, -kFolga, 0), flags | Qt::TextDontClip, texto);
}

// Stand-in for the logo artwork: the bank's name in bold, as large as the box allows.
void DesenharLogo(QPainter& p, const TCaixaBoleto& c)
{
    DesenharTexto(p, QRectF(c.Area), c.Arte, 14, true, Qt::AlignCenter | Qt::TextSingleLine);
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
        DesenharTexto(p, QRectF(c.Area), c.Texto, c.TamanhoFonte, c.Negrito,
                      Qt::AlignVCenter | Qt::TextSingleLine | static_cast<int>(c.Alinhamento));
        break;
    case TTipoCaixa::Memo:
        DesenharTexto(p, QRectF(c.Area), Texto(c), c.TamanhoFonte, c.Negrito,
                      Qt::AlignTop | static_cast<int>(c.Alinhamento));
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
