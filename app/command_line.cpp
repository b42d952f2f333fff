// The command-line exports: the employee file is read and checked whole, the output made in
// memory and then written through the safe replace, so a failure leaves nothing behind. A
// CSV needs none of Qt; a PDF is rendered by the desktop module on the offscreen platform.
#include "app/command_line.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <algorithm>
#include <memory>
#include <span>
#include <vector>

#include "app/desktop_module.h"
#include "files/employee_extension.h"
#include "files/employee_file.h"
#include "files/file_alerts.h"
#include "files/household_employer.h"
#include "files/read_employee_file.h"
#include "files/read_household.h"
#include "payroll/household.h"
#include "reports/efw2.h"
#include "reports/household_documents.h"
#include "reports/pay_stub_document.h"
#include "payroll/dates.h"
#include "payroll/document.h"
#include "payroll/money.h"
#include "payroll/pascal_strings.h"
#include "payroll/year_end.h"
#include "platform/file_kinds.h"
#include "platform/files.h"
#include "reports/exports.h"

#ifndef KESTOVA_VERSION
#define KESTOVA_VERSION "1.0"
#endif

namespace {

constexpr const char kStandardOutput[] = "-";

// What every action works on.
struct Request {
    std::vector<std::string> operands; // the arguments after the option
    std::vector<std::string> flags;    // the action's own options given, as "--one-per-page"
    std::string startFolder;
};

// --pay-stubs's own options: one stub to a page, or two where neither has a note.
constexpr const char* kPayStubsFlags[] = {"--one-per-page", "--two-per-page", nullptr};

// The file as given, with control characters shown as "?", so that its line stays one line.
std::string Shown(const std::string& file)
{
    std::string shown = file;
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            c = '?';
    return shown;
}

// A failure's one line: the file as given and the reason.
int Fail(const std::string& file, const std::string& reason)
{
    std::fprintf(stderr, "kestova-payroll: %s: %s\n", Shown(file).c_str(), reason.c_str());
    return kExitFailure;
}

// A warning's one line, for something the export went on without: the file and what it was.
void Warn(const std::string& file, const std::string& what)
{
    std::fprintf(stderr, "kestova-payroll: %s: warning: %s\n", Shown(file).c_str(), what.c_str());
}

int Usage(const std::string& what)
{
    std::fprintf(stderr, "kestova-payroll: %s (see kestova-payroll --help)\n", what.c_str());
    return kExitUsage;
}

struct EmployeeFile {
    PayrollDocument document; // every payment, the 50 slots and those after them
    uint64_t device = 0;
    uint64_t inode = 0;
};

// Reads and checks the whole file with the window's own reader; false with the one line
// printed, in the words the window's alert uses. Bytes after the 29,564 that are not a valid
// extension are ignored, as the window ignores them, with one warning line.
bool ReadEmployeeFileAt(const std::string& path, const Request& request, EmployeeFile* file)
{
    FSSpec location;
    const OSErr made = FSMakeFSSpecFromPath(path, request.startFolder, &location);
    if (made != noErr) {
        Fail(path, "cannot be opened: " + ReadFailureClause(made));
        return false;
    }
    EmployeeType employee;
    // The slots and the payments after them, decoded into the list the document takes over.
    std::vector<PayrollEntryType> payments;
    EmployeeExtension extension;
    const EmployeeFileReading reading = ReadEmployeeFile(location, employee, payments, extension);
    switch (reading.problem) {
    case EmployeeFileProblem::none:
        break;
    case EmployeeFileProblem::cannotOpen: {
        // Refused before it is opened when it is not a file: a named pipe cannot keep us waiting.
        const std::string what = reading.error == notAFileErr ? TargetKindClause(TargetKindAt(location)) : "";
        Fail(path, "cannot be opened: " + (what.empty() ? ReadFailureClause(reading.error) : what));
        return false;
    }
    case EmployeeFileProblem::cannotRead:
        Fail(path, "cannot be read: " + ReadFailureClause(reading.error));
        return false;
    default:
        Fail(path, "is not a Kestova Payroll employee file: " + AsClause(NotAnEmployeeFileDetail(reading)));
        return false;
    }
    // The window's alert says "Some of the employee file was ignored" with the same words.
    if (!reading.ignoredTail.empty())
        Warn(path, "some of the employee file was ignored: " + AsClause(reading.ignoredTail));
    LoadDocument(file->document, employee, std::move(payments), nullptr, false, std::move(extension));
    file->device = reading.device;
    file->inode = reading.inode;
    return true;
}

// Writes `bytes` to standard output, whole or with status 1. A reader that has gone (`| head`)
// ends the program quietly: it asked for no more.
int WriteStandardOutput(const std::string& bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(STDOUT_FILENO, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno == EPIPE)
            return kExitFailure;
        if (n <= 0)
            return Fail("standard output", n < 0 ? std::strerror(errno) : "nothing could be written");
        done += static_cast<size_t>(n);
    }
    return kExitSuccess;
}

