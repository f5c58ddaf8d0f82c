/*
 * Builds a complete Compound File image around one stream. Layout numbers the sectors in file
 * order: the stream's sectors from 0, then a single directory sector, then the FAT sectors, then
 * any DIFAT sectors. Header, Directory, Fat and Difat each write their part from that same Layout,
 * and CompoundFileWithStream joins them after the 512-byte header in exactly that order, so a
 * sector's number matches its position in the file. The stream is zero-padded to the mini-stream
 * cutoff, so no mini FAT or mini stream is written.
 */
#include "CompoundFile.h"

#include <cstdint>
#include <vector>

#include "LittleEndian.h"

namespace kavri::platform {

namespace {

// Each FAT or DIFAT sector holds 128 32-bit entries.
constexpr std::uint32_t kSectorSize = 512;
constexpr std::uint32_t kEntriesPerSector = kSectorSize / 4;
// The header lists the first 109 FAT sectors itself.
constexpr std::uint32_t kHeaderDifatEntries = 109;
constexpr std::uint32_t kMiniStreamCutoff = 4096;
// Special FAT values mark DIFAT sectors, FAT sectors, chain ends and free entries; kNoStream marks
// an absent directory link.
constexpr std::uint32_t kDifatSector = 0xFFFFFFFC;
constexpr std::uint32_t kFatSector = 0xFFFFFFFD;
constexpr std::uint32_t kEndOfChain = 0xFFFFFFFE;
constexpr std::uint32_t kFreeSector = 0xFFFFFFFF;
constexpr std::uint32_t kNoStream = 0xFFFFFFFF;
constexpr std::uint8_t kUnusedEntry = 0;
constexpr std::uint8_t kStreamEntry = 2;
constexpr std::uint8_t kRootEntry = 5;

// Rounds up: 4,097 bytes at 512 a sector give 9.
constexpr std::uint32_t SectorsFor(std::uint64_t bytes, std::uint32_t perSector) {
    return static_cast<std::uint32_t>((bytes + perSector - 1) / perSector);
}

// Where the sectors go: the stream, one directory sector, the FAT, the DIFAT.
struct Layout {
    std::uint32_t streamSectors = 0;
    std::uint32_t directorySector = 0;
    std::uint32_t firstFatSector = 0;
    std::uint32_t fatSectors = 0;
    std::uint32_t firstDifatSector = 0;
    std::uint32_t difatSectors = 0;

