#pragma once
// A plain in-memory monochrome picture: white until a pixel is set black.

#include <string>
#include <vector>

class TcbBitmap {
public:
    TcbBitmap(int ALargura, int AAltura)
        : FLargura(ALargura)
        , FAltura(AAltura)
        , FPixels(static_cast<std::size_t>(ALargura * AAltura), false)
    {
    }

    int Largura() const { return FLargura; }
    int Altura() const { return FAltura; }
    bool Preto(int x, int y) const { return FPixels[Indice(x, y)]; }
    void DefinirPreto(int x, int y, bool APreto) { FPixels[Indice(x, y)] = APreto; }

    // A text written at the top-left corner (pictures of invalid codes carry "Erro").
    std::string Texto;

private:
    std::size_t Indice(int x, int y) const { return static_cast<std::size_t>(y * FLargura + x); }

    int FLargura, FAltura;
    std::vector<bool> FPixels;
};
