#include "PastaArquivos.h"

#include <stdlib.h>

#include <fstream>
#include <stdexcept>
#include <system_error>

namespace kavri::test {

PastaArquivos::PastaArquivos() {
    // A folder of its own: two objects, or two test processes, never share one.
    std::string modelo = (std::filesystem::temp_directory_path() / "kavri_teste_XXXXXX").string();
    if (!::mkdtemp(modelo.data())) throw std::system_error(errno, std::generic_category(), "mkdtemp " + modelo);
    pasta_ = modelo;
}

PastaArquivos::~PastaArquivos() {
    std::error_code ec;
    std::filesystem::remove_all(pasta_, ec);
}

std::string PastaArquivos::Grava(const std::string& nome, const std::string& bytes) {
    const std::string caminho = Arquivo(nome);
    std::ofstream out(caminho, std::ios::binary);
    out << bytes;
    out.close();
    if (!out) throw std::runtime_error("cannot write " + caminho);
    return caminho;
}

}  // namespace kavri::test
