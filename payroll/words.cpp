/*
 * Fills numbered placeholders in one pass over the pattern, so a % inside an inserted value is
 * never expanded.
 */
#include "payroll/words.h"

#include <vector>

std::string WithArguments(const std::string& pattern, std::initializer_list<std::string> arguments)
{
    const std::vector<std::string> values(arguments);
    std::string out;
    out.reserve(pattern.size() + 16);
    for (size_t i = 0; i < pattern.size(); i++) {
        // Just one digit is read, so %10 is argument 1 followed by a 0.
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const size_t index = static_cast<size_t>(pattern[i + 1] - '1');
            if (index < values.size()) {
                out += values[index];
                i++;
                continue;
            }
        }
        out += pattern[i];
    }
    return out;
}
