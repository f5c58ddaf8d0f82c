// Any bytes as a DDA file of any layout: reading ends in a refusal, a field
// that does not convert, or items; never a crash or a stray exception.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "dda/DdaArquivo.h"

using namespace kavri::dda;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    if (tamanho == 0) return 0;
    // The first byte picks the layout and the bar-code layout rows.
    const LeiauteDda leiaute = static_cast<LeiauteDda>(dados[0] % 3);
    LeiautesBoleto leiautes;
    for (int banco : {237, 33, 341}) {
        leiautes[banco]["VALOR_DOCUMENTO"] = {10, 10 + (dados[0] >> 5), {}};
        leiautes[banco]["FATOR_VENCIMENTO"] = {6, 4, {}};
        leiautes[banco]["CAMPO_LIVRE"] = {20 + (dados[0] >> 6), 25, {}};
        leiautes[banco]["DIGITO_CODIGO_BARRA"] = {5, 1, {}};
    }
    const std::string_view bytes(reinterpret_cast<const char*>(dados + 1), tamanho - 1);
    try {
        const EstruturaDda e = LeEstrutura(bytes, leiaute);
        (void)TextoArquivo(e);
        (void)LeCabecalho(e, leiaute);
        for (const RegistroDda& r : e.registros) (void)LeItem(r, leiaute, leiautes);
    } catch (const ArquivoRecusado&) {
    } catch (const CampoInvalido&) {
    }
    return 0;
}