// Whether the file at `location` is an employee file by what it holds: an export never takes
// the place of one, whatever its name.
bool HoldsAnEmployeeFile(const FSSpec& location)
{
    // Only a file as long as the layout can be one; nothing shorter is even opened.
    std::string head;
    uint64_t size = 0;
    if (RegularFileSize(location) < static_cast<int64_t>(kEmployeeFileSize) ||
        ReadFileStart(location, kEmployeeRecordSize, &head, &size) != noErr)
        return false;
    return IsEmployeeFileContents(reinterpret_cast<const uint8_t*>(head.data()), head.size(), size);
}

// Writes `bytes` in place of the file at `path`, never over an employee file and never over
// anything that is not a file; "-" is standard output.
int WriteOutput(const std::string& path, const std::string& bytes, const FileKind& kind, const Request& request,
                const EmployeeFile& source, bool ownerOnly = false)
{
    if (path == kStandardOutput)
        return WriteStandardOutput(bytes);
    FSSpec location;
    const OSErr made = FSMakeFSSpecFromPath(path, request.startFolder, &location);
    if (made != noErr)
        return Fail(path, "cannot be written: " + WriteFailureClause(ReplaceStep::create, made));
    struct stat st;
    if (stat(FSSpecPath(location).c_str(), &st) == 0 && static_cast<uint64_t>(st.st_dev) == source.device &&
        static_cast<uint64_t>(st.st_ino) == source.inode)
        return Fail(path, "is the employee file itself: give the output another name");
    const TargetKind there = TargetKindAt(location);
    if (there != TargetKind::nothing && there != TargetKind::file)
        return Fail(path, "cannot be written: " + TargetKindClause(there));
    const bool byName = HasFileKindSuffix(location.name, kEmployeeFileKind);
    if (byName || (there == TargetKind::file && HoldsAnEmployeeFile(location)))
        return Fail(path, "cannot be written: " + EmployeeFileOutputClause(byName));
    OSErr error = noErr;
    const ByteSpan span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    const ReplaceStep step = ReplaceFileSafely(location, std::span<const ByteSpan>(&span, 1), kind, &error, ownerOnly);
    if (step != ReplaceStep::none)
        return Fail(path, "cannot be written: " + WriteFailureClause(location, step, error));
    return kExitSuccess;
}

// The day an export is made on: today here, or the UTC day of SOURCE_DATE_EPOCH when that is
// set, so that the same file exported again gives the same bytes.
std::string Today()
{
    time_t now = time(nullptr);
    struct tm local;
    const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
    char* end = nullptr;
    const long long fixed = epoch && *epoch ? std::strtoll(epoch, &end, 10) : -1;
    if (fixed >= 0 && end && *end == '\0') {
        now = static_cast<time_t>(fixed);
        if (!gmtime_r(&now, &local))
            return std::string();
    } else if (!localtime_r(&now, &local)) {
        return std::string();
    }
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    return text;
}

bool EndsWith(const std::string& name, const char* suffix)
{
    const size_t n = std::strlen(suffix);
    if (name.size() < n)
        return false;
    for (size_t i = 0; i < n; i++) {
        char c = name[name.size() - n + i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != suffix[i])
            return false;
    }
    return true;
}

