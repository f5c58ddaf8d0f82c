#pragma once
// The look of an edit that takes no input: the desktop's menu colour behind
// its text, as the read-only styling routine paints a locked field, so that
// it never looks editable.
#include <QColor>

class QWidget;

namespace kavri::ui {

inline const QColor ReadOnlyColour{0xF0, 0xF0, 0xF0};

// From now on the edit (a line edit or a memo) takes ReadOnlyColour while it
// is read-only and its palette's own base again when it becomes editable; a
// colour a window paints afterwards stays until the next switch.
void FollowReadOnlyLook(QWidget* edit);

}  // namespace kavri::ui
