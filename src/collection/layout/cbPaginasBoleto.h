#pragma once
// Pages of a filled layout: its enabled bands stacked from the top margin,
// a band that does not fit going to the next page.

#include "cbBoletoForm.h"

#include <vector>

struct TBandaPosicionada {
    const TBandaBoleto* Banda;
    int Topo; // from the top margin
};

using TPaginaBoleto = std::vector<TBandaPosicionada>;

std::vector<TPaginaBoleto> PrepararPaginas(const TBoletoForm& ABoleto);
