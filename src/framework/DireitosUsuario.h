#pragma once
// The user's rights on the current program, read from the host's session
// package in one statement: true means denied (the package's 1); any other
// value, and none, allows.
namespace kavri {

struct DireitosUsuario {
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
};

DireitosUsuario LeDireitosUsuario();

}  // namespace kavri
