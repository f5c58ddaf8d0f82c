#include "DeploymentSettings.h"

#include <QDir>
#include <QSettings>
#include <QVariant>
#include <stdexcept>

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
    const QSettings conf(configFile(), QSettings::IniFormat);
    const QVariant value = conf.value(QStringLiteral("role_password"));
    if (!value.isValid()) return std::nullopt;
    // Unquoted, a comma would split the password into a list, and a wrong password go to the server.
    if (value.typeId() == QMetaType::QStringList)
        throw std::runtime_error(("role_password in " + configFile() + " holds a comma: quote it").toStdString());
    return value.toString();
}

}  // namespace kavri
