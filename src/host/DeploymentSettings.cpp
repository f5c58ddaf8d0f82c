#include "DeploymentSettings.h"

#include <QDir>
#include <QFile>
#include <QTextStream>
#include <cstdlib>

namespace kavri {
namespace {

QString configFile() {
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/kavri/dda.conf");
}

}  // namespace

std::optional<QString> RolePassword() {
    if (qEnvironmentVariableIsSet("KAVRI_ROLE_PASSWORD")) return qEnvironmentVariable("KAVRI_ROLE_PASSWORD");
    QFile f(configFile());
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return std::nullopt;
    QTextStream in(&f);
    const QString key = QStringLiteral("role_password=");
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.startsWith(key)) return line.mid(key.size());
    }
    return std::nullopt;
}

}  // namespace kavri
