#include "U_Titulo_Pagar_Ocorrencia.h"

#include <QVBoxLayout>

namespace kavri {

TF_Titulo_Pagar_Ocorrencia::TF_Titulo_Pagar_Ocorrencia(QWidget* parent) : TF_Single_Form5(parent) {
    setObjectName(QStringLiteral("F_Titulo_Pagar_Ocorrencia"));
    setWindowTitle(QStringLiteral("Observação"));
    mObservacao = new ui::Memo(Panel_Client);
    mObservacao->setObjectName(QStringLiteral("mObservacao"));
    mObservacao->setReadOnly(true);
    auto* layout = new QVBoxLayout(Panel_Client);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mObservacao);
    resize(420, 240);
    FormCreate();
}

void TF_Titulo_Pagar_Ocorrencia::FormCreate() {
    TF_Single_Form5::FormCreate();
    mObservacao->clear();
}

}  // namespace kavri
