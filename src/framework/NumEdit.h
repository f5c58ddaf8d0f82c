#pragma once
// A one-line edit for a number with a fixed count of decimals: while focused
// it shows the plain number and lets only a well-formed number be typed;
// unfocused it paints the number formatted. The number is the edit's text.
// Keys that type no character (arrows, Delete, Enter, Tab, Esc) act as in a
// plain edit. Binds to a field like any one-line edit (ui::LineEditLink).
#include <QLineEdit>
#include <functional>

#include "ui/FocusEvents.h"

namespace kavri {

// The beep of refused keys and out-of-range values, through a seam: a
// scope installs another sound (tests count them) and restores the last.
void Beep();
class BeepScope {
public:
    explicit BeepScope(std::function<void()> sound);
    ~BeepScope();
    BeepScope(const BeepScope&) = delete;
    BeepScope& operator=(const BeepScope&) = delete;

private:
    std::function<void()> previous_;
};

// Its OnExit runs only when the value is within the range; out of it the
// focus stays, with OnOutOfRange or a beep.
class TNumEdit : public QLineEdit, public ui::FocusEvents {
    Q_OBJECT
public:
    enum class TAlignment { taLeftJustify, taRightJustify, taCenter };

    explicit TNumEdit(QWidget* parent = nullptr);

    int Decimals() const { return decimals_; }
    void SetDecimals(int decimals);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);
    bool ShowSeparator() const { return showSeparator_; }
    void SetShowSeparator(bool show);
    // No range while both are 0.
    double MinValue = 0;
    double MaxValue = 0;

    double Value() const;
    void SetValue(double value);
    // What the box paints while it has no focus.
    QString DisplayText() const;

    // A value outside the range when the focus leaves; unset: a beep.
    std::function<void()> OnOutOfRange;

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The value with Decimals decimals, grouped or not.
    QString Formatted(double value, bool grouped) const;
    bool InRange() const;
    // The exit step: out of the range the exit is refused.
    void ConfereFaixa();
    // '-' turns the sign instead of being typed; the cursor keeps its digit.
    void TrocaSinal(int cursor);
    // Types the character, unless the text would then be wider than the box.
    void Digita(QChar c);
    bool Cabe(const QString& text) const;
    QRect AreaTexto() const;

    int decimals_ = 2;
    TAlignment alignment_ = TAlignment::taRightJustify;
    bool showSeparator_ = true;
    // The focus came by a click: the click selects the whole text too.
    bool selectOnClick_ = false;
};

}  // namespace kavri
