#pragma once
// The serial port's setup dialog: port (the system's ports offered, any name
// typed), baud rate, data bits, stop bits, parity and flow control.
#include <QComboBox>
#include <QDialog>

#include "serial/ComPort.h"

namespace kavri {

class TF_ConfiguraLeitor : public QDialog {
    Q_OBJECT
public:
    TF_ConfiguraLeitor(const serial::PortSettings& atual, QWidget* parent);
    // The settings as chosen.
    serial::PortSettings Configuracao() const;

    QComboBox *cbPorta, *cbVelocidade, *cbBitsDados, *cbBitsParada, *cbParidade, *cbControleFluxo;
};

}  // namespace kavri
