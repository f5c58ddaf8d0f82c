#pragma once
// The newer record editor: questions and captions in the dispatcher's
// language, the focused field's exit handler run by the buttons and the close
// (a direct Grava does not run it), the delete question asked or answered by
// the caller, FirstTabField the control active at creation, ConsultaRegistro
// giving the commands their states back, and the title-click sort. Novo and
// Grava are open to descendants, as in the older editor.
#include "C_DetailGrid.h"

namespace kavri {

class TF_DetailGrid5 : public TF_DetailGrid {
    Q_OBJECT
public:
    explicit TF_DetailGrid5(QWidget* parent = nullptr);

    // With pergunta false, resposta stands for the user's answer: only Yes (6) deletes.
    void ExcluiRegistro(db::Query& query, bool pergunta, int resposta);

    // Bound by descendants to a grid's title click: sorts its query by the column, ascending.
    void CliqueTitulo(ui::QueryTableView* grid, int column);

protected:
    // Descendants call it again once their controls exist.
    void FormCreate();
    QString TextoExcluir() const override;
    QString TextoFechar() const override;
    void FimConsulta(bool gravaAntes, bool novoAntes) override;
};

}  // namespace kavri
