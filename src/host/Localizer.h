#pragma once
// Translations of the grid and editor texts, read from an INI file whose
// sections are languages, in QSettings' INI form (a text holding ';' or a
// backslash is quoted); one section is active at a time.
#include <QMap>
#include <QString>
#include <QStringList>
#include <stdexcept>

namespace kavri {

class TcxLocalizer {
public:
    // Reads every section of the file; raises std::runtime_error, keeping what
    // was loaded before, when the file cannot be read or is not valid INI.
    void LoadFromFile(const QString& fileName);
    QString FileName() const { return fileName_; }
    QStringList Languages() const { return sections_; }

    // Index into Languages(), counting from 0.
    void SetLanguageIndex(int index) { languageIndex_ = index; }
    int LanguageIndex() const { return languageIndex_; }
    void SetActive(bool active) { active_ = active; }
    bool Active() const { return active_; }

    // The active language's text for key, else fallback.
    QString Translate(const QString& key, const QString& fallback) const;

private:
    QString fileName_;
    QStringList sections_;
    QMap<QString, QMap<QString, QString>> texts_;
    int languageIndex_ = 0;
    bool active_ = false;
};

}  // namespace kavri
