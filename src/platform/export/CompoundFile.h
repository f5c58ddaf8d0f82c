#pragma once
// The Compound File Binary container (version 3, 512-byte sectors) holding
// one stream, as the binary spreadsheet is stored.

#include <QByteArray>
#include <QString>

namespace kavri::platform {

// Streams under the 4,096-byte cutoff belong in the mini stream, which we
// do not write: the stream is padded with zeros up to the cutoff.
QByteArray CompoundFileWithStream(const QString& streamName, const QByteArray& stream);

}  // namespace kavri::platform
