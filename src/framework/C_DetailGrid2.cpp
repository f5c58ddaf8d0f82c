/*
 * Sets up the older record editor. It passes the base Alt+Return as the Modifica shortcut, runs
 * the exit handler inside Grava, asks its questions in fixed Portuguese, and always asks before a
 * delete.
 */
#include "C_DetailGrid2.h"

namespace kavri {

TF_DetailGrid2::TF_DetailGrid2(QWidget* parent)
    : TF_DetailGrid(parent, Estilo{},
                    Diferencas{QStringLiteral("Grava e insere um novo registro"), QStringLiteral("Grava e fecha a tela"),
                               QStringLiteral("Fechar a tela"), QKeySequence(Qt::ALT | Qt::Key_Return), true}) {
    setObjectName(QStringLiteral("F_DetailGrid2"));
    FormCreate();
}

void TF_DetailGrid2::FormCreate() {
    TF_DetailGrid::FormCreate();
    // Emptied after the base's creation: SomenteLeitura reads an empty list as not view-only, so
    // the editor starts editable.
    SavedObjects.clear();
}

void TF_DetailGrid2::ExcluiRegistro(db::Query& query) { Exclui(query, true, 0); }

QString TF_DetailGrid2::TextoExcluir() const { return QStringLiteral("Deseja excluir registro?"); }

QString TF_DetailGrid2::TextoFechar() const { return QStringLiteral("Dados alterados. Deseja gravar o registro?"); }

void TF_DetailGrid2::FimConsulta(bool, bool) {
    // Both commands end enabled, whatever states ConsultaRegistro captured before the run.
    for (QAction* a : {Grava1, Novo1}) a->setEnabled(true);
    for (QToolButton* b : {B_Grava, B_Novo}) b->setEnabled(true);
}

}  // namespace kavri
