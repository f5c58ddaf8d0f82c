#pragma once
// The banks of the component, in order of registration.

#include "cbRegistro.h"

#include <span>

struct TcbClasseBanco {
    const char* Nome;
    TcbFabricaBanco Fabrica;
};

std::span<const TcbClasseBanco> ClassesBancos();
