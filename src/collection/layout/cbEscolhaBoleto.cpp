/*
 * Picks a layout from the bank code of the beneficiary's account, then creates the matching form
 * type and fills it with that type's own preparation function. Bank 399 gets the unregistered
 * layout only when CobrancaRegistrada is zero; otherwise it falls to the general layout, as do all
 * unlisted banks.
 */
#include "cbEscolhaBoleto.h"

#include "cbPreencherBoleto.h"

TBoletoForm::TModelo EscolherLayout(const TcbTitulo& ATitulo)
{
    const std::string& banco = ATitulo.Cedente.ContaBancaria.Banco.Codigo();
    if (banco == "399" && ATitulo.CobrancaRegistrada == 0)
        return TBoletoForm::mdSemRegistro;
    if (banco == "104")
        return TBoletoForm::md104;
    if (banco == "021")
        return TBoletoForm::md021;
    return TBoletoForm::mdGeral;
}

std::unique_ptr<TBoletoForm> CriarBoletoPreenchido(TcbTitulo& ATitulo)
{
    switch (EscolherLayout(ATitulo)) {
    case TBoletoForm::mdSemRegistro: {
        auto boleto = std::make_unique<TBoletoSemRegistro>();
        PrepararBoletoSemRegistro(ATitulo, *boleto);
        return boleto;
    }
    case TBoletoForm::md104: {
        auto boleto = std::make_unique<TBoleto104>();
        PrepararBoleto104(ATitulo, *boleto);
        return boleto;
    }
    case TBoletoForm::md021: {
        auto boleto = std::make_unique<TBoleto021>();
        PrepararBoleto021(ATitulo, *boleto);
        return boleto;
    }
    case TBoletoForm::mdGeral:
        // The general case leaves the switch, so the general form is built only in
        // CriarBoletoGeralPreenchido.
        break;
    }
    return CriarBoletoGeralPreenchido(ATitulo);
}

std::unique_ptr<TBoleto> CriarBoletoGeralPreenchido(TcbTitulo& ATitulo)
{
    auto boleto = std::make_unique<TBoleto>();
    PrepararBoleto(ATitulo, *boleto);
    return boleto;
}
