// Remittance writing and return reading of 100,000 titles in CNAB 400 and of
// 49,999 in CNAB 240 (the most one batch's 99,999 records hold), against two
// floors of the same number of lines of the same width with no field logic:
// writing them to disk through the same file writer (its fsync makes it the
// disk's time as much as the code's), and copying them into a list in
// memory. Every benchmark runs a fixed number of iterations, each timed, and
// the closing note gives each file's median against both floors' medians.
// Each benchmark stands alone: a failure skips it, not the others.

#include "cbCobranca.h"
#include "cbData.h"
#include "cbLinhas.h"
#include "cbRegistro.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <malloc.h>
#include <map>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kIteracoes = 9;
constexpr int kTitulos400 = 100000;
constexpr int kTitulos240 = 49999;

int Titulos(TLayoutArquivo ALayout) { return ALayout == laCNAB240 ? kTitulos240 : kTitulos400; }

// Each benchmark's iterations, in seconds, for the closing note's medians.
std::map<std::string, std::vector<double>> tempos;

// Runs corpo once per iteration, each timed apart under AChave.
template <typename Corpo>
void Iteracoes(benchmark::State& state, const std::string& AChave, Corpo ACorpo)
{
    std::vector<double>& t = tempos[AChave];
    for (auto _ : state) {
        const auto inicio = std::chrono::steady_clock::now();
        ACorpo();
        t.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count());
    }
}

double MedianaMs(const std::string& ANome)
{
    std::vector<double> v = tempos[ANome];
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const std::size_t m = v.size() / 2;
    return (v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2) * 1000;
}

