// What a failed file step means: the one table of the words for each result code, and the
// details of a file that is not an employee file. Numbers are written the same whatever the
// user's locale.
#include "files/file_alerts.h"

#include "files/employee_file.h"
#include "payroll/money.h"
#include "payroll/payroll.h"

namespace {

// Each KESTOVA_TRANSLATE_NOOP below repeats this name as a literal. The tables keep the marked
// English words, and these are translated only when a function hands them to `words` together with
// this constant, so the two must stay the same.
constexpr const char* kContext = "FileAlerts"; // of the translations

// Must differ from every code named in the table: the second search of WordsFor takes the first
// row holding this value, so a clash would give one failure's words to every unlisted code.
constexpr OSErr kAnyOther = 1; // the row for every code the table does not tell apart

// One failure a row: the sentence under a window's alert, and the clause the exports' alerts
// and the command line say. A writing row without a clause is said by its failed step.
struct FailureWords {
    // Compared exactly, and only together with `use`; the first matching row wins, so a second row
    // for the same pair would never be seen.
    OSErr error;
    // Part of the key because one code can mean two things: fnfErr is a missing file when reading,
    // but a missing folder when writing.
    FileUse use;
    // Needed in every row, since FileFailureReason passes it on without a test for null.
    const char* sentence;
    // May be null in writing rows alone: WriteFailureClause has the failed step to fall back on,
    // while ReadFailureClause has no step and uses the clause as it finds it.
    const char* clause;
};

// Each code has a row for reading and one for writing. A code added for one use only would get the
// kAnyOther words for the other. The two kAnyOther rows must stay, as they end the search for
// every code not listed.
constexpr FailureWords kFailures[] = {
    {fnfErr, FileUse::reading, KESTOVA_TRANSLATE_NOOP("FileAlerts", "There is no file of that name."), KESTOVA_TRANSLATE_NOOP("FileAlerts", "there is no file of that name")},
    {fnfErr, FileUse::writing, KESTOVA_TRANSLATE_NOOP("FileAlerts", "The folder it was to go in does not exist."), KESTOVA_TRANSLATE_NOOP("FileAlerts", "its folder does not exist")},
    {dirNFErr, FileUse::reading, KESTOVA_TRANSLATE_NOOP("FileAlerts", "The folder it is in does not exist."), KESTOVA_TRANSLATE_NOOP("FileAlerts", "its folder does not exist")},
    {dirNFErr, FileUse::writing, KESTOVA_TRANSLATE_NOOP("FileAlerts", "The folder it was to go in does not exist."), KESTOVA_TRANSLATE_NOOP("FileAlerts", "its folder does not exist")},
    {permErr, FileUse::reading, KESTOVA_TRANSLATE_NOOP("FileAlerts", "You do not have permission to read this file."), KESTOVA_TRANSLATE_NOOP("FileAlerts", "you may not read it")},
    {permErr, FileUse::writing, KESTOVA_TRANSLATE_NOOP("FileAlerts", "You do not have permission to save here, or the disk is read-only."),
     KESTOVA_TRANSLATE_NOOP("FileAlerts", "you may not write there")},
    {notAFileErr, FileUse::reading, KESTOVA_TRANSLATE_NOOP("FileAlerts", "That is a folder or a device, not a file."),
     KESTOVA_TRANSLATE_NOOP("FileAlerts", "that is a folder or a device, not a file")},
    {notAFileErr, FileUse::writing, KESTOVA_TRANSLATE_NOOP("FileAlerts", "That is a folder or a device, not a file."), nullptr},
    // A file its owner protected; Save As can still put the document elsewhere.
    {wrPermErr, FileUse::reading,
     KESTOVA_TRANSLATE_NOOP("FileAlerts", "The file is read-only. Use Save As to save the employee under another name or in another folder."),
     KESTOVA_TRANSLATE_NOOP("FileAlerts", "that file is read-only")},
    {wrPermErr, FileUse::writing,
     KESTOVA_TRANSLATE_NOOP("FileAlerts", "The file is read-only. Use Save As to save the employee under another name or in another folder."),
     KESTOVA_TRANSLATE_NOOP("FileAlerts", "that file is read-only")},
    {dskFulErr, FileUse::reading, KESTOVA_TRANSLATE_NOOP("FileAlerts", "The disk is full."), KESTOVA_TRANSLATE_NOOP("FileAlerts", "the disk is full")},
    {dskFulErr, FileUse::writing, KESTOVA_TRANSLATE_NOOP("FileAlerts", "The disk is full."), KESTOVA_TRANSLATE_NOOP("FileAlerts", "the disk is full")},
    {bdNamErr, FileUse::reading, KESTOVA_TRANSLATE_NOOP("FileAlerts", "The name is not one the system accepts."), KESTOVA_TRANSLATE_NOOP("FileAlerts", "the name is not a file name")},
    {bdNamErr, FileUse::writing, KESTOVA_TRANSLATE_NOOP("FileAlerts", "The name is not one the system accepts."), KESTOVA_TRANSLATE_NOOP("FileAlerts", "the name is not a file name")},
    // Another window of the program holds the file: one writer per file.
    {fBsyErr, FileUse::reading, KESTOVA_TRANSLATE_NOOP("FileAlerts", "Another Kestova Payroll window has this file open."),
     KESTOVA_TRANSLATE_NOOP("FileAlerts", "another Kestova Payroll window has it open")},
    {fBsyErr, FileUse::writing,
     KESTOVA_TRANSLATE_NOOP("FileAlerts", "Another Kestova Payroll window has this file open. Save it there, or choose another name here."),
     KESTOVA_TRANSLATE_NOOP("FileAlerts", "another Kestova Payroll window has it open")},
    {kAnyOther, FileUse::reading, KESTOVA_TRANSLATE_NOOP("FileAlerts", "The disk could not be read."), KESTOVA_TRANSLATE_NOOP("FileAlerts", "the disk could not be read")},
    {kAnyOther, FileUse::writing, KESTOVA_TRANSLATE_NOOP("FileAlerts", "The disk could not be written."), nullptr},
};

// What stands where a file was to be written or read, when it is not a file.
struct TargetWords {
    // The key of the search. A kind without a row yields an empty string from both lookups, which
    // callers can take as "nothing to say about this place".
    TargetKind kind;
    const char* clause;
    const char* sentence; // the clause as a sentence, under a window's alert
};

// A new kind that should be refused by name needs a row here with both wordings; without one, a
// write to it is explained by its result code or failed step instead.
constexpr TargetWords kTargets[] = {
    {TargetKind::folder, KESTOVA_TRANSLATE_NOOP("FileAlerts", "that is a folder, not a file"),
     KESTOVA_TRANSLATE_NOOP("FileAlerts", "That is a folder, not a file.")},
    {TargetKind::device, KESTOVA_TRANSLATE_NOOP("FileAlerts", "that is a device, not a file"),
     KESTOVA_TRANSLATE_NOOP("FileAlerts", "That is a device, not a file.")},
    {TargetKind::pipe, KESTOVA_TRANSLATE_NOOP("FileAlerts", "that is a named pipe, not a file"),
     KESTOVA_TRANSLATE_NOOP("FileAlerts", "That is a named pipe, not a file.")},
    {TargetKind::socket, KESTOVA_TRANSLATE_NOOP("FileAlerts", "that is a socket, not a file"),
     KESTOVA_TRANSLATE_NOOP("FileAlerts", "That is a socket, not a file.")},
    {TargetKind::danglingLink, KESTOVA_TRANSLATE_NOOP("FileAlerts", "that is a link to a file that does not exist"),
     KESTOVA_TRANSLATE_NOOP("FileAlerts", "That is a link to a file that does not exist.")},
    {TargetKind::linkLoop, KESTOVA_TRANSLATE_NOOP("FileAlerts", "that is a link that leads round in a loop, not to a file"),
     KESTOVA_TRANSLATE_NOOP("FileAlerts", "That is a link that leads round in a loop, not to a file.")},
    {TargetKind::other, KESTOVA_TRANSLATE_NOOP("FileAlerts", "that cannot be looked at, so it is not a file to write"),
     KESTOVA_TRANSLATE_NOOP("FileAlerts", "That cannot be looked at, so it is not a file to write.")},
};

// Finds the row for a code and use. The result refers to the constant table, so it stays valid
// after the call. An unlisted code with FileUse::writing ends at "The disk could not be written.",
// whose clause is null.
const FailureWords& WordsFor(OSErr error, FileUse use)
{
    for (const FailureWords& row : kFailures)
        if (row.error == error && row.use == use)
            return row;
    // A separate pass, so that a row for the exact code wins wherever it stands in the table.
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
        return KESTOVA_TRANSLATE_NOOP("FileAlerts", "no new file can be made in its folder");
    case ReplaceStep::open:
        return KESTOVA_TRANSLATE_NOOP("FileAlerts", "the new file could not be opened for writing");
    // These three share one clause because bytes written earlier may be reported as lost only at
    // the flush or the close; to the user it is the same failure.
    case ReplaceStep::write:
    case ReplaceStep::flush:
    case ReplaceStep::close:
        return KESTOVA_TRANSLATE_NOOP("FileAlerts", "writing it failed");
    case ReplaceStep::replace:
        return KESTOVA_TRANSLATE_NOOP("FileAlerts", "the new file could not take the place of the old one");
    case ReplaceStep::target:
        return KESTOVA_TRANSLATE_NOOP("FileAlerts", "that is not a file");
    // Leaves the switch for the general clause below, which also serves any value outside the
    // enumeration, so the result is never null.
    case ReplaceStep::none:
        break;
    }
    return KESTOVA_TRANSLATE_NOOP("FileAlerts", "writing it failed");
}

} // namespace

