#pragma once
// The lookup button beside an edit. F3 in the edit presses the button (while
// an optional condition holds); a click puts the focus in the edit, opens
// one of the shared search dialogs on the lookup's SQL with its values
// bound, writes the chosen value into the edit's field (the text of an
// unbound edit) and runs the edit's exit handler, so a chosen value passes
// the same check as a typed one. A cancelled dialog changes nothing.
//
//   P_Empresa = new TPesquisaCampo(DBEdit20, b_Empresa,
//       PesquisaGlobal5(kSqlEmpresas, 1, 2, 1, [this] { return Vinculos{{"usuario", ...}}; }));
//   P_Especie = new TPesquisaCampo(DBEdit15, B_Especie, PesquisaGlobal(kSqlEspecies, 2, false));
//   P_Contrato->ExecutaSaida = false;                  // no exit handler after a choice
//   P_Favorecido->CondicaoF3 = [this] { return btnFavorecido->isEnabled(); };
#include <QAbstractButton>
#include <QLineEdit>
#include <QObject>
#include <functional>
#include <string>

#include "VinculosPesquisa.h"
#include "db/Value.h"

namespace kavri {

namespace ui {
class FieldDataLink;
class FocusEvents;
}

class TPesquisaCampo : public QObject {
    Q_OBJECT
public:
    // Runs the dialog: the chosen value, or NULL when the user cancelled.
    using Dialogo = std::function<db::Value()>;

    // Owned by the edit. The edit's field is the one its data link binds
    // (ui::DBEdit and the other one-line data-aware edits).
    TPesquisaCampo(QLineEdit* campo, QAbstractButton* botao, Dialogo dialogo);

    // F3 presses the button only while this holds; unset: always. A disabled
    // button is never pressed.
    std::function<bool()> CondicaoF3;
    // After a choice: the exit handler runs (Saida, unset: the edit's OnExit).
    bool ExecutaSaida = true;
    std::function<void()> Saida;

    // The button's click. False when nothing was chosen; nothing opens when
    // the edit or its field is read-only, or the field the focus leaves
    // refuses its exit.
    bool Executa();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Grava(const db::Value& valor);
    bool F3(const QEvent* event) const;

    QLineEdit* campo_;
    QAbstractButton* botao_;
    ui::FocusEvents* eventos_;
    ui::FieldDataLink* link_;
    Dialogo dialogo_;
};

// Values read when the button is clicked (the current row's supplier, say).
using ValoresPesquisa = std::function<Vinculos()>;

// The simple dialog (F_PesquisaGlobal) with its ResultField and WordSearch.
TPesquisaCampo::Dialogo PesquisaGlobal(std::string sql, int resultField, bool wordSearch,
                                       ValoresPesquisa valores = {});
// The dialog with operators (F_PesquisaGlobal5), word search on, no order column.
TPesquisaCampo::Dialogo PesquisaGlobal5(std::string sql, int resultField, int defaultField, int defaultOperator,
                                        ValoresPesquisa valores = {});

}  // namespace kavri
