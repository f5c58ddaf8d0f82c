#include "cbLinhas.h"

#include "cbCodePage.h"
#include "cbTipos.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace cbArquivo {
namespace {

std::string ErroSistema(const std::string& acao, const std::string& nome)
{
    return acao + " " + nome + ": " + std::strerror(errno);
}

// Opens a new file next to the target; O_EXCL makes the name ours alone.
int CriarTemporario(const std::string& nome, std::string& temporario)
{
    static std::atomic<unsigned> contador{0};
    for (;;) {
        temporario = nome + ".tmp" + std::to_string(::getpid()) + "." + std::to_string(contador++);
        const int fd = ::open(temporario.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
}

bool GravarTudo(int fd, std::string_view dados)
{
    while (!dados.empty()) {
        const ssize_t n = ::write(fd, dados.data(), dados.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        dados.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

} // namespace

std::vector<std::string> DividirLinhas(std::string_view conteudo)
{
    std::vector<std::string> linhas;
    std::size_t inicio = 0;
    for (std::size_t i = 0; i < conteudo.size(); ++i) {
        if (conteudo[i] != '\r' && conteudo[i] != '\n')
            continue;
        linhas.emplace_back(conteudo.substr(inicio, i - inicio));
        if (conteudo[i] == '\r' && i + 1 < conteudo.size() && conteudo[i + 1] == '\n')
            ++i;
        inicio = i + 1;
    }
    if (inicio < conteudo.size())
        linhas.emplace_back(conteudo.substr(inicio));
    return linhas;
}

bool LerLinhasArquivo(const std::string& nome, std::vector<std::string>& linhas)
{
    std::error_code erro;
    if (!std::filesystem::is_regular_file(nome, erro))
        return false;
    std::ifstream in(nome, std::ios::binary);
    if (!in)
        throw ECobranca(ErroSistema("Erro ao abrir", nome));
    const std::string conteudo{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad())
        throw ECobranca(ErroSistema("Erro ao ler", nome));
    linhas = DividirLinhas(conteudo);
    return true;
}

void GravarLinhasArquivo(const std::string& nome, const std::vector<std::string>& linhas)
{
    std::string dados;
    std::size_t total = 0;
    for (const auto& l : linhas)
        total += l.size() + 2;
    dados.reserve(total);
    for (const auto& l : linhas) {
        dados += Utf8ParaCp1252(l);
        dados += "\r\n";
    }

    std::string temporario;
    const int fd = CriarTemporario(nome, temporario);
    if (fd < 0)
        throw ECobranca(ErroSistema("Erro ao criar", nome));
    bool gravou = GravarTudo(fd, dados) && ::fsync(fd) == 0;
    int erro = gravou ? 0 : errno;
    if (::close(fd) != 0 && gravou) {
        gravou = false;
        erro = errno;
    }
    if (gravou && std::rename(temporario.c_str(), nome.c_str()) != 0) {
        gravou = false;
        erro = errno;
    }
    if (!gravou) {
        ::unlink(temporario.c_str());
        errno = erro;
        throw ECobranca(ErroSistema("Erro ao gravar", nome));
    }
}

} // namespace cbArquivo
