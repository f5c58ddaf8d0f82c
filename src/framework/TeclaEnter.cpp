/*
 * Decides what Enter does in a window. It looks from the focused widget up through its parents for
 * a data grid or a pack grid, then either moves to the next grid column, lets the key pass on, or
 * moves focus to the next control. The rule picks which of these cases apply.
 */
#include "TeclaEnter.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "ui/DBGrid.h"
#include "ui/GridControl.h"
#include "ui/KeyPreview.h"

namespace kavri {
namespace {

template <class T>
T* ancestorOf(QWidget* w, QWidget* janela) {
    // The window itself is never tested, because the loop stops when it reaches it; a null focus
    // widget finds nothing.
    for (; w && w != janela; w = w->parentWidget())
        if (auto* t = qobject_cast<T*>(w)) return t;
    return nullptr;
}

bool isMemo(QWidget* w) { return qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w); }

}  // namespace

bool TrataEnter(QWidget* janela, QKeyEvent* tecla, RegraEnter regra) {
    if (tecla->key() != Qt::Key_Return && tecla->key() != Qt::Key_Enter) return false;
    QWidget* ativo = janela->focusWidget();
    if (regra != RegraEnter::SempreProximo) {
        if (auto* grid = ancestorOf<ui::DBGrid>(ativo, janela)) {
            grid->SelectNextColumn();
            return false;
        }
        const bool passa = (regra != RegraEnter::DataGridOuProximo && isMemo(ativo)) ||
                           (regra == RegraEnter::DataGridMemoGridPack && ancestorOf<ui::GridControl>(ativo, janela));
        if (passa) return false;
    }
    ui::FocusNextControl(janela);
    return true;
}

}  // namespace kavri
