/*
 * Points HOME and the XDG folders into a folder this object owns, and records the object so the
 * static Pasta can hand out that folder. The constructor creates the private run-time folder
 * first, then overwrites each variable. The destructor clears the record, after which Pasta
 * throws.
 */
#include "ConfiguracaoPropria.h"

#include <stdlib.h>
#include <sys/stat.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>

namespace kavri::test {
namespace {

// Set by the constructor and cleared by the destructor; Pasta reads it.
const ConfiguracaoPropria* atual = nullptr;

}  // namespace

ConfiguracaoPropria::ConfiguracaoPropria() {
    const std::filesystem::path& casa = pasta_.Caminho();
    // Qt refuses a run-time folder that others may read.
    const std::filesystem::path execucao = casa / ".runtime";
    // Fails if the folder already exists. The chmod repeats 0700 because the umask can cut the
    // mode that mkdir gives.
    if (::mkdir(execucao.c_str(), 0700) != 0 || ::chmod(execucao.c_str(), 0700) != 0)
        throw std::system_error(errno, std::generic_category(), "mkdir " + execucao.string());
    const std::pair<const char*, std::filesystem::path> pastas[] = {{"HOME", casa},
                                                                    {"XDG_CONFIG_HOME", casa / ".config"},
                                                                    {"XDG_DATA_HOME", casa / ".local/share"},
                                                                    {"XDG_STATE_HOME", casa / ".local/state"},
                                                                    {"XDG_CACHE_HOME", casa / ".cache"},
                                                                    {"XDG_RUNTIME_DIR", execucao}};
    // The overwrite flag 1 replaces any inherited value.
    for (const auto& [variavel, pasta] : pastas) ::setenv(variavel, pasta.c_str(), 1);
    atual = this;
}

ConfiguracaoPropria::~ConfiguracaoPropria() { atual = nullptr; }

const std::filesystem::path& ConfiguracaoPropria::Pasta() {
    if (!atual) throw std::logic_error("no test main made the process's own folder");
    return atual->pasta_.Caminho();
}

}  // namespace kavri::test
