#pragma once
// A grab of what a test shows, for whoever reads its failure: written in the
// test process's own folder and gone when the test passes. When the test has
// failed by the time the object goes, the grab is kept under a name of its
// own in the temporary folder and the output says where. KAVRI_PNG_DIR, when
// set, keeps every grab there by its name.
#include <QImage>
#include <QString>

namespace kavri::test {

class ImagemNaFalha {
public:
    // nome: the file's name without ".png".
    ImagemNaFalha(const QString& nome, const QImage& imagem);
    ~ImagemNaFalha();
    ImagemNaFalha(const ImagemNaFalha&) = delete;
    ImagemNaFalha& operator=(const ImagemNaFalha&) = delete;

    // Where the grab lies while the test runs.
    const QString& Caminho() const { return caminho_; }

private:
    QString nome_;
    QString caminho_;
};

}  // namespace kavri::test
