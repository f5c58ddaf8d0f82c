/*
 * Checks how the enabled bands are stacked onto pages. PrepararPaginas returns, for each page,
 * each band with its top, and the test reduces this to band names and tops so it can compare them
 * with the table. The tops show the heights: for bank 237 the first part ends at 367 and the
 * registration form at 706. Adding the 187-high delivery receipt pushes the registration form to
 * 554 and bandDetalhe to the top of a second page.
 */
#include "TitulosExemplo.h"
#include "cbEscolhaBoleto.h"
#include "cbPaginasBoleto.h"

namespace {

struct CasoPaginas {
    const char* Banco;
    bool Entrega;
    bool Ficha;
    // bands of each page as name and top
    std::vector<std::vector<std::pair<std::string, int>>> Esperado;
};

class Paginas : public TesteBoleto, public testing::WithParamInterface<CasoPaginas> {};

TEST_P(Paginas, BandasHabilitadasEmpilhadas)
{
    auto t = TituloExemplo(GetParam().Banco);
    t.ImprimeComprovanteEntrega = GetParam().Entrega ? aSim : aNao;
    t.ImprimeFichaRegistro = GetParam().Ficha ? tSim : tNao;
    const auto boleto = CriarBoletoPreenchido(t);
    std::vector<std::vector<std::pair<std::string, int>>> paginas;
    for (const auto& pagina : PrepararPaginas(*boleto)) {
        paginas.emplace_back();
        for (const auto& [banda, topo] : pagina)
            paginas.back().emplace_back(banda->Nome, topo);
    }
    EXPECT_EQ(paginas, GetParam().Esperado);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Paginas,
    testing::Values(CasoPaginas{"237", false, false, {{{"QRSubDetail1", 0}, {"bandDetalhe", 367}}}},
                    CasoPaginas{"237", false, true, {{{"QRSubDetail1", 0}, {"QRFichaRegistro", 367}, {"bandDetalhe", 706}}}},
                    CasoPaginas{"237", true, true,
                                {{{"QRBandComprovanteEntrega", 0}, {"QRSubDetail1", 187}, {"QRFichaRegistro", 554}},
                                 {{"bandDetalhe", 0}}}},
                    CasoPaginas{"104", false, false, {{{"QRSubDetail1", 0}, {"bandDetalhe", 390}}}}));

} // namespace
