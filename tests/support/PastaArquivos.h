#pragma once
// Files a test writes to disk, under a folder of their own that goes with
// the object.
#include <filesystem>
#include <string>

namespace kavri::test {

class PastaArquivos {
public:
    PastaArquivos();
    ~PastaArquivos();
    PastaArquivos(const PastaArquivos&) = delete;
    PastaArquivos& operator=(const PastaArquivos&) = delete;

    // Writes the bytes as they are to the named file; its full path.
    std::string Grava(const std::string& nome, const std::string& bytes);
    // The full path of the named file in the folder, written or not.
    std::string Arquivo(const std::string& nome) const { return (pasta_ / nome).string(); }
    const std::filesystem::path& Caminho() const { return pasta_; }

private:
    std::filesystem::path pasta_;
};

}  // namespace kavri::test
