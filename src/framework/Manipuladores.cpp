#include "Manipuladores.h"

namespace kavri {

void MostraEPara(ui::MessageKind tipo, const QString& texto) {
    ui::dialogs().message(tipo, texto);
    ui::Abort();
}

void MostraEPara(ui::MessageKind tipo, const char* texto) { MostraEPara(tipo, QString::fromUtf8(texto)); }

}  // namespace kavri