// ".pdf" or "dir/.csv": a hidden name that is nothing but the suffix.
bool IsOnlyASuffix(const std::string& path)
{
    const size_t slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return name.size() == 4 && (EndsWith(name, ".pdf") || EndsWith(name, ".csv"));
}

int RenderAndWritePdf(const PrintableDocument& document, const std::string& out, const Request& request,
                      const EmployeeFile& source, bool ownerOnly = false)
{
    std::string failure;
    auto render = reinterpret_cast<RenderPdfFunction>(
        LoadDesktopModuleEntry(KESTOVA_RENDER_PDF_SYMBOL, &failure, KESTOVA_DOCUMENTS_MODULE));
    if (!render)
        return Fail(out, "cannot be made: the program's documents module is missing (" + failure + ")");
    if (out == kStandardOutput && isatty(STDOUT_FILENO))
        return Usage("a PDF is not written to a terminal: give a file name, or send standard output elsewhere");
    std::string pdf;
    if (!render(&document, &pdf))
        return Fail(out, "cannot be made: Qt could not render the PDF");
    return WriteOutput(out, pdf, kPdfFileKind, request, source, ownerOnly);
}

int ExportRegisterCsv(const Request& request)
{
    const std::string& out = request.operands[0];
    if (EndsWith(out, ".pdf"))
        return Usage("--export-csv writes CSV, not a .pdf file: " + out);
    EmployeeFile file;
    if (!ReadEmployeeFileAt(request.operands[1], request, &file))
        return kExitFailure;
    return WriteOutput(out, PaymentRegisterCsv(file.document.employee, StoredSlots(file.document), {},
                                                &file.document.extension.payments), kCsvFileKind, request, file);
}

// The employer of the employee file at `path` for a report: the household's that lists it, else
// the user's settings', read as the window reads them and with none of Qt.
EmployerDetails EmployerForReport(const std::string& path, const PayrollDocument& document,
                                  FutaLastYear* futaLastYear)
{
    const EmployerOfEmployee employer =
        FindEmployerOfEmployee(path, PascalStringText(document.employee.name), PayrollYearOf(document.employee));
    *futaLastYear = employer.futaLastYear;
    return employer.details;
}

int ExportYearEnd(const Request& request)
{
    const std::string& out = request.operands[0];
    // Standard output gets the text form. A name that is only a suffix names no file of it.
    const bool pdf = out != kStandardOutput && EndsWith(out, ".pdf");
    if ((!pdf && !EndsWith(out, ".csv") && out != kStandardOutput) || IsOnlyASuffix(out))
        return Usage("the output of --year-end is a .pdf or a .csv file, or - for CSV on standard output, not " +
                     out);
    EmployeeFile file;
    if (!ReadEmployeeFileAt(request.operands[1], request, &file))
        return kExitFailure;
    // The employer and the FUTA answer as the window's year-end finds them.
    FutaLastYear lastYear = FutaLastYear::notKnown;
    const EmployerDetails employer = EmployerForReport(request.operands[1], file.document, &lastYear);
    const YearEndFigures figures =
        ComputeYearEndFigures(file.document.employee, StoredSlots(file.document),
                              file.document.extension.employee.employerPaysEmployeeShare.value_or(false), lastYear);
    const std::string employeeName = PascalStringText(file.document.employee.name);
    const PrintableDocument document =
        YearEndDocument(figures, employeeName, Today(), employer, {}, YearEndEmployeeOf(file.document));
    if (pdf)
        return RenderAndWritePdf(document, out, request, file);
    return WriteOutput(out, DocumentCsv(document), kCsvFileKind, request, file);
}

