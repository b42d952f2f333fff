// The stored recovery copy: the employee file's bytes unchanged, its trailer read back, and
// every kind of damage told apart from a sound copy.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "files/recovery_format.h"
#include "tests/files/fault_documents.h"
#include "tests/files/first_layout_copy.h"

namespace {

// Builds the record that most tests here encode. With hasFile false the path is empty and the
// origin keeps its defaults, so a test that needs an origin must ask for a file or set one itself.
RecoveryCopy MakeCopy(bool hasFile)
{
    RecoveryCopy copy;
    copy.document = EncodedFaultDocument(1);
    copy.hasFile = hasFile;
    // The two accented letters take two bytes each in UTF-8, so the path's length in bytes differs
    // from its length in characters, and the size checks below count bytes. The letter after the
    // first \xa9 ends that escape; a hex digit there would be read as part of it.
    copy.filePath = hasFile ? "/home/ana/Desktop/Tomas Oyelaran, \xc3\xa9t\xc3\xa9.empy" : "";
    copy.writtenAt = 1798761600; // 2027-01-01 00:00 UTC
    if (hasFile) {
        copy.origin.known = true;
        copy.origin.size = 29564;
        // Too large and too fine for a double to hold exactly, so a time that lost its last digits
        // on the way through the copy would fail the comparison.
        copy.origin.modifiedNanoseconds = 1798675200123456789; // a day before, to the nanosecond
        // Consecutive values, so a digest read back shifted or with bytes swapped does not compare
        // equal.
        for (size_t i = 0; i < copy.origin.digest.size(); i++)
            copy.origin.digest[i] = static_cast<uint8_t>(0xA0 + i);
    }
    return copy;
}

// Compares the other fields even when known is false, so an untitled copy must read back with the
// same default origin that it was written with.
bool SameOrigin(const DocumentFileIdentity& a, const DocumentFileIdentity& b)
{
    return a.known == b.known && a.size == b.size && a.modifiedNanoseconds == b.modifiedNanoseconds &&
           a.digest == b.digest && a.digestKind == b.digestKind;
}

// A document longer than kEmployeeFileSize. The bytes past that size are the tail, which the copy
// keeps in its trailer, after the path.
RecoveryCopy MakeCopyWithExtension()
{
    RecoveryCopy copy = MakeCopy(true);
    copy.document = EncodedFaultDocumentWithExtension();
    return copy;
}

// Puts a new checksum on bytes changed on purpose, so that only the change itself is wrong.
void Reseal(std::vector<uint8_t>& bytes)
{
    // The checksum covers everything but its own last four bytes. The vector must hold at least
    // four, or the subtraction wraps around.
    const uint32_t sum = RecoveryChecksum(bytes.data(), bytes.size() - 4);
    // Stored with the high byte first: 0xCBF43926 becomes CB F4 39 26, with shifts of 24, 16, 8
    // and 0.
    for (int i = 0; i < 4; i++)
        bytes[bytes.size() - 4 + i] = static_cast<uint8_t>(sum >> (24 - 8 * i));
}

TEST(RecoveryFormat, TheDocumentIsTheEmployeeFileAndTheTrailerComesBack)
{
    struct Case {
        const char* name;
        RecoveryCopy written;
    };
    const std::vector<Case> cases = {
        {"with a file", MakeCopy(true)},
        {"untitled", MakeCopy(false)},
        {"with an extension", MakeCopyWithExtension()},
        {"of a file with ignored bytes", [] {
             RecoveryCopy copy = MakeCopy(true);
             copy.fileHadIgnoredBytes = true;
             return copy;
         }()},
        // Recovered from a copy of an earlier version, whose file's digest is SHA-256: written
        // again as that version wrote it, without the flag.
        {"whose file's digest is SHA-256", [] {
             RecoveryCopy copy = MakeCopy(true);
             copy.origin.digestKind = FileDigestKind::sha256;
             return copy;
         }()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RecoveryCopy& written = c.written;
        // The document must be at least kEmployeeFileSize long, or this unsigned subtraction wraps
        // around.
        const size_t tail = written.document.size() - kEmployeeFileSize;
        const std::vector<uint8_t> bytes = EncodeRecoveryCopy(written);
        // The formula is the same for each case: the tail's four-byte length is written even when
        // the tail is empty, and the origin's bytes take their place even in an untitled copy,
        // where only the flag says that they mean nothing.
        ASSERT_EQ(bytes.size(), kRecoveryCopyMinimumSize + written.filePath.size() + 4 + tail + kRecoveryOriginSize);
        // Whatever reads employee files can read the front of a copy.
        EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + kEmployeeFileSize),
                  std::vector<uint8_t>(written.document.begin(), written.document.begin() + kEmployeeFileSize));
        EXPECT_EQ(std::string(bytes.begin() + kEmployeeFileSize, bytes.begin() + kEmployeeFileSize + 4), "KPRC");
        EXPECT_EQ(bytes[kEmployeeFileSize + 5], 3) << "the layout version";

        RecoveryCopy read;
        ASSERT_EQ(DecodeRecoveryCopy(bytes.data(), bytes.size(), &read), RecoveryCopyFault::sound);
        EXPECT_EQ(read.document, written.document) << "the whole employee file, extension and all";
        EXPECT_EQ(read.hasFile, written.hasFile);
        EXPECT_EQ(read.filePath, written.filePath);
        EXPECT_EQ(read.writtenAt, written.writtenAt);
        EXPECT_EQ(read.fileHadIgnoredBytes, written.fileHadIgnoredBytes);
        // 1 is for a file, 2 for ignored bytes, 4 for a known origin and 8 for a content digest.
        // The SHA-256 case, with no ignored bytes, gives 1 | 4 = 5; the untitled one gives 0.
        EXPECT_EQ(bytes[kEmployeeFileSize + 7], (written.hasFile ? 1 : 0) | (written.fileHadIgnoredBytes ? 2 : 0) |
                                                (written.origin.known ? 4 : 0) |
                                                (written.origin.known &&
                                                         written.origin.digestKind == FileDigestKind::content
                                                     ? 8
                                                     : 0))
            << "the flags";
        EXPECT_TRUE(SameOrigin(read.origin, written.origin)) << "the file the work started from";
    }
}

