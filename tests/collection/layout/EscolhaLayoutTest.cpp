/*
 * Checks that the layout chosen for a title depends on the bank and on CobrancaRegistrada, and
 * that CriarBoletoPreenchido builds the same layout. For bank 399, only CobrancaRegistrada 0 gives
 * the unregistered layout, while 1 and 2 give the general one. Banks 104 and 021 get their own
 * layouts whatever the flag. Banks 001, 237 and 341 get the general layout.
 */
#include "TitulosExemplo.h"
#include "cbEscolhaBoleto.h"

namespace {

struct CasoEscolha {
    const char* Banco;
    int CobrancaRegistrada;
    TBoletoForm::TModelo Esperado;
};

class EscolhaLayout : public TesteBoleto, public testing::WithParamInterface<CasoEscolha> {};

TEST_P(EscolhaLayout, PeloBancoECobrancaRegistrada)
{
    auto t = TituloExemplo(GetParam().Banco);
    t.CobrancaRegistrada = GetParam().CobrancaRegistrada;
    EXPECT_EQ(EscolherLayout(t), GetParam().Esperado);
    // The filled slip's Modelo must agree with EscolherLayout for the same title.
    EXPECT_EQ(CriarBoletoPreenchido(t)->Modelo(), GetParam().Esperado);
}

INSTANTIATE_TEST_SUITE_P(Bancos, EscolhaLayout,
                         testing::Values(CasoEscolha{"399", 0, TBoletoForm::mdSemRegistro},
                                         CasoEscolha{"399", 1, TBoletoForm::mdGeral},
                                         CasoEscolha{"399", 2, TBoletoForm::mdGeral},
                                         CasoEscolha{"104", 1, TBoletoForm::md104},
                                         CasoEscolha{"104", 0, TBoletoForm::md104},
                                         CasoEscolha{"021", 1, TBoletoForm::md021},
                                         CasoEscolha{"021", 0, TBoletoForm::md021},
                                         CasoEscolha{"001", 1, TBoletoForm::mdGeral},
                                         CasoEscolha{"237", 0, TBoletoForm::mdGeral},
                                         CasoEscolha{"341", 0, TBoletoForm::mdGeral}));

} // namespace
