#pragma once
// "Observação": an occurrence's observation, read only.
#include "framework/C_Single_Form5.h"
#include "ui/Memo.h"

namespace kavri {

class TF_Titulo_Pagar_Ocorrencia : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_Titulo_Pagar_Ocorrencia(QWidget* parent = nullptr);

    ui::Memo* mObservacao;

    void FormCreate();
};

}  // namespace kavri
