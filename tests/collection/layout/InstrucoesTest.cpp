/*
 * Checks which lines each of the three instruction boxes holds, and in what order, for a table of
 * banks and title settings. Every case starts from the bank's sample title, sets its registration
 * flag and turns the registration form on, then runs its own adjustment before the slip is filled.
 * Because the adjustment runs last, it can override anything the sample or those two settings put
 * there. The expected list is compared whole against txtInstrucoes, txtInstrucoes2 and
 * txtInstrucoes3, so all three boxes must carry the same lines.
 */
#include "TitulosExemplo.h"
#include "cbData.h"
#include "cbEscolhaBoleto.h"

#include <functional>

namespace {

struct CasoInstrucoes {
    const char* Nome;
    const char* Banco;
    int CobrancaRegistrada;
    std::function<void(TcbTitulo&)> Ajuste;
    QStringList Esperado;
};

// Sets every value that yields a generated line: protest date, abatement, discount with its date,
// and interest with its start date. It leaves DataAbatimento alone, yet the expected abatement
// line reads 31/12/2026; the SemDatas case sets that date and the line follows it.
void ComGeradas(TcbTitulo& t)
{
    t.GeraObsevacaoPadraoVariaveis = 1;
    t.DataProtesto = EncodeDate(2027, 1, 10);
    t.ValorAbatimento = Currency::FromCents(500);
    t.ValorDesconto = Currency::FromCents(123456);
    t.DataDesconto = EncodeDate(2026, 12, 20);
    t.ValorMoraJuros = Currency::FromCents(-15);
    t.DataMoraJuros = EncodeDate(2027, 1, 1);
}

void Cessao320(TcbTitulo& t) { t.Cedente.ContaBancaria.BancoCorrespondente = "320"; }

// Expected generated lines, in the order most banks write them: protest, abatement, discount,
// interest. The -15 cents of interest prints as R$ -0,15, with its sign kept.
const QStringList kGeradas = {
    "Protestar em 10/01/2027",
    "Conceder abatimento de R$ 5,00 para pagamento até 31/12/2026",
    "Conceder desconto de R$ 1.234,56 para pagamento até 20/12/2026",
    "Cobrar juros de R$ -0,15 por dia de atraso para pagamento a partir de 01/01/2027",
};
const QString kPropria = "Não receber após 30 dias";
const QString kCessao1 = "Titulo cedido fiduciariamente, não pagar diretamente a Comercio de Pecas Ltda";
const QString kCessao2 = "Comercio de Pecas Ltda CNPJ: 12345678000195";
const QString kCessao3 = "Av. Central, 10 - 29010000 Praia Vitória ES";

class Instrucoes : public TesteBoleto, public testing::WithParamInterface<CasoInstrucoes> {};

// The same expected list must appear in all three instruction boxes; the box name goes into the
// failure message.
TEST_P(Instrucoes, NaOrdemEmTodasAsBandas)
{
    auto t = TituloExemplo(GetParam().Banco);
    t.CobrancaRegistrada = GetParam().CobrancaRegistrada;
    t.ImprimeFichaRegistro = tSim;
    GetParam().Ajuste(t);
    const auto boleto = CriarBoletoPreenchido(t);
    for (const char* caixa : {"txtInstrucoes", "txtInstrucoes2", "txtInstrucoes3"})
        EXPECT_EQ(boleto->Caixa(caixa).Linhas, GetParam().Esperado) << caixa;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Instrucoes,
    testing::Values(
        CasoInstrucoes{"SoProprias", "237", 1, [](TcbTitulo&) {}, {kPropria}},
        CasoInstrucoes{"GeradasSemGeraObservacao", "237", 1,
                       [](TcbTitulo& t) { ComGeradas(t); t.GeraObsevacaoPadraoVariaveis = 2; }, {kPropria}},
        CasoInstrucoes{"GeradasAntesDasProprias", "237", 1, ComGeradas, kGeradas + QStringList{kPropria}},
        CasoInstrucoes{"Banco329PropriasAntes", "329", 1, ComGeradas, QStringList{kPropria} + kGeradas},
        CasoInstrucoes{"SemDatas", "237", 1,
                       [](TcbTitulo& t) {
                           ComGeradas(t);
                           // With these dates zeroed, the protest line disappears and the discount
                           // and interest lines lose their date clause. The abatement line stays
                           // and takes the date set next.
                           t.DataProtesto = t.DataDesconto = t.DataMoraJuros = 0;
                           t.DataAbatimento = EncodeDate(2026, 12, 24);
                           t.ValorDesconto = Currency::FromReais(10);
                       },
                       {"Conceder abatimento de R$ 5,00 para pagamento até 24/12/2026",
                        "Conceder desconto de R$ 10,00", "Cobrar juros de R$ -0,15 por dia de atraso", kPropria}},
        CasoInstrucoes{"Cessao320Geral", "237", 1, Cessao320, {kPropria, kCessao1, kCessao2, kCessao3}},
        CasoInstrucoes{"Cessao320Caixa", "104", 1, Cessao320, {kPropria, kCessao1, kCessao2, kCessao3}},
        CasoInstrucoes{"Cessao320Banestes", "021", 1,
                       [](TcbTitulo& t) { Cessao320(t); ComGeradas(t); }, kGeradas + QStringList{kPropria}},
        CasoInstrucoes{"Cessao320SemRegistro", "399", 0,
                       [](TcbTitulo& t) { Cessao320(t); ComGeradas(t); },
                       kGeradas + QStringList{kPropria, kCessao2, kCessao3}}),
    [](const auto& info) { return std::string(info.param.Nome); });

} // namespace
