/*
 * An append-only byte buffer that writes integers low byte first, building each wider write from
 * two narrower ones, plus raw bytes and runs of zeros; Size reports how much has been written so
 * far.
 */
#pragma once
// Little-endian byte output for the binary spreadsheet and its container.

#include <QByteArray>
#include <bit>
#include <cstdint>

namespace kavri::platform {

class LittleEndian {
public:
    void U8(std::uint8_t value) { bytes_.append(static_cast<char>(value)); }
    void U16(std::uint16_t value) {
        U8(static_cast<std::uint8_t>(value));
        U8(static_cast<std::uint8_t>(value >> 8));
    }
    // Example: U32(0x11223344) appends 44 33 22 11.
    void U32(std::uint32_t value) {
        U16(static_cast<std::uint16_t>(value));
        U16(static_cast<std::uint16_t>(value >> 16));
    }
    void U64(std::uint64_t value) {
        U32(static_cast<std::uint32_t>(value));
        U32(static_cast<std::uint32_t>(value >> 32));
    }
    // Stores the double's bit pattern as a 64-bit integer.
    void F64(double value) { U64(std::bit_cast<std::uint64_t>(value)); }
    void Bytes(const QByteArray& bytes) { bytes_.append(bytes); }
    void Zeros(qsizetype count) { bytes_.append(count, '\0'); }

    qsizetype Size() const { return bytes_.size(); }
    const QByteArray& Data() const { return bytes_; }

private:
    QByteArray bytes_;
};

}  // namespace kavri::platform
