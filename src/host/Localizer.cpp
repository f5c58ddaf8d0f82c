/*
 * Loads translation texts from an INI file into a map from section to key to text, keeping the
 * sections in the order they stand in the file so that a language index picks the section as
 * written. Translate looks the key up in the active section and returns the given fallback
 * otherwise.
 */
#include "Localizer.h"

#include <QFile>
#include <QSettings>
#include <QTextStream>
#include <QVariant>

namespace kavri {
namespace {

// QSettings keeps its groups sorted; the language index counts the file's
// sections in the order they stand.
QStringList sectionsInFileOrder(const QString& fileName) {
    QStringList sections;
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return sections;
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            const QString section = line.mid(1, line.size() - 2);
            // A section header that appears twice is listed once, at its first place.
            if (!sections.contains(section)) sections << section;
        }
    }
    return sections;
}

// An unquoted text holding commas reads as a list of its parts.
QString textOf(const QVariant& value) {
    // Joining with ", " turns the list back into one text, though the spacing around each comma
    // may differ from the file.
    return value.typeId() == QMetaType::QStringList ? value.toStringList().join(QStringLiteral(", ")) : value.toString();
}

}  // namespace

void TcxLocalizer::LoadFromFile(const QString& fileName) {
    QSettings ini(fileName, QSettings::IniFormat);
    const QStringList sections = sectionsInFileOrder(fileName);
    QMap<QString, QMap<QString, QString>> texts;
    for (const QString& section : sections) {
        QMap<QString, QString>& language = texts[section];
        ini.beginGroup(section);
        for (const QString& key : ini.childKeys()) language[key] = textOf(ini.value(key));
        ini.endGroup();
    }
    // Known once the file has been read.
    if (ini.status() == QSettings::AccessError)
        throw std::runtime_error(("Não foi possível ler o arquivo de tradução " + fileName).toStdString());
    if (ini.status() == QSettings::FormatError)
        throw std::runtime_error(("O arquivo de tradução " + fileName + " não é um arquivo INI válido").toStdString());
    fileName_ = fileName;
    sections_ = sections;
    texts_ = texts;
}

QString TcxLocalizer::Translate(const QString& key, const QString& fallback) const {
    // An index out of range returns the fallback instead of failing at(): for example, index 1
    // with a one-section file.
    if (!active_ || languageIndex_ < 0 || languageIndex_ >= sections_.size()) return fallback;
    return texts_.value(sections_.at(languageIndex_)).value(key, fallback);
}

}  // namespace kavri