// The layout before the file the work started from was kept: version 2, the same trailer
// without the origin.
TEST(RecoveryFormat, ACopyFromBeforeItsFileWasKeptStillReads)
{
    const RecoveryCopy written = MakeCopyWithExtension();
    std::vector<uint8_t> bytes = EncodeRecoveryCopy(written);
    // Cuts the origin from just before the checksum, so the last four bytes are still the
    // checksum's place when Reseal fills it.
    bytes.erase(bytes.end() - 4 - static_cast<long>(kRecoveryOriginSize), bytes.end() - 4);
    bytes[kEmployeeFileSize + 5] = 2;
    bytes[kEmployeeFileSize + 7] &= 0x03; // version 2 has no origin flag
    Reseal(bytes);
    RecoveryCopy read;
    ASSERT_EQ(DecodeRecoveryCopy(bytes.data(), bytes.size(), &read), RecoveryCopyFault::sound);
    EXPECT_EQ(read.document, written.document);
    EXPECT_EQ(read.filePath, written.filePath);
    EXPECT_FALSE(read.origin.known) << "a version 2 copy says nothing of its file's bytes";

    // The origin's flag in a version 2 copy means nothing: there are no origin bytes to read.
    bytes[kEmployeeFileSize + 7] |= 0x04;
    // Without a new checksum the changed flag would be reported as badChecksum and never reach the
    // code that reads flags.
    Reseal(bytes);
    ASSERT_EQ(DecodeRecoveryCopy(bytes.data(), bytes.size(), &read), RecoveryCopyFault::sound);
    EXPECT_FALSE(read.origin.known);
}

