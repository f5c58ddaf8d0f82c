#include "GeradorDda.h"

#include <stdexcept>

namespace kavri::test::dda {

Registro& Registro::Poe(int de, std::string_view valor) {
    if (de < 1 || static_cast<std::size_t>(de - 1) + valor.size() > bytes_.size())
        throw std::out_of_range("campo fora do registro na posição " + std::to_string(de));
    bytes_.replace(static_cast<std::size_t>(de - 1), valor.size(), valor);
    return *this;
}

Registro& Registro::Numero(int de, int ate, std::int64_t valor) {
    std::string s = std::to_string(valor);
    const std::size_t largura = static_cast<std::size_t>(ate - de + 1);
    if (s.size() > largura) throw std::out_of_range("número largo demais: " + s);
    return Poe(de, std::string(largura - s.size(), '0') + s);
}

std::string Cp1252(std::string_view utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if ((c & 0xE0) == 0xC0 && i + 1 < utf8.size()) {
            const unsigned cp = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8[++i]) & 0x3Fu);
            if (cp > 0xFF) throw std::invalid_argument("fora do Latin-1");
            out += static_cast<char>(cp);
        } else {
            throw std::invalid_argument("fora do Latin-1");
        }
    }
    return out;
}

std::string Cabecalho500::Linha() const {
    Registro r(500);
    r.Poe(1, "0").Numero(2, 9, codigoComunicacao).Poe(11, cnpj).Numero(74, 78, numeroRetorno).Poe(79, dataArquivo);
    r.Poe(106, std::string(1, posicao106));
    return r.Bytes();
}

std::string Detalhe500::Linha() const {
    Registro r(500);
    r.Poe(1, "1").Poe(2, std::string(1, tipoInscricao)).Poe(4, cnpj).Poe(18, nome);
    r.Poe(96, banco).Poe(99, agencia).Poe(104, digitoAgencia).Numero(105, 117, conta).Poe(118, digitoConta);
    r.Poe(120, numeroPagamento).Poe(136, carteira).Poe(139, nossoNumero).Poe(151, seuNumero);
    r.Poe(166, vencimento).Poe(174, emissao);
    r.Numero(195, 204, valorDoc).Numero(205, 219, valorPagamento).Numero(220, 234, valorDesconto);
    r.Numero(235, 249, valorAcrescimo);
    r.Poe(250, tipoDocumento).Numero(252, 261, notaFiscal).Poe(262, serie).Poe(264, modalidade).Poe(266, efetivacao);
    r.Poe(274, moeda).Poe(277, situacao).Poe(289, std::string(1, tipoMovimento)).Poe(290, codigoMovimento);
    r.Poe(381, finalidade);
    r.Poe(374, campoLivre).Poe(399, digitoBarra).Poe(400, moedaBarra).Poe(401, reconhecimento).Poe(403, motivo);
    r.Poe(479, std::string(1, tipoConta));
    return r.Bytes();
}

std::string Trailer500() { return Registro(500).Poe(1, "9").Bytes(); }

std::string Cabecalho240::Linha() const {
    Registro r(240);
    r.Poe(1, banco).Poe(4, "00000").Poe(18, "2").Poe(19, cnpj).Poe(33, convenio).Poe(143, std::string(1, codigoRemessa));
    r.Poe(144, dataArquivo).Numero(158, 163, sequencia);
    return r.Bytes();
}

std::string CodigoBarras(std::string_view banco, int fator, std::int64_t centavos, std::string_view campoLivre) {
    Registro semDigito(43);
    semDigito.Poe(1, banco).Poe(4, "9").Numero(5, 8, fator).Numero(9, 18, centavos).Poe(19, campoLivre);
    const std::string& s = semDigito.Bytes();
    int soma = 0;
    int peso = 2;
    for (auto it = s.rbegin(); it != s.rend(); ++it) {
        soma += (*it - '0') * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int resto = 11 - soma % 11;
    const int digito = (resto == 0 || resto == 10 || resto == 11) ? 1 : resto;
    return s.substr(0, 4) + std::to_string(digito) + s.substr(4);
}

std::string SegmentoG::Linha() const {
    Registro r(240);
    r.Poe(1, "2370001").Poe(8, "3").Numero(9, 13, 1).Poe(14, "G").Poe(18, codigoBarras);
    r.Poe(62, std::string(1, tipoInscricao)).Poe(64, cnpj).Poe(78, nome).Poe(108, vencimento);
    r.Numero(116, 130, valor).Poe(146, moeda).Poe(148, numero).Poe(163, agencia).Poe(168, digitoAgencia);
    r.Poe(179, carteira).Poe(182, emissao).Poe(205, std::string(1, codigoDesconto)).Numero(214, 228, desconto);
    r.Poe(232, data232);
    return r.Bytes();
}

std::string SegmentoH::Linha() const {
    Registro r(240);
    r.Poe(1, "2370001").Poe(8, "3").Numero(9, 13, 2).Poe(14, "H");
    r.Poe(74, std::string(1, codigo2)).Numero(83, 95, desconto2);
    r.Poe(98, std::string(1, codigo3)).Numero(107, 117, desconto3 / 100).Poe(118, ruido118);
    r.Numero(128, 129, desconto3 % 100).Poe(161, nossoNumero);
    return r.Bytes();
}

std::string LoteCabecalho240() { return Registro(240).Poe(1, "23700011").Bytes(); }
std::string Segmento240(char segmento) {
    return Registro(240).Poe(1, "23700013").Poe(14, std::string(1, segmento)).Bytes();
}
std::string LoteTrailer240() { return Registro(240).Poe(1, "23700015").Bytes(); }
std::string Trailer240() { return Registro(240).Poe(1, "23799999").Bytes(); }

std::string Arquivo(const std::vector<std::string>& linhas, std::string_view quebra, bool quebraFinal) {
    std::string s;
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        s += linhas[i];
        if (i + 1 < linhas.size() || quebraFinal) s += quebra;
    }
    return s;
}

}  // namespace kavri::test::dda
