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
    QFont fonte("Arial");
    fonte.setPointSizeF(pontos / p.worldTransform().m22());
    fonte.setBold(negrito);
    return fonte;
}

void DesenharTexto(QPainter& p, const TCaixaBoleto& c, const QString& texto, int flags)
{
    if (texto.isEmpty())
        return;
    p.setFont(Fonte(p, c.TamanhoFonte, c.Negrito));
    p.drawText(QRectF(c.Area), flags | static_cast<int>(c.Alinhamento), texto);
}

// Stand-in for the logo artwork: the bank's name in bold, shrunk to fit the box.
void DesenharLogo(QPainter& p, const TCaixaBoleto& c)
{
    double pontos = 14;
    QFont fonte = Fonte(p, pontos, true);
    while (pontos > 5 && QFontMetricsF(fonte, p.device()).horizontalAdvance(c.Arte) > c.Area.width()) {
        pontos -= 0.5;
        fonte = Fonte(p, pontos, true);
    }
    p.setFont(fonte);
    p.drawText(QRectF(c.Area), Qt::AlignCenter | Qt::TextSingleLine, c.Arte);
}

// A logo's stand-in text gives way to a bank name kept over it.
bool CobertaPorTexto(const TBandaBoleto& banda, const TCaixaBoleto& figura)
{
    return std::any_of(banda.Caixas.begin(), banda.Caixas.end(), [&](const TCaixaBoleto& c) {
        return c.Tipo == TTipoCaixa::Rotulo && c.Visivel && !c.Texto.isEmpty() && c.Area.intersects(figura.Area);
    });
}

void DesenharCaixa(QPainter& p, const TCaixaBoleto& c)
{
    switch (c.Tipo) {
    case TTipoCaixa::Rotulo:
        DesenharTexto(p, c, c.Texto, Qt::AlignVCenter | Qt::TextSingleLine);
        break;
    case TTipoCaixa::Memo:
        DesenharTexto(p, c, c.Linhas.join('\n'), Qt::AlignTop);
        break;
    case TTipoCaixa::Figura:
        if (c.Carregada)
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

void DesenharPagina(QPainter& APainter, const TPaginaBoleto& APagina)
{
    APainter.setRenderHint(QPainter::Antialiasing, false);
    APainter.setPen(Qt::black);
    for (const auto& [banda, topo] : APagina) {
        std::vector<const TCaixaBoleto*> caixas;
        for (const auto& caixa : banda->Caixas)
            if (caixa.Visivel && !(caixa.Tipo == TTipoCaixa::Figura && CobertaPorTexto(*banda, caixa)))
                caixas.push_back(&caixa);
        std::stable_sort(caixas.begin(), caixas.end(),
                         [](const TCaixaBoleto* a, const TCaixaBoleto* b) { return a->Ordem < b->Ordem; });
        APainter.save();
        APainter.translate(0, topo);
        for (const auto* caixa : caixas)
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
