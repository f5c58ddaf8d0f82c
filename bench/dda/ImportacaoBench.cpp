// The import of a CNAB 240 file of 1,000, 10,000 and 50,000 slips (segments
// G and H) into a database of 100,000 open titles of 5,000 suppliers, against
// two floors at 10,000 and at 50,000: the COPY of the same item rows alone,
// and that COPY plus one bare INSERT of the same file text (the work the
// import cannot avoid), both timed right after each import of their size: the
// server session holds its memory as the import left it, and a text of
// megabytes costs several times more in a session that has not yet held one
// as large. The ratio of import to floor at each size tells the import's own
// share, whatever the indexed table's COPY costs on the machine. A file of
// 10,000 slips with accented payee names (Windows-1252, decoded and stored as
// a second text) shows its heap beside the ASCII files'.
// The first import of a process (a clerk's import is nearly always the
// first) runs for each kind of file (10,000 ASCII, 10,000 accented, 50,000) in
// a fresh process of its own, on a connection of its own: its time, its peak
// of heap bytes beyond the file text, and what the process holds after it
// beyond what it held before (the connection's buffers, which libpq never
// shrinks). The warm imports' peaks are counted as well. Run on a private cluster:
//   source scripts/pg-cluster.sh && kavri_pg_start && build/bench/dda/dda_importacao_bench
#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "GeradorDda.h"
#include "MemoriaHeap.h"
#include "dda/ImportacaoDDA.h"
#include "db/Database.h"
#include "ui/ScriptedDialogs.h"

