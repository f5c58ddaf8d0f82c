/*
 * Reassembles packets from a port's reads. Feed appends each read to buffer_ and, while bytes
 * remain, looks for StartString and then StopString, emitting the bytes between as Latin-1 text.
 * started_ records that a start has been consumed, so a packet split across reads resumes with the
 * stop search. Any change in the port's connection drops the partial packet.
 */
#include "ComDataPacket.h"

#include <utility>

#include "ComPort.h"

namespace kavri::serial {

ComDataPacket::ComDataPacket(ComPort* port, QObject* parent) : QObject(parent) {
    connect(port, &ComPort::DataReceived, this, &ComDataPacket::Feed);
    // A packet cut by a closed port never ends.
    connect(port, &ComPort::ConnectionChanged, this, [this] { Reset(); });
}

void ComDataPacket::Reset() {
    buffer_.clear();
    started_ = false;
}

void ComDataPacket::Feed(const QByteArray& data) {
    buffer_ += data;
    while (!buffer_.isEmpty()) {
        if (!started_) {
            // An empty StartString is found at 0, so a packet starts at once.
            const qsizetype start = buffer_.indexOf(StartString);
            if (start < 0) {
                // Keep a tail that may be the start string's beginning.
                buffer_ = buffer_.right(StartString.size() - 1);
                return;
            }
            buffer_.remove(0, start + StartString.size());
            started_ = true;
        }
        // Without a stop string, everything after the start is one packet.
        if (StopString.isEmpty()) {
            const QByteArray packet = std::exchange(buffer_, {});
            started_ = false;
            emit Packet(QString::fromLatin1(packet));
            return;
        }
        const qsizetype stop = buffer_.indexOf(StopString);
        if (stop < 0) {
            // Past kMaxPacket without a stop, the partial packet and its start are dropped.
            if (buffer_.size() > kMaxPacket) Reset();
            return;
        }
        const QByteArray packet = buffer_.left(stop);
        // The loop goes on with what follows, so one read can yield several packets.
        buffer_.remove(0, stop + StopString.size());
        started_ = false;
        emit Packet(QString::fromLatin1(packet));
    }
}

}  // namespace kavri::serial
