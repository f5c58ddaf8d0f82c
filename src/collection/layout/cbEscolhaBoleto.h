#pragma once
// Which layout serves a title, and a layout created and filled for it.

#include "cbBoleto5.h"
#include "cbCobranca.h"

#include <memory>

TBoletoForm::TModelo EscolherLayout(const TcbTitulo& ATitulo);

// The layout chosen for the title, filled; nothing of it is left on an error.
std::unique_ptr<TBoletoForm> CriarBoletoPreenchido(TcbTitulo& ATitulo);
// The general layout whatever the bank, filled (page images use it).
std::unique_ptr<TBoleto> CriarBoletoGeralPreenchido(TcbTitulo& ATitulo);
