#include "cbLinhas.h"

#include "cbCodePage.h"
#include "cbTipos.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace cbArquivo {
namespace {

std::string ErroSistema(const std::string& acao, const std::string& nome)
{
    return acao + " " + nome + ": " + std::strerror(errno);
}

// The temporary file next to the target until it takes the target's place:
// closed and removed on every other way out, an exception's included.
class Temporario {
public:
    explicit Temporario(const std::string& alvo)
    {
        // O_EXCL makes the name ours alone.
        static std::atomic<unsigned> contador{0};
        do {
            nome_ = alvo + ".tmp" + std::to_string(::getpid()) + "." + std::to_string(contador++);
            fd_ = ::open(nome_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        } while (fd_ < 0 && errno == EEXIST);
        if (fd_ < 0)
            throw ECobranca(ErroSistema("Erro ao criar", alvo));
    }
    ~Temporario()
    {
        if (fd_ >= 0)
            ::close(fd_);
        if (!nome_.empty())
            ::unlink(nome_.c_str());
    }
    Temporario(const Temporario&) = delete;
    Temporario& operator=(const Temporario&) = delete;

    int Descritor() const { return fd_; }

    // Flushed to disk, closed and renamed over the target; false with errno set.
    bool Substituir(const std::string& alvo)
    {
        if (::fsync(fd_) != 0)
            return false;
        const int fd = std::exchange(fd_, -1);
        if (::close(fd) != 0 || std::rename(nome_.c_str(), alvo.c_str()) != 0)
            return false;
        nome_.clear();
        return true;
    }

private:
    std::string nome_;
    int fd_ = -1;
};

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

// The whole file in one buffer of its size, read in as few calls as it
// takes; a file that grows meanwhile is read to its new end.
bool LerTudo(int fd, std::string& dados)
{
    struct stat estado {};
    if (::fstat(fd, &estado) != 0)
        return false;
    dados.resize(static_cast<std::size_t>(estado.st_size) + 1);
    std::size_t lidos = 0;
    for (;;) {
        if (lidos == dados.size())
            dados.resize(dados.size() * 2);
        const ssize_t n = ::read(fd, dados.data() + lidos, dados.size() - lidos);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0)
            break;
        lidos += static_cast<std::size_t>(n);
    }
    dados.resize(lidos);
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
    const int fd = ::open(nome.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw ECobranca(ErroSistema("Erro ao abrir", nome));
    std::string conteudo;
    const bool leu = LerTudo(fd, conteudo);
    const int erroLeitura = errno;
    ::close(fd);
    if (!leu) {
        errno = erroLeitura;
        throw ECobranca(ErroSistema("Erro ao ler", nome));
    }
    linhas = DividirLinhas(conteudo);
    return true;
}

void GravarLinhasArquivo(const std::string& nome, const std::vector<std::string>& linhas)
{
    Temporario temporario(nome);
    const int fd = temporario.Descritor();
    // The bytes go in blocks of a bounded buffer: one of the file's size
    // would cost a fresh allocation, and its pages, on every file.
    constexpr std::size_t kBloco = 1 << 20;
    std::string dados;
    dados.reserve(kBloco + 1024);
    bool gravou = true;
    for (const auto& l : linhas) {
        AcrescentarCp1252(dados, l);
        dados += "\r\n";
        if (dados.size() >= kBloco) {
            gravou = GravarTudo(fd, dados);
            dados.clear();
            if (!gravou)
                break;
        }
    }
    if (!gravou || !GravarTudo(fd, dados) || !temporario.Substituir(nome))
        throw ECobranca(ErroSistema("Erro ao gravar", nome));
}

} // namespace cbArquivo
