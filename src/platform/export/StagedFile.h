#pragma once
// A file written whole or not at all: the writer fills a temporary file in
// the target's folder, and Commit renames it over the target.

#include <QString>

namespace kavri::platform {

class StagedFile {
public:
    // Throws ExportError when the target's folder takes no new file.
    explicit StagedFile(const QString& target);
    ~StagedFile();
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    const QString& TempPath() const { return temp_; }
    // Throws ExportError; the temporary file is gone either way.
    void Commit();

private:
    QString target_;
    QString temp_;
    bool committed_ = false;
};

// The message of every failure to write `path`.
QString WriteFailure(const QString& path, const QString& reason);

}  // namespace kavri::platform
