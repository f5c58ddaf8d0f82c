#include "C_Single_Form.h"

#include <QCoreApplication>

#include "TeclaEnter.h"

namespace kavri {

TF_Single_Form::TF_Single_Form(QWidget* parent) : TF_Global_Form(parent) {
    const Saida saida = MontaJanelaSimples(QStringLiteral("Cerra la pantalla"), QStringLiteral("&Salir"), [this] { B_SairClick(); },
                                           [this] { Sair1Click(); });
    B_Sair = saida.botao;
    PopupMenu3 = saida.menu;
    Sair1 = saida.item;
    FormCreate();
}

void TF_Single_Form::FormCreate() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

void TF_Single_Form::Sair1Click() { B_Sair->click(); }

bool TF_Single_Form::FormKeyPress(QKeyEvent* key) { return TrataEnter(this, key, RegraEnter::DataGridOuProximo); }

}  // namespace kavri
