// Encoding and checking a recovery copy: the employee file's bytes and the trailer of
// recovery_format.h. Nothing here touches a file.
#include "files/recovery_format.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

// Turns a recovery copy into one block of bytes and back. The block is the fixed-size employee
// file, then a trailer of mark, version, flags, time, path, extension and origin, closed by a
// checksum of all before it. EncodeRecoveryCopy always writes the newest layout, while
// DecodeRecoveryCopy also accepts the two older ones, which lack the later sections. The offsets
// in the decoder mirror the order of writes in the encoder, so the two must change together.
constexpr uint8_t kMark[4] = {'K', 'P', 'R', 'C'};
constexpr uint16_t kLayoutWithoutExtension = 1;
constexpr uint16_t kLayoutWithoutOrigin = 2;
constexpr uint16_t kLayoutVersion = 3;
constexpr uint16_t kHasFileFlag = 0x0001;
constexpr uint16_t kIgnoredBytesFlag = 0x0002;
constexpr uint16_t kKnowsOriginFlag = 0x0004;
// The origin's digest is the program's own 128-bit one (then 16 zero bytes); without it, SHA-256.
constexpr uint16_t kContentDigestFlag = 0x0008;

// Appends the low `bytes` bytes of `value`, highest first: 0x1234 in two bytes becomes 0x12, 0x34.
// Higher bits are dropped, so the caller picks a width that holds the value.
void PutBigEndian(std::vector<uint8_t>& out, uint64_t value, int bytes)
{
    for (int i = bytes - 1; i >= 0; i--)
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// Checks no bounds: the caller must know that `bytes` bytes are there, and at most 8 fit the
// result.
uint64_t GetBigEndian(const uint8_t* in, int bytes)
{
    uint64_t value = 0;
    for (int i = 0; i < bytes; i++)
        value = (value << 8) | in[i];
    return value;
}

} // namespace

uint32_t RecoveryChecksum(const uint8_t* bytes, size_t size)
{
    return Crc32(bytes, size);
}

std::vector<uint8_t> EncodeRecoveryCopy(const RecoveryCopy& copy)
{
    // The tail is what follows the fixed part, cut to the limit the decoder enforces: a document
    // of 29,600 bytes has a tail of 36 if the limit allows it, and one of 29,564 or fewer has
    // none.
    const size_t tailSize = copy.document.size() > kEmployeeFileSize
                                ? std::min(copy.document.size() - kEmployeeFileSize, kRecoveryExtensionLimit)
                                : 0;
    std::vector<uint8_t> out;
    out.reserve(kRecoveryCopyMinimumSize + copy.filePath.size() + 4 + tailSize + kRecoveryOriginSize);
    out.insert(out.end(), copy.document.begin(),
               copy.document.begin() + static_cast<long>(std::min(copy.document.size(), kEmployeeFileSize)));
    out.resize(kEmployeeFileSize); // a short document would shift the trailer
    out.insert(out.end(), kMark, kMark + 4);
    PutBigEndian(out, kLayoutVersion, 2);
    // A file without a path counts as no file, and an origin needs a file; the decoder refuses
    // flags that say otherwise.
    const bool hasFile = copy.hasFile && !copy.filePath.empty();
    const bool knowsOrigin = hasFile && copy.origin.known;
    // A copy with a file and a known origin that has a content digest, and no ignored bytes, gets
    // 1 + 4 + 8 = 0x000D.
    PutBigEndian(out,
                 (hasFile ? kHasFileFlag : 0) | (copy.fileHadIgnoredBytes ? kIgnoredBytesFlag : 0) |
                     (knowsOrigin ? kKnowsOriginFlag : 0) |
                     (knowsOrigin && copy.origin.digestKind == FileDigestKind::content ? kContentDigestFlag : 0),
                 2);
    PutBigEndian(out, static_cast<uint64_t>(copy.writtenAt), 8);
    const std::string path = hasFile ? copy.filePath.substr(0, kRecoveryPathLimit) : std::string();
    PutBigEndian(out, path.size(), 4);
    out.insert(out.end(), path.begin(), path.end());
    PutBigEndian(out, tailSize, 4);
    const auto tail = copy.document.begin() + static_cast<long>(kEmployeeFileSize);
    if (tailSize > 0)
        out.insert(out.end(), tail, tail + static_cast<long>(tailSize));
    // The origin section is written even when unknown, with default values, because the decoder
    // expects its size in every copy of this layout. The flag alone says whether it counts.
    const DocumentFileIdentity origin = knowsOrigin ? copy.origin : DocumentFileIdentity{};
    PutBigEndian(out, origin.size, 8);
    PutBigEndian(out, static_cast<uint64_t>(origin.modifiedNanoseconds), 8);
    out.insert(out.end(), origin.digest.begin(), origin.digest.end());
    // Must stay the last write, since it covers everything already in `out`.
    PutBigEndian(out, RecoveryChecksum(out.data(), out.size()), 4);
    return out;
}