namespace {

using namespace kavri;
using namespace kavri::test::dda;

constexpr int kFornecedores = 5000;
constexpr int kTitulos = 100000;

struct Conexao {
    PGconn* c = nullptr;
    ~Conexao() { if (c) PQfinish(c); }
};

void Exec(PGconn* c, const std::string& sql) {
    PGresult* r = PQexec(c, sql.c_str());
    const auto s = PQresultStatus(r);
    const std::string erro = PQresultErrorMessage(r);
    PQclear(r);
    if (s != PGRES_COMMAND_OK && s != PGRES_TUPLES_OK) throw std::runtime_error(erro + " in " + sql);
}

PGconn* Conecta(const std::string& banco) {
    PGconn* c = PQconnectdb(("dbname=" + banco).c_str());
    if (PQstatus(c) != CONNECTION_OK) throw std::runtime_error(PQerrorMessage(c));
    PQsetNoticeProcessor(c, [](void*, const char*) {}, nullptr);
    return c;
}

// The supplier of slip i: 5,000 suppliers, each with its own CNPJ root.
std::string Cnpj(int fornecedor) {
    char s[15];
    std::snprintf(s, sizeof s, "%08d0001%02d", 10000000 + fornecedor, fornecedor % 100);
    return s;
}

// Payee names with Windows-1252 letters, as a bank writes them.
std::string NomeAcentuado(int fornecedor) { return Cp1252("AÇÚCAR CAFÉ SÃO JOÃO Nº " + std::to_string(fornecedor)); }

std::string ArquivoCnab240(int boletos, bool acentos) {
    std::vector<std::string> linhas{Cabecalho240{}.Linha(), LoteCabecalho240()};
    linhas.reserve(static_cast<std::size_t>(boletos) * 2 + 4);
    for (int i = 0; i < boletos; ++i) {
        const int fornecedor = i % kFornecedores + 1;
        const std::int64_t centavos = 10000 + (i % 20) * 100;
        SegmentoG g;
        g.codigoBarras = CodigoBarras(i % 3 ? "237" : "341", 1000 + i % 500, centavos, "1234567890123456789012345");
        g.cnpj = Cnpj(fornecedor);
        g.nome = acentos ? NomeAcentuado(fornecedor) : "FORNECEDOR " + std::to_string(fornecedor);
        g.vencimento = "20032026";
        g.valor = centavos;
        g.numero = "DOC" + std::to_string(i);
        g.codigoDesconto = '2';
        g.desconto = 150;
        linhas.push_back(g.Linha());
        SegmentoH h;
        h.codigo2 = '1';
        h.desconto2 = 100;
        linhas.push_back(h.Linha());
    }
    linhas.push_back(LoteTrailer240());
    linhas.push_back(Trailer240());
    return Arquivo(linhas);
}

class Ambiente {
public:
    static Ambiente& Get() {
        static Ambiente a;
        return a;
    }
    db::Database& Db() { return *db_; }
    PGconn* Host() { return host_.c; }
    const std::string& Banco() const { return banco_; }
    const std::string& ArquivoDe(int boletos, bool acentos) {
        auto& caminho = arquivos_[{boletos, acentos}];
        if (caminho.empty()) {
            caminho = (std::filesystem::temp_directory_path() /
                       ("kavri_dda_bench_" + std::to_string(::getpid()) + "_" + std::to_string(boletos) +
                        (acentos ? "_acentos" : "") + ".ret"))
                          .string();
            std::ofstream(caminho, std::ios::binary) << ArquivoCnab240(boletos, acentos);
        }
        return caminho;
    }
    // The ASCII file has CR LF line ends: its text as stored is its bytes.
    std::string TextoDe(int boletos) {
        std::ifstream in(ArquivoDe(boletos, false), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // TRUNCATE, not DELETE: dead rows left by earlier runs would slow the larger file more.
    void Limpa() { Exec(host_.c, "TRUNCATE kavri_fin.importacao_dda_item, kavri_fin.importacao_dda"); }

    ~Ambiente() {
        db_.reset();
        PQfinish(host_.c);
        host_.c = nullptr;
        for (auto& [n, caminho] : arquivos_) std::filesystem::remove(caminho);
        try {
            Conexao admin{Conecta("postgres")};
            Exec(admin.c, "DROP DATABASE IF EXISTS " + banco_ + " WITH (FORCE)");
        } catch (...) {
        }
    }

private:
    Ambiente() : banco_("dda_bench_" + std::to_string(::getpid())) {
        const char* modelo = std::getenv("KAVRI_TEMPLATE_DB");
        Conexao admin{Conecta("postgres")};
        Exec(admin.c, "CREATE DATABASE " + banco_ + " TEMPLATE " + (modelo ? modelo : "kavri_template"));
        host_.c = Conecta(banco_);
        Exec(host_.c,
             "INSERT INTO kavri_fis.empresa (codigo_empresa, razao_social, cgc) VALUES (1, 'Empresa', '11.222.333/0001-81');"
             "INSERT INTO kavri.usuario_empresa VALUES (session_user, 1);"
             "INSERT INTO kavri_mat.fornecedor (codigo_fornecedor, razao_social, cgc)"
             " SELECT g, 'FORNECEDOR ' || g, (10000000 + g)::text || '0001' || lpad((g % 100)::text, 2, '0')"
             " FROM generate_series(1, " + std::to_string(kFornecedores) + ") g;"
             "INSERT INTO kavri_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local,"
             " codigo_fornecedor, numero_titulo, data_vencimento_original, data_vencimento, valor)"
             " SELECT g, 1, 1, g % " + std::to_string(kFornecedores) + " + 1, 'T' || g,"
             " DATE '2026-03-01' + (g % 40), DATE '2026-03-01' + (g % 40), 100 + (g % 20)"
             " FROM generate_series(1, " + std::to_string(kTitulos) + ") g;"
             "INSERT INTO kavri_fin.config_boleto (sequencial_config_boleto, ordem, codigo_banco, nome_campo, posicao,"
             " tamanho, tipo) SELECT row_number() OVER (), o, b, n, p, t, 0"
             " FROM (VALUES (237), (341)) bb(b), (VALUES (1, 'DIGITO_CODIGO_BARRA', 5, 1), (2, 'FATOR_VENCIMENTO', 6, 4),"
             " (3, 'VALOR_DOCUMENTO', 10, 10), (4, 'CAMPO_LIVRE', 20, 25)) v(o, n, p, t)");
        // As the host's autovacuum leaves settled tables: statistics and the visibility map.
        Exec(host_.c, "VACUUM ANALYZE");
        db_ = std::make_unique<db::Database>("Data_Base");
        db_->Attach(host_.c);
    }

    std::string banco_;
    Conexao host_;
    std::unique_ptr<db::Database> db_;
    std::map<std::pair<int, bool>, std::string> arquivos_;
};

// One import of the file, its heap peak beyond the bytes held before and the file's own size.
struct Medida {
    double segundos = 0;
    double bytesPorBoleto = 0;
};

double Desde(std::chrono::steady_clock::time_point inicio) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
}

Medida Importa(db::Database& db, const std::string& arquivo, int boletos) {
    const auto tamanho = static_cast<double>(std::filesystem::file_size(arquivo));
    ui::ScriptedDialogs dialogos;
    dda::ImportacaoDDA importacao(db, dialogos);
    const std::size_t antes = bench::BytesEmUso();
    bench::ReiniciaPico();
    const auto inicio = std::chrono::steady_clock::now();
    importacao.Importa(dda::LeiauteDda::Bradesco240, arquivo, 1);
    return {Desde(inicio), (static_cast<double>(bench::PicoBytes() - antes) - tamanho) / boletos};
}

Medida Importa(Ambiente& a, int boletos, bool acentos = false) {
    return Importa(a.Db(), a.ArquivoDe(boletos, acentos), boletos);
}

// The first import of a fresh process: its measure, and the heap bytes the
// process holds after it beyond those it held before, the import's own
// objects gone.
struct Primeira {
    Medida medida;
    double retidos = 0;
};

constexpr const char* kPrimeiraImportacao = "--primeira-importacao";

// The child's side: one import on a connection of its own, its figures printed for the parent.
int ImportaEmProcessoNovo(const std::string& banco, const std::string& arquivo, int boletos) {
    Conexao conexao{Conecta(banco)};
    db::Database db("Data_Base");
    db.Attach(conexao.c);
    const std::size_t antes = bench::BytesEmUso();
    const Medida m = Importa(db, arquivo, boletos);
    const double retidos = static_cast<double>(bench::BytesEmUso()) - static_cast<double>(antes);
    std::printf("%.6f %.1f %.0f\n", m.segundos, m.bytesPorBoleto, retidos);
    return 0;
}

// The parent's side: the file's first import in a process started for it.
Primeira PrimeiraEmProcessoNovo(Ambiente& a, int boletos, bool acentos) {
    a.Limpa();
    const std::string comando = std::filesystem::read_symlink("/proc/self/exe").string() + " " +
                                kPrimeiraImportacao + " " + a.Banco() + " " + a.ArquivoDe(boletos, acentos) + " " +
                                std::to_string(boletos);
    FILE* filho = ::popen(comando.c_str(), "r");
    if (!filho) throw std::runtime_error("could not start " + comando);
    Primeira p;
    const int lidos = std::fscanf(filho, "%lf %lf %lf", &p.medida.segundos, &p.medida.bytesPorBoleto, &p.retidos);
    if (::pclose(filho) != 0 || lidos != 3) throw std::runtime_error("the first import failed: " + comando);
    return p;
}

// The item rows just imported, as COPY text.
std::string LinhasImportadas(PGconn* c) {
    std::string dados;
    PQclear(PQexec(c, "COPY kavri_fin.importacao_dda_item TO STDOUT"));
    char* linha = nullptr;
    int n;
    while ((n = PQgetCopyData(c, &linha, 0)) > 0) {
        dados.append(linha, static_cast<std::size_t>(n));
        PQfreemem(linha);
    }
    PQclear(PQgetResult(c));
    return dados;
}

// The floor's first part: the same item rows written by COPY.
double CopiaLinhas(PGconn* c, const std::string& dados) {
    Exec(c, "TRUNCATE kavri_fin.importacao_dda_item");
    const auto inicio = std::chrono::steady_clock::now();
    PQclear(PQexec(c, "COPY kavri_fin.importacao_dda_item FROM STDIN"));
    PQputCopyData(c, dados.data(), static_cast<int>(dados.size()));
    PQputCopyEnd(c, nullptr);
    PGresult* fim = PQgetResult(c);
    const bool ok = PQresultStatus(fim) == PGRES_COMMAND_OK;
    PQclear(fim);
    const double tempo = Desde(inicio);
    if (!ok) throw std::runtime_error("COPY failed");
    return tempo;
}

// The floor's second part: the same file text in one bare INSERT, bound as one text parameter.
double InsereTexto(Ambiente& a, const std::string& texto) {
    a.Limpa();
    const char* valores[] = {texto.c_str()};
    const int tamanhos[] = {static_cast<int>(texto.size())};
    const int formatos[] = {0};
    const auto inicio = std::chrono::steady_clock::now();
    PGresult* r = PQexecParams(a.Host(),
                               "INSERT INTO kavri_fin.importacao_dda (id_importacao_dda, codigo_empresa, codigo_banco,"
                               " numero_retorno_banco, data_importacao, data_arquivo, arquivo)"
                               " VALUES (1, 1, 237, 1, kavri.sysdate(), DATE '2026-03-10', $1)",
                               1, nullptr, valores, tamanhos, formatos, 0);
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
    PQclear(r);
    const double tempo = Desde(inicio);
    if (!ok) throw std::runtime_error("INSERT failed");
    return tempo;
}

// A file: its slips, and whether its payee names are accented.
using Arquivo = std::pair<int, bool>;
std::map<Arquivo, double> bytesPorBoleto;  // the most of any warm import, per file
// Each warm import's seconds per file, and each floor's per size: the summary
// compares medians, which one slow iteration of a busy machine does not move.
std::map<Arquivo, std::vector<double>> importacoes;
std::map<int, std::vector<double>> copias, insercoes;

double MedianaMs(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t m = v.size() / 2;
    return (v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2) * 1000;
}

// Each import's time is the iteration's. With floors, each import is followed
// by the floor of the same work, so that both meet the machine and the server
// session as they are then: the COPY of the rows it wrote, and the bare
// INSERT of its text.
void BM_ImportaCnab240(benchmark::State& state) {
    Ambiente& a = Ambiente::Get();
    const int boletos = static_cast<int>(state.range(0));
    const bool pisos = state.range(1) != 0;
    const bool acentos = state.range(2) != 0;
    const Arquivo arquivo{boletos, acentos};
    const std::string texto = pisos ? a.TextoDe(boletos) : std::string();
    for (auto _ : state) {
        a.Limpa();
        const Medida m = Importa(a, boletos, acentos);
        state.SetIterationTime(m.segundos);
        importacoes[arquivo].push_back(m.segundos);
        bytesPorBoleto[arquivo] = std::max(bytesPorBoleto[arquivo], m.bytesPorBoleto);
        if (pisos) {
            copias[boletos].push_back(CopiaLinhas(a.Host(), LinhasImportadas(a.Host())));
            insercoes[boletos].push_back(InsereTexto(a, texto));
        }
    }
    state.counters["slips"] = static_cast<double>(boletos);
    state.counters["heap_B_per_slip"] = bytesPorBoleto[arquivo];
    if (pisos) {
        state.counters["floor_copy_ms"] = MedianaMs(copias[boletos]);
        state.counters["floor_insert_ms"] = MedianaMs(insercoes[boletos]);
    }
}
BENCHMARK(BM_ImportaCnab240)
    ->ArgNames({"slips", "floors", "accents"})
    ->Args({1000, 0, 0})
    ->Args({10000, 1, 0})
    ->Args({10000, 0, 1})
    ->Args({50000, 1, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(7);

}  // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::string(argv[1]) == kPrimeiraImportacao)
        return ImportaEmProcessoNovo(argv[2], argv[3], std::stoi(argv[4]));
    benchmark::Initialize(&argc, argv);
    // The first import of each kind of file, each in a process of its own:
    // cold caches and fresh memory, as a clerk meets them.
    Ambiente& a = Ambiente::Get();
    const Primeira fria = PrimeiraEmProcessoNovo(a, 10000, false);
    const Primeira friaAcentos = PrimeiraEmProcessoNovo(a, 10000, true);
    const Primeira fria50 = PrimeiraEmProcessoNovo(a, 50000, false);
    a.Limpa();
    const std::pair<const char*, const Primeira*> primeiras[] = {
        {"10,000", &fria}, {"10,000 accented", &friaAcentos}, {"50,000", &fria50}};
    for (const auto& [nome, p] : primeiras)
        std::printf("first import of a fresh process, %s: %.1f ms, heap beyond the text %.0f bytes per slip, "
                    "held after it beyond before %.0f bytes\n",
                    nome, p->medida.segundos * 1000, p->medida.bytesPorBoleto, p->retidos);
    benchmark::RunSpecifiedBenchmarks();
    const double mil = MedianaMs(importacoes[{1000, false}]);
    const double dezMil = MedianaMs(importacoes[{10000, false}]);
    const double cinquentaMil = MedianaMs(importacoes[{50000, false}]);
    const double fria_ms = fria.medida.segundos * 1000;
    const double copia10 = MedianaMs(copias[10000]), texto10 = MedianaMs(insercoes[10000]);
    const double copia50 = MedianaMs(copias[50000]), texto50 = MedianaMs(insercoes[50000]);
    if (mil > 0 && dezMil > 0 && cinquentaMil > 0 && copia10 > 0 && texto10 > 0 && copia50 > 0 && texto50 > 0) {
        const double piso10 = copia10 + texto10, piso50 = copia50 + texto50;
        const double razao10 = dezMil / piso10, razao50 = cinquentaMil / piso50;
        std::printf("medians: import 1,000: %.1f ms; import 10,000: %.1f ms warm, %.1f ms first; "
                    "import 50,000: %.1f ms\n",
                    mil, dezMil, fria_ms, cinquentaMil);
        std::printf("floors of 10,000: COPY %.1f ms; COPY + INSERT of the text %.1f ms (%.1f + %.1f)\n", copia10,
                    piso10, copia10, texto10);
        std::printf("floors of 50,000: COPY %.1f ms; COPY + INSERT of the text %.1f ms (%.1f + %.1f); "
                    "COPY 50,000/10,000 %.2fx\n",
                    copia50, piso50, copia50, texto50, copia50 / copia10);
        std::printf("import/(COPY+INSERT): 10,000 %.2fx (first %.2fx); 50,000 %.2fx; 50,000 ratio/10,000 ratio "
                    "%.2fx; import/COPY: 10,000 %.2fx; 50,000 %.2fx\n",
                    razao10, fria_ms / piso10, razao50, razao50 / razao10, dezMil / copia10, cinquentaMil / copia50);
        std::printf("ratios of the imports: 10,000/1,000 %.2fx; 50,000/10,000 %.2fx\n", dezMil / mil,
                    cinquentaMil / dezMil);
        std::printf("goal at 50,000: at most 2x its floor: %s (%.2fx); at most 1.1x the 10,000 ratio: %s (%.2fx)\n",
                    razao50 <= 2 ? "met" : "missed", razao50, razao50 / razao10 <= 1.1 ? "met" : "missed",
                    razao50 / razao10);
    }
    const double acentos = bytesPorBoleto[{10000, true}];
    std::printf("heap beyond the text, bytes per slip (most of the warm imports): 1,000 %.0f; 10,000 %.0f; "
                "10,000 accented %.0f; 50,000 %.0f; first imports: 10,000 %.0f, 10,000 accented %.0f, 50,000 %.0f; "
                "goal at most 2048: %s\n",
                bytesPorBoleto[{1000, false}], bytesPorBoleto[{10000, false}], acentos,
                bytesPorBoleto[{50000, false}], fria.medida.bytesPorBoleto, friaAcentos.medida.bytesPorBoleto,
                fria50.medida.bytesPorBoleto,
                std::max({acentos, bytesPorBoleto[{10000, false}], bytesPorBoleto[{50000, false}],
                          fria.medida.bytesPorBoleto, friaAcentos.medida.bytesPorBoleto,
                          fria50.medida.bytesPorBoleto}) <= 2048
                    ? "met"
                    : "missed");
    const double retidos = std::max({fria.retidos, friaAcentos.retidos, fria50.retidos});
    std::printf("held after a first import beyond before it (the connection's buffers), most of the three: %.0f bytes; "
                "goal at most 1 MiB: %s\n",
                retidos, retidos <= 1 << 20 ? "met" : "missed");
    benchmark::Shutdown();
    return 0;
}
