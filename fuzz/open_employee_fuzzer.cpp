// The whole opening path on any bytes: they are written to a file, chosen in the open dialog
// of the Open command (which refreshes the summary window and the Payroll menu), saved back
// with SaveEmployee and handed over again in an open-documents event. A sound file must come back field for field, and the saved file must hold
// exactly the bytes that were opened; a file shorter or longer than an employee file, or one
// whose count lies outside 0..50, must be refused with "Error reading file" and change nothing.
#include <QAction>
#include <QApplication>
#include <QMenu>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "payroll/document.h"
#include "app/apple_event_handlers.h"
#include "app/dispatch.h"
#include "files/employee_extension.h"
#include "files/employee_file.h"
#include "files/employee_io.h"
#include "fuzz_checks.h"
#include "payroll/totals.h"
#include "platform/navigation.h"
#include "ui/save_and_open.h"
#include "ui/windows.h"

static std::vector<std::string> gAlerts; // every alert since the last input
static std::string gFolder;              // this run's own temporary folder
static std::string gChosenInDialog;
static int gNotified;                   // the document's notifications since the last input      // what the next open dialog answers; empty: no dialog due

static std::string MakeTemporaryFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "kestova-open-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        FuzzFailure(__FILE__, __LINE__, "cannot make a temporary folder");
    return pattern;
}

static void RemoveTemporaryFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(gFolder, ignored);
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int qtArgc = 1;
    static char* qtArgv[] = {(*argc > 0) ? (*argv)[0] : const_cast<char*>("open_employee_fuzzer"), nullptr};
    new QApplication(qtArgc, qtArgv); // lives for the whole run

    if (CreateNibReferenceWithFolder(std::string(KESTOVA_FUZZ_RESOURCES) + "/Resources", &gNibs) != noErr)
        FuzzFailure(__FILE__, __LINE__, "the interface definition is not in the fuzz build tree");
    static PayrollDocument document;
    gDocument = &document;
    InitMyEventHandler();
    // Every notification of the document is counted, then shown as the program shows it.
    gDocumentChanged = [shown = gDocumentChanged](PayrollDocument& changed) {
        gNotified++;
        shown(changed);
    };
    SetAlertRecorderForTests([](const std::string& message) { gAlerts.push_back(message); });
    // Nothing on this path may ask the user anything.
    SetModalLoopDriverForTests([](WindowRef window) {
        FuzzFailure(__FILE__, __LINE__, "a modal window opened: " + WindowNibName(window));
    });
    // The open dialog picks the file under test; a save dialog has no reason to appear.
    SetNavDialogScriptForTests([](const NavDialogRequest& request) -> std::optional<std::string> {
        FUZZ_CHECK(request.kind == NavDialogKind::Open, "a save dialog opened: " + request.title);
        FUZZ_CHECK(request.title == "Open Employee File", "open dialog titled \"" + request.title + "\"");
        FUZZ_CHECK(!gChosenInDialog.empty(), "an open dialog that nothing should have asked for");
        return std::exchange(gChosenInDialog, std::string());
    });

    // The first refresh builds the summary window and loads its fonts, which keep caches for
    // the whole run; done here, so that leak checking sees only what an opening leaves.
    ShowEmployeeInfoWindow();
    QCoreApplication::processEvents();

    gFolder = MakeTemporaryFolder();
    std::atexit(RemoveTemporaryFolder);
    return 0;
}

static void WriteWholeFile(const std::string& path, const uint8_t* data, size_t size)
{
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    FUZZ_CHECK(fd >= 0, "cannot write " + path);
    size_t done = 0;
    while (done < size) {
        const ssize_t written = write(fd, data + done, size - done);
        FUZZ_CHECK(written > 0, "cannot write " + path);
        done += static_cast<size_t>(written);
    }
    close(fd);
}