// Goes through both encoding and decoding, so it holds whichever of the two drops the origin of a
// copy without a file.
TEST(RecoveryFormat, AnUntitledCopyKeepsNoOrigin)
{
    RecoveryCopy written = MakeCopy(false);
    written.origin.known = true; // left over from a file the document no longer has
    RecoveryCopy read;
    const std::vector<uint8_t> bytes = EncodeRecoveryCopy(written);
    ASSERT_EQ(DecodeRecoveryCopy(bytes.data(), bytes.size(), &read), RecoveryCopyFault::sound);
    EXPECT_FALSE(read.origin.known);
}

TEST(RecoveryFormat, ACopyFromBeforeTheExtensionWasKeptStillReads)
{
    for (bool hasFile : {true, false}) {
        SCOPED_TRACE(hasFile ? "with a file" : "untitled");
        const RecoveryCopy written = MakeCopy(hasFile);
        const std::vector<uint8_t> bytes = EncodeFirstLayoutCopy(written);
        // The first layout ends with the path and the checksum: it has no tail length, no tail and
        // no origin, so the path is all that is added to the minimum size.
        ASSERT_EQ(bytes.size(), kRecoveryCopyMinimumSize + written.filePath.size());
        RecoveryCopy read;
        ASSERT_EQ(DecodeRecoveryCopy(bytes.data(), bytes.size(), &read), RecoveryCopyFault::sound);
        EXPECT_EQ(read.document, written.document);
        EXPECT_EQ(read.hasFile, hasFile);
        EXPECT_EQ(read.filePath, written.filePath);
        EXPECT_EQ(read.writtenAt, written.writtenAt);
    }
}

// Reseal and the decoder share RecoveryChecksum, so the other tests would still pass if both
// changed together. This known CRC-32 result for the nine digits pins the algorithm itself, on
// which stored copies depend.
TEST(RecoveryFormat, ChecksumIsTheOneZlibComputes)
{
    const std::string text = "123456789";
    EXPECT_EQ(RecoveryChecksum(reinterpret_cast<const uint8_t*>(text.data()), text.size()), 0xCBF43926u);
}

