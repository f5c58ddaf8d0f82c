/*
 * Writes stored attachments to disk as files that the desktop can open. All copies go into one
 * owner-only temporary folder, which `pasta` holds and `Pasta` creates on first use. Each copy is
 * written through `QSaveFile` under a name cleaned by `NomeCopiaAnexo`. The folder and every copy
 * in it last until `LiberaPastaCopiasAnexos` resets the holder.
 */
#include "CopiaAnexo.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>
#include <memory>
#include <stdexcept>

#include "U_Titulo_Pagar_Detalhe.h"
#include "ui/Dialogs.h"

namespace kavri {
namespace {

// A function-local static is the one holder that `Pasta`, `PastaCopiasAnexos` and
// `LiberaPastaCopiasAnexos` share. It stays empty until the first copy is written.
std::unique_ptr<QTemporaryDir>& pasta() {
    static std::unique_ptr<QTemporaryDir> p;
    return p;
}

QString Pasta() {
    std::unique_ptr<QTemporaryDir>& p = pasta();
    if (!p) {
        // `QTemporaryDir` replaces the X's with random characters, so each run of the program gets
        // a new folder.
        auto nova = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/KORVANTA-XXXXXX"));
        if (!nova->isValid()) throw std::runtime_error("Não foi possível criar a pasta temporária dos anexos.");
        QFile::setPermissions(nova->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // The folder is stored only once it is valid and locked down, so a failed attempt leaves
        // the holder empty and the next call tries again.
        p = std::move(nova);
    }
    return p->path();
}

}  // namespace

QString NomeCopiaAnexo(const QString& nomeArmazenado) {
    // With no separator, both searches give -1 and the whole name is kept. For example,
    // "docs\\nota.pdf" gives barra 4, nome "nota.pdf", extensao ".pdf" and base "nota".
    const int barra = std::max(nomeArmazenado.lastIndexOf(u'/'), nomeArmazenado.lastIndexOf(u'\\'));
    const QString nome = nomeArmazenado.mid(barra + 1);
    const int ponto = nome.lastIndexOf(u'.');
    const QString extensao = ponto < 0 ? QString() : nome.mid(ponto);
    QString base = nome;
    if (!extensao.isEmpty()) base.remove(extensao);
    QString resultado = TF_Titulo_Pagar_Detalhe::LimpaNomeArquivo(base) + extensao;
    // A name of ".." splits into base "." removed and extension ".". The extension alone, ".", is
    // one of the names that would point at the folder itself or at its parent, so it becomes "_".
    if (resultado.isEmpty() || resultado == u"." || resultado == u"..") resultado = QStringLiteral("_");
    return resultado;
}

// This never creates the folder: it returns empty before the first copy and after the release.
QString PastaCopiasAnexos() { return pasta() ? pasta()->path() : QString(); }

QString GravaCopiaAnexo(const QString& nomeArmazenado, const db::Bytes& conteudo) {
    const QDir dir(Pasta());
    const QString caminho = dir.filePath(NomeCopiaAnexo(nomeArmazenado));
    // The name holds no separator, so the copy lies directly in the folder; checked all the same.
    if (QFileInfo(caminho).absoluteDir() != dir) throw std::runtime_error("Nome de anexo inválido.");
    // QSaveFile writes through a link: one planted under the copy's name goes first.
    if (QFileInfo(caminho).isSymLink() && !QFile::remove(caminho))
        throw std::runtime_error("Não foi possível substituir " + caminho.toStdString() + ".");
    // `QSaveFile` writes to a temporary file and renames it only on `commit`. A copy of the same
    // name is therefore never left half written.
    QSaveFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly))
        throw std::runtime_error("Não foi possível gravar " + caminho.toStdString() + ": " +
                                 arquivo.errorString().toStdString());
    arquivo.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const auto escrito = arquivo.write(reinterpret_cast<const char*>(conteudo.data()), qint64(conteudo.size()));
    // A short write or a failed commit raises, and the uncommitted temporary file is discarded
    // with `arquivo`.
    if (escrito != qint64(conteudo.size()) || !arquivo.commit())
        throw std::runtime_error("Não foi possível gravar " + caminho.toStdString() + ": " +
                                 arquivo.errorString().toStdString());
    return caminho;
}

void AbreCopiaAnexo(const QString& nomeArmazenado, const db::Bytes& conteudo) {
    const QString caminho = GravaCopiaAnexo(nomeArmazenado, conteudo);
    // Write errors reach the caller as exceptions. Only a failure to start the associated program
    // becomes a message.
    if (!ui::dialogs().openWithAssociatedProgram(caminho))
        ui::dialogs().message(ui::MessageKind::Error,
                              QStringLiteral("Não foi possível abrir o arquivo ") + caminho + QStringLiteral(" !"));
}

// Destroying the `QTemporaryDir` removes the folder with its copies. A later copy creates a fresh
// folder.
void LiberaPastaCopiasAnexos() { pasta().reset(); }

}  // namespace kavri