static std::string ReadWholeFile(const std::string& path)
{
    std::string bytes;
    const int fd = open(path.c_str(), O_RDONLY);
    FUZZ_CHECK(fd >= 0, "cannot read " + path);
    char buffer[8192];
    ssize_t got;
    while ((got = read(fd, buffer, sizeof buffer)) > 0)
        bytes.append(buffer, static_cast<size_t>(got));
    close(fd);
    return bytes;
}

static std::string Alerts()
{
    std::string text;
    for (const std::string& alert : gAlerts)
        text += "\"" + alert + "\" ";
    return text.empty() ? "no alert" : text;
}

// The two documents, field by field; every double as its 64 bits.
static void CheckSameDocument(const EmployeeType& a, const PayrollEntryType* aEntries, const EmployeeType& b,
                              const PayrollEntryType* bEntries)
{
    FUZZ_CHECK(std::memcmp(a.name, b.name, sizeof a.name) == 0, "name");
    FUZZ_CHECK(std::memcmp(a.year, b.year, sizeof a.year) == 0, "year");
    FUZZ_CHECK(SameBits(a.fedRate, b.fedRate), "fedRate");
    FUZZ_CHECK(SameBits(a.ssEmployerRate, b.ssEmployerRate), "ssEmployerRate");
    FUZZ_CHECK(SameBits(a.ssEmployeeRate, b.ssEmployeeRate), "ssEmployeeRate");
    FUZZ_CHECK(SameBits(a.ssWageBase, b.ssWageBase), "ssWageBase");
    FUZZ_CHECK(SameBits(a.medicareEmployerRate, b.medicareEmployerRate), "medicareEmployerRate");
    FUZZ_CHECK(SameBits(a.medicareEmployeeRate, b.medicareEmployeeRate), "medicareEmployeeRate");
    FUZZ_CHECK(a.numPayrollEntries == b.numPayrollEntries, "numPayrollEntries");
    FUZZ_CHECK(std::memcmp(a.filler, b.filler, sizeof a.filler) == 0, "filler");
    // The 50 slots, stale ones included, and the payments after them.
    for (int i = 0; i < std::max<int>(MAX_PAYROLL_ENTRIES, a.numPayrollEntries); i++) {
        const PayrollEntryType& x = aEntries[i];
        const PayrollEntryType& y = bEntries[i];
        const std::string slot = "slot " + std::to_string(i) + " ";
        FUZZ_CHECK(x.day == y.day && x.month == y.month, slot + "date");
        FUZZ_CHECK(SameBits(x.grossPay, y.grossPay), slot + "grossPay");
        FUZZ_CHECK(SameBits(x.federalTax, y.federalTax), slot + "federalTax");
        FUZZ_CHECK(SameBits(x.ssEmployer, y.ssEmployer), slot + "ssEmployer");
        FUZZ_CHECK(SameBits(x.ssEmployee, y.ssEmployee), slot + "ssEmployee");
        FUZZ_CHECK(SameBits(x.medicareEmployer, y.medicareEmployer), slot + "medicareEmployer");
        FUZZ_CHECK(SameBits(x.medicareEmployee, y.medicareEmployee), slot + "medicareEmployee");
        FUZZ_CHECK(SameBits(x.netPay, y.netPay), slot + "netPay");
        FUZZ_CHECK(std::memcmp(x.reserved, y.reserved, sizeof x.reserved) == 0, slot + "reserved");
        FUZZ_CHECK(std::memcmp(x.note, y.note, sizeof x.note) == 0, slot + "note");
    }
}

static std::string SummaryText(const char* signature)
{
    char text[512];
    const OSStatus found = GetControlText(gUi.employeeInfoWindow, FourCharCodeFromText(signature), text, 511);
    FUZZ_CHECK(found == noErr, std::string("no summary control ") + signature);
    return text;
}

