#pragma once
// The Enter rules of the library's windows (they preview every key).
class QKeyEvent;
class QWidget;

namespace kavri {

enum class RegraEnter {
    // a data grid: next column; anything else (memos too): next control
    DataGridOuProximo,
    // a data grid: next column; a memo or a grid of the pack: the key passes on; else next control
    DataGridMemoGridPack,
    // a data grid: next column; a memo: the key passes on; else next control
    DataGridMemo,
    // always the next control
    SempreProximo,
};

// Applies the rule to a key press of the window; true when the key was swallowed.
// A data grid's next column wraps to the first and lets the key pass on.
bool TrataEnter(QWidget* janela, QKeyEvent* tecla, RegraEnter regra);

}  // namespace kavri
