/*
 * Gives the filter dialogs an OK and a Cancela button that both just close the window, leaving the
 * window's close handlers to tell them apart; Enter goes to TrataEnter under the DataGridMemo
 * rule.
 */
#include "C_Filter.h"

#include "TeclaEnter.h"
#include "ui/EventGuard.h"

namespace kavri {

// Buttons of 67 by 25, caption only, no separator under the strip.
TFilter::TFilter(QWidget* parent) : TF_ToolBarForm(parent, Estilo{{67, 25}, false, false}) {
    B_OK = AdicionaBotao(QStringLiteral("B_OK"), QStringLiteral("&OK"), {});
    B_Cancela = AdicionaBotao(QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"), {});
    ui::connectGuarded(B_OK, &QAbstractButton::clicked, this, [this] { B_OKClick(); });
    ui::connectGuarded(B_Cancela, &QAbstractButton::clicked, this, [this] { B_CancelaClick(); });
}

void TFilter::B_OKClick() { close(); }

void TFilter::B_CancelaClick() { close(); }

bool TFilter::FormKeyPress(QKeyEvent* key) { return TrataEnter(this, key, RegraEnter::DataGridMemo); }

}  // namespace kavri
