#pragma once
// What every window's handlers use: a message followed by a silent stop, and
// a button or menu entry bound to a member handler inside the error guard.
#include <QAbstractButton>
#include <QAction>
#include <QString>

#include "ui/Dialogs.h"
#include "ui/EventGuard.h"

namespace kavri {

// Shows texto through the dialogs service, then stops the handler with no
// further message (ui::Abort); a plain char text is UTF-8.
[[noreturn]] void MostraEPara(ui::MessageKind tipo, const QString& texto);
[[noreturn]] void MostraEPara(ui::MessageKind tipo, const char* texto);

// A click of botao, or a trigger of item, runs (janela->*handler)() inside the
// error guard while janela lives; a virtual handler runs the window's override.
template <class Janela, class Dono>
void Liga(QAbstractButton* botao, Janela* janela, void (Dono::*handler)()) {
    ui::connectGuarded(botao, &QAbstractButton::clicked, janela, [janela, handler] { (janela->*handler)(); });
}

template <class Janela, class Dono>
void Liga(QAction* item, Janela* janela, void (Dono::*handler)()) {
    ui::connectGuarded(item, &QAction::triggered, janela, [janela, handler] { (janela->*handler)(); });
}

}  // namespace kavri
