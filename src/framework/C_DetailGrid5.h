#pragma once
// The newer record editor: questions and captions in the dispatcher's
// language, Novo and Grava fixed (the buttons and the close run the focused
// field's exit handler, a direct Grava does not), the delete question asked
// or answered by the caller, FirstTabField the control active at creation,
// ConsultaRegistro giving the commands their states back, and the title-click sort.
#include "C_DetailGrid.h"

namespace kavri {

class TF_DetailGrid5 : public TF_DetailGrid {
    Q_OBJECT
public:
    explicit TF_DetailGrid5(QWidget* parent = nullptr);

    // With pergunta false, resposta stands for the user's answer: only Yes (6) deletes.
    void ExcluiRegistro(db::Query& query, bool pergunta, int resposta);

    void Novo() final;
    void Grava() final;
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
