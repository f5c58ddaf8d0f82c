/*
 * Chooses, from the three-digit bank code, how each band shows the bank: with or without its logo
 * picture, and with the name box kept, resized or emptied. It also gives the printed code with its
 * digit and the payment-place caption. PreencherNomeBanco writes the name, unloads every picture
 * of the band, reloads the bank's own picture when its treatment asks for one and a logo row
 * matches, and then adjusts the name box. PreencherLogoUnico does the same for layouts that always
 * show the first logo row.
 */
#include "cbBancoBoleto.h"

#include <algorithm>

namespace {

// What becomes of the name box: emptied, left as is, or kept with font size 8, 10 or 15.
enum class TNome { Esvaziar, Manter, Manter8, Manter10, Manter15 };

struct TTratamento {
    bool Logo;
    TNome Nome;
};

// Tests run in order and the first match wins. "033" depends on the band: on the delivery band it
// shows no logo and keeps the name at size 15; elsewhere it shows the logo with an empty name.
// "707" and "224" get the logo only off the delivery band, with the name emptied either way. Any
// unlisted code, the empty string included, keeps the name at size 10 without a logo.
TTratamento Tratamento(const std::string& banco, bool entrega)
{
    // Exact string comparison, so "33" does not match "033".
    const auto em = [&](std::initializer_list<const char*> bancos) {
        return std::any_of(bancos.begin(), bancos.end(), [&](const char* b) { return banco == b; });
    };
    if (banco == "033")
        return entrega ? TTratamento{false, TNome::Manter15} : TTratamento{true, TNome::Esvaziar};
    if (em({"246", "212", "748", "341", "653", "756", "643", "329", "604", "457", "094", "274"}))
        return {true, TNome::Esvaziar};
    if (em({"399", "356"}))
        return {true, TNome::Manter};
    if (em({"707", "224"}))
        return {!entrega, TNome::Esvaziar};
    if (banco == "004")
        return {false, TNome::Manter8};
    return {false, TNome::Manter10};
}

// Marks every picture box of the band as not loaded and leaves all other boxes untouched.
void EsvaziarFiguras(TBandaBoleto& banda)
{
    for (auto& caixa : banda.Caixas)
        if (caixa.Tipo == TTipoCaixa::Figura)
            caixa.Carregada = false;
}

// Figura selects the band's column of the logo row. A null entry means the bank has no picture for
// this band, so every picture stays unloaded. Caixa throws when the layout lacks the named box.
void RecolocarFigura(TBoletoForm& boleto, const TBancoBanda& b, const TLogoBanco& logo)
{
    if (const char* nome = logo.*b.Figura)
        boleto.Caixa(nome).Carregada = true;
}

} // namespace

void PreencherNomeBanco(TBoletoForm& ABoleto, const TBancoBanda& ABanda, std::span<const TLogoBanco> ALogos,
                        const std::string& ABanco, const QString& ANome)
{
    // Here the name box must exist, since Caixa throws otherwise. PreencherLogoUnico instead
    // checks with Possui first.
    auto& nome = ABoleto.Caixa(ABanda.NomeBanco);
    nome.Texto = ANome;
    EsvaziarFiguras(ABanda.Banda);
    const auto tratamento = Tratamento(ABanco, ABanda.Entrega);
    if (tratamento.Logo) {
        // The first logo row whose Banco equals the code is used. Without such a row, the band
        // keeps no picture even when a logo is asked for.
        const auto logo =
            std::find_if(ALogos.begin(), ALogos.end(), [&](const TLogoBanco& l) { return ABanco == l.Banco; });
        if (logo != ALogos.end())
            RecolocarFigura(ABoleto, ABanda, *logo);
    }
    switch (tratamento.Nome) {
    case TNome::Esvaziar: nome.Texto.clear(); break;
    case TNome::Manter: break;
    case TNome::Manter8: nome.TamanhoFonte = 8; break;
    case TNome::Manter10: nome.TamanhoFonte = 10; break;
    case TNome::Manter15: nome.TamanhoFonte = 15; break;
    }
}

// Takes ALogos.front(), so the span must hold at least one row. The name box is optional in this
// case.
void PreencherLogoUnico(TBoletoForm& ABoleto, const TBancoBanda& ABanda, std::span<const TLogoBanco> ALogos,
                        const QString& ANome, bool AManterNome)
{
    EsvaziarFiguras(ABanda.Banda);
    RecolocarFigura(ABoleto, ABanda, ALogos.front());
    if (ABoleto.Possui(ABanda.NomeBanco))
        ABoleto.Caixa(ABanda.NomeBanco).Texto = AManterNome ? ANome : QString();
}

// The special cases are checked before the generic code-digit form. For example, bank "001" with
// digit "9" gives "001-9". Bank "237" with a correspondent other than "229" or "707" also falls
// through to the generic form.
QString CodigoBancoImpresso(const std::string& ABanco, const std::string& ACorrespondente, const QString& ADigito,
                            bool AEntrega)
{
    if (ABanco == "237" && ACorrespondente == "229")
        return "237-2";
    if (ABanco == "094")
        return AEntrega ? "094-9" : "094-1";
    if (ABanco == "748")
        return "748-X";
    if (ABanco == "237" && ACorrespondente == "707")
        return "237-4";
    if (ABanco == "329")
        return "329-8";
    return QString::fromStdString(ABanco) + "-" + ADigito;
}

// Only the generic caption names a bank, by inserting ANomeBandaAposLogo.
QString LegendaLocalPagamento(const std::string& ABanco, const std::string& ACorrespondente,
                              const QString& ANomeBandaAposLogo)
{
    if (ABanco == "341")
        return "Local de Pagamento (ATÉ O VENCIMENTO PAGUE PREFERENCIALMENTE NO ITAU)";
    if (ABanco == "399")
        return "Local de Pagamento (Pagar preferencialmente em agência do HSBC)";
    if (ABanco == "409")
        return "Local de Pagamento:   Até o vencimento pagável em qualquer Banco.";
    if (ABanco == "001" || ABanco == "329")
        return "Local de Pagamento";
    if (ABanco == "237" && (ACorrespondente == "229" || ACorrespondente == "707"))
        return "Local de Pagamento";
    return "Local de Pagamento (Pagável preferencialmente em qualquer Agência " + ANomeBandaAposLogo + ")";
}
