// Writes the demo's sample DDA files (one per layout) and the fuzz seeds:
//   dda_gera_amostras <demo folder> <fuzz corpus folder>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "GeradorDda.h"

using namespace kavri::test::dda;

namespace {

struct Boleto {
    std::string cnpj, nome, vencimento;  // vencimento AAAAMMDD, or empty
    std::int64_t centavos;
    std::string banco;
};

// Slips of the demo's suppliers: own CNPJ root, a branch of the same root, a
// head office, an undated slip, one of another bank and one of no supplier.
const std::vector<Boleto> kBoletos = {
    {"44555666000143", "PAPELARIA CENTRAL SA", "20260320", 125000, "237"},
    {"44555666000224", "PAPELARIA CENTRAL FILIAL", "20260325", 83040, "237"},
    {"12345678000195", "ENERGIA DO SUL SA", "", 98765, "341"},
    {"77888999000104", "TRANSPORTES RÁPIDOS LTDA", "20260327", 430000, "033"},
    {"55444333000122", "FORNECEDOR SEM CADASTRO", "20260330", 5000, "341"},
};

std::string Ddmmaaaa(const std::string& aaaammdd) { return aaaammdd.substr(6, 2) + aaaammdd.substr(4, 2) + aaaammdd.substr(0, 4); }

std::string Cnab500() {
    Cabecalho500 c;
    std::vector<std::string> linhas{c.Linha()};
    for (const Boleto& b : kBoletos) {
        Detalhe500 d;
        d.cnpj = b.cnpj;
        d.nome = Cp1252(b.nome);
        d.banco = b.banco;
        d.vencimento = b.vencimento.empty() ? "00000000" : b.vencimento;
        d.valorDoc = d.valorPagamento = b.centavos;
        d.modalidade = b.banco == "237" ? "30" : "31";
        linhas.push_back(d.Linha());
    }
    linhas.push_back(Trailer500());
    return Arquivo(linhas);
}

std::string Cnab240(const std::string& banco) {
    Cabecalho240 c;
    c.convenio = banco == "033" ? "SANT-0001" : "BRAD-0001";
    std::vector<std::string> linhas{c.Linha(), LoteCabecalho240()};
    for (const Boleto& b : kBoletos) {
        SegmentoG g;
        g.cnpj = b.cnpj;
        g.nome = Cp1252(b.nome);
        g.vencimento = b.vencimento.empty() ? "00000000" : Ddmmaaaa(b.vencimento);
        g.valor = b.centavos;
        g.codigoBarras = CodigoBarras(b.banco, 9500, b.centavos, "1234500000000000000067890");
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
    return Arquivo(linhas);
}

void Grava(const std::filesystem::path& caminho, const std::string& bytes) {
    std::filesystem::create_directories(caminho.parent_path());
    std::ofstream(caminho, std::ios::binary) << bytes;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "uso: %s <pasta demo> <pasta corpus>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path demo = argv[1], corpus = argv[2];
    Grava(demo / "bradesco_cnab500.ret", Cnab500());
    Grava(demo / "bradesco_cnab240.ret", Cnab240("237"));
    Grava(demo / "santander_cnab240.ret", Cnab240("033"));
    // Fuzz seeds: the first byte picks the layout (0 CNAB 500, 1 Bradesco 240, 2 Santander 240).
    Grava(corpus / "cnab500", std::string(1, '\0') + Arquivo({Cabecalho500{}.Linha(), Detalhe500{}.Linha(), Trailer500()}));
    Grava(corpus / "bradesco240", std::string(1, '\1') + Arquivo({Cabecalho240{}.Linha(), SegmentoG{}.Linha(),
                                                                    SegmentoH{}.Linha(), Trailer240()}, "\n"));
    Grava(corpus / "santander240", std::string(1, '\2') + Arquivo({Cabecalho240{}.Linha(), SegmentoG{}.Linha()}, "\r\n", false));
    return 0;
}
