#include "ComLed.h"

#include <QPainter>

namespace kavri {

TComLed::TComLed(serial::ComPort* porta, QWidget* parent) : QFrame(parent) {
    setFixedSize(14, 14);
    lit_ = porta->Connected();
    connect(porta, &serial::ComPort::ConnectionChanged, this, &TComLed::SetLit);
}

void TComLed::SetLit(bool lit) {
    if (lit == lit_) return;
    lit_ = lit;
    update();
    emit Change(lit_);
}

void TComLed::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(lit_ ? QColor(0, 200, 0) : QColor(0, 80, 0));
    p.setPen(Qt::darkGray);
    p.drawEllipse(rect().adjusted(1, 1, -1, -1));
}

}  // namespace kavri
