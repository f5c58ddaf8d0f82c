#include "C_Single_Form5.h"

#include <QCoreApplication>

#include "TeclaEnter.h"

namespace kavri {

TF_Single_Form5::TF_Single_Form5(QWidget* parent) : TF_Global_Form5(parent) {
    const Saida saida = MontaJanelaSimples(QStringLiteral("Fechar a tela"), QStringLiteral("&Sair"), [this] { B_SairClick(); },
                                           [this] { Sair1Click(); });
    B_Sair = saida.botao;
    PopupMenu3 = saida.menu;
    Sair1 = saida.item;
    FormCreate();
}

void TF_Single_Form5::FormCreate() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

void TF_Single_Form5::B_SairClick() { close(); }

void TF_Single_Form5::Sair1Click() { B_Sair->click(); }

bool TF_Single_Form5::FormKeyPress(QKeyEvent* key) { return TrataEnter(this, key, RegraEnter::DataGridMemoGridPack); }

}  // namespace kavri
