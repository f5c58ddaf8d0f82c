/*
 * Stores a layout as four bands with fixed names and default heights, each holding a list of
 * boxes. Boxes are found by name: TBandaBoleto::Procurar within one band, and TBoletoForm::Caixa
 * and Possui across all bands in their fixed order.
 */
#include "cbBoletoForm.h"

#include <stdexcept>

// Returns a reference to the stored copy. It stays valid only until the next Adicionar, which may
// reallocate Caixas.
TCaixaBoleto& TBandaBoleto::Adicionar(TCaixaBoleto ACaixa)
{
    Caixas.push_back(std::move(ACaixa));
    return Caixas.back();
}

// Linear search returning the first box with that name, or nullptr. With duplicate names, only the
// first is ever found.
TCaixaBoleto* TBandaBoleto::Procurar(const std::string& ANome)
{
    for (auto& caixa : Caixas)
        if (caixa.Nome == ANome)
            return &caixa;
    return nullptr;
}

const TCaixaBoleto* TBandaBoleto::Procurar(const std::string& ANome) const
{
    return const_cast<TBandaBoleto*>(this)->Procurar(ANome);
}

// The order of FBandas is what the four accessors' indexes 0 to 3 rely on. Each band starts
// enabled and empty.
TBoletoForm::TBoletoForm(TModelo AModelo)
    : FModelo(AModelo),
      FBandas{{"QRBandComprovanteEntrega", 187, true, {}},
              {"QRSubDetail1", 367, true, {}},
              {"QRFichaRegistro", 339, true, {}},
              {"bandDetalhe", 378, true, {}}}
{
}

// Bands are searched in their fixed order, so a name used in two bands resolves to the earlier
// band's box. A missing name throws std::out_of_range.
TCaixaBoleto& TBoletoForm::Caixa(const std::string& ANome)
{
    for (auto& banda : FBandas)
        if (auto* caixa = banda.Procurar(ANome))
            return *caixa;
    throw std::out_of_range("O boleto não tem o campo " + ANome);
}

const TCaixaBoleto& TBoletoForm::Caixa(const std::string& ANome) const
{
    return const_cast<TBoletoForm*>(this)->Caixa(ANome);
}

// The non-throwing check, to be used before Caixa when a layout may lack the box.
bool TBoletoForm::Possui(const std::string& ANome) const
{
    for (const auto& banda : FBandas)
        if (banda.Procurar(ANome))
            return true;
    return false;
}
