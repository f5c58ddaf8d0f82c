/*
 * Adds Ok and Cancela buttons through the base form and wires their clicks to accept and reject,
 * so the dialog's result tells the caller which was pressed.
 */
#include "DialogoOkCancela.h"

#include "framework/Manipuladores.h"

namespace kavri {

TF_DialogoOkCancela::TF_DialogoOkCancela(QWidget* parent) : TF_Global_Form5(parent) {
    B_Ok = AdicionaBotao(QStringLiteral("B_Ok"), QStringLiteral("&Ok"), QString());
    B_Cancela = AdicionaBotao(QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"), QString());
    Liga(B_Ok, this, &TF_DialogoOkCancela::B_OkClick);
    Liga(B_Cancela, this, &TF_DialogoOkCancela::B_CancelaClick);
}

void TF_DialogoOkCancela::B_OkClick() { accept(); }

void TF_DialogoOkCancela::B_CancelaClick() { reject(); }

}  // namespace kavri
