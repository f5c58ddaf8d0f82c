#pragma once
// Settings of the deployment that the library must not carry in its code.
#include <QString>
#include <optional>

namespace kavri {

// The password of the database role enabled on a connection of the library's
// own: $KAVRI_ROLE_PASSWORD, else the key "role_password" outside any section
// of the INI file $XDG_CONFIG_HOME/kavri/dda.conf (~/.config/kavri/dda.conf);
// a password holding ',', ';' or a backslash is written in double quotes.
std::optional<QString> RolePassword();

}  // namespace kavri
