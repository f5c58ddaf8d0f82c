#include "NumEdit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

#include "ui/EventGuard.h"
#include "ui/Formats.h"

namespace kavri {

namespace {

std::function<void()>& sound() {
    static std::function<void()> installed;
    return installed;
}

constexpr QChar kSeparador = ui::DecimalSeparator;
// QLineEdit's own space between its contents rectangle and the text.
constexpr int kMargemTexto = 2;

bool isClipboardKey(const QKeyEvent* key) {
    return key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Paste) || key->matches(QKeySequence::Cut);
}

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

Qt::Alignment qtAlignment(TNumEdit::TAlignment a) {
    switch (a) {
    case TNumEdit::TAlignment::taLeftJustify: return Qt::AlignLeft | Qt::AlignVCenter;
    case TNumEdit::TAlignment::taCenter: return Qt::AlignHCenter | Qt::AlignVCenter;
    case TNumEdit::TAlignment::taRightJustify: break;
    }
    return Qt::AlignRight | Qt::AlignVCenter;
}

}  // namespace

void Beep() {
    if (sound())
        sound()();
    else
        QApplication::beep();
}

BeepScope::BeepScope(std::function<void()> s) : previous_(std::move(sound())) { sound() = std::move(s); }
BeepScope::~BeepScope() { sound() = std::move(previous_); }

TNumEdit::TNumEdit(QWidget* parent) : QLineEdit(parent), ui::FocusEvents(this) {
    setAlignment(qtAlignment(alignment_));
    SetExitStep([this] { ConfereFaixa(); });
    SetValue(0);
}

QString TNumEdit::Formatted(double value, bool grouped) const {
    QString picture = grouped ? QStringLiteral(",0") : QStringLiteral("0");
    if (decimals_ > 0) picture += u'.' + QString(decimals_, u'0');
    return ui::FormatFloat(picture, value);
}

QString TNumEdit::DisplayText() const { return Formatted(Value(), showSeparator_); }

double TNumEdit::Value() const {
    const QString t = text();
    QString kept = QStringLiteral("0");
    bool separador = false;
    for (QChar c : t) {
        if (isDigit(c)) {
            kept += c;
        } else if (c == kSeparador && !separador) {
            kept += u'.';
            separador = true;
        }
    }
    const double v = kept.toDouble();
    return t.startsWith(u'-') && v != 0 ? -v : v;
}

void TNumEdit::SetValue(double value) {
    setText(Formatted(value, false));
    if (hasFocus()) selectAll();
    update();
}

void TNumEdit::SetDecimals(int decimals) {
    decimals_ = std::clamp(decimals, 0, 255);
    SetValue(Value());
}

void TNumEdit::SetAlignment(TAlignment alignment) {
    if (alignment == alignment_) return;
    alignment_ = alignment;
    setAlignment(qtAlignment(alignment_));
    if (hasFocus()) selectAll();
}

void TNumEdit::SetShowSeparator(bool show) {
    showSeparator_ = show;
    update();
}

bool TNumEdit::InRange() const {
    if (MinValue == 0 && MaxValue == 0) return true;
    const double v = Value();
    return MinValue <= v && v <= MaxValue;
}

void TNumEdit::focusInEvent(QFocusEvent* event) {
    setText(Formatted(Value(), false));
    QLineEdit::focusInEvent(event);
    selectAll();
    selectOnClick_ = event->reason() == Qt::MouseFocusReason;
}

void TNumEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    update();
}

void TNumEdit::ConfereFaixa() {
    if (InRange()) return;
    if (OnOutOfRange)
        OnOutOfRange();
    else
        Beep();
    // Selected again when the focus comes back.
    ui::Abort();
}

void TNumEdit::mousePressEvent(QMouseEvent* event) {
    QLineEdit::mousePressEvent(event);
    if (selectOnClick_) selectAll();
    selectOnClick_ = false;
}

bool TNumEdit::event(QEvent* event) {
    // The window's short cuts (Ctrl+Z, Ctrl+P, ...) win over the edit's
    // own; only the clipboard keys stay with the edit.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->modifiers() & Qt::ControlModifier) && !isClipboardKey(key)) {
            event->ignore();
            return true;
        }
    }
    return QLineEdit::event(event);
}

void TNumEdit::keyPressEvent(QKeyEvent* event) {
    const bool passa = isClipboardKey(event) || event->key() == Qt::Key_Backspace;
    const QString typed = event->text();
    const bool controle = event->modifiers() & Qt::ControlModifier;
    if (!passa && !controle && (typed.size() != 1 || !typed[0].isPrint())) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    QChar c = passa || typed.isEmpty() ? QChar() : typed[0];
    if (c == u',' || c == u'.') c = kSeparador;
    if (!passa && (controle || !(isDigit(c) || c == u'-' || c == kSeparador))) {
        Beep();
        return;
    }
    const int selecao = int(selectedText().size());
    const int cursor = hasSelectedText() ? selectionStart() : cursorPosition();
    if (Value() < 0 && cursor == 0 && selecao == 0 && c != u'-') {
        Beep();
        return;
    }
    if (c == kSeparador && decimals_ == 0) {
        Beep();
        return;
    }
    if (passa) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QString t = text();
    const bool tudo = selecao == t.size();
    const auto separador = t.indexOf(kSeparador);
    if (c == u'-') {
        if (tudo) {
            Digita(c);
            return;
        }
        TrocaSinal(cursor);
        return;
    }
    if (c == kSeparador) {
        if (separador >= 0 && !tudo) {
            deselect();
            setCursorPosition(int(separador) + 1);
            return;
        }
        if (separador < 0) {
            if (selecao > 0) del();
            const QString resto = text().mid(cursor);
            if (resto.size() > decimals_) {
                setSelection(cursor + decimals_, int(resto.size()) - decimals_);
                del();
                setCursorPosition(cursor);
            }
        }
        Digita(c);
        return;
    }
    if (separador >= 0 && cursor > separador && selecao == 0 && t.size() - separador - 1 >= decimals_) {
        if (cursor == t.size()) {
            Beep();
            return;
        }
        setCursorPosition(int(t.size()));
        backspace();
        setCursorPosition(cursor);
    }
    Digita(c);
}

void TNumEdit::TrocaSinal(int cursor) {
    const double v = Value();
    if (v == 0) return;
    deselect();
    setCursorPosition(0);
    if (v > 0) {
        insert(QStringLiteral("-"));
        setCursorPosition(cursor + 1);
    } else {
        del();
        setCursorPosition(std::max(cursor - 1, 0));
    }
}

void TNumEdit::Digita(QChar c) {
    QString depois = text();
    const int inicio = hasSelectedText() ? selectionStart() : cursorPosition();
    depois.replace(inicio, int(selectedText().size()), c);
    if (!Cabe(depois)) return;
    insert(QString(c));
}

QRect TNumEdit::AreaTexto() const {
    QStyleOptionFrame opt;
    initStyleOption(&opt);
    return style()->subElementRect(QStyle::SE_LineEditContents, &opt, this).marginsRemoved(textMargins())
        .adjusted(kMargemTexto, 0, -kMargemTexto, 0);
}

bool TNumEdit::Cabe(const QString& t) const { return fontMetrics().horizontalAdvance(t) < AreaTexto().width(); }

void TNumEdit::paintEvent(QPaintEvent* event) {
    if (hasFocus()) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter p(this);
    QStyleOptionFrame opt;
    initStyleOption(&opt);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &opt, &p, this);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    p.drawText(AreaTexto(), int(qtAlignment(alignment_)), DisplayText());
}

}  // namespace kavri
