#pragma once
// Check digit and free field shared by the banks of the correspondent layout
// (707, 224, 246, 212, 643, 604); they differ only in their slip texts.

#include "cbCobranca.h"

#include <string>

std::string DigitoCorrespondente(const TcbTitulo& ATitulo);
std::string CampoLivreCorrespondente(const TcbTitulo& ATitulo);
