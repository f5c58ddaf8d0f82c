/*
 * Keeps a map from class name to factory, filled from ClassesBancos on first use, and finds rule
 * classes for callers. Names are "TcbBanco" plus a three-digit code, and CodigoBancoRegra sends
 * bank 229 to the rules of 237. LocalizarRegraBanco throws ECobranca when a class or operation is
 * missing, while RegraBoletoTitulo returns null instead.
 */
#include "cbRegistro.h"

#include "cbCodigos.h"
#include "cbTabelaBancos.h"

#include <map>

namespace {

// Filled from the explicit table on first use, so every bank survives static linking.
std::map<std::string, TcbFabricaBanco, std::less<>>& Registro()
{
    // C++ runs this initializer once, on the first call; emplace keeps the first factory when a
    // name appears twice.
    static std::map<std::string, TcbFabricaBanco, std::less<>> registro = [] {
        std::map<std::string, TcbFabricaBanco, std::less<>> r;
        for (const TcbClasseBanco& c : ClassesBancos())
            r.emplace(c.Nome, c.Fabrica);
        return r;
    }();
    return registro;
}

} // namespace

void RegistrarClasse(const std::string& ANomeClasse, TcbFabricaBanco AFabrica)
{
    // operator[] overwrites, so registering a table bank's name again replaces its factory.
    Registro()[ANomeClasse] = AFabrica;
}

bool ClasseRegistrada(const std::string& ANomeClasse)
{
    return Registro().contains(ANomeClasse);
}

std::unique_ptr<TcbBancoRegra> CriarInstanciaClasse(const std::string& ANomeClasse)
{
    const auto it = Registro().find(ANomeClasse);
    // Each call makes a new instance owned by the caller.
    return it == Registro().end() ? nullptr : it->second();
}

std::string NomeClasseBanco(const std::string& ACodigoBanco)
{
    // Code "33" gives "TcbBanco033".
    return "TcbBanco" + FormatarCampo(ACodigoBanco, 3, false, '0');
}

std::string CodigoBancoRegra(const TcbTitulo& ATitulo)
{
    const std::string codigo = FormatarCampo(ATitulo.Cedente.ContaBancaria.Banco.Codigo(), 3, false, '0');
    return codigo == "229" ? std::string("237") : codigo;
}

std::unique_ptr<TcbBancoRegra> LocalizarRegraBanco(const std::string& ACodigo, std::string_view AOperacao,
    std::string_view AMsgSemClasse, std::string_view AMsgSemOperacao, const std::string& ABancoMensagem)
{
    // ACodigo is not padded here, so "33" would not find TcbBanco033.
    auto regra = CriarInstanciaClasse("TcbBanco" + ACodigo);
    if (!regra)
        throw ECobranca(FormatarMensagem(AMsgSemClasse, { ABancoMensagem }));
    if (!regra->OfereceOperacao(AOperacao))
        throw ECobranca(FormatarMensagem(AMsgSemOperacao, { ABancoMensagem }));
    return regra;
}

std::unique_ptr<TcbBancoRegra> RegraBoletoTitulo(const TcbTitulo& ATitulo)
{
    auto regra = CriarInstanciaClasse("TcbBanco" + CodigoBancoRegra(ATitulo));
    // A missing class and a missing FormatarBoleto both give null, so callers cannot tell them
    // apart.
    return regra && regra->OfereceOperacao("FormatarBoleto") ? std::move(regra) : nullptr;
}