// Runs one benchmark's body; an error ends that benchmark alone, reported with its message.
template <typename Corpo>
void Isolado(benchmark::State& state, Corpo ACorpo)
{
    try {
        ACorpo();
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

std::string Arquivo(const std::string& ANome)
{
    return (std::filesystem::temp_directory_path() / ("cbbench_" + std::to_string(::getpid()) + "_" + ANome)).string();
}

TcbTitulo Titulo(const std::string& ABanco, int ANumero)
{
    TcbTitulo T;
    T.Cedente.TipoInscricao = tiPessoaJuridica;
    T.Cedente.NumeroCPFCGC = "12345678000195";
    T.Cedente.Nome = "Empresa Cedente Ltda";
    T.Cedente.CodigoCedente = "123456";
    T.Cedente.ContaBancaria.Banco.SetCodigo(ABanco);
    T.Cedente.ContaBancaria.CodigoAgencia = "1234";
    T.Cedente.ContaBancaria.DigitoAgencia = "5";
    T.Cedente.ContaBancaria.NumeroConta = "67890";
    T.Cedente.ContaBancaria.DigitoConta = "1";
    T.SeuNumero = "SEU-" + std::to_string(ANumero);
    T.NossoNumero = std::to_string(ANumero);
    T.Carteira = "109";
    T.NumeroDocumento = "DOC" + std::to_string(ANumero);
    T.DataVencimento = EncodeDate(2025, 3, 10);
    T.DataDocumento = EncodeDate(2025, 2, 1);
    T.DataProtesto = EncodeDate(2025, 3, 20);
    T.ValorDocumento = Currency::FromCents(100000 + ANumero);
    T.ValorMoraJuros = Currency::FromCents(123);
    T.ValorDesconto = Currency::FromCents(1000);
    T.DataDesconto = EncodeDate(2025, 3, 5);
    T.Sacado.TipoInscricao = tiPessoaFisica;
    T.Sacado.NumeroCPFCGC = "12345678901";
    T.Sacado.Nome = "José da Conceição";
    T.Sacado.Endereco.Rua = "Rua das Flores";
    T.Sacado.Endereco.Numero = "100";
    T.Sacado.Endereco.Bairro = "Centro";
    T.Sacado.Endereco.CEP = "12345678";
    T.Sacado.Endereco.Cidade = "São Paulo";
    T.Sacado.Endereco.Estado = "SP";
    return T;
}

void Preencher(TcbCobranca& c, const std::string& ABanco, TLayoutArquivo ALayout)
{
    c.LayoutArquivo = ALayout;
    c.DataArquivo = EncodeDate(2025, 3, 1);
    c.NumeroArquivo = 1;
    for (int i = 1; i <= Titulos(ALayout); ++i)
        c.Titulos.Add(Titulo(ABanco, i));
}

// A return file of the bank made from the remittance's lines: the header
// turned into a return header and each detail given the return's fields.
void GravarRetorno400(const std::string& ARemessa, const std::string& ARetorno)
{
    std::vector<std::string> linhas;
    cbArquivo::LerLinhasArquivo(ARemessa, linhas);
    linhas.front().replace(0, 19, "02RETORNO01COBRANCA");
    linhas.front().replace(108, 5, "00001");
    const std::string zeros(13, '0');
    for (std::size_t i = 1; i + 1 < linhas.size(); ++i) {
        std::string& l = linhas[i];
        l.replace(108, 2, "06");
        for (const std::size_t pos : {153, 176, 215, 228, 241, 267, 280})
            l.replace(pos - 1, 13, zeros);
        l.replace(295, 6, "170325");
    }
    cbArquivo::GravarLinhasArquivo(ARetorno, linhas);
}

void GravarRetorno240(const std::string& ARemessa, const std::string& ARetorno)
{
    std::vector<std::string> linhas;
    cbArquivo::LerLinhasArquivo(ARemessa, linhas);
    linhas[0][142] = '2';
    linhas[1].replace(8, 3, "T01");
    const std::string zeros(15, '0');
    for (std::size_t i = 2; i + 2 < linhas.size(); i += 2) {
        const std::string p = linhas[i];
        std::string t(240, ' ');
        t.replace(0, 13, p.substr(0, 13));
        t.replace(13, 4, "T 06");
        t.replace(46, 10, p.substr(47, 10));
        t.replace(58, 11, p.substr(62, 11));
        t.replace(73, 8, p.substr(77, 8));
        t.replace(81, 15, p.substr(85, 15));
        t.replace(198, 15, zeros);
        std::string u(240, ' ');
        u.replace(0, 13, linhas[i + 1].substr(0, 13));
        u[13] = 'U';
        for (const std::size_t pos : {18, 33, 48, 63, 108, 123})
            u.replace(pos - 1, 15, zeros);
        u.replace(145, 8, "17032025");
        linhas[i] = t;
        linhas[i + 1] = u;
    }
    cbArquivo::GravarLinhasArquivo(ARetorno, linhas);
}

void Remessa(benchmark::State& state, const std::string& ABanco, TLayoutArquivo ALayout, int ALinhasPorTitulo)
{
    Isolado(state, [&] {
        TcbCobranca c;
        Preencher(c, ABanco, ALayout);
        c.NomeArquivo = Arquivo("remessa_" + ABanco);
        c.GerarRemessa();
        Iteracoes(state, "remessa" + ABanco, [&] { benchmark::DoNotOptimize(c.GerarRemessa()); });
        std::filesystem::remove(c.NomeArquivo);
        state.SetItemsProcessed(state.iterations() * Titulos(ALayout) * ALinhasPorTitulo);
    });
}

// The bank's records alone, in memory.
void Registros(benchmark::State& state, const std::string& ABanco, TLayoutArquivo ALayout, int ALinhasPorTitulo)
{
    Isolado(state, [&] {
        TcbCobranca c;
        Preencher(c, ABanco, ALayout);
        const auto regra = CriarInstanciaClasse("TcbBanco" + ABanco);
        std::vector<std::string> linhas;
        regra->GerarRemessa(c, linhas);
        Iteracoes(state, "registros" + ABanco, [&] {
            regra->GerarRemessa(c, linhas);
            benchmark::DoNotOptimize(linhas.data());
        });
        state.SetItemsProcessed(state.iterations() * Titulos(ALayout) * ALinhasPorTitulo);
    });
}

void Retorno(benchmark::State& state, const std::string& ABanco, TLayoutArquivo ALayout, int ALinhasPorTitulo)
{
    Isolado(state, [&] {
        TcbCobranca c;
        Preencher(c, ABanco, ALayout);
        c.NomeArquivo = Arquivo("remessa_" + ABanco);
        c.GerarRemessa();
        TcbCobranca retorno;
        retorno.NomeArquivo = Arquivo("retorno_" + ABanco);
        if (ALayout == laCNAB240)
            GravarRetorno240(c.NomeArquivo, retorno.NomeArquivo);
        else
            GravarRetorno400(c.NomeArquivo, retorno.NomeArquivo);
        std::filesystem::remove(c.NomeArquivo);
        retorno.LerRetorno();
        Iteracoes(state, "retorno" + ABanco, [&] {
            benchmark::DoNotOptimize(retorno.LerRetorno());
            if (retorno.Titulos.Count() != Titulos(ALayout))
                throw ECobranca("retorno incompleto");
        });
        std::filesystem::remove(retorno.NomeArquivo);
        state.SetItemsProcessed(state.iterations() * Titulos(ALayout) * ALinhasPorTitulo);
    });
}

// The floor: the same number of lines of the same width, through the same
// file writer, with no field built.
void Piso(benchmark::State& state, std::size_t ATamanho, int ALinhas)
{
    const std::string nome = Arquivo("piso_" + std::to_string(ATamanho));
    const std::vector<std::string> linhas(static_cast<std::size_t>(ALinhas), std::string(ATamanho, '0'));
    Iteracoes(state, "piso" + std::to_string(ATamanho), [&] { cbArquivo::GravarLinhasArquivo(nome, linhas); });
    std::filesystem::remove(nome);
    state.SetItemsProcessed(state.iterations() * ALinhas);
}

// The floor in memory: the same lines copied into a list, no field built.
void PisoMemoria(benchmark::State& state, std::size_t ATamanho, int ALinhas)
{
    const std::string linha(ATamanho, '0');
    std::vector<std::string> linhas;
    Iteracoes(state, "memoria" + std::to_string(ATamanho), [&] {
        linhas.clear();
        for (int i = 0; i < ALinhas; ++i)
            linhas.push_back(linha);
        benchmark::DoNotOptimize(linhas.data());
    });
    state.SetItemsProcessed(state.iterations() * ALinhas);
}

void BM_Remessa400_341(benchmark::State& s) { Remessa(s, "341", laCNAB400, 1); }
void BM_Retorno400_341(benchmark::State& s) { Retorno(s, "341", laCNAB400, 1); }
void BM_Piso400(benchmark::State& s) { Isolado(s, [&] { Piso(s, 400, kTitulos400 + 2); }); }
void BM_Registros400_341(benchmark::State& s) { Registros(s, "341", laCNAB400, 1); }
void BM_PisoMemoria400(benchmark::State& s) { Isolado(s, [&] { PisoMemoria(s, 400, kTitulos400 + 2); }); }
void BM_Remessa240_104(benchmark::State& s) { Remessa(s, "104", laCNAB240, 2); }
void BM_Retorno240_104(benchmark::State& s) { Retorno(s, "104", laCNAB240, 2); }
void BM_Piso240(benchmark::State& s) { Isolado(s, [&] { Piso(s, 240, 2 * kTitulos240 + 4); }); }
void BM_Registros240_104(benchmark::State& s) { Registros(s, "104", laCNAB240, 2); }
void BM_PisoMemoria240(benchmark::State& s) { Isolado(s, [&] { PisoMemoria(s, 240, 2 * kTitulos240 + 4); }); }

BENCHMARK(BM_Remessa400_341)->Unit(benchmark::kMillisecond)->Iterations(kIteracoes);
BENCHMARK(BM_Retorno400_341)->Unit(benchmark::kMillisecond)->Iterations(kIteracoes);
BENCHMARK(BM_Piso400)->Unit(benchmark::kMillisecond)->Iterations(kIteracoes);
BENCHMARK(BM_Registros400_341)->Unit(benchmark::kMillisecond)->Iterations(kIteracoes);
BENCHMARK(BM_PisoMemoria400)->Unit(benchmark::kMillisecond)->Iterations(kIteracoes);
BENCHMARK(BM_Remessa240_104)->Unit(benchmark::kMillisecond)->Iterations(kIteracoes);
BENCHMARK(BM_Retorno240_104)->Unit(benchmark::kMillisecond)->Iterations(kIteracoes);
BENCHMARK(BM_Piso240)->Unit(benchmark::kMillisecond)->Iterations(kIteracoes);
BENCHMARK(BM_Registros240_104)->Unit(benchmark::kMillisecond)->Iterations(kIteracoes);
BENCHMARK(BM_PisoMemoria240)->Unit(benchmark::kMillisecond)->Iterations(kIteracoes);

// Each file's median against the medians of the disk floor and of the in-memory floor of its width.
void NotaFinal()
{
    struct Arquivo {
        const char* nome;
        const char* benchmark;
        const char* disco;
        const char* memoria;
    };
    const Arquivo arquivos[] = {
        {"remittance 400", "remessa341", "piso400", "memoria400"},
        {"return 400", "retorno341", "piso400", "memoria400"},
        {"remittance 240", "remessa104", "piso240", "memoria240"},
        {"return 240", "retorno104", "piso240", "memoria240"},
    };
    std::printf("medians of %d iterations; floors: disk 400 %.1f ms, in memory 400 %.1f ms, disk 240 %.1f ms, "
                "in memory 240 %.1f ms\n",
                kIteracoes, MedianaMs("piso400"), MedianaMs("memoria400"), MedianaMs("piso240"), MedianaMs("memoria240"));
    for (const Arquivo& a : arquivos) {
        const double ms = MedianaMs(a.benchmark), disco = MedianaMs(a.disco), memoria = MedianaMs(a.memoria);
        if (ms <= 0 || disco <= 0 || memoria <= 0)
            continue;
        std::printf("%s: %.1f ms, %.2fx the disk floor (goal at most 3x: %s), %.2fx the in-memory floor\n", a.nome,
                    ms, ms / disco, ms / disco <= 3 ? "met" : "missed", ms / memoria);
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Keep freed memory in the process: otherwise every pass over 100,000
    // titles pays for fresh pages and the benchmark measures page faults.
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_THRESHOLD, 1 << 30);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    NotaFinal();
    benchmark::Shutdown();
    return 0;
}