std::string FileFailureReason(OSErr error, FileUse use, const Wording& words)
{
    return words(kContext, WordsFor(error, use).sentence);
}

std::string WriteFailureClause(ReplaceStep step, OSErr error, const Wording& words)
{
    // The code is asked first and the step second. dskFulErr at the flush gives "the disk is
    // full"; an unlisted code at the create step has a null clause and gives "no new file can be
    // made in its folder".
    const char* clause = WordsFor(error, FileUse::writing).clause;
    return words(kContext, clause ? clause : StepClause(step));
}

std::string ReadFailureClause(OSErr error, const Wording& words)
{
    return words(kContext, WordsFor(error, FileUse::reading).clause);
}

std::string TargetKindClause(TargetKind kind, const Wording& words)
{
    for (const TargetWords& row : kTargets)
        if (row.kind == kind)
            return words(kContext, row.clause);
    // Returned without going through `words`, so that it is empty in every language; the overload
    // taking a location tests for that.
    return std::string();
}

std::string TargetKindSentence(TargetKind kind, const Wording& words)
{
    for (const TargetWords& row : kTargets)
        if (row.kind == kind)
            return words(kContext, row.sentence);
    return std::string();
}

std::string WriteFailureClause(const FSSpec& location, ReplaceStep step, OSErr error, const Wording& words)
{
    if (step == ReplaceStep::target) {
        // The place is looked at again now, after the failure, so what stands there may have
        // changed since. If it has no row any more, the clause is empty and the code and step
        // decide: notAFileErr then gives "that is not a file".
        const std::string clause = TargetKindClause(TargetKindAt(location), words);
        if (!clause.empty())
            return clause;
    }
    return WriteFailureClause(step, error, words);
}

