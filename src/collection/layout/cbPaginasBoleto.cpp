/*
 * Stacks the enabled bands top-down from the margin and starts a new page when a band would pass
 * the usable height. A band taller than a page still lands alone on an empty page rather than
 * looping.
 */
#include "cbPaginasBoleto.h"

std::vector<TPaginaBoleto> PrepararPaginas(const TBoletoForm& ABoleto)
{
    constexpr int kAlturaUtil = kAlturaPagina - kMargemSuperior;
    std::vector<TPaginaBoleto> paginas(1);
    int topo = 0;
    for (const auto& banda : ABoleto.Bandas()) {
        if (!banda.Habilitada)
            continue;
        if (topo + banda.Altura > kAlturaUtil && !paginas.back().empty()) {
            paginas.emplace_back();
            topo = 0;
        }
        paginas.back().push_back({&banda, topo});
        topo += banda.Altura;
    }
    return paginas;
}
