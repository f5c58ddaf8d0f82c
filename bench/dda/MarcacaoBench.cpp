// "Marcar todas" and "Inverter" of the DDA window over 1,000 listed slips,
// each tick posted, against a floor of the same clicks with the grid's
// widening left out: the same window, its grid's columns given widths of
// their own (each the width the fit had given it, so that the grid paints
// the same), which the grid never measures. Each round clicks both buttons
// both ways, the way that goes first alternating, so that what the database
// gathers over the run weighs on both alike, and its two ways make a ratio.
// A click is timed until the window has served the events it posted (its
// paint among them), on the clock and in the processor time the window's
// process spends in its own code. The widening is work of that code alone,
// and on a shared machine the clock (and the time in the kernel's calls)
// mostly measures the others' load: the goal (the fitted grid at most 1.1
// times its floor) is judged on the user processor time, which also leaves
// out the server's share that would shrink the ratio. The closing note
// gives, on both clocks, the medians and the median of the rounds' ratios.
// Run on a private cluster:
//   source scripts/pg-cluster.sh && kavri_pg_start && build/bench/dda/dda_marcacao_bench
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <QToolButton>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "HostFixture.h"
#include "Servidos.h"
#include "dda/U_IntegracaoDDA.h"

namespace {

using namespace kavri;

constexpr int kBoletos = 1000;
constexpr int kRodadas = 15;

// The window suites' host session, its base rows and search dialogs, for the whole run.
class Sessao : public test::HostFixture {
public:
    Sessao() { SetUp(); }
    ~Sessao() override { TearDown(); }
    using HostTestSession::hostExec;
    using HostTestSession::hostValue;

private:
    void TestBody() override {}
};

// A click's time on the clock and in the process's own processor time, in milliseconds.
struct Medida {
    double parede = 0;
    double cpu = 0;
};

// The process's processor time in its own code, the system's calls left out
// (on a shared machine their time in the kernel varies with the others' load).
double CpuMs() {
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return static_cast<double>(uso.ru_utime.tv_sec) * 1000 + static_cast<double>(uso.ru_utime.tv_usec) / 1000;
}

// The window over today's file of 1,000 slips, at a laptop's screen size.
struct Ambiente {
    Sessao sessao;
    std::unique_ptr<TF_IntegracaoDDA> janela;

    Ambiente() {
        sessao.hostExec("INSERT INTO kavri_fin.parametro_eletronico_dda VALUES (1, 1, 'BR', 'CNAB240', 0, 5, NULL, NULL)");
        const std::string arquivo = sessao.hostValue(
            "INSERT INTO kavri_fin.importacao_dda (id_importacao_dda, codigo_empresa, codigo_banco, numero_retorno_banco,"
            " data_importacao, data_arquivo) VALUES (nextval('kavri_fin.sq_importacao_dda'), 1, 237, 1, kavri.sysdate(),"
            " kavri.sysdate()::date) RETURNING id_importacao_dda");
        sessao.hostExec(
            "INSERT INTO kavri_fin.importacao_dda_item (id_importacao_dda_item, id_importacao_dda, nome_fornecedor,"
            " valor_doc, modalidade_pagamento) SELECT nextval('kavri_fin.sq_importacao_dda_item'), " + arquivo +
            ", 'FORNECEDOR ' || g, 10.50 * g, '31' FROM generate_series(1, " + std::to_string(kBoletos) + ") g");
        janela = std::make_unique<TF_IntegracaoDDA>();
        janela->resize(1366, 768);
        janela->show();
        test::ServePostados(*janela);
        if (janela->Q_IntegracaoDDA.RecordCount() != kBoletos) throw std::runtime_error("the window lists no 1,000 slips");
    }

    // Fitted: the grid fits and widens its columns, as the window ships. Else
    // each column keeps, as a width of its own, the one it has.
    void Ajusta(bool ajustada) {
        ui::GridControl& grade = *janela->cxGridDDA;
        for (int c = 0; c < grade.Model()->columnCount(); ++c)
            grade.Column(c).Width = ajustada ? 0 : grade.View()->columnWidth(c);
    }

    // One click, until the window has served what it posted.
    Medida Clica(QToolButton* botao) {
        const auto inicio = std::chrono::steady_clock::now();
        const double cpu = CpuMs();
        botao->click();
        test::ServePostados(*janela);
        return {std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inicio).count(),
                CpuMs() - cpu};
    }
};

Ambiente* ambiente = nullptr;  // made in main, after the application

// One round: each button's click fitted and with the widening left out.
struct Rodada {
    Medida ajustada[2], piso[2];
};
std::vector<Rodada> rodadas;

const char* const kBotoes[] = {"Marcar todas", "Inverter"};

double Mediana(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void BM_MarcacaoEmMassa(benchmark::State& state) {
    Ambiente& a = *ambiente;
    // In the order the clerk clicks them: all ticked, then all unticked again.
    QToolButton* const botoes[] = {a.janela->b_SelecionarTodosEtqOV, a.janela->b_InverterSelecaoEtqOV};
    for (auto _ : state) {
        Rodada r;
        for (const bool ajuste : {rodadas.size() % 2 == 0, rodadas.size() % 2 != 0}) {
            a.Ajusta(ajuste);
            for (int b = 0; b < 2; ++b) (ajuste ? r.ajustada : r.piso)[b] = a.Clica(botoes[b]);
        }
        a.Ajusta(true);
        state.SetIterationTime((r.ajustada[0].parede + r.ajustada[1].parede) / 1000);
        rodadas.push_back(r);
    }
    state.counters["slips"] = kBoletos;
}
BENCHMARK(BM_MarcacaoEmMassa)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(kRodadas);

// Per button (0, 1) or both (-1): the medians fitted and floor, and the median of the rounds' ratios.
void Nota(const char* nome, double Medida::*tempo, int botao, bool meta) {
    std::vector<double> ajustada, piso, razoes;
    for (const Rodada& r : rodadas) {
        const double m = botao < 0 ? r.ajustada[0].*tempo + r.ajustada[1].*tempo : r.ajustada[botao].*tempo;
        const double p = botao < 0 ? r.piso[0].*tempo + r.piso[1].*tempo : r.piso[botao].*tempo;
        ajustada.push_back(m);
        piso.push_back(p);
        if (p > 0) razoes.push_back(m / p);
    }
    const double razao = Mediana(razoes);
    std::printf("%s over %d slips, %s: median %.1f ms fitted, %.1f ms with the widening left out; median of the "
                "rounds' ratios %.3fx",
                botao < 0 ? "both clicks" : kBotoes[botao], kBoletos, nome, Mediana(ajustada), Mediana(piso), razao);
    if (meta) std::printf("; goal at most 1.1x: %s", razao > 0 && razao <= 1.1 ? "met" : "missed");
    std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
    const char* plataforma = std::getenv("QT_QPA_PLATFORM");
    if (!plataforma || std::strncmp(plataforma, "offscreen", 9) != 0) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    {
        Ambiente a;
        ambiente = &a;
        benchmark::RunSpecifiedBenchmarks();
        ambiente = nullptr;
    }
    for (const auto& [nome, tempo] : {std::pair{"user processor time", &Medida::cpu}, std::pair{"clock time", &Medida::parede}})
        for (const int botao : {0, 1, -1}) Nota(nome, tempo, botao, botao < 0 && tempo == &Medida::cpu);
    benchmark::Shutdown();
    return 0;
}
