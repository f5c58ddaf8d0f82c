#pragma once
// BIFF8 records as the Workbook stream holds them: framing, CONTINUE
// splitting, unicode strings and the shared string table.

#include <QString>
#include <QStringList>
#include <cstdint>

#include "LittleEndian.h"

namespace kavri::platform::biff {

namespace record {
constexpr std::uint16_t kBof = 0x0809;
constexpr std::uint16_t kEof = 0x000A;
constexpr std::uint16_t kCodePage = 0x0042;
constexpr std::uint16_t kWindow1 = 0x003D;
constexpr std::uint16_t kDate1904 = 0x0022;
constexpr std::uint16_t kFont = 0x0031;
constexpr std::uint16_t kFormat = 0x041E;
constexpr std::uint16_t kXf = 0x00E0;
constexpr std::uint16_t kStyle = 0x0293;
constexpr std::uint16_t kBoundSheet = 0x0085;
constexpr std::uint16_t kSst = 0x00FC;
constexpr std::uint16_t kExtSst = 0x00FF;
constexpr std::uint16_t kContinue = 0x003C;
constexpr std::uint16_t kColInfo = 0x007D;
constexpr std::uint16_t kDimensions = 0x0200;
constexpr std::uint16_t kLabelSst = 0x00FD;
constexpr std::uint16_t kNumber = 0x0203;
constexpr std::uint16_t kBoolErr = 0x0205;
constexpr std::uint16_t kWindow2 = 0x023E;
}  // namespace record

// Characters of a BIFF8 string: the option byte, then one byte a character
// when every character fits in Latin-1, two otherwise.
void UnicodeChars(LittleEndian& out, const QString& text);
// With a 16-bit length (XLUnicodeString) or an 8-bit one (ShortXLUnicodeString).
void UnicodeString(LittleEndian& out, const QString& text);
void ShortUnicodeString(LittleEndian& out, const QString& text);

class BiffStream {
public:
    // Payloads over the record limit go on in CONTINUE records.
    void Record(std::uint16_t type, const LittleEndian& payload);
    // The shared string table and its index (SST, CONTINUE, EXTSST).
    void SharedStrings(const QStringList& strings, std::uint32_t references);
    void PatchU32(qsizetype offset, std::uint32_t value);

    qsizetype Size() const { return bytes_.size(); }
    const QByteArray& Data() const { return bytes_; }

private:
    void Append(std::uint16_t type, const QByteArray& payload);

    QByteArray bytes_;
};

}  // namespace kavri::platform::biff