// The stubs of `number`, or of every payment for 0, from the file and this user's employer
// details with the digits given for the file's employee, written as one PDF.
int ExportStubs(int number, const std::string& out, const std::string& source, const Request& request)
{
    if ((!EndsWith(out, ".pdf") && out != kStandardOutput) || IsOnlyASuffix(out))
        return Usage("pay stubs are written as a .pdf file, or - for standard output, not " + out);
    EmployeeFile file;
    if (!ReadEmployeeFileAt(source, request, &file))
        return kExitFailure;
    std::string failure;
    auto readEmployer = reinterpret_cast<ReadEmployerDetailsFunction>(
        LoadDesktopModuleEntry(KESTOVA_READ_EMPLOYER_SYMBOL, &failure, KESTOVA_DOCUMENTS_MODULE));
    if (!readEmployer)
        return Fail(out, "cannot be made: the program's documents module is missing (" + failure + ")");
    EmployerDetails employer;
    FutaLastYear lastYear = FutaLastYear::notKnown;
    const std::string employeeName = PascalStringText(file.document.employee.name);
    readEmployer(&source, &employeeName, PayrollYearOf(file.document.employee), &employer, &lastYear);
    // As the window makes them, with the setup's choices: the whole number's digits that the
    // file holds come first, as they are the employee's wherever the file goes.
    const EmployeeDetails& details = file.document.extension.employee;
    employer.ssnLastFour = SocialSecurityLastFour(details, employer.ssnLastFour);
    // In the employee's stub language, as the window makes them; the command line's own
    // messages stay English.
    Wording words;
    if (details.stubLanguage.value_or(TextLanguage::English) != TextLanguage::English) {
        auto stubWording = reinterpret_cast<StubWordingFunction>(
            LoadDesktopModuleEntry(KESTOVA_STUB_WORDING_SYMBOL, &failure, KESTOVA_DOCUMENTS_MODULE));
        if (!stubWording)
            return Fail(out, "cannot be made: the program's documents module is missing (" + failure + ")");
        stubWording(*details.stubLanguage, &words);
    }
    PayStubChoices choices = PayStubChoicesOf(file.document.employee, details, words);
    // Each payment's details from the file; one stub to a page or two, as the option says, else
    // as the window makes them.
    choices.payments = &file.document.extension.payments;
    const auto& flags = request.flags;
    if (std::find(flags.begin(), flags.end(), "--one-per-page") != flags.end()) {
        choices.twoPerPage = false;
    } else if (std::find(flags.begin(), flags.end(), "--two-per-page") != flags.end()) {
        choices.twoPerPage = true;
    } else {
        auto twoPerPage = reinterpret_cast<ReadTwoStubsPerPageFunction>(
            LoadDesktopModuleEntry(KESTOVA_TWO_STUBS_PER_PAGE_SYMBOL, &failure, KESTOVA_DOCUMENTS_MODULE));
        if (!twoPerPage)
            return Fail(out, "cannot be made: the program's documents module is missing (" + failure + ")");
        choices.twoPerPage = twoPerPage();
    }
    PrintableDocument document;
    if (!PayStubDocumentOf(file.document.employee, StoredSlots(file.document), number, employer, &document,
                           choices)) {
        const int count = file.document.employee.numPayrollEntries;
        if (count == 0)
            return Fail(source, "has no payments to make pay stubs for");
        return Fail(source, "has no payment " + std::to_string(number) + ": its payments are numbered 1 to " +
                                std::to_string(count) + " in date order");
    }
    return RenderAndWritePdf(document, out, request, file);
}

int ExportPayStub(const Request& request)
{
    // The payment's number as a person writes it: digits only, from 1.
    const std::string& n = request.operands[0];
    if (n.empty() || n.size() > 4 || n.find_first_not_of("0123456789") != std::string::npos || std::stoi(n) < 1 ||
        std::stoi(n) > MaxPayments())
        return Usage("the payment number of --pay-stub is 1 to " + std::to_string(MaxPayments()) +
                     " in date order, not " + n);
    return ExportStubs(std::stoi(n), request.operands[1], request.operands[2], request);
}

int ExportPayStubs(const Request& request)
{
    if (request.flags.size() > 1)
        return Usage("--one-per-page and --two-per-page of --pay-stubs are one or the other");
    return ExportStubs(0, request.operands[0], request.operands[1], request);
}

// --- The household's forms --------------------------------------------------------------------

