#pragma once
// A serial port with the settings a station's row gives it. Data arrive on
// the thread that owns the port, through its event loop.
#include <QByteArray>
#include <QObject>
#include <QSerialPort>
#include <QString>

#include <stdexcept>

namespace kavri::serial {

class SerialError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class StopBits { One, OneAndHalf, Two };
enum class Parity { None, Even, Odd, Mark, Space };
enum class FlowControl { None, Hardware, Software };

struct PortSettings {
    // A device path, a name under /dev, or a Windows name: "COM2" is /dev/ttyS1.
    QString port = QStringLiteral("COM2");
    int baudRate = 9600;
    int dataBits = 8;
    StopBits stopBits = StopBits::One;
    Parity parity = Parity::None;
    // CTS output flow with the RTS handshake.
    FlowControl flowControl = FlowControl::Hardware;
};

// The device a port name opens.
QString SystemLocation(const QString& port);

class ComPort : public QObject {
    Q_OBJECT
public:
    explicit ComPort(QObject* parent = nullptr);

    // Applied at the next Open.
    PortSettings Settings;

    // Throws SerialError with the system's reason; an open port is closed first.
    void Open();
    void Close();
    bool Connected() const { return port_.isOpen(); }

signals:
    // Open or closed, also when the device goes away while open.
    void ConnectionChanged(bool connected);
    void DataReceived(const QByteArray& data);

private:
    void Apply();
    void OnError(QSerialPort::SerialPortError error);

    QSerialPort port_;
};

}  // namespace kavri::serial
