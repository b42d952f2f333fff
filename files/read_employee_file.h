// The one reader of an employee file, for the window and the command line: the whole file is
// read and checked before anything is taken from it, and what happened is the result.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "files/employee_extension.h"
#include "payroll/employee_details.h"
#include "payroll/payroll.h"
#include "payroll/words.h"
#include "platform/files.h"

enum class EmployeeFileProblem {
    none,          // read: the records hold the file
    cannotOpen,    // `error` says why (no such file, no permission, a folder or a device, ...)
    cannotRead,    // opened, but reading failed; `error` says why
    wrongLength,   // not an employee file: `length` bytes, fewer than 29,564 or more than any
                   // extension makes
    paymentCount,  // not an employee file: the right length, a count of payments outside 0..50
    allZero,       // not an employee file: the right length, every byte zero
};

struct EmployeeFileReading {
    EmployeeFileProblem problem = EmployeeFileProblem::none;
    OSErr error = noErr;
    uint64_t length = 0;
    long count = 0;
    // Read, but the name, the payroll year and every rate are empty or zero: a file that looks
    // blank, opened with a warning.
    bool looksBlank = false;
    // Read, but the bytes after the 29,564 were not a valid extension: the warning naming them.
    // Nothing of them was taken.
    std::string ignoredTail;
    // What was wrong with them and how many they were, to say it in another language.
    ExtensionProblem ignoredProblem = ExtensionProblem::none;
    size_t ignoredBytes = 0;
    // Which file it was, to tell an output that names the same file by another path.
    uint64_t device = 0;
    uint64_t inode = 0;
    // Its modification time as it was opened, in nanoseconds since 1970-01-01 UTC (0 unknown).
    int64_t modifiedNanoseconds = 0;
    // Its status change time then, and the time it was looked at (both 0 unknown).
    int64_t statusChangedNanoseconds = 0;
    int64_t statusTakenNanoseconds = 0;
};

// Room for a file's bytes that is not filled with zeros first: the file is read over it, and
// nothing past what was read is looked at or kept (a reading is cut to its length).
template <class T>
struct ReadOverAllocator : std::allocator<T> {
    template <class U>
    struct rebind {
        using other = ReadOverAllocator<U>;
    };
    ReadOverAllocator() = default;
    template <class U>
    ReadOverAllocator(const ReadOverAllocator<U>&) noexcept {}
    template <class U>
    void construct(U* p) noexcept(std::is_nothrow_default_constructible_v<U>)
    {
        ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... Args>
    void construct(U* p, Args&&... args)
    {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};
using BytesRead = std::vector<uint8_t, ReadOverAllocator<uint8_t>>;

// True for the three problems that say the file is no employee file at all.
bool IsNotAnEmployeeFile(EmployeeFileProblem problem);

// Reads the file at `location` into `employee`, `payments` (the 50 slots, then the payments
// after them, each decoded in place) and `extension` (empty when the file has none, or none
// that is valid; its own `laterPayments` stay empty), which are left untouched unless the file
// can be opened. When given, `bytes` gets every byte read from a file that opened, so that
// what the file was can be told from them without reading it again.
EmployeeFileReading ReadEmployeeFile(const FSSpec& location, EmployeeType& employee,
                                     std::vector<PayrollEntryType>& payments, EmployeeExtension& extension,
                                     BytesRead* bytes = nullptr);

// The detail of a file that is no employee file, as a sentence: "It is 6 bytes long; an
// employee file is 29,564 bytes."
std::string NotAnEmployeeFileDetail(const EmployeeFileReading& reading, const Wording& words = {});

// The alert's message and its explanation for a reading that failed, with the file's name and
// the reason in words: "Error opening file" or "Error reading file", the Mac program's own.
struct EmployeeFileAlert {
    const char* message;
    std::string explanation;
};
EmployeeFileAlert EmployeeFileReadingAlert(const FSSpec& location, const EmployeeFileReading& reading,
                                           const Wording& words = {});

// The explanation under the warning for a file that looks blank.
std::string LooksBlankWarning(const FSSpec& location, const Wording& words = {});