// A household file read whole, its latest payroll year and that year's employee files: every
// figure is of that year. A missing employee file is said in one warning line each, and on
// every form.
struct Household {
    std::string path;
    FSSpec location;
    HouseholdReading reading;
    const HouseholdPayrollYear* year = nullptr;
    HouseholdEmployees employees;
    HouseholdFigures figures;
    EmployeeFile identity; // the household file's device and inode, that no output replaces it
};

bool ReadHouseholdAt(const std::string& path, const Request& request, Household* h)
{
    h->path = path;
    const OSErr made = FSMakeFSSpecFromPath(path, request.startFolder, &h->location);
    if (made != noErr) {
        Fail(path, "cannot be opened: " + ReadFailureClause(made));
        return false;
    }
    h->reading = ReadHouseholdFile(h->location);
    if (!h->reading.ok) {
        Fail(path, h->reading.problem);
        return false;
    }
    for (const HouseholdPayrollYear& y : h->reading.file.years)
        if (!h->year || y.year > h->year->year)
            h->year = &y;
    if (!h->year) {
        Fail(path, "has no payroll year: add the year's employee files to the household first");
        return false;
    }
    h->identity.device = h->reading.device;
    h->identity.inode = h->reading.inode;
    h->employees = ReadHouseholdEmployees(h->location, *h->year);
    for (const std::string& tail : h->employees.ignoredTails)
        Warn(path, tail);
    h->figures = ComputeHouseholdFigures(HouseholdSetupOf(h->reading.file, *h->year), h->employees.members);
    for (const HouseholdMember& m : h->figures.missing)
        Warn(path, "the employee file " + m.file + " is missing (" + m.problem +
                       "): it is left out of every figure, and every form says so");
    return true;
}

// An output never takes the place of the household file, nor of one of its employee files.
bool NamesAHouseholdFile(const std::string& out, const Request& request, const Household& h)
{
    if (out == kStandardOutput)
        return false;
    FSSpec location;
    if (FSMakeFSSpecFromPath(out, request.startFolder, &location) != noErr)
        return false;
    struct stat st;
    if (stat(FSSpecPath(location).c_str(), &st) != 0)
        return HasFileKindSuffix(location.name, kHouseholdFileKind);
    const std::pair<uint64_t, uint64_t> it(static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino));
    if (it == std::pair<uint64_t, uint64_t>(h.reading.device, h.reading.inode))
        return true;
    for (const auto& identity : h.employees.identities)
        if (identity == it)
            return true;
    return HasFileKindSuffix(location.name, kHouseholdFileKind);
}

// Reads the household of `path` for the output `out`: false, with its line printed, when it
// cannot be read or `out` would replace it or one of its employee files.
bool ReadHouseholdFor(const std::string& out, const std::string& path, const Request& request, Household* h)
{
    if (!ReadHouseholdAt(path, request, h))
        return false;
    if (!NamesAHouseholdFile(out, request, *h))
        return true;
    Fail(out, "is the household file or one of its employee files: give the output another name");
    return false;
}

// A household document as PDF or CSV, its owner's alone: it names the employer identification number.
int WriteHouseholdDocument(const PrintableDocument& document, const std::string& out, bool pdf,
                           const Request& request, const Household& h)
{
    if (pdf)
        return RenderAndWritePdf(document, out, request, h.identity, true);
    return WriteOutput(out, DocumentCsv(document), kCsvFileKind, request, h.identity, true);
}

int ExportHouseholdYearEnd(const Request& request)
{
    const std::string& out = request.operands[0];
    const bool pdf = out != kStandardOutput && EndsWith(out, ".pdf");
    if ((!pdf && !EndsWith(out, ".csv") && out != kStandardOutput) || IsOnlyASuffix(out))
        return Usage("the output of --household-year-end is a .pdf or a .csv file, or - for CSV on standard "
                     "output, not " + out);
    Household h;
    if (!ReadHouseholdFor(out, request.operands[1], request, &h))
        return kExitFailure;
    return WriteHouseholdDocument(HouseholdYearEndDocument(h.figures, h.reading.file.employer, Today()), out, pdf,
                                  request, h);
}

