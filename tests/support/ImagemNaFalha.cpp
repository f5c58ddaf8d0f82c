#include "ImagemNaFalha.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <QDir>
#include <filesystem>
#include <iostream>
#include <system_error>

#include "ConfiguracaoPropria.h"

namespace kavri::test {
namespace {

// Where a grab is kept: by its name in the folder KAVRI_PNG_DIR gives, else under a name
// no other run takes in the temporary folder (the file made here, empty, to be written over).
std::filesystem::path Guardada(const QString& nome, const QString& pasta) {
    if (!pasta.isEmpty()) return (pasta + u'/' + nome + ".png").toStdString();
    std::string modelo = (QDir::tempPath() + u'/' + nome + QStringLiteral("_XXXXXX.png")).toStdString();
    const int fd = ::mkstemps(modelo.data(), 4);
    if (fd < 0) throw std::system_error(errno, std::generic_category(), "mkstemps " + modelo);
    ::close(fd);
    return modelo;
}

}  // namespace

ImagemNaFalha::ImagemNaFalha(const QString& nome, const QImage& imagem)
    : nome_(nome), caminho_(QString::fromStdString(ConfiguracaoPropria::Pasta().string()) + u'/' + nome + ".png") {
    EXPECT_TRUE(imagem.save(caminho_, "PNG")) << "cannot write " << caminho_.toStdString();
}

ImagemNaFalha::~ImagemNaFalha() {
    const std::filesystem::path arquivo = caminho_.toStdString();
    const QString pasta = qEnvironmentVariable("KAVRI_PNG_DIR");
    const bool falhou = ::testing::Test::HasFailure();
    std::error_code erro;
    if (!falhou && pasta.isEmpty()) {
        std::filesystem::remove(arquivo, erro);
        return;
    }
    try {
        const std::filesystem::path guardada = Guardada(nome_, pasta);
        std::filesystem::copy_file(arquivo, guardada, std::filesystem::copy_options::overwrite_existing);
        std::filesystem::remove(arquivo, erro);
        if (falhou) std::cout << "What the failed test showed: " << guardada.string() << std::endl;
    } catch (const std::exception& e) {
        std::cout << "The grab " << nome_.toStdString() << " was not kept: " << e.what() << std::endl;
    }
}

}  // namespace kavri::test
