#include "Memo.h"

namespace kavri::ui {

Memo::Memo(QWidget* parent) : QPlainTextEdit(parent) { setTabChangesFocus(true); }

}  // namespace kavri::ui