std::string EmployeeFileOutputClause(bool byName, const Wording& words)
{
    return byName ? words(kContext, KESTOVA_TRANSLATE_NOOP("FileAlerts", "that is an employee file's name, and an "
                                                                         "export never replaces an employee file"))
                  : words(kContext, KESTOVA_TRANSLATE_NOOP("FileAlerts", "that is an employee file, and an export "
                                                                         "never replaces one"));
}

std::string WrongLengthReason(size_t length, const Wording& words)
{
    // Only the first number needs a singular, since the second is always kEmployeeFileSize. A
    // length of 0 takes the plural: "It is 0 bytes long".
    const char* pattern = length == 1
                              ? KESTOVA_TRANSLATE_NOOP("FileAlerts", "It is %1 byte long; an employee file is %2 bytes.")
                              : KESTOVA_TRANSLATE_NOOP("FileAlerts", "It is %1 bytes long; an employee file is %2 bytes.");
    return WithArguments(words(kContext, pattern), {GroupedDigits(length), GroupedDigits(kEmployeeFileSize)});
}

std::string PaymentCountReason(long count, const Wording& words)
{
    // The count may be negative, as a record stores it in 16 signed bits: bytes FF FF read as -1
    // and are shown so. A count of 1 is within the range, so the pattern needs no singular.
    return WithArguments(words(kContext, KESTOVA_TRANSLATE_NOOP("FileAlerts", "It says it holds %1 payments; an "
                                                                              "employee file holds 0 to %2.")),
                         {std::to_string(count), std::to_string(MAX_PAYROLL_ENTRIES)});
}

