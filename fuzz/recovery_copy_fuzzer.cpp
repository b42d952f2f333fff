// Any bytes as a stored recovery copy. A copy that is refused leaves the record untouched; a
// sound one holds a document that opens, and encodes to a copy that decodes to the same record
// again, its file, its time and the file its work started from included.
#include <string>
#include <vector>

#include "files/recovery_format.h"
#include "fuzz_checks.h"

namespace {

RecoveryCopy Sentinel()
{
    RecoveryCopy copy;
    copy.document.assign(3, 0x5A);
    copy.filePath = "sentinel";
    copy.writtenAt = 42;
    copy.origin.size = 7;
    return copy;
}

bool SameRecord(const RecoveryCopy& a, const RecoveryCopy& b)
{
    return a.document == b.document && a.hasFile == b.hasFile && a.filePath == b.filePath &&
           a.writtenAt == b.writtenAt && a.fileHadIgnoredBytes == b.fileHadIgnoredBytes &&
           a.origin.known == b.origin.known && a.origin.size == b.origin.size &&
           a.origin.modifiedNanoseconds == b.origin.modifiedNanoseconds && a.origin.digest == b.origin.digest &&
           a.origin.digestKind == b.origin.digestKind;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    RecoveryCopy copy = Sentinel();
    const RecoveryCopyFault fault = DecodeRecoveryCopy(data, size, &copy);
    const std::string input = DescribeInput(data, size);
    if (fault != RecoveryCopyFault::sound) {
        FUZZ_CHECK(SameRecord(copy, Sentinel()), input + ": a refused copy changed the record");
        return 0;
    }
    FUZZ_CHECK(copy.document.size() >= kEmployeeFileSize && copy.document.size() <= kMaxEmployeeFileSize,
               input + ": a sound copy's document has " + std::to_string(copy.document.size()) + " bytes");
    FUZZ_CHECK(copy.hasFile == !copy.filePath.empty(), input + ": the file flag and the path disagree");
    FUZZ_CHECK(!copy.origin.known || copy.hasFile, input + ": an untitled copy knows a file it started from");
    EmployeeFile file;
    FUZZ_CHECK(DecodeWholeEmployeeFile(copy.document.data(), copy.document.size(), file).Opened(),
               input + ": a sound copy's document does not open");

    const std::vector<uint8_t> again = EncodeRecoveryCopy(copy);
    RecoveryCopy reread;
    FUZZ_CHECK(DecodeRecoveryCopy(again.data(), again.size(), &reread) == RecoveryCopyFault::sound,
               input + ": the copy encoded again is not sound");
    FUZZ_CHECK(SameRecord(reread, copy), input + ": the copy encoded again reads back otherwise");
    return 0;
}
