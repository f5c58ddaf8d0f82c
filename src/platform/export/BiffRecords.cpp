/*
 * Serializes BIFF8 records into one growing byte buffer. Each payload is framed with a 16-bit type
 * and a 16-bit length, and split into CONTINUE records when it exceeds the per-record limit.
 * Strings are written in the one-byte or UTF-16 form, depending on their characters. SharedStrings
 * builds the SST across as many records as it needs, notes where every perBucket-th string begins,
 * and then writes those positions as the EXTSST index. PatchU32 rewrites four bytes already in the
 * buffer in place.
 */
#include "BiffRecords.h"

#include <algorithm>
#include <vector>

namespace kavri::platform::biff {

namespace {

// The largest payload a single record carries; Record and SharedStrings start a CONTINUE record
// past it.
constexpr qsizetype kMaxRecordData = 8224;

// Also true for an empty text, so empty strings take the one-byte form.
bool FitsLatin1(QStringView text) {
    return std::all_of(text.begin(), text.end(), [](QChar ch) { return ch.unicode() < 0x100; });
}

// Narrow output keeps only the low byte, so callers pass wide = false only after FitsLatin1 has
// held.
void Chars(LittleEndian& out, QStringView text, bool wide) {
    for (const QChar ch : text) {
        if (wide) {
            out.U16(ch.unicode());
        } else {
            out.U8(static_cast<std::uint8_t>(ch.unicode()));
        }
    }
}

}  // namespace

void UnicodeChars(LittleEndian& out, const QString& text) {
    const bool wide = !FitsLatin1(text);
    // The option byte is 0 for one byte a character and 1 for UTF-16 code units.
    out.U8(wide ? 1 : 0);
    Chars(out, text, wide);
}

void UnicodeString(LittleEndian& out, const QString& text) {
    // The length counts UTF-16 code units, not bytes, in either form.
    out.U16(static_cast<std::uint16_t>(text.size()));
    UnicodeChars(out, text);
}

void ShortUnicodeString(LittleEndian& out, const QString& text) {
    out.U8(static_cast<std::uint8_t>(text.size()));
    UnicodeChars(out, text);
}

void BiffStream::Append(std::uint16_t type, const QByteArray& payload) {
    LittleEndian header;
    header.U16(type);
    header.U16(static_cast<std::uint16_t>(payload.size()));
    bytes_.append(header.Data());
    bytes_.append(payload);
}

void BiffStream::Record(std::uint16_t type, const LittleEndian& payload) {
    const QByteArray& data = payload.Data();
    // Example: a 20,000-byte payload goes out as 8,224 bytes under type, then CONTINUE records of
    // 8,224 and 3,552 bytes. An empty payload still yields one record of length zero.
    Append(type, data.left(kMaxRecordData));
    for (qsizetype at = kMaxRecordData; at < data.size(); at += kMaxRecordData) {
        Append(record::kContinue, data.mid(at, kMaxRecordData));
    }
}

// A string may run on into a CONTINUE record, which then starts with the
// option byte again; its length and option byte are never split.
void BiffStream::SharedStrings(const QStringList& strings, std::uint32_t references) {
    const auto unique = static_cast<std::uint32_t>(strings.size());
    // At least 8 strings a bucket, and more for large tables, so there are at most 128 buckets:
    // 5,000 strings give 40 a bucket and 125 buckets.
    const std::uint32_t perBucket = std::max<std::uint32_t>(8, (unique + 127) / 128);
    struct Bucket {
        std::uint32_t streamOffset;
        std::uint16_t recordOffset;
    };
    std::vector<Bucket> buckets;

    LittleEndian current;
    std::uint16_t type = record::kSst;
    // Writes the pending payload as a record and starts a new one; only the first flush uses the
    // SST type, and later ones use CONTINUE.
    const auto flush = [&] {
        Append(type, current.Data());
        current = LittleEndian();
        type = record::kContinue;
    };
    // The total cell references, then the count of distinct strings.
    current.U32(references);
    current.U32(unique);
    for (std::uint32_t i = 0; i < unique; ++i) {
        const QString& text = strings[static_cast<qsizetype>(i)];
        const bool wide = !FitsLatin1(text);
        const qsizetype charSize = wide ? 2 : 1;
        // Starts a new record if the length, the option byte and at least one character would not
        // fit.
        if (current.Size() + 3 + charSize > kMaxRecordData) {
            flush();
        }
        if (i % perBucket == 0) {
            // The string's offset from the start of its record, counting the 4-byte header; the
            // stream offset adds the bytes already written, which is where current lands when it
            // is flushed.
            const auto recordOffset = static_cast<std::uint16_t>(4 + current.Size());
            buckets.push_back({static_cast<std::uint32_t>(Size() + recordOffset), recordOffset});
        }
        current.U16(static_cast<std::uint16_t>(text.size()));
        current.U8(wide ? 1 : 0);
        QStringView rest(text);
        for (;;) {
            // Counts whole characters that still fit, so a wide character is never split across
            // records.
            const qsizetype room = (kMaxRecordData - current.Size()) / charSize;
            Chars(current, rest.left(room), wide);
            if (rest.size() <= room) {
                break;
            }
            rest = rest.mid(room);
            flush();
            current.U8(wide ? 1 : 0);
        }
    }
    // Writes the last record, even when it holds only the two counts.
    flush();

    LittleEndian index;
    // EXTSST holds the strings per bucket, then for each bucket its stream offset, its record
    // offset and a reserved zero.
    index.U16(static_cast<std::uint16_t>(perBucket));
    for (const Bucket& bucket : buckets) {
        index.U32(bucket.streamOffset);
        index.U16(bucket.recordOffset);
        index.U16(0);
    }
    Record(record::kExtSst, index);
}

// Overwrites four bytes already in the buffer, low byte first; offset + 4 must not exceed Size().
void BiffStream::PatchU32(qsizetype offset, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        bytes_[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

}  // namespace kavri::platform::biff
