#pragma once
// The library's memo: a multi-line edit whose Tab and Shift+Tab pass the focus
// on as in every other field, never typing a tab into the text.
#include <QPlainTextEdit>

namespace kavri::ui {

class Memo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit Memo(QWidget* parent = nullptr);
};

}  // namespace kavri::ui