int ExportW2(const Request& request)
{
    const std::string& out = request.operands[0];
    if ((!EndsWith(out, ".pdf") && out != kStandardOutput) || IsOnlyASuffix(out))
        return Usage("the Forms W-2 are written as a .pdf file, or - for standard output, not " + out);
    Household h;
    if (!ReadHouseholdFor(out, request.operands[1], request, &h))
        return kExitFailure;
    if (!h.figures.official.known)
        return Fail(h.path, "has the payroll year " + std::to_string(h.year->year) +
                                ", whose official figures this version of Kestova Payroll does not know");
    PrintableDocument document;
    if (!W2CopiesDocument(h.figures, h.reading.file.employer, &document))
        return Fail(h.path, "has no employee who needs a Form W-2 in " + std::to_string(h.year->year));
    // The copies hold each employee's social security number in full: the owner's alone.
    return RenderAndWritePdf(document, out, request, h.identity, true);
}

int ExportEfw2(const Request& request)
{
    const std::string& out = request.operands[0];
    if ((!EndsWith(out, ".txt") && out != kStandardOutput) || IsOnlyASuffix(out) || EndsWith(out, "/.txt") ||
        out == ".txt")
        return Usage("the EFW2 wage file is written as a .txt file, or - for standard output, not " + out);
    Household h;
    if (!ReadHouseholdFor(out, request.operands[1], request, &h))
        return kExitFailure;
    // The wage file has no room for a warning: one that would leave an employee out is not made.
    if (!h.figures.missing.empty())
        return Fail(out, "is not written: the employee file " + h.figures.missing[0].file +
                             " is missing, and the wage file would leave that employee out");
    if (!h.figures.official.known)
        return Fail(h.path, "has the payroll year " + std::to_string(h.year->year) +
                                ", whose official figures this version of Kestova Payroll does not know");
    const HouseholdEmployer& employer = h.reading.file.employer;
    if (employer.ein.empty())
        return Fail(out, "is not written: the household file gives no employer identification number");
    if (employer.bsoUserId.empty())
        return Fail(out, "is not written: the household file gives no Business Services Online user ID "
                         "(the employer's \"bsoUserId\")");
    for (const HouseholdEmployeeFigures& e : h.figures.employees)
        if (e.needsW2 && e.ssn.size() != 9)
            return Fail(out, "is not written: " + e.name + " (" + e.file + ") has no social security number");
    const Efw2Household figures = HouseholdEfw2Figures(h.figures, employer);
    if (figures.employees.empty())
        return Fail(h.path, "has no employee who needs a Form W-2 in " + std::to_string(h.year->year));
    const Efw2Result made = MakeEfw2(figures);
    if (!made.ok)
        return Fail(out, "is not written: the file's check failed: " + made.problem.message);
    return WriteOutput(out, made.bytes, kEfw2FileKind, request, h.identity, true);
}

int ExportStateQuarter(const Request& request)
{
    const std::string& q = request.operands[0];
    if (q.size() != 1 || q[0] < '1' || q[0] > '4')
        return Usage("the quarter of --state-quarter is 1, 2, 3 or 4, not " + q);
    const std::string& out = request.operands[1];
    const bool pdf = out != kStandardOutput && EndsWith(out, ".pdf");
    if ((!pdf && !EndsWith(out, ".csv") && out != kStandardOutput) || IsOnlyASuffix(out))
        return Usage("the output of --state-quarter is a .csv or a .pdf file, or - for CSV on standard output, "
                     "not " + out);
    Household h;
    if (!ReadHouseholdFor(out, request.operands[2], request, &h))
        return kExitFailure;
    return WriteHouseholdDocument(StateQuarterDocument(h.figures, h.reading.file.employer, q[0] - '0', Today()), out,
                                  pdf, request, h);
}

int ShowHelp(const Request&);

int ShowVersion(const Request&)
{
    std::printf("kestova-payroll %s\n", KESTOVA_VERSION);
    return kExitSuccess;
}

// The options, as git's command table: a new export is one row.
struct Action {
    const char* option;
    size_t operands;
    const char* synopsis;
    const char* description;
    int (*run)(const Request&);
    const char* const* flags = nullptr; // the action's own options, ending in null; none: none
};

