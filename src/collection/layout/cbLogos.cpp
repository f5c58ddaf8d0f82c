/*
 * Holds the constant logo rows of each slip layout and hands them out as spans over static arrays,
 * so callers neither own nor free them. Each row gives a bank code, one picture name per band, and
 * the bank's printed name in Arte.
 */
#include "cbLogos.h"

namespace {

// The general layout has one row per bank code. The rows for 707 and 224 carry no Entrega picture,
// so the delivery band has nothing to show for those banks.
constexpr TLogoBanco kGeral[] = {
    {"033", "imgNomeBancoEntregaSantander", "imgNomeBancoSantander", "imgNomeBancoSantander2", "imgNomeBancoSantander3", "Santander"},
    {"246", "imgNomeBancoEntregaABC", "imgNomeBancoABC", "imgNomeBancoABC2", "imgNomeBancoABC3", "ABC do Brasil"},
    {"212", "imgNomeBancoEntregaOriginal", "imgNomeBancoOriginal", "imgNomeBancoOriginal2", "imgNomeBancoOriginal3", "Banco Original"},
    {"399", "imgNomeBancoEntrega", "imgNomeBanco", "imgNomeBanco2", "imgNomeBanco03", "HSBC"},
    {"356", "imgNomeBancoEntregaReal", "imgNomeBancoReal", "imgNomeBancoReal2", "imgNomeBancoReal3", "Real ABN AMRO"},
    {"748", "imgNomeBancoEntregaSicredi", "imgNomeBancoSicredi", "imgNomeBancoSicredi2", "imgNomeBancoSicredi3", "SICREDI"},
    {"341", "imgNomeBancoEntregaItau", "imgNomeBancoItau", "imgNomeBancoItau2", "imgNomeBancoItau3", "Itaú"},
    {"653", "imgNomeBancoEntregaVoiter", "imgNomeBancoVoiter", "imgNomeBancoVoiter2", "imgNomeBancoVoiter3", "Voiter"},
    {"756", "imgNomeBancoEntregaSicoob", "imgNomeBancoSicoob", "imgNomeBancoSicoob2", "imgNomeBancoSicoob3", "SICOOB"},
    {"707", nullptr, "imgNomeBancoDaycoval1", "imgNomeBancoDaycoval2", "imgNomeBancoDaycoval3", "DAYCOVAL"},
    {"224", nullptr, "imgNomeBancoFibra1", "imgNomebancoFibra2", "imgNomeBancoFibra3", "BANCO FIBRA"},
    {"643", "imgNomeBancoEntregaPine", "imgNomeBancoPine1", "imgNomeBancoPine2", "imgNomeBancoPine3", "Banco Pine"},
    {"329", "imgNomeBancoEntregaQI", "imgNomeBancoQI", "imgNomeBancoQI2", "imgNomeBancoQI3", "QI SCD"},
    {"604", "imgNomeBancoEntregaIndustrial", "imgNomeBancoIndustrial", "imgNomeBancoIndustrial2", "imgNomeBancoIndustrial3", "Banco Industrial"},
    {"457", "imgNomeBancoEntregaUY3", "imgNomeBancoUY3", "imgNomeBancoUY32", "imgNomeBancoUY33", "UY3"},
    {"094", "imgNomeBancoEntregaFinaxis", "imgNomeBancoFinaxis", "imgNomeBancoFinaxis2", "imgNomeBancoFinaxis3", "FINAXIS"},
    {"274", "imgNomeBancoEntregaBMP", "imgNomeBancoBMP", "imgNomeBancoBMP2", "imgNomeBancoBMP3", "Banco BMP"},
};

// The 021 and 104 layouts each carry a single row, which is placed as the layout's only logo
// whatever the account's bank code.
constexpr TLogoBanco k021[] = {
    {"021", "imgNomeBancoEntregaBanestes", "imgNomeBancoBanestes1", "imgNomeBancoBanestes2", "imgNomeBancoBanestes3", "BANESTES"},
};

// This row uses the same first three picture names as the 399 row of the general table. Only its
// Compensacao name differs.
constexpr TLogoBanco k104[] = {
    {"104", "imgNomeBancoEntrega", "imgNomeBanco", "imgNomeBanco2", "imgNomeBanco3", "CAIXA"},
};

// The no-registration layout repeats two rows of the general table, the ones for 399 and 356, and
// no others.
constexpr TLogoBanco kSemRegistro[] = {
    {"399", "imgNomeBancoEntrega", "imgNomeBanco", "imgNomeBanco2", "imgNomeBanco03", "HSBC"},
    {"356", "imgNomeBancoEntregaReal", "imgNomeBancoReal", "imgNomeBancoReal2", "imgNomeBancoReal3", "Real ABN AMRO"},
};

} // namespace

// The arrays have static storage, so the returned spans stay valid for the whole run of the
// program.
std::span<const TLogoBanco> LogosBoletoGeral() { return kGeral; }
std::span<const TLogoBanco> LogosBoleto021() { return k021; }
std::span<const TLogoBanco> LogosBoleto104() { return k104; }
std::span<const TLogoBanco> LogosBoletoSemRegistro() { return kSemRegistro; }