std::string AllZeroReason(const Wording& words)
{
    // Such a file would pass the checks of length and count, its count being a valid 0, so it
    // needs a reason of its own. The number is the layout's size, not a measured one, and holds
    // only for a file of exactly that length.
    return WithArguments(words(kContext, KESTOVA_TRANSLATE_NOOP("FileAlerts", "Every one of its %1 bytes is zero.")),
                         {GroupedDigits(kEmployeeFileSize)});
}

std::string NotAnEmployeeFileLine(const std::string& name, const Wording& words)
{
    return WithArguments(words(kContext, KESTOVA_TRANSLATE_NOOP("FileAlerts", "%1 is not a Kestova Payroll employee file")),
                         {name});
}

std::string AsClause(const std::string& sentence)
{
    std::string clause = sentence;
    // Takes off one full stop at most, and other closing marks stay. The test for empty comes
    // first because back() on an empty string is undefined; it is repeated below since "." alone
    // becomes empty here.
    if (!clause.empty() && clause.back() == '.')
        clause.pop_back();
    // Only the letters A to Z are changed. A translation that begins with an accented or non-Latin
    // letter starts with a UTF-8 byte outside this range, and altering that single byte would
    // spoil the character.
    if (!clause.empty() && clause[0] >= 'A' && clause[0] <= 'Z')
        clause[0] = static_cast<char>(clause[0] - 'A' + 'a');
    return clause;
}

std::string FileAlertExplanation(const FSSpec& location, const std::string& reason, const Wording& words)
{
    // The quotation marks take three bytes each in UTF-8, so "Dana.empy" counts as 15 bytes, not
    // 11, towards the limit below.
    const std::string named = "\u201C" + location.name + "\u201D";
    std::string explanation =
        WithArguments(words(kContext, KESTOVA_TRANSLATE_NOOP("FileAlerts", "%1 in %2")), {named, location.folder}) +
        "\n" + reason;
    // Counts bytes, not characters, and exactly 255 still fits. With Dana.empy in
    // /home/dana/Documents the first line and its line break take 15 + 4 + 20 + 1 = 40 bytes in
    // English, leaving 215 for the reason. Past that the folder goes as a whole, so the name and
    // the reason are kept uncut.
    if (explanation.size() > 255)
        explanation = named + "\n" + reason;
    return explanation;
}
