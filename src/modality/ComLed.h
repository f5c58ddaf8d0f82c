#pragma once
// An indicator light bound to a serial port: lit while the port is open.
#include <QFrame>

#include "serial/ComPort.h"

namespace kavri {

class TComLed : public QFrame {
    Q_OBJECT
public:
    TComLed(serial::ComPort* porta, QWidget* parent);
    bool Lit() const { return lit_; }

signals:
    // After each change of state.
    void Change(bool lit);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void SetLit(bool lit);
    bool lit_ = false;
};

}  // namespace kavri
