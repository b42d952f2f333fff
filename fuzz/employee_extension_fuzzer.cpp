// Any bytes as a whole employee file, through the whole-file decode and encode. A file that is
// short, longer than any extension makes or whose count lies outside 0..50 is refused and
// changes nothing. Any other opens with its first 29564 bytes exactly; bytes after them are
// either a sound extension, which encodes to a file that decodes to the same document again,
// or ignored whole, with nothing of them used and a warning naming how many there were.
#include <cstring>
#include <string>
#include <vector>

#include "files/employee_extension.h"
#include "fuzz_checks.h"

namespace {

EmployeeFile Sentinel()
{
    EmployeeFile file;
    FillSentinelDocument(file.employee, file.fixedSlots.data());
    file.extension.employee.address.city = "Sentinel";
    return file;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    EmployeeFile file = Sentinel();
    const std::vector<uint8_t> before = EncodeWholeEmployeeFile(file);
    const EmployeeFileDecoding decoding = DecodeWholeEmployeeFile(data, size, file);
    const std::string input = DescribeInput(data, size);

    bool sound = size >= kEmployeeFileSize && size <= kMaxEmployeeFileSize;
    if (sound) {
        const int count = static_cast<int16_t>((data[560] << 8) | data[561]);
        sound = count >= 0 && count <= MAX_PAYROLL_ENTRIES;
    }
    FUZZ_CHECK(decoding.Opened() == sound, input + (decoding.Opened() ? " opened" : " refused"));
    if (!decoding.Opened()) {
        FUZZ_CHECK(EncodeWholeEmployeeFile(file) == before, input + ": a refused file changed the document");
        return 0;
    }

    const std::vector<uint8_t> encoded = EncodeWholeEmployeeFile(file);
    FUZZ_CHECK(encoded.size() >= kEmployeeFileSize && std::memcmp(encoded.data(), data, kEmployeeFileSize) == 0,
               input + ": the fixed 29,564 bytes do not encode back to the file's bytes");
    FUZZ_CHECK(file.PaymentCount() <= kMaxPaymentsInFile, input + ": more payments than a file holds");
    FUZZ_CHECK(file.extension.payments.size() <= static_cast<size_t>(file.PaymentCount()),
               input + ": details of a payment that is not in the list");

    if (decoding.ignored != ExtensionProblem::none) {
        FUZZ_CHECK(size > kEmployeeFileSize, input + ": bytes ignored from a file without any");
        FUZZ_CHECK(decoding.ignoredBytes == size - kEmployeeFileSize, input + ": the ignored bytes miscounted");
        FUZZ_CHECK(file.extension.IsEmpty() && file.extension.versionRead == 0,
                   input + ": something of an ignored extension was kept");
        FUZZ_CHECK(encoded.size() == kEmployeeFileSize, input + ": an ignored extension was written back");
        FUZZ_CHECK(!IgnoredExtensionWarning(decoding).empty(), input + ": ignored without a warning");
    } else {
        FUZZ_CHECK(decoding.ignoredBytes == 0 && IgnoredExtensionWarning(decoding).empty(), input + ": a warning for nothing");
        FUZZ_CHECK((size > kEmployeeFileSize) == (file.extension.versionRead != 0), input + ": the version read");
    }
    // What was decoded is written so that it decodes to itself: the same bytes again.
    EmployeeFile again;
    const EmployeeFileDecoding second = DecodeWholeEmployeeFile(encoded.data(), encoded.size(), again);
    FUZZ_CHECK(second.Opened() && second.ignored == ExtensionProblem::none, input + ": the encoded file does not decode");
    FUZZ_CHECK(again.PaymentCount() == file.PaymentCount(), input + ": the payments changed in a round trip");
    FUZZ_CHECK(again.extension.employee == file.extension.employee, input + ": the employee's fields changed");
    FUZZ_CHECK(again.extension.payments == file.extension.payments, input + ": the payments' details changed");
    FUZZ_CHECK(again.extension.unknown == file.extension.unknown, input + ": the unknown fields changed");
    FUZZ_CHECK(EncodeWholeEmployeeFile(again) == encoded, input + ": a second round trip changed the bytes");
    return 0;
}