const Action kActions[] = {
    {"--export-csv", 2, "--export-csv OUT.csv FILE.empy",
     "the payments of FILE.empy in date order as CSV", ExportRegisterCsv},
    {"--year-end", 2, "--year-end OUT.pdf|OUT.csv FILE.empy",
     "the year-end summary (quarterly totals, Form W-2, Schedule H) as PDF or as label,value CSV",
     ExportYearEnd},
    {"--pay-stub", 3, "--pay-stub N OUT.pdf FILE.empy",
     "payment N's pay stub (from 1, in date order) as one PDF page", ExportPayStub},
    {"--pay-stubs", 2, "--pay-stubs [--one-per-page|--two-per-page] OUT.pdf FILE.empy",
     "every payment's pay stub in date order as one PDF: two to a Letter page with a cut line where neither has "
     "a note, or a page each, as the option says, else as the program's setting \"Two stubs to a page\" (File > "
     "Export All Pay Stubs...) says",
     ExportPayStubs, kPayStubsFlags},
    {"--household-year-end", 2, "--household-year-end OUT.pdf|OUT.csv HOUSEHOLD.kphousehold",
     "the household's year-end summary of its latest payroll year (every employee, Schedule H line by line, the "
     "W-3 totals, what to set aside for estimated tax) as PDF or as label,value CSV",
     ExportHouseholdYearEnd},
    {"--w2", 2, "--w2 OUT.pdf HOUSEHOLD.kphousehold",
     "copies B, C and 2 of the Form W-2 of each employee who needs one, as one PDF", ExportW2},
    {"--efw2", 2, "--efw2 OUT.txt HOUSEHOLD.kphousehold",
     "the EFW2 wage file for the SSA's upload, checked before it is written; the submitter's user ID is the "
     "household file's (the employer's \"bsoUserId\")",
     ExportEfw2},
    {"--state-quarter", 3, "--state-quarter Q OUT.csv|OUT.pdf HOUSEHOLD.kphousehold",
     "the state unemployment figures of calendar quarter Q (1 to 4) for each employee: total wages, taxable "
     "wages and contributions",
     ExportStateQuarter},
    {"--help", 0, "--help", "show this help", ShowHelp},
    {"--version", 0, "--version", "show the version", ShowVersion},
};

// Prints `text` in lines of at most `width` columns, each starting with `indent`, broken
// between words; a word longer than a line stays whole.
void PrintFolded(const std::string& text, const std::string& indent, size_t width)
{
    std::string line = indent;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(' ', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string word = text.substr(start, end - start);
        if (line.size() > indent.size() && line.size() + 1 + word.size() > width) {
            std::printf("%s\n", line.c_str());
            line = indent;
        }
        if (line.size() > indent.size())
            line += ' ';
        line += word;
        start = end + 1;
    }
    std::printf("%s\n", line.c_str());
}

int ShowHelp(const Request&)
{
    std::printf("Usage: kestova-payroll [--] [FILE.empy...]\n"
                "Keeps the payroll of one employee for one year; opens each FILE given.\n\n"
                "Without a window:\n");
    // Each option on a line of its own and its description below it, folded to fit a terminal
    // of 80 columns.
    for (const Action& action : kActions) {
        std::printf("  kestova-payroll %s\n", action.synopsis);
        PrintFolded(action.description, "      ", 80);
    }
    std::printf("\n");
    PrintFolded("An output is written whole or not at all, and never over an employee file or anything "
                "that is not a file. An output of - is standard output (CSV, or a PDF where that is not a "
                "terminal); -- ends the options. Exit status: 0 done, 1 a file could not be read or written, "
                "2 the arguments are wrong.",
                "", 80);
    std::printf("\n");
    PrintFolded("A household's forms are those of the latest payroll year in its file, from the employee files "
                "it names; a missing employee file is named in a warning line and on every form, and no EFW2 "
                "file is made without it. The household's outputs are readable by their owner only.",
                "", 80);
    return kExitSuccess;
}

} // namespace

