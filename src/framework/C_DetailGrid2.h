#pragma once
// The older record editor: fixed Portuguese questions, Novo and Grava open to
// descendants (Grava runs the focused field's exit handler on every save),
// and ConsultaRegistro enabling the save and new commands when it ends.
#include "C_DetailGrid.h"

namespace kavri {

class TF_DetailGrid2 : public TF_DetailGrid {
    Q_OBJECT
public:
    explicit TF_DetailGrid2(QWidget* parent = nullptr);

    void ExcluiRegistro(db::Query& query);

protected:
    void FormCreate();
    QString TextoExcluir() const override;
    QString TextoFechar() const override;
    void FimConsulta(bool gravaAntes, bool novoAntes) override;
};

}  // namespace kavri
