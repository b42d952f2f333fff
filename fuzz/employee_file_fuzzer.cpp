// Any bytes as an employee file, through the decode. A file that is short or whose count lies
// outside 0..50 is refused and changes nothing; any other decodes, and encoding the result
// gives back its first 29564 bytes exactly. Everything the program would then show of the
// document must be formatted soundly.
#include <cstring>
#include <memory>
#include <string>

#include "files/employee_file.h"
#include "fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    EmployeeType employee;
    auto entries = std::make_unique<PayrollEntryType[]>(MAX_PAYROLL_ENTRIES);
    FillSentinelDocument(employee, entries.get());
    const std::string before = DocumentBytes(employee, entries.get());

    const bool decoded = DecodeEmployeeFile(data, size, employee, entries.get());

    bool sound = size >= kEmployeeFileSize;
    if (sound) {
        const int count = static_cast<int16_t>((data[560] << 8) | data[561]);
        sound = count >= 0 && count <= MAX_PAYROLL_ENTRIES;
    }
    FUZZ_CHECK(decoded == sound, DescribeInput(data, size) + (decoded ? " decoded" : " refused"));

    const std::string after = DocumentBytes(employee, entries.get());
    if (!decoded) {
        FUZZ_CHECK(after == before, DescribeInput(data, size) + ": a refused file changed the document");
        return 0;
    }
    // Byte for byte, filler, stale slots, reserved bytes and NaN payloads included.
    FUZZ_CHECK(std::memcmp(after.data(), data, kEmployeeFileSize) == 0,
               DescribeInput(data, size) + ": encoding the decoded document does not give the file back");
    FUZZ_CHECK(EmployeeCountIsValid(employee), "a decoded count outside 0..50");

    CheckShownDocument(employee, entries.get());
    return 0;
}