// The expected faults also fix the order of the checks: lengths come before the checksum, since
// cut copies that are not sealed again give badLength, and the checksum comes before the layout
// version, since version 4 gives newerLayout only once resealed.
TEST(RecoveryFormat, DamagedCopiesAreToldApartAndLeaveTheRecordUntouched)
{
    const RecoveryCopy withExtension = MakeCopyWithExtension();
    const size_t trailer = kEmployeeFileSize;
    const size_t pathLength = withExtension.filePath.size();
    // The path starts 20 bytes into the trailer, right after its own four-byte length at offset
    // 16. These offsets hold only for the undamaged copy with the extension, not for the first
    // layout.
    const size_t tailLengthAt = trailer + 20 + pathLength;
    const size_t extensionAt = tailLengthAt + 4;
    struct Damage {
        const char* name;
        std::function<void(std::vector<uint8_t>&)> apply;
        RecoveryCopyFault expected;
        bool firstLayout = false; // damage to a copy of the layout without the extension
    };
    // Damage without Reseal must be caught by a length, the mark or the checksum; damage with it
    // must be caught by a later check. Setting the first byte of a length to 0xFF makes it at
    // least 0xFF000000, which tests that a huge length is refused and not added up past the end.
    const std::vector<Damage> damages = {
        {"empty", [](auto& b) { b.clear(); }, RecoveryCopyFault::tooShort},
        {"cut inside the document", [](auto& b) { b.resize(1000); }, RecoveryCopyFault::tooShort},
        {"an employee file alone", [](auto& b) { b.resize(kEmployeeFileSize); }, RecoveryCopyFault::tooShort},
        {"an employee file with other bytes after it", [&](auto& b) { b[trailer] = 'X'; }, RecoveryCopyFault::notACopy},
        {"cut inside the extension", [](auto& b) { b.resize(b.size() - 10); }, RecoveryCopyFault::badLength},
        {"cut inside the path", [&](auto& b) { b.resize(trailer + 30); }, RecoveryCopyFault::badLength},
        {"bytes added at the end", [](auto& b) { b.push_back(0); }, RecoveryCopyFault::badLength},
        {"a path length of 4 GiB", [&](auto& b) { b[trailer + 16] = 0xFF; }, RecoveryCopyFault::badLength},
        {"an extension length of 4 GiB", [&](auto& b) { b[tailLengthAt] = 0xFF; }, RecoveryCopyFault::badLength},
        {"one payment's byte changed", [&](auto& b) { b[kEmployeeRecordSize + 100] ^= 0x01; }, RecoveryCopyFault::badChecksum},
        {"the extension's byte changed", [&](auto& b) { b[extensionAt + 20] ^= 0x01; }, RecoveryCopyFault::badChecksum},
        {"the time changed", [&](auto& b) { b[trailer + 15] ^= 0x80; }, RecoveryCopyFault::badChecksum},
        {"the layout version changed", [&](auto& b) { b[trailer + 5] = 4; }, RecoveryCopyFault::badChecksum},
        {"a layout version from a later program", [&](auto& b) { b[trailer + 5] = 4; Reseal(b); }, RecoveryCopyFault::newerLayout},
        {"the origin's digest changed", [](auto& b) { b[b.size() - 10] ^= 0x01; }, RecoveryCopyFault::badChecksum},
        {"cut inside the origin", [](auto& b) { b.erase(b.end() - 20, b.end() - 4); Reseal(b); }, RecoveryCopyFault::badLength},
        {"a file flag without a path", [&](auto& b) {
             // Removes exactly the path, so the tail's length now follows the path's length
             // directly.
             b.erase(b.begin() + static_cast<long>(trailer) + 20, b.begin() + static_cast<long>(tailLengthAt));
             // With the length zeroed too, the sizes agree with each other again, and only the
             // file flag contradicts the empty path.
             b[trailer + 16] = b[trailer + 17] = b[trailer + 18] = b[trailer + 19] = 0;
             Reseal(b);
         }, RecoveryCopyFault::badLength},
        {"a count of 51", [&](auto& b) { b[561] = 51; Reseal(b); }, RecoveryCopyFault::badCount},
        {"a count of -1", [&](auto& b) { b[560] = b[561] = 0xFF; Reseal(b); }, RecoveryCopyFault::badCount},
        {"a count of 51 in the first layout", [&](auto& b) { b[561] = 51; Reseal(b); }, RecoveryCopyFault::badCount, true},
        {"the first layout cut inside the path", [](auto& b) { b.resize(b.size() - 10); }, RecoveryCopyFault::badLength, true},
        // Sealed again, so that only the extension's own checks can tell.
        {"an extension that is not one", [&](auto& b) { b[extensionAt] = 'X'; Reseal(b); }, RecoveryCopyFault::badExtension},
        {"an extension of other 29564 bytes", [&](auto& b) { b[kEmployeeRecordSize + 100] ^= 0x01; Reseal(b); },
         RecoveryCopyFault::badExtension},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        // Encoded anew for each case, so one damage never carries over into the next.
        std::vector<uint8_t> bytes = damage.firstLayout ? EncodeFirstLayoutCopy(MakeCopy(true)) : EncodeRecoveryCopy(withExtension);
        damage.apply(bytes);
        // Filled beforehand with values unlike those in the damaged copy: no file, and a time of
        // 42. A decoder that wrote fields before finishing its checks would overwrite them.
        RecoveryCopy read = MakeCopy(false);
        read.writtenAt = 42;
        // In the empty case data() may be null with a size of 0, so the decoder has to check the
        // size before it reads a byte.
        EXPECT_EQ(DecodeRecoveryCopy(bytes.data(), bytes.size(), &read), damage.expected);
        EXPECT_EQ(read.writtenAt, 42) << "a damaged copy was read into the record";
        EXPECT_FALSE(read.hasFile);
        EXPECT_EQ(read.document, MakeCopy(false).document);
    }
}

} // namespace
