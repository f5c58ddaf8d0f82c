#include "Localizer.h"

#include <QFile>
#include <QTextStream>

namespace kavri {

void TcxLocalizer::LoadFromFile(const QString& fileName) {
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error(("Cannot read the translation file " + fileName + ": " + f.errorString()).toStdString());
    QStringList sections;
    QMap<QString, QMap<QString, QString>> texts;
    QTextStream in(&f);
    QString section;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';'))) continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            section = line.mid(1, line.size() - 2);
            sections << section;
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (section.isEmpty() || eq <= 0)
            throw std::runtime_error(("Invalid line in the translation file " + fileName + ": " + line).toStdString());
        texts[section][line.left(eq).trimmed()] = line.mid(eq + 1).trimmed();
    }
    fileName_ = fileName;
    sections_ = sections;
    texts_ = texts;
}

QString TcxLocalizer::Translate(const QString& key, const QString& fallback) const {
    if (!active_ || languageIndex_ < 0 || languageIndex_ >= sections_.size()) return fallback;
    return texts_.value(sections_.at(languageIndex_)).value(key, fallback);
}

}  // namespace kavri