    explicit Layout(std::uint64_t streamSize) {
        streamSectors = SectorsFor(streamSize, kSectorSize);
        directorySector = streamSectors;
        firstFatSector = directorySector + 1;
        // The FAT maps its own sectors and the DIFAT's as well.
        for (;;) {
            // Adding FAT or DIFAT sectors can raise the number of sectors the FAT must map, so
            // this repeats until both counts stop changing. Example: a 4,096-byte stream takes 8
            // sectors; 9 sectors need 1 FAT sector, and 10 still need 1, so the stream sits in 0
            // to 7, the directory in 8 and the FAT in 9.
            const std::uint32_t total = streamSectors + 1 + fatSectors + difatSectors;
            const std::uint32_t fat = SectorsFor(total, kEntriesPerSector);
            // Each DIFAT sector lists 127 FAT sectors and uses its last entry to link to the next.
            const std::uint32_t difat =
                fat > kHeaderDifatEntries
                    ? SectorsFor(fat - kHeaderDifatEntries, kEntriesPerSector - 1)
                    : 0;
            if (fat == fatSectors && difat == difatSectors) {
                break;
            }
            fatSectors = fat;
            difatSectors = difat;
        }
        firstDifatSector = firstFatSector + fatSectors;
    }
};

// Writes exactly 512 bytes: 76 bytes of fields, then 109 DIFAT entries.
void Header(LittleEndian& out, const Layout& layout) {
    // The eight-byte Compound File signature, written low byte first.
    out.U64(0xE11AB1A1E011CFD0ULL);
    out.Zeros(16);
    out.U16(0x003E);  // minor version
    out.U16(0x0003);  // major version: 512-byte sectors
    out.U16(0xFFFE);  // byte order mark
    out.U16(9);       // sector shift
    out.U16(6);       // mini sector shift
    out.Zeros(6);
    out.U32(0);  // directory sectors: always 0 in version 3
    out.U32(layout.fatSectors);
    out.U32(layout.directorySector);
    out.U32(0);  // transaction signature
    out.U32(kMiniStreamCutoff);
    out.U32(kEndOfChain);  // no mini FAT
    out.U32(0);
    // Points to the first DIFAT sector, or holds end of chain when the header's entries are
    // enough.
    out.U32(layout.difatSectors == 0 ? kEndOfChain : layout.firstDifatSector);
    out.U32(layout.difatSectors);
    for (std::uint32_t i = 0; i < kHeaderDifatEntries; ++i) {
        out.U32(i < layout.fatSectors ? layout.firstFatSector + i : kFreeSector);
    }
}

// Writes one 128-byte entry: a 64-byte UTF-16 name, its byte length, type, color, three links,
// class id, state, times, start sector and size.
void DirectoryEntry(LittleEndian& out, const QString& name, std::uint8_t type, std::uint32_t child,
                    std::uint32_t start, std::uint32_t size) {
    const std::u16string utf16 = name.toStdU16String();
    for (const char16_t ch : utf16) {
        out.U16(ch);
    }
    out.Zeros(64 - 2 * static_cast<qsizetype>(utf16.size()));
    // The length counts the two-byte terminating null; an empty name records 0.
    out.U16(name.isEmpty() ? 0 : static_cast<std::uint16_t>(2 * (utf16.size() + 1)));
    constexpr std::uint8_t kBlack = 1;
    out.U8(type);
    // A one-node tree is trivially balanced; unused entries are all zeros.
    out.U8(type == kUnusedEntry ? 0 : kBlack);
    out.U32(kNoStream);
    out.U32(kNoStream);
    // Left and right siblings are always none, and only the root has a child.
    out.U32(child);
    out.Zeros(16 + 4 + 8 + 8);  // class id, state bits, creation and change times
    out.U32(start);
    out.U64(size);
}

void Directory(LittleEndian& out, const QString& streamName, std::uint32_t streamSize) {
    // The root has no mini stream, so its start is end of chain and its size 0; its child is entry
    // 1, the one stream, which starts at sector 0.
    DirectoryEntry(out, QStringLiteral("Root Entry"), kRootEntry, 1, kEndOfChain, 0);
    DirectoryEntry(out, streamName, kStreamEntry, kNoStream, 0, streamSize);
    // Two unused entries fill out the 512-byte directory sector.
    DirectoryEntry(out, QString(), kUnusedEntry, kNoStream, 0, 0);
    DirectoryEntry(out, QString(), kUnusedEntry, kNoStream, 0, 0);
}

void Fat(LittleEndian& out, const Layout& layout) {
    // Sized to whole FAT sectors, so the entries past the last used sector stay free.
    std::vector<std::uint32_t> fat(std::size_t{layout.fatSectors} * kEntriesPerSector, kFreeSector);
    for (std::uint32_t i = 0; i < layout.streamSectors; ++i) {
        // The stream is one chain of consecutive sectors, and the last is marked end of chain.
        fat[i] = i + 1 < layout.streamSectors ? i + 1 : kEndOfChain;
    }
    fat[layout.directorySector] = kEndOfChain;
    for (std::uint32_t i = 0; i < layout.fatSectors; ++i) {
        fat[layout.firstFatSector + i] = kFatSector;
    }
    for (std::uint32_t i = 0; i < layout.difatSectors; ++i) {
        fat[layout.firstDifatSector + i] = kDifatSector;
    }
    for (const std::uint32_t entry : fat) {
        out.U32(entry);
    }
}

// The FAT sectors beyond the header's 109, 127 to a sector plus a link.
void Difat(LittleEndian& out, const Layout& layout) {
    std::uint32_t next = kHeaderDifatEntries;
    for (std::uint32_t sector = 0; sector < layout.difatSectors; ++sector) {
        for (std::uint32_t i = 0; i < kEntriesPerSector - 1; ++i, ++next) {
            // Each slot holds the FAT sector at index next; once every FAT sector is listed, the
            // remaining slots are free.
            out.U32(next < layout.fatSectors ? layout.firstFatSector + next : kFreeSector);
        }
        out.U32(sector + 1 < layout.difatSectors ? layout.firstDifatSector + sector + 1
                                                 : kEndOfChain);
    }
}

}  // namespace

QByteArray CompoundFileWithStream(const QString& streamName, const QByteArray& stream) {
    QByteArray padded = stream;
    // The padding exists only in memory; the header's cutoff of the same size is what makes
    // readers look for this stream in regular sectors.
    if (padded.size() < static_cast<qsizetype>(kMiniStreamCutoff)) {
        padded.append(kMiniStreamCutoff - padded.size(), '\0');
    }
    const Layout layout(static_cast<std::uint64_t>(padded.size()));

    LittleEndian out;
    Header(out, layout);
    out.Bytes(padded);
    // Fills the last stream sector, so the directory starts on a sector boundary.
    out.Zeros(qsizetype{layout.streamSectors} * kSectorSize - padded.size());
    // The directory records the padded size, which readers take as the stream's length.
    Directory(out, streamName, static_cast<std::uint32_t>(padded.size()));
    Fat(out, layout);
    Difat(out, layout);
    return out.Data();
}

}  // namespace kavri::platform
