#include "cbRegraUtil.h"

#include "cbCodigos.h"

namespace cbRegra {

std::string Num(const std::string& x, int n)
{
    return FormatarCampo(x, n, false, '0');
}

bool CabeEm(std::string_view x, std::size_t n)
{
    // A value no longer than the field, nearly every one, needs no formatting.
    if (x.size() <= n)
        return true;
    const std::string inteiro = FormatarCampo(std::string(x), static_cast<int>(x.size()), false, '0');
    return inteiro.size() <= n || inteiro.find_first_not_of('0') >= inteiro.size() - n;
}

bool CabeAEsquerda(std::string_view x, std::size_t n)
{
    // The formatter writes one character for each one of the value, and UTF-8 takes at least a byte for it.
    if (x.size() <= n)
        return true;
    const std::string inteiro = FormatarCampo(std::string(x), static_cast<int>(x.size()), true, ' ');
    return inteiro.find_first_not_of(' ', n) == std::string::npos;
}

std::string NumChecado(const std::string& x, int n, const char* campo)
{
    if (!CabeEm(x, static_cast<std::size_t>(n)))
        throw ECobranca(
            FormatarMensagem("%s \"%s\" não cabe em %d posições", { campo, Aparado(x), std::to_string(n) }));
    return Num(x, n);
}

std::string Esq(const std::string& x, int n)
{
    return FormatarCampo(x, n, true, '0');
}

std::string EsqBranco(const std::string& x, int n)
{
    return FormatarCampo(x, n, true, ' ');
}

std::string DirBranco(const std::string& x, int n)
{
    return FormatarCampo(x, n, false, ' ');
}

std::string Aparado(const std::string& x)
{
    std::size_t ini = 0, fim = x.size();
    while (ini < fim && static_cast<unsigned char>(x[ini]) <= ' ')
        ++ini;
    while (fim > ini && static_cast<unsigned char>(x[fim - 1]) <= ' ')
        --fim;
    return x.substr(ini, fim - ini);
}

bool EmBranco(const std::string& x)
{
    return Aparado(x).empty();
}

} // namespace cbRegra
