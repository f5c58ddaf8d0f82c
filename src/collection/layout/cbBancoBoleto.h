#pragma once
// The bank's own boxes of each band: name or logo, code with digit, and the
// payment-place caption that names the bank.

#include "cbBoletoForm.h"
#include "cbLogos.h"

#include <span>

struct TBancoBanda {
    TBandaBoleto& Banda;
    const char* TLogoBanco::*Figura; // the band's column of the logo table
    std::string NomeBanco;           // name box of the band, when the layout has one
    bool Entrega;
};

// Gives the name box the bank's name, empties every logo picture of the band,
// puts the bank's own back and keeps, resizes or empties the name box.
void PreencherNomeBanco(TBoletoForm& ABoleto, const TBancoBanda& ABanda, std::span<const TLogoBanco> ALogos,
                        const std::string& ABanco, const QString& ANome);
// The layouts of a single bank: its picture goes back; the name box is kept or emptied.
void PreencherLogoUnico(TBoletoForm& ABoleto, const TBancoBanda& ABanda, std::span<const TLogoBanco> ALogos,
                        const QString& ANome, bool AManterNome);

QString CodigoBancoImpresso(const std::string& ABanco, const std::string& ACorrespondente, const QString& ADigito,
                            bool AEntrega);

QString LegendaLocalPagamento(const std::string& ABanco, const std::string& ACorrespondente,
                              const QString& ANomeBandaAposLogo);
