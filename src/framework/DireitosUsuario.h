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

// Reads the rights into a window's fields of the same names.
template <class Janela>
void LeDireitosEm(Janela& janela) {
    // Denied until read: a read that fails leaves nothing allowed.
    janela.NO_Insert = janela.NO_Update = janela.NO_Delete = true;
    const DireitosUsuario d = LeDireitosUsuario();
    janela.NO_Insert = d.NO_Insert;
    janela.NO_Update = d.NO_Update;
    janela.NO_Delete = d.NO_Delete;
}

}  // namespace kavri
