#pragma once
// The controls the registry's windows build alike: a data-aware edit on a
// column, and the lookup button beside an edit (F3 in the edit presses it).
#include <QToolButton>

#include "ui/DBEdit.h"

namespace kavri {

ui::DBEdit* EditDeDados(QWidget* pai, const char* nome, ui::DataSource* fonte, const char* campo);
QToolButton* BotaoPesquisa(QWidget* pai, const char* nome, const QString& dica);

}  // namespace kavri
