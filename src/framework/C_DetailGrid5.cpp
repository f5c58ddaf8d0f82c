/*
 * Sets up the newer record editor. Its constructor gives the base the hints, Return as the
 * Modifica shortcut and the exit handler outside Grava. It then registers the captions and the two
 * questions with the language dispatcher, and TextoExcluir and TextoFechar read those questions
 * back by key. FimConsulta puts Grava and Novo back to the states captured before the
 * consultation.
 */
#include "C_DetailGrid5.h"

#include "ui/QueryModel.h"
#include "ui/QueryTableView.h"
#include "ui/TitleSort.h"

namespace kavri {

TF_DetailGrid5::TF_DetailGrid5(QWidget* parent)
    : TF_DetailGrid(parent, Estilo{{70, 26}, true, true},
                    Diferencas{QStringLiteral("Gravar e inserir um registro"), QStringLiteral("Gravar e fechar a tela"),
                               QStringLiteral("Fechar a janela"), QKeySequence(Qt::Key_Return), false}) {
    setObjectName(QStringLiteral("F_DetailGrid5"));
    // One translation serves both the button and its menu entry; apply runs once every text is
    // registered, before FormCreate.
    const ui::Translations novo{QStringLiteral("&Novo"), QStringLiteral("&Nuevo"), QStringLiteral("&New")};
    siLang->addText(B_Novo, novo);
    siLang->addText(Novo1, novo);
    siLang->addText(B_Sair, {QStringLiteral("&Sair"), QStringLiteral("&Salir"), QStringLiteral("E&xit")});
    // IDS_0 and IDS_1 are the keys TextoExcluir and TextoFechar look up; GetTextOrDefault answers
    // them in the dispatcher's language.
    siLang->addString(QStringLiteral("IDS_0"), {QStringLiteral("Deseja excluir registro?"),
                                                QStringLiteral("Desea borrar el registro?"), QStringLiteral("Do you delete record?")});
    siLang->addString(QStringLiteral("IDS_1"), {QStringLiteral("Dados alterados. Deseja gravar o registro?"),
                                                QStringLiteral("Desea gravar el registro?"), QStringLiteral("Do you save record?")});
    siLang->apply();
    FormCreate();
}

void TF_DetailGrid5::FormCreate() {
    TF_DetailGrid::FormCreate();
    // Read after the base's creation step, so it is whichever control holds focus then; it is null
    // when none does.
    FirstTabField = focusWidget();
}

void TF_DetailGrid5::ExcluiRegistro(db::Query& query, bool pergunta, int resposta) { Exclui(query, pergunta, resposta); }

void TF_DetailGrid5::CliqueTitulo(ui::QueryTableView* grid, int column) {
    db::Query* q = grid->GetDataSource() ? grid->GetDataSource()->DataSet() : nullptr;
    const db::Field* f = grid->Model() ? grid->Model()->field(column) : nullptr;
    // Nothing happens when the grid has no data source, no data set behind it or no field at that
    // column.
    if (q && f) ui::SortByTitleClick(*q, f->FieldName());
}

QString TF_DetailGrid5::TextoExcluir() const { return siLang->GetTextOrDefault(QStringLiteral("IDS_0")); }

QString TF_DetailGrid5::TextoFechar() const { return siLang->GetTextOrDefault(QStringLiteral("IDS_1")); }

void TF_DetailGrid5::FimConsulta(bool gravaAntes, bool novoAntes) {
    B_Grava->setEnabled(gravaAntes);
    Grava1->setEnabled(gravaAntes);
    B_Novo->setEnabled(novoAntes);
    Novo1->setEnabled(novoAntes);
}

}  // namespace kavri
