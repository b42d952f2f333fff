// Any bytes as the user's settings file, read without Qt. Every value reads as valid UTF-8
// text, a list's values as lists of the same length, and the employer's details read from it
// keep within what the dialog lets anyone type.
#include <string>
#include <string_view>

#include "fuzz_checks.h"
#include "payroll/pascal_strings.h"
#include "platform/settings_file.h"

namespace {

void CheckValue(const SettingsValue& value, int depth)
{
    FUZZ_CHECK(depth < 16, "a value nested deeper than the stream form allows");
    const std::string text = SettingsText(&value);
    FUZZ_CHECK(IsValidUtf8(text.data(), text.size()), "a value's text that is not UTF-8");
    for (const std::string& item : SettingsTextList(&value))
        FUZZ_CHECK(IsValidUtf8(item.data(), item.size()), "a list's text that is not UTF-8");
    const std::vector<SettingsValue> items = SettingsList(&value);
    if (value.kind == SettingsValue::Kind::list)
        FUZZ_CHECK(SettingsTextList(&value).size() == items.size(), "a list read as texts of another length");
    for (const SettingsValue& item : items)
        CheckValue(item, depth + 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const SettingsFile file = ParseSettingsFile(bytes);
    for (const auto& [key, value] : file.values) {
        FUZZ_CHECK(IsValidUtf8(key.data(), key.size()), "a key that is not UTF-8");
        CheckValue(value, 0);
    }
    const EmployerDetails employer = EmployerDetailsIn(file, "Ana Lima");
    FUZZ_CHECK(employer.ssnLastFour.empty() || employer.ssnLastFour.size() == 4, "digits that are not four");
    FUZZ_CHECK(employer.addressLines.empty() || !employer.addressLines.back().empty(), "a blank last address line");
    FUZZ_CHECK(HouseholdFilesIn(file).size() <= 50, "more households than are remembered");
    return 0;
}
