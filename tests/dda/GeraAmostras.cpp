// Writes the demo's sample DDA files, one per layout, dated the given day with
// due dates after it, and the fuzz seeds when given their folder:
//   dda_gera_amostras <demo folder> <AAAAMMDD> [<fuzz corpus folder>]
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "GeradorDda.h"

using namespace kavri::test::dda;

namespace {

struct Boleto {
    std::string cnpj, nome;
    std::optional<int> dias;  // due so many days after the file date
    std::int64_t centavos;
    std::string banco;
};

// Each layout its own slips, and the demo database a title for each slip that has one, so that every
// sample imported links every title once at most. Each shows the supplier search by CNPJ root: its own
// supplier, a branch, a head office, an undated slip, slips of other banks and one of no supplier.
const std::vector<Boleto> kBradesco240 = {
    {"44555666000143", "PAPELARIA CENTRAL SA", 10, 125000, "237"},
    {"44555666000224", "PAPELARIA CENTRAL FILIAL", 15, 83040, "237"},
    {"12345678000195", "ENERGIA DO SUL SA", std::nullopt, 98765, "341"},
    {"77888999000104", "TRANSPORTES RÁPIDOS LTDA", 17, 430000, "033"},
    {"55444333000122", "FORNECEDOR SEM CADASTRO", 20, 5000, "341"},
};
const std::vector<Boleto> kSantander240 = {
    {"77888999000104", "TRANSPORTES RÁPIDOS LTDA", 12, 315000, "033"},
    {"12345678000195", "ENERGIA DO SUL SA", 8, 64230, "237"},
    {"99888777000100", "PAPELARIA REPRESENTAÇÕES", 22, 47520, "033"},
    {"66777888000199", "DISTRIBUIDORA SEM CADASTRO", 14, 12000, "341"},
};
const std::vector<Boleto> kBradesco500 = {
    {"44555666000143", "PAPELARIA CENTRAL SA", 18, 221000, "237"},
    {"44555666000224", "PAPELARIA CENTRAL FILIAL", std::nullopt, 56000, "341"},
    {"77888999000104", "TRANSPORTES RÁPIDOS LTDA", 9, 187550, "033"},
    {"12345678000195", "ENERGIA DO SUL SA", 30, 20000, "237"},
};

using Dia = std::chrono::sys_days;

Dia LeDia(const std::string& aaaammdd) {
    using namespace std::chrono;
    if (aaaammdd.size() != 8 || aaaammdd.find_first_not_of("0123456789") != std::string::npos)
        throw std::invalid_argument("data inválida: " + aaaammdd);
    const year_month_day d{year{std::stoi(aaaammdd.substr(0, 4))}, month{unsigned(std::stoi(aaaammdd.substr(4, 2)))},
                           day{unsigned(std::stoi(aaaammdd.substr(6, 2)))}};
    if (!d.ok()) throw std::invalid_argument("data inválida: " + aaaammdd);
    return Dia{d};
}

std::string Aaaammdd(Dia dia) {
    const std::chrono::year_month_day d{dia};
    char s[16];  // room for any year the type holds
    std::snprintf(s, sizeof s, "%04d%02u%02u", int(d.year()), unsigned(d.month()), unsigned(d.day()));
    return s;
}

std::string Ddmmaaaa(Dia dia) {
    const std::string s = Aaaammdd(dia);
    return s.substr(6, 2) + s.substr(4, 2) + s.substr(0, 4);
}

// Days since 07/10/1997, started again at 1000 after 9999 (on 22/02/2025); 0 for a slip without due date.
int FatorVencimento(std::optional<Dia> vencimento) {
    if (!vencimento) return 0;
    const int dias = int((*vencimento - Dia{std::chrono::year{1997} / 10 / 7}).count());
    return dias < 1000 ? dias : (dias - 1000) % 9000 + 1000;
}

std::optional<Dia> Vencimento(const Boleto& b, Dia arquivo) {
    if (!b.dias) return std::nullopt;
    return arquivo + std::chrono::days{*b.dias};
}

std::string Cnab500(Dia dia) {
    Cabecalho500 c;
    c.dataArquivo = Aaaammdd(dia);
    std::vector<std::string> linhas{c.Linha()};
    int n = 0;
    for (const Boleto& b : kBradesco500) {
        Detalhe500 d;
        d.cnpj = b.cnpj;
        d.nome = Cp1252(b.nome);
        d.banco = b.banco;
        const auto vencimento = Vencimento(b, dia);
        d.vencimento = vencimento ? Aaaammdd(*vencimento) : "00000000";
        d.emissao = Aaaammdd(dia - std::chrono::days{5});
        d.valorDoc = d.valorPagamento = b.centavos;
        d.modalidade = b.banco == "237" ? "30" : "31";
        d.numeroPagamento = "PAG-500-" + std::to_string(++n);
        d.seuNumero = "SEU-500-" + std::to_string(n);
        linhas.push_back(d.Linha());
    }
    linhas.push_back(Trailer500());
    return Arquivo(linhas);
}

std::string Cnab240(const std::string& banco, const std::vector<Boleto>& boletos, Dia dia) {
    Cabecalho240 c;
    c.convenio = banco == "033" ? "SANT-0001" : "BRAD-0001";
    c.dataArquivo = Ddmmaaaa(dia);
    std::vector<std::string> linhas{c.Linha(), LoteCabecalho240()};
    int n = 0;
    for (const Boleto& b : boletos) {
        SegmentoG g;
        g.cnpj = b.cnpj;
        g.nome = Cp1252(b.nome);
        const auto vencimento = Vencimento(b, dia);
        g.vencimento = vencimento ? Ddmmaaaa(*vencimento) : "00000000";
        g.emissao = Ddmmaaaa(dia - std::chrono::days{5});
        g.valor = b.centavos;
        g.numero = (banco == "033" ? "DOC-SAN-" : "DOC-BRA-") + std::to_string(++n);
        g.codigoBarras = CodigoBarras(b.banco, FatorVencimento(vencimento), b.centavos, "1234500000000000000067890");
        linhas.push_back(g.Linha());
        if (b.centavos > 100000) {
            SegmentoH h;
            h.codigo2 = '2';
            h.desconto2 = 150;  // 1.50%
            linhas.push_back(h.Linha());
        }
    }
    linhas.push_back(LoteTrailer240());
    linhas.push_back(Trailer240());
    // Every record starts with the bank that writes the file.
    for (std::string& l : linhas) l.replace(0, 3, banco);
    return Arquivo(linhas);
}

void Grava(const std::filesystem::path& caminho, const std::string& bytes) {
    std::filesystem::create_directories(caminho.parent_path());
    std::ofstream(caminho, std::ios::binary) << bytes;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "uso: %s <pasta demo> <AAAAMMDD> [<pasta corpus>]\n", argv[0]);
        return 2;
    }
    const std::filesystem::path demo = argv[1];
    Dia dia;
    try {
        dia = LeDia(argv[2]);
    } catch (const std::exception&) {
        std::fprintf(stderr, "%s: data inválida: %s\n", argv[0], argv[2]);
        return 2;
    }
    Grava(demo / "bradesco_cnab500.ret", Cnab500(dia));
    Grava(demo / "bradesco_cnab240.ret", Cnab240("237", kBradesco240, dia));
    Grava(demo / "santander_cnab240.ret", Cnab240("033", kSantander240, dia));
    if (argc == 4) {
        // Fuzz seeds: the first byte picks the layout (0 CNAB 500, 1 Bradesco 240, 2 Santander 240).
        const std::filesystem::path corpus = argv[3];
        Grava(corpus / "cnab500", std::string(1, '\0') + Arquivo({Cabecalho500{}.Linha(), Detalhe500{}.Linha(), Trailer500()}));
        Grava(corpus / "bradesco240", std::string(1, '\1') + Arquivo({Cabecalho240{}.Linha(), SegmentoG{}.Linha(),
                                                                        SegmentoH{}.Linha(), Trailer240()}, "\n"));
        Grava(corpus / "santander240",
              std::string(1, '\2') + Arquivo({Cabecalho240{}.Linha(), SegmentoG{}.Linha()}, "\r\n", false));
    }
    return 0;
}
