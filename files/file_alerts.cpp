// What a failed file step means: the one table of the words for each result code, and the
// details of a file that is not an employee file. Numbers are written the same whatever the
// user's locale.
#include "files/file_alerts.h"

#include "files/employee_file.h"
#include "payroll/money.h"
#include "payroll/payroll.h"

namespace {

constexpr OSErr kAnyOther = 1; // the row for every code the table does not tell apart

// One failure a row: the sentence under a window's alert, and the clause the exports' alerts
// and the command line say. A writing row without a clause is said by its failed step.
struct FailureWords {
    OSErr error;
    FileUse use;
    const char* sentence;
    const char* clause;
};

constexpr FailureWords kFailures[] = {
    {fnfErr, FileUse::reading, "There is no file of that name.", "there is no file of that name"},
    {fnfErr, FileUse::writing, "The folder it was to go in does not exist.", "its folder does not exist"},
    {dirNFErr, FileUse::reading, "The folder it is in does not exist.", "its folder does not exist"},
    {dirNFErr, FileUse::writing, "The folder it was to go in does not exist.", "its folder does not exist"},
    {permErr, FileUse::reading, "You do not have permission to read this file.", "you may not read it"},
    {permErr, FileUse::writing, "You do not have permission to save here, or the disk is read-only.",
     "you may not write there"},
    {notAFileErr, FileUse::reading, "That is a folder or a device, not a file.",
     "that is a folder or a device, not a file"},
    {notAFileErr, FileUse::writing, "That is a folder or a device, not a file.", nullptr},
    // A file its owner protected; Save As can still put the document elsewhere.
    {wrPermErr, FileUse::reading,
     "The file is read-only. Use Save As to save the employee under another name or in another folder.",
     "that file is read-only"},
    {wrPermErr, FileUse::writing,
     "The file is read-only. Use Save As to save the employee under another name or in another folder.",
     "that file is read-only"},
    {dskFulErr, FileUse::reading, "The disk is full.", "the disk is full"},
    {dskFulErr, FileUse::writing, "The disk is full.", "the disk is full"},
    {bdNamErr, FileUse::reading, "The name is not one the system accepts.", "the name is not a file name"},
    {bdNamErr, FileUse::writing, "The name is not one the system accepts.", "the name is not a file name"},
    {kAnyOther, FileUse::reading, "The disk could not be read.", "the disk could not be read"},
    {kAnyOther, FileUse::writing, "The disk could not be written.", nullptr},
};

// What stands where a file was to be written or read, when it is not a file.
struct TargetWords {
    TargetKind kind;
    const char* clause;
};

constexpr TargetWords kTargets[] = {
    {TargetKind::folder, "that is a folder, not a file"},
    {TargetKind::device, "that is a device, not a file"},
    {TargetKind::pipe, "that is a named pipe, not a file"},
    {TargetKind::socket, "that is a socket, not a file"},
    {TargetKind::danglingLink, "that is a link to a file that does not exist"},
    {TargetKind::linkLoop, "that is a link that leads round in a loop, not to a file"},
    {TargetKind::other, "that cannot be looked at, so it is not a file to write"},
};

const FailureWords& WordsFor(OSErr error, FileUse use)
{
    for (const FailureWords& row : kFailures)
        if (row.error == error && row.use == use)
            return row;
    for (const FailureWords& row : kFailures)
        if (row.error == kAnyOther && row.use == use)
            return row;
    return kFailures[0]; // not reached: the table has a row of any other code for each use
}

// What the step of a safe replace was doing, for a write whose code says no more.
const char* StepClause(ReplaceStep step)
{
    switch (step) {
    case ReplaceStep::create:
        return "no new file can be made in its folder";
    case ReplaceStep::open:
        return "the new file could not be opened for writing";
    case ReplaceStep::write:
    case ReplaceStep::flush:
    case ReplaceStep::close:
        return "writing it failed";
    case ReplaceStep::replace:
        return "the new file could not take the place of the old one";
    case ReplaceStep::target:
        return "that is not a file";
    case ReplaceStep::none:
        break;
    }
    return "writing it failed";
}

} // namespace

std::string FileFailureReason(OSErr error, FileUse use)
{
    return WordsFor(error, use).sentence;
}

std::string WriteFailureClause(ReplaceStep step, OSErr error)
{
    const char* clause = WordsFor(error, FileUse::writing).clause;
    return clause ? clause : StepClause(step);
}

std::string ReadFailureClause(OSErr error)
{
    return WordsFor(error, FileUse::reading).clause;
}

std::string TargetKindClause(TargetKind kind)
{
    for (const TargetWords& row : kTargets)
        if (row.kind == kind)
            return row.clause;
    return std::string();
}

std::string TargetKindSentence(TargetKind kind)
{
    std::string sentence = TargetKindClause(kind);
    if (sentence.empty())
        return sentence;
    sentence[0] = static_cast<char>(sentence[0] - 'a' + 'A');
    return sentence + ".";
}

std::string WriteFailureClause(const FSSpec& location, ReplaceStep step, OSErr error)
{
    if (step == ReplaceStep::target) {
        const std::string clause = TargetKindClause(TargetKindAt(location));
        if (!clause.empty())
            return clause;
    }
    return WriteFailureClause(step, error);
}

std::string EmployeeFileOutputClause(bool byName)
{
    return byName ? "that is an employee file's name, and an export never replaces an employee file"
                  : "that is an employee file, and an export never replaces one";
}

std::string WrongLengthReason(size_t length)
{
    return "It is " + GroupedDigits(length) + (length == 1 ? " byte" : " bytes") + " long; an employee file is " +
           GroupedDigits(kEmployeeFileSize) + " bytes.";
}

std::string PaymentCountReason(long count)
{
    return "It says it holds " + std::to_string(count) + " payments; an employee file holds 0 to " +
           std::to_string(MAX_PAYROLL_ENTRIES) + ".";
}

std::string AllZeroReason()
{
    return "Every one of its " + GroupedDigits(kEmployeeFileSize) + " bytes is zero.";
}

std::string NotAnEmployeeFileLine(const std::string& name)
{
    return name + " is not a Kestova Payroll employee file";
}

std::string AsClause(const std::string& sentence)
{
    std::string clause = sentence;
    if (!clause.empty() && clause.back() == '.')
        clause.pop_back();
    if (!clause.empty() && clause[0] >= 'A' && clause[0] <= 'Z')
        clause[0] = static_cast<char>(clause[0] - 'A' + 'a');
    return clause;
}

std::string FileAlertExplanation(const FSSpec& location, const std::string& reason)
{
    const std::string named = "\u201C" + location.name + "\u201D";
    std::string explanation = named + " in " + location.folder + "\n" + reason;
    if (explanation.size() > 255)
        explanation = named + "\n" + reason;
    return explanation;
}
