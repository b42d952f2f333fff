// The household file is read whole (one byte more than the largest allowed, to tell a longer
// one), decoded, and only then taken; each employee file by the one reader of employee files.
#include "files/read_household.h"

#include <sys/stat.h>

#include <utility>
#include <vector>

#include "files/file_alerts.h"
#include "files/read_employee_file.h"
#include "platform/file_kinds.h"

// Loads a household file, loads the employee files that one of its years lists, and writes a
// household file back. ReadHouseholdFile gives a reading whose `ok` is set only after decoding
// succeeds; a caller then passes a year to ReadHouseholdEmployees, which places each path through
// HouseholdEmployeeLocation. An employee file that fails becomes a member with a reason and does
// not stop the others. Reading and saving keep no state between calls.
HouseholdReading ReadHouseholdFile(const FSSpec& location)
{
    HouseholdReading reading;
    std::string bytes;
    uint64_t size = 0;
    const OSErr error = ReadFileStart(location, kMaxHouseholdFileBytes + 1, &bytes, &size);
    if (error != noErr) {
        // Only notAFileErr leads to a look at what stands there; when that yields no clause, the
        // error's own wording is used.
        const std::string what = error == notAFileErr ? TargetKindClause(TargetKindAt(location)) : "";
        reading.problem = "cannot be opened: " + (what.empty() ? ReadFailureClause(error) : what);
        return reading;
    }
    struct stat st;
    // A failed stat does not fail the reading: device and inode stay 0 and decoding goes on.
    if (stat(FSSpecPath(location).c_str(), &st) == 0) {
        reading.device = static_cast<uint64_t>(st.st_dev);
        reading.inode = static_cast<uint64_t>(st.st_ino);
    }
    const HouseholdDecoding decoded = DecodeHouseholdFile(bytes);
    if (!decoded.ok) {
        reading.problem = "is not a household file Kestova Payroll can read: " + decoded.problem;
        return reading;
    }
    reading.ok = true;
    reading.file = decoded.file;
    return reading;
}

FSSpec HouseholdEmployeeLocation(const FSSpec& household, const std::string& path)
{
    FSSpec location;
    if (FSMakeFSSpecFromPath(path, household.folder, &location) != noErr) {
        // Keep the name as given: reading it then fails with the reason.
        location.folder = household.folder;
        location.name = path;
    }
    return location;
}

// Why an employee file is missing from the household's figures is said in `words`: it reads
// within the household's warning in the program's language.
HouseholdEmployees ReadHouseholdEmployees(const FSSpec& household, const HouseholdPayrollYear& year,
                                          const Wording& words)
{
    HouseholdEmployees result;
    // Members follow the order of the year's list, one for each path, and a path listed twice is
    // read twice.
    for (const std::string& path : year.employeeFiles) {
        HouseholdMember member;
        member.file = path;
        const FSSpec location = HouseholdEmployeeLocation(household, path);
        EmployeeType employee{};
        std::vector<PayrollEntryType> payments;
        EmployeeExtension extension;
        const EmployeeFileReading reading = ReadEmployeeFile(location, employee, payments, extension);
        switch (reading.problem) {
        case EmployeeFileProblem::none: {
            // A deque keeps references to its elements valid when another is added at the end, so
            // the pointers that earlier members hold stay good. A copy of the result would still
            // point into the original's documents.
            PayrollDocument& d = result.documents.emplace_back();
            const DocumentLocation file{location.folder, location.name};
            LoadDocument(d, employee, std::move(payments), &file, false, std::move(extension));
            member.document = &d;
            // Pushed only beside a document, so identities run parallel to documents, not to
            // members: of three files with the second unreadable, there are three members but two
            // identities.
            result.identities.emplace_back(reading.device, reading.inode);
            // The stored text only tells that something was ignored; the warning is built anew
            // from the kind and the byte count, so that it comes out in `words`.
            if (!reading.ignoredTail.empty())
                result.ignoredTails.push_back(WithArguments(
                    words("HouseholdWarnings", KESTOVA_TRANSLATE_NOOP("HouseholdWarnings",
                                                                      "%1: some of the employee file was ignored: %2")),
                    {path, AsClause(IgnoredExtensionWarning(reading.ignoredProblem, reading.ignoredBytes, words))}));
            break;
        }
        case EmployeeFileProblem::cannotOpen:
            member.problem = reading.error == notAFileErr ? TargetKindClause(TargetKindAt(location), words)
                                                          : ReadFailureClause(reading.error, words);
            break;
        case EmployeeFileProblem::cannotRead:
            member.problem = WithArguments(words("HouseholdWarnings", KESTOVA_TRANSLATE_NOOP("HouseholdWarnings",
                                                                                              "it cannot be read: %1")),
                                           {ReadFailureClause(reading.error, words)});
            break;
        // The wrong length, the bad payment count and the all-zero file end here; the detail tells
        // them apart.
        default:
            member.problem =
                WithArguments(words("HouseholdWarnings",
                                    KESTOVA_TRANSLATE_NOOP("HouseholdWarnings", "it is not an employee file: %1")),
                              {AsClause(NotAnEmployeeFileDetail(reading, words))});
            break;
        }
        result.members.push_back(member);
    }
    return result;
}

ReplaceStep SaveHouseholdFile(const FSSpec& location, const HouseholdFile& file, OSErr* error)
{
    const std::string bytes = EncodeHouseholdFile(file);
    // The span only points into `bytes`, which must therefore live until the replace returns.
    const ByteSpan piece(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    return ReplaceFileSafely(location, std::span<const ByteSpan>(&piece, 1), kHouseholdFileKind, error, true);
}