// Checks run from the outside in: size, mark, version, lengths, checksum, flags, then the document
// itself. `copy` is not written to until all have passed, so a fault leaves it as it was.
RecoveryCopyFault DecodeRecoveryCopy(const uint8_t* bytes, size_t size, RecoveryCopy* copy)
{
    // Below this size the fixed trailer fields and the closing checksum could not be read within
    // the buffer.
    if (size < kRecoveryCopyMinimumSize)
        return RecoveryCopyFault::tooShort;
    const uint8_t* trailer = bytes + kEmployeeFileSize;
    if (std::memcmp(trailer, kMark, 4) != 0)
        return RecoveryCopyFault::notACopy;
    // Every layout ends with the checksum of all before it; a layout this program does not
    // know is told as such once the checksum vouches for its version.
    const uint64_t version = GetBigEndian(trailer + 4, 2);
    if (version != kLayoutWithoutExtension && version != kLayoutWithoutOrigin && version != kLayoutVersion) {
        if (RecoveryChecksum(bytes, size - 4) != GetBigEndian(bytes + size - 4, 4))
            return RecoveryCopyFault::badChecksum;
        return RecoveryCopyFault::newerLayout;
    }
    // The lengths place the checksum, so only they are looked at before the checksum vouches
    // for the rest.
    const uint64_t pathLength = GetBigEndian(trailer + 16, 4);
    if (pathLength > kRecoveryPathLimit || size < kRecoveryCopyMinimumSize + pathLength)
        return RecoveryCopyFault::badLength;
    uint64_t tailLength = 0;
    size_t expected = kRecoveryCopyMinimumSize + pathLength;
    if (version >= kLayoutWithoutOrigin) {
        // Without room for four more bytes, the closing checksum would be taken for the tail's
        // length.
        if (size < expected + 4)
            return RecoveryCopyFault::badLength;
        tailLength = GetBigEndian(trailer + 20 + pathLength, 4);
        if (tailLength > kRecoveryExtensionLimit)
            return RecoveryCopyFault::badLength;
        expected += 4 + tailLength;
    }
    if (version >= kLayoutVersion)
        expected += kRecoveryOriginSize;
    // The size must match exactly, so bytes added at the end are refused too. In the newest
    // layout, a path of 20 bytes and a tail of 36 make a trailer of 20 + 20 + 4 + 36 + 48 + 4 =
    // 132 bytes.
    if (size != expected)
        return RecoveryCopyFault::badLength;
    if (RecoveryChecksum(bytes, size - 4) != GetBigEndian(bytes + size - 4, 4))
        return RecoveryCopyFault::badChecksum;
    const uint64_t flags = GetBigEndian(trailer + 6, 2);
    const bool hasFile = (flags & kHasFileFlag) != 0;
    if (hasFile != (pathLength > 0))
        return RecoveryCopyFault::badLength;
    // Older layouts have no origin section, so the flag is disregarded in them.
    const bool knowsOrigin = version >= kLayoutVersion && (flags & kKnowsOriginFlag) != 0;
    if (knowsOrigin && !hasFile)
        return RecoveryCopyFault::badLength;

    // The document must be one that opening would accept, extension and all.
    std::vector<uint8_t> document(bytes, bytes + kEmployeeFileSize);
    // In the oldest layout this points just past the checksum, at the end of the buffer; the tail
    // length is 0 there, so nothing is read.
    const uint8_t* tail = trailer + 24 + pathLength;
    document.insert(document.end(), tail, tail + tailLength);
    EmployeeFile file;
    const EmployeeFileDecoding decoding = DecodeWholeEmployeeFile(document.data(), document.size(), file);
    if (decoding.refusal == FileRefusal::badCount)
        return RecoveryCopyFault::badCount;
    // Stricter than opening an employee file, where an invalid extension is only ignored with a
    // warning: here it makes the whole copy faulty.
    if (!decoding.Opened() || decoding.ignored != ExtensionProblem::none)
        return RecoveryCopyFault::badExtension;

    copy->document = std::move(document);
    copy->hasFile = hasFile;
    copy->filePath.assign(reinterpret_cast<const char*>(trailer + 20), pathLength);
    copy->writtenAt = static_cast<int64_t>(GetBigEndian(trailer + 8, 8));
    copy->fileHadIgnoredBytes = (flags & kIgnoredBytesFlag) != 0;
    // Reset first, so that a `copy` used before keeps no origin from its earlier contents.
    copy->origin = DocumentFileIdentity{};
    if (knowsOrigin) {
        const uint8_t* origin = tail + tailLength;
        copy->origin.known = true;
        copy->origin.size = GetBigEndian(origin, 8);
        copy->origin.modifiedNanoseconds = static_cast<int64_t>(GetBigEndian(origin + 8, 8));
        std::copy(origin + 16, origin + 48, copy->origin.digest.begin());
        copy->origin.digestKind = (flags & kContentDigestFlag) ? FileDigestKind::content : FileDigestKind::sha256;
    }
    return RecoveryCopyFault::sound;
}

// The copy records only a flag that bytes were ignored, not their number or what was wrong with
// them, so the sentence names neither.
std::string RecoveredIgnoredBytesWarning(const Wording& words)
{
    return words("FileAlerts", KESTOVA_TRANSLATE_NOOP("FileAlerts", "When the file was opened, the bytes after its "
                                                                    "first 29,564 were not a valid extension, so "
                                                                    "they were ignored."));
}
