#include "U_Extenso.h"

#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

namespace kavri {
namespace {

constexpr std::array<const char*, 20> kUnidades{
    "zero", "um", "dois", "três", "quatro", "cinco", "seis", "sete", "oito", "nove",
    "dez", "onze", "doze", "treze", "quatorze", "quinze", "dezesseis", "dezessete", "dezoito", "dezenove"};
constexpr std::array<const char*, 10> kDezenas{
    "", "", "vinte", "trinta", "quarenta", "cinquenta", "sessenta", "setenta", "oitenta", "noventa"};
constexpr std::array<const char*, 10> kCentenas{
    "", "cento", "duzentos", "trezentos", "quatrocentos", "quinhentos", "seiscentos", "setecentos", "oitocentos",
    "novecentos"};

struct Escala {
    const char* singular;
    const char* plural;
};
// Index 1 is the thousands; "mil" has no plural and no "um" before it.
constexpr std::array<Escala, 6> kEscalas{{{"", ""},
                                          {"mil", "mil"},
                                          {"milhão", "milhões"},
                                          {"bilhão", "bilhões"},
                                          {"trilhão", "trilhões"},
                                          {"quatrilhão", "quatrilhões"}}};
constexpr std::uint64_t kMilhao = 1000000;

QString u8(const char* texto) { return QString::fromUtf8(texto); }

// 1 to 999.
QString centenaPorExtenso(int valor) {
    if (valor == 100) return QStringLiteral("cem");
    QStringList partes;
    if (valor >= 100) partes << u8(kCentenas[static_cast<std::size_t>(valor / 100)]);
    const int resto = valor % 100;
    if (resto >= 20) {
        partes << u8(kDezenas[static_cast<std::size_t>(resto / 10)]);
        if (resto % 10 != 0) partes << u8(kUnidades[static_cast<std::size_t>(resto % 10)]);
    } else if (resto > 0) {
        partes << u8(kUnidades[static_cast<std::size_t>(resto)]);
    }
    return partes.join(QStringLiteral(" e "));
}

// A whole number above zero. Groups are joined by "e" before a last group
// below one hundred or of round hundreds ("mil e quinhentos", "um milhão e
// um"), by a blank after the thousands ("mil cento e um") and by a comma
// between the larger ones.
QString numeroPorExtenso(std::uint64_t numero) {
    struct Grupo {
        int valor;
        std::size_t escala;
    };
    std::vector<Grupo> grupos;  // highest first
    for (std::size_t escala = 0; numero > 0; ++escala, numero /= 1000) {
        const int valor = static_cast<int>(numero % 1000);
        if (valor != 0) grupos.insert(grupos.begin(), {valor, escala});
    }
    QString texto;
    for (std::size_t i = 0; i < grupos.size(); ++i) {
        const Grupo& g = grupos[i];
        if (i > 0) {
            const bool ultimo = i + 1 == grupos.size();
            if (ultimo && (g.valor < 100 || g.valor % 100 == 0)) {
                texto += QStringLiteral(" e ");
            } else {
                texto += grupos[i - 1].escala == 1 ? QStringLiteral(" ") : QStringLiteral(", ");
            }
        }
        const Escala& e = kEscalas[g.escala];
        if (g.escala == 1 && g.valor == 1) {
            texto += u8(e.singular);
        } else if (g.escala == 0) {
            texto += centenaPorExtenso(g.valor);
        } else {
            texto += centenaPorExtenso(g.valor) + u8(" ") + u8(g.valor == 1 ? e.singular : e.plural);
        }
    }
    return texto;
}

}  // namespace

QString TExtenso::Extenso(db::Money valor) const {
    const std::int64_t centavos = valor.Cents();
    // Unsigned, so that even the lowest amount has a magnitude.
    const std::uint64_t total = centavos < 0 ? 0 - static_cast<std::uint64_t>(centavos) : centavos;
    const std::uint64_t inteiro = total / 100;
    const int fracao = static_cast<int>(total % 100);
    QString texto = centavos < 0 ? QStringLiteral("menos ") : QString();
    if (total == 0) return u8("zero ") + MoedaPlural;
    if (inteiro > 0) {
        texto += numeroPorExtenso(inteiro) + u8(" ");
        // "um milhão de reais", but "um milhão e um reais".
        if (inteiro >= kMilhao && inteiro % kMilhao == 0) texto += u8("de ");
        texto += inteiro == 1 ? MoedaSingular : MoedaPlural;
        if (fracao > 0) texto += u8(" e ");
    }
    if (fracao > 0) texto += centenaPorExtenso(fracao) + u8(" ") + (fracao == 1 ? CentavoSingular : CentavoPlural);
    return texto;
}

}  // namespace kavri
