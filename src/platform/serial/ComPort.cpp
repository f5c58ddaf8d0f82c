/*
 * Wraps a QSerialPort. Open closes any open port, maps Settings.port to a device path, opens it
 * and applies the line settings, closing the port again if they fail. Each readyRead hands every
 * available byte on as DataReceived, and a resource error closes the port. ConnectionChanged(true)
 * follows a complete open, and ConnectionChanged(false) follows each close of an open port.
 */
#include "ComPort.h"

#include <QRegularExpression>

namespace kavri::serial {

namespace {

// The last enumerator breaks out to the final return, so each toQt ends with a return on every
// path without a default case.
QSerialPort::StopBits toQt(StopBits bits) {
    switch (bits) {
        case StopBits::One:
            return QSerialPort::OneStop;
        case StopBits::OneAndHalf:
            return QSerialPort::OneAndHalfStop;
        case StopBits::Two:
            break;
    }
    return QSerialPort::TwoStop;
}

QSerialPort::Parity toQt(Parity parity) {
    switch (parity) {
        case Parity::None:
            return QSerialPort::NoParity;
        case Parity::Even:
            return QSerialPort::EvenParity;
        case Parity::Odd:
            return QSerialPort::OddParity;
        case Parity::Mark:
            return QSerialPort::MarkParity;
        case Parity::Space:
            break;
    }
    return QSerialPort::SpaceParity;
}

QSerialPort::FlowControl toQt(FlowControl flow) {
    switch (flow) {
        case FlowControl::None:
            return QSerialPort::NoFlowControl;
        case FlowControl::Hardware:
            return QSerialPort::HardwareControl;
        case FlowControl::Software:
            break;
    }
    return QSerialPort::SoftwareControl;
}

}  // namespace

// COM names in any case map to /dev/ttyS with the number less one: com3 gives /dev/ttyS2, while
// COM0 does not match and becomes /dev/COM0. A name starting with '/' is kept, and any other name
// is put under /dev/.
QString SystemLocation(const QString& port) {
    static const QRegularExpression windows(QStringLiteral("^COM([1-9][0-9]*)$"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = windows.match(port);
    if (m.hasMatch()) return QStringLiteral("/dev/ttyS%1").arg(m.captured(1).toInt() - 1);
    return port.startsWith(QLatin1Char('/')) ? port : QStringLiteral("/dev/") + port;
}

ComPort::ComPort(QObject* parent) : QObject(parent) {
    connect(&port_, &QSerialPort::readyRead, this, [this] { emit DataReceived(port_.readAll()); });
    connect(&port_, &QSerialPort::errorOccurred, this, &ComPort::OnError);
}

void ComPort::Open() {
    // An open port is closed first, emitting ConnectionChanged(false) before the reopen.
    Close();
    port_.setPortName(SystemLocation(Settings.port));
    if (!port_.open(QIODevice::ReadWrite)) {
        throw SerialError(QStringLiteral("%1: %2").arg(Settings.port, port_.errorString()).toStdString());
    }
    // On a settings failure the port is closed directly: ConnectionChanged(true) was never sent,
    // so no false is sent either.
    try {
        Apply();
    } catch (...) {
        port_.close();
        throw;
    }
    emit ConnectionChanged(true);
}

void ComPort::Apply() {
    // Linux has no one and a half stop bits; a device would otherwise run with some other setting.
    if (Settings.stopBits == StopBits::OneAndHalf)
        throw SerialError(QStringLiteral("%1: 1,5 stop bits").arg(Settings.port).toStdString());
    // The chain stops at the first setter that fails, so errorString describes that one; dataBits
    // is cast straight, since QSerialPort's data-bit enumerators equal their bit counts.
    const bool applied = port_.setBaudRate(Settings.baudRate) &&
                         port_.setDataBits(static_cast<QSerialPort::DataBits>(Settings.dataBits)) &&
                         port_.setStopBits(toQt(Settings.stopBits)) && port_.setParity(toQt(Settings.parity)) &&
                         port_.setFlowControl(toQt(Settings.flowControl));
    if (!applied) {
        throw SerialError(QStringLiteral("%1: %2").arg(Settings.port, port_.errorString()).toStdString());
    }
}

void ComPort::Close() {
    // Closing a closed port emits nothing.
    if (!port_.isOpen()) return;
    port_.close();
    emit ConnectionChanged(false);
}

// Only ResourceError closes the port; any other error leaves it open.
void ComPort::OnError(QSerialPort::SerialPortError error) {
    // A device that goes away leaves the port useless: close it so the lights go out.
    if (error == QSerialPort::ResourceError) Close();
}

}  // namespace kavri::serial
