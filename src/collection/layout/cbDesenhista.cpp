/*
 * TDesenhista appends boxes to the band it was given. Each method builds one TCaixaBoleto (text,
 * memo, bar code, line, dashed cut line or logo picture) and passes it to the band's Adicionar, so
 * boxes are added in call order. Text boxes take their height from AlturaLinha, so callers choose
 * only position and width.
 */
#include "cbDesenhista.h"

#include <cmath>

// Converts points to units of 1/96 inch, then adds 1.2 for line spacing and rounds up: 8 pt gives
// 8 × 96 / 72 × 1.2 = 12.8, so 13 units, and 6 pt gives 9.6, so 10.
int AlturaLinha(double pontos) { return static_cast<int>(std::ceil(pontos * 96.0 / 72.0 * 1.2)); }

TCaixaBoleto& TDesenhista::Texto(std::string ANome, const QString& ATexto, int x, int y, int largura,
                                 double pontos, bool negrito, Qt::Alignment alinhamento)
{
    TCaixaBoleto caixa;
    caixa.Nome = std::move(ANome);
    caixa.Texto = ATexto;
    caixa.Area = QRect(x, y, largura, AlturaLinha(pontos));
    caixa.TamanhoFonte = pontos;
    caixa.Negrito = negrito;
    caixa.Alinhamento = alinhamento;
    return FBanda.Adicionar(std::move(caixa));
}

TCaixaBoleto& TDesenhista::Legenda(std::string ANome, const QString& ATexto, int x, int y, int largura)
{
    return Texto(std::move(ANome), ATexto, x, y, largura, 6);
}

TCaixaBoleto& TDesenhista::Memo(std::string ANome, const QRect& AArea, double pontos)
{
    TCaixaBoleto caixa;
    caixa.Nome = std::move(ANome);
    caixa.Tipo = TTipoCaixa::Memo;
    caixa.Area = AArea;
    caixa.TamanhoFonte = pontos;
    return FBanda.Adicionar(std::move(caixa));
}

TCaixaBoleto& TDesenhista::Barras(std::string ANome, const QRect& AArea)
{
    TCaixaBoleto caixa;
    caixa.Nome = std::move(ANome);
    caixa.Tipo = TTipoCaixa::Barras;
    caixa.Area = AArea;
    return FBanda.Adicionar(std::move(caixa));
}

void TDesenhista::Horizontal(int x1, int x2, int y)
{
    TCaixaBoleto caixa;
    caixa.Tipo = TTipoCaixa::Linha;
    caixa.Area = QRect(x1, y, x2 - x1, 1);
    FBanda.Adicionar(std::move(caixa));
}

void TDesenhista::Vertical(int x, int y1, int y2)
{
    TCaixaBoleto caixa;
    caixa.Tipo = TTipoCaixa::Linha;
    caixa.Area = QRect(x, y1, 1, y2 - y1);
    FBanda.Adicionar(std::move(caixa));
}

void TDesenhista::Corte()
{
    TCaixaBoleto caixa;
    caixa.Tipo = TTipoCaixa::Tracejada;
    // Reads the band's height when called, so Altura must be set first; the dashed line lies two
    // units above the foot and spans the full band width.
    caixa.Area = QRect(0, FBanda.Altura - 2, kLarguraBanda, 1);
    FBanda.Adicionar(std::move(caixa));
}

void TDesenhista::Logos(std::span<const TLogoBanco> ALogos, const char* TLogoBanco::*AFigura, const QRect& AArea)
{
    for (const auto& logo : ALogos) {
        // A logo with no picture for this part adds no box.
        if (!(logo.*AFigura))
            continue;
        TCaixaBoleto caixa;
        caixa.Nome = logo.*AFigura;
        caixa.Tipo = TTipoCaixa::Figura;
        caixa.Area = AArea;
        caixa.Arte = QString::fromUtf8(logo.Arte);
        FBanda.Adicionar(std::move(caixa));
    }
}