// What the refresh after an opening must show: the setup, the totals of the live entries and
// one Payroll menu item per live entry.
static void CheckSummaryShows()
{
    FUZZ_CHECK(gUi.employeeInfoWindow != nullptr, "no summary window after an opening");
    const YearToDateTotals totals = ComputeYearToDateTotals(gDocument->employee, gDocument->stored.data());
    FUZZ_CHECK(gNotified == 1, "an opening notified " + std::to_string(gNotified) + " times");
    FUZZ_CHECK(SameBits(RemainingWageBase(*gDocument), totals.remainingBase),
               "the next Calculate would not use the remaining base of the opened document");
    CheckRateText(SummaryText("fedx"), gDocument->employee.fedRate, "summary fedx");
    CheckRateText(SummaryText("sser"), gDocument->employee.ssEmployerRate, "summary sser");
    CheckRateText(SummaryText("ssee"), gDocument->employee.ssEmployeeRate, "summary ssee");
    CheckWageBaseText(SummaryText("base"), gDocument->employee.ssWageBase, "summary base");
    CheckRateText(SummaryText("mcer"), gDocument->employee.medicareEmployerRate, "summary mcer");
    CheckRateText(SummaryText("mcee"), gDocument->employee.medicareEmployeeRate, "summary mcee");
    CheckAmountText(SummaryText("topy"), totals.payroll, "summary topy");
    CheckAmountText(SummaryText("tofd"), totals.federalDeduction, "summary tofd");
    CheckAmountText(SummaryText("toss"), totals.socialSecurity, "summary toss");
    CheckAmountText(SummaryText("ssbl"), totals.remainingBase, "summary ssbl");
    CheckAmountText(SummaryText("tomc"), totals.medicare, "summary tomc");
    CheckAmountText(SummaryText("netp"), totals.employeePay, "summary netp");
    MenuRef menu = GetMenuHandle(100);
    FUZZ_CHECK(menu != nullptr, "no Payroll menu");
    // The menu is filled as it is about to show.
    emit menu->aboutToShow();
    // Past 50 payments the items are in a submenu a month.
    int payments = 0;
    for (QAction* action : menu->actions())
        if (action->menu())
            payments += static_cast<int>(action->menu()->actions().size());
        else if (action->property("command").isValid() && action->property("command").userType() != QMetaType::QString)
            payments++;
    FUZZ_CHECK(payments == gDocument->employee.numPayrollEntries,
               "Payroll menu has " + std::to_string(payments) + " payments for " +
                   std::to_string(gDocument->employee.numPayrollEntries) + " entries");
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const FSSpec file = {gFolder, "opened.empy"};
    const FSSpec remembered = {gFolder, "remembered.empy"};
    WriteWholeFile(FSSpecPath(file), data, size);

    // A document with no unsaved changes, so that opening asks nothing.
    gDocument->stored.resize(MAX_PAYROLL_ENTRIES);
    FillSentinelDocument(gDocument->employee, gDocument->stored.data());
    const std::string before = DocumentBytes(gDocument->employee, gDocument->stored.data());
    gDocument->changedSinceSave = false;
    gDocument->haveFileName = false;
    gDocument->file = LocationOf(remembered);
    gNotified = 0;
    gAlerts.clear();

    // Chosen in the open dialog, as the Open command does.
    gChosenInDialog = FSSpecPath(file);
    ProcessHICommand(GetFrameWindow(), FOUR_CHAR_CODE("open"));
    FUZZ_CHECK(gChosenInDialog.empty(), "Open did not ask for a file");

    // What the whole-file decode makes of the bytes (its own fuzz target checks it): the
    // document must be that, with a warning for bytes after the 29564 that were ignored.
    EmployeeFile expected;
    const EmployeeFileDecoding decoding = DecodeWholeEmployeeFile(data, size, expected);
    const bool sound = decoding.Opened();
    const bool ignored = decoding.ignored != ExtensionProblem::none;
    std::vector<std::string> openAlerts;
    if (ignored)
        openAlerts.push_back("Some of the employee file was ignored");
    const std::string input = DescribeInput(data, size);
    if (!sound) {
        FUZZ_CHECK(gAlerts.size() == 1 && gAlerts[0] == "Error reading file",
                   input + " refused with " + Alerts());
        FUZZ_CHECK(DocumentBytes(gDocument->employee, gDocument->stored.data()) == before, input + ": a refused file changed the document");
        FUZZ_CHECK(!gDocument->haveFileName && gDocument->file.name == remembered.name && !gDocument->changedSinceSave,
                   input + ": a refused file changed the remembered file");
        FUZZ_CHECK(gNotified == 0, input + ": a refused file notified a change of the document");
        return 0;
    }

    FUZZ_CHECK(gAlerts == openAlerts, input + " opened with " + Alerts());
    FUZZ_CHECK(gDocument->extension.employee == expected.extension.employee &&
                   gDocument->extension.payments == expected.extension.payments &&
                   gDocument->extension.unknown == expected.extension.unknown &&
                   gDocument->extension.laterPayments.empty(),
               input + ": the document's extension is not the file's");
    // Every payment of the file is the document's: the 50 slots, then those past them.
    FUZZ_CHECK(PaymentCount(*gDocument) == expected.PaymentCount(), input + ": the document has another count");
    for (size_t i = 0; i < expected.extension.laterPayments.size(); i++)
        FUZZ_CHECK(std::memcmp(&StoredSlot(*gDocument, MAX_PAYROLL_ENTRIES + static_cast<int>(i)),
                               &expected.extension.laterPayments[i], sizeof(PayrollEntryType)) == 0,
                   input + ": a payment past the slots is not the file's");
    FUZZ_CHECK(gDocument->haveFileName && gDocument->file.name == file.name, input + ": the opened file is not remembered");
    FUZZ_CHECK(!gDocument->changedSinceSave, input + ": opening marked the document as changed");
    const std::vector<uint8_t> openedFile = EmployeeFileBytes(*gDocument);
    const std::string opened(openedFile.begin(), openedFile.begin() + kEmployeeFileSize);
    FUZZ_CHECK(std::memcmp(opened.data(), data, kEmployeeFileSize) == 0, input + ": the document is not the file's bytes");
    CheckSummaryShows();
    CheckShownDocument(gDocument->employee, gDocument->stored.data());

    EmployeeType first = gDocument->employee;
    const std::vector<PayrollEntryType> firstEntries = gDocument->stored;

    // Saved to the file it came from, without a dialog: the file then holds the same bytes,
    // after asking (answered yes) when bytes after the 29564 were ignored.
    gAlerts.clear();
    DoSaveEmployee(*gDocument, false);
    const std::vector<std::string> saveAlerts =
        ignored ? std::vector<std::string>{"Save over the bytes of the file that were ignored?"} : std::vector<std::string>{};
    FUZZ_CHECK(gAlerts == saveAlerts, input + " saved with " + Alerts());
    FUZZ_CHECK(gDocument->haveFileName && !gDocument->changedSinceSave, input + ": the save did not complete");
    const std::string saved = ReadWholeFile(FSSpecPath(file));
    const std::vector<uint8_t> wanted = EncodeWholeEmployeeFile(expected);
    FUZZ_CHECK(saved.size() == wanted.size(), input + ": saved " + std::to_string(saved.size()) + " bytes");
    FUZZ_CHECK(std::memcmp(saved.data(), wanted.data(), wanted.size()) == 0, input + ": the saved file differs from the opened one");
    gAlerts.clear();

    // Opened again over another document, handed over as the file manager hands it: the
    // second document is the first.
    gDocument->stored.resize(MAX_PAYROLL_ENTRIES);
    FillSentinelDocument(gDocument->employee, gDocument->stored.data());
    gDocument->haveFileName = false;
    gNotified = 0;
    const AppleEvent handedOver = MakeOpenDocumentsEvent({FSSpecPath(file)}, gFolder);
    FUZZ_CHECK(MyAE_OpenDocument(&handedOver, nullptr, 0) == noErr, input + ": the open-documents event failed");
    FUZZ_CHECK(gAlerts.empty(), input + " reopened with " + Alerts());
    CheckSameDocument(first, firstEntries.data(), gDocument->employee, gDocument->stored.data());
    CheckSummaryShows();
    return 0;
}
