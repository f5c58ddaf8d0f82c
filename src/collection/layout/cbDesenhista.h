#pragma once
// Places the boxes of one band at design time.

#include "cbBoletoForm.h"
#include "cbLogos.h"

#include <span>

class TDesenhista {
public:
    explicit TDesenhista(TBandaBoleto& ABanda) : FBanda(ABanda) {}

    // A text box one line high for the type size.
    TCaixaBoleto& Texto(std::string ANome, const QString& ATexto, int x, int y, int largura, double pontos = 8,
                        bool negrito = false, Qt::Alignment alinhamento = Qt::AlignLeft);
    // A caption in small type.
    TCaixaBoleto& Legenda(std::string ANome, const QString& ATexto, int x, int y, int largura = 180);
    TCaixaBoleto& Memo(std::string ANome, const QRect& AArea, double pontos);
    TCaixaBoleto& Barras(std::string ANome, const QRect& AArea);
    void Horizontal(int x1, int x2, int y);
    void Vertical(int x, int y1, int y2);
    // The cutting line at the foot of the band.
    void Corte();
    // The band's logo pictures, all at the place of the bank name.
    void Logos(std::span<const TLogoBanco> ALogos, const char* TLogoBanco::*AFigura, const QRect& AArea);

private:
    TBandaBoleto& FBanda;
};

// Height of one line of text in units for a type size in points.
int AlturaLinha(double pontos);
