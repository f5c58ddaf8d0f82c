#pragma once
// The logo pictures of each layout: one picture box per bank and band, all at
// the place of the bank name. No artwork files exist, so each picture draws
// its bank's name as its artwork.

#include <span>

struct TLogoBanco {
    const char* Banco;
    // Picture names per band; null where the band has no picture for the bank.
    const char* Entrega;
    const char* Recibo;
    const char* Ficha;
    const char* Compensacao;
    const char* Arte;
};

std::span<const TLogoBanco> LogosBoletoGeral();
std::span<const TLogoBanco> LogosBoleto021();
std::span<const TLogoBanco> LogosBoleto104();
std::span<const TLogoBanco> LogosBoletoSemRegistro();
