/*
 * Writes a file by way of a temporary sibling. The constructor creates a hidden temporary file
 * next to the target, Commit renames it over the target, and the destructor deletes it unless
 * Commit succeeded. WriteFailure builds the user message that every ExportError here carries.
 */
#include "StagedFile.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "GridExport.h"

namespace kavri::platform {

QString WriteFailure(const QString& path, const QString& reason) {
    return QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2").arg(path, reason);
}

StagedFile::StagedFile(const QString& target) : target_(target) {
    const QFileInfo info(target);
    // A directory target fails at once, before any temporary file exists.
    if (info.isDir()) {
        throw ExportError(WriteFailure(target, QStringLiteral("é uma pasta")).toStdString());
    }
    // The temporary file sits in the target's directory, so the final rename stays on one file
    // system; XXXXXX is replaced by unique characters.
    QTemporaryFile temp(info.absolutePath() + QStringLiteral("/.") + info.fileName() +
                        QStringLiteral(".XXXXXX"));
    // The file must outlive the QTemporaryFile, whose destruction closes it; only its name is
    // kept.
    temp.setAutoRemove(false);
    if (!temp.open()) {
        throw ExportError(WriteFailure(target, temp.errorString()).toStdString());
    }
    temp_ = temp.fileName();
}

StagedFile::~StagedFile() {
    // This also runs after a failed Commit, so no temporary file is left behind.
    if (!committed_) {
        QFile::remove(temp_);
    }
}

void StagedFile::Commit() {
    // The temporary file is private to its owner; the result is not.
    const QFileInfo existing(target_);
    // An existing target's permissions carry over; a new file gets read-write for the owner and
    // read for everyone else.
    QFile::setPermissions(temp_, existing.exists()
                                     ? existing.permissions()
                                     : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser |
                                           QFile::WriteUser | QFile::ReadGroup | QFile::ReadOther);
    if (std::rename(QFile::encodeName(temp_).constData(), QFile::encodeName(target_).constData()) !=
        0) {
        // errno is saved before any other call can change it.
        const int error = errno;
        throw ExportError(
            WriteFailure(target_, QString::fromLocal8Bit(std::strerror(error))).toStdString());
    }
    // Set only after the rename succeeds, so after a failure the destructor still removes the
    // temporary file.
    committed_ = true;
}

}  // namespace kavri::platform
