#pragma once
// Splits a port's byte stream into packets: what lies between a start and a
// stop string, both left out. Bytes before a start string are dropped.
#include <QByteArray>
#include <QObject>
#include <QString>

namespace kavri::serial {

class ComPort;

class ComDataPacket : public QObject {
    Q_OBJECT
public:
    // Reads `port` until destroyed; the port must outlive it or be its parent.
    explicit ComDataPacket(ComPort* port, QObject* parent = nullptr);

    // Empty: a packet starts right after the previous one.
    QByteArray StartString;
    // Empty: every read is a packet.
    QByteArray StopString;

    // Bytes received as one read of the port.
    void Feed(const QByteArray& data);
    // Drops a packet begun but not ended.
    void Reset();

signals:
    // Single-byte text, Latin-1.
    void Packet(const QString& text);

private:
    // A stream that never ends a packet is cut here rather than held forever.
    static constexpr qsizetype kMaxPacket = 4096;

    QByteArray buffer_;
    bool started_ = false;
};

}  // namespace kavri::serial
