#pragma once
// Settings of the deployment that the library must not carry in its code.
#include <QString>
#include <optional>

namespace kavri {

// The password of the database role enabled on a connection of the library's
// own: $KAVRI_ROLE_PASSWORD, else "role_password=" in
// $XDG_CONFIG_HOME/kavri/dda.conf (~/.config/kavri/dda.conf).
std::optional<QString> RolePassword();

}  // namespace kavri