namespace {

// Qt's own options, which the desktop program hands to it: those that take a value, then those
// that do not. Qt reads each with one dash or two.
const char* const kToolkitOptionsWithValue[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qmljsdebugger", "qwindowgeometry", "qwindowicon",
    "qwindowtitle", "session", "style", "stylesheet", "display", "geometry", "title", "name",
};
const char* const kToolkitFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync", "testability"};

// The option's name without its dashes and any "=value"; empty when `argument` is no option.
std::string OptionName(const char* argument)
{
    std::string name = argument;
    if (name.size() < 2 || name[0] != '-')
        return std::string();
    name.erase(0, name[1] == '-' ? 2 : 1);
    return name.substr(0, name.find('='));
}

bool IsIn(const std::string& name, std::span<const char* const> names)
{
    for (const char* known : names)
        if (name == known)
            return true;
    return false;
}

bool IsKnownOption(const char* argument)
{
    for (const Action& action : kActions)
        if (std::strcmp(argument, action.option) == 0)
            return true;
    return false;
}

} // namespace

bool IsCommandLineRequest(int argc, char** argv)
{
    return argc >= 2 && IsKnownOption(argv[1]);
}

int RunCommandLine(int argc, char** argv, const std::string& startFolder)
{
    for (const Action& action : kActions) {
        if (argc < 2 || std::strcmp(argv[1], action.option) != 0)
            continue;
        Request request;
        request.startFolder = startFolder;
        // "--" ends the options, so that a file whose name begins with "-" can be named; before
        // it, anything else that begins with "-" (but "-", standard output) is a mistake.
        bool optionsEnded = false;
        for (int i = 2; i < argc; i++) {
            if (!optionsEnded && std::strcmp(argv[i], "--") == 0) {
                optionsEnded = true;
                continue;
            }
            if (!optionsEnded && argv[i][0] == '-' && argv[i][1] != '\0' && action.flags) {
                bool known = false;
                for (const char* const* flag = action.flags; *flag && !known; flag++)
                    known = std::strcmp(argv[i], *flag) == 0;
                if (known) {
                    request.flags.push_back(argv[i]);
                    continue;
                }
            }
            if (!optionsEnded && argv[i][0] == '-' && argv[i][1] != '\0')
                return Usage(std::string("no such option: ") + argv[i] + "; usage: kestova-payroll " +
                             action.synopsis);
            request.operands.push_back(argv[i]);
        }
        if (request.operands.size() != action.operands)
            return Usage(std::string("usage: kestova-payroll ") + action.synopsis);
        // A reader that goes away early is seen as a failed write, not a signal that kills.
        std::signal(SIGPIPE, SIG_IGN);
        const int status = action.run(request);
        if (std::fflush(stdout) != 0 && status == kExitSuccess)
            return errno == EPIPE ? kExitFailure : Fail("standard output", std::strerror(errno));
        return status;
    }
    return Usage("no such option");
}

bool ReadDesktopArguments(int argc, char** argv, DesktopArguments* arguments)
{
    arguments->toolkit.assign(argv, argv + std::min(argc, 1));
    bool optionsEnded = false;
    for (int i = 1; i < argc; i++) {
        const char* argument = argv[i];
        if (optionsEnded || argument[0] != '-') {
            arguments->files.push_back(argument);
            continue;
        }
        if (std::strcmp(argument, "--") == 0) {
            optionsEnded = true;
            continue;
        }
        const std::string name = OptionName(argument);
        if (IsIn(name, kToolkitFlags)) {
            arguments->toolkit.push_back(argv[i]);
        } else if (IsIn(name, kToolkitOptionsWithValue)) {
            arguments->toolkit.push_back(argv[i]);
            if (std::strchr(argument, '=') == nullptr && i + 1 < argc)
                arguments->toolkit.push_back(argv[++i]);
        } else {
            std::string shown = argument;
            for (char& c : shown)
                if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
                    c = '?';
            std::fprintf(stderr,
                         "kestova-payroll: no such option: %s; usage: kestova-payroll [--] [FILE.empy...] "
                         "(see kestova-payroll --help)\n",
                         shown.c_str());
            return false;
        }
    }
    arguments->toolkit.push_back(nullptr);
    return true;
}
