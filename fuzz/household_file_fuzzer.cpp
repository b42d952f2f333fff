// Any bytes as a household file. A refused file takes nothing and says why with its line; a
// file that decodes encodes to text that decodes to the same household again, and to the same
// text once more.
#include <string>
#include <string_view>

#include "files/household_file.h"
#include "fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const HouseholdDecoding decoded = DecodeHouseholdFile(bytes);
    if (!decoded.ok) {
        FUZZ_CHECK(!decoded.problem.empty(), "a refused household file without its reason");
        FUZZ_CHECK(decoded.file == HouseholdFile{}, "a refused household file gave some of its contents");
        return 0;
    }
    FUZZ_CHECK(decoded.problem.empty(), "a household file read with a problem: " + decoded.problem);
    for (const HouseholdPayrollYear& y : decoded.file.years) {
        FUZZ_CHECK(y.stateRateMillionths >= 0 && y.stateRateMillionths <= 1'000'000, "a rate beyond 100 %");
        FUZZ_CHECK(y.stateWageBase >= 0, "a negative wage base");
        FUZZ_CHECK(y.employeeFiles.size() <= kMaxHouseholdEmployees, "more employee files than allowed");
    }
    const std::string encoded = EncodeHouseholdFile(decoded.file);
    const HouseholdDecoding again = DecodeHouseholdFile(encoded);
    FUZZ_CHECK(again.ok, "the encoded household does not decode: " + again.problem);
    FUZZ_CHECK(again.file == decoded.file, "the encoded household decodes to another household");
    FUZZ_CHECK(EncodeHouseholdFile(again.file) == encoded, "encoding is not stable");
    return 0;
}
