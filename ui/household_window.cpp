// The household window and its Year-End Summary. The household file is read and written by the
// file layer (files/read_household.h); this window fills its fields and the list, checks what
// is typed when it is saved, and shows the household's document, the same description the
// command line writes as PDF and CSV.
#include "ui/household_window.h"

#include <QComboBox>
#include <QDate>
#include <QHeaderView>
#include <QTableWidget>

#include <cctype>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "app/alerts.h"
#include "files/employee_io.h"
#include "files/file_alerts.h"
#include "files/read_household.h"
#include "payroll/dates.h"
#include "payroll/document.h"
#include "payroll/pascal_strings.h"
#include "platform/file_kinds.h"
#include "platform/navigation.h"
#include "platform/settings.h"
#include "platform/translation.h"
#include "reports/exports.h"
#include "reports/household_documents.h"
#include "ui/export_dialogs.h"
#include "ui/modal_dialog.h"
#include "ui/windows.h"
#include "ui/year_end_window.h"

namespace {

// Control signatures of the household window. The year-end window uses kFacts too, for its own
// line of facts, so a change of that code has to be made in both window definitions.
constexpr OSType kFacts = FOUR_CHAR_CODE("what");
constexpr OSType kName = FOUR_CHAR_CODE("hnam");
constexpr OSType kEin = FOUR_CHAR_CODE("hein");
constexpr OSType kStreet = FOUR_CHAR_CODE("hstr");
constexpr OSType kSecondLine = FOUR_CHAR_CODE("hsec");
constexpr OSType kCity = FOUR_CHAR_CODE("hcit");
constexpr OSType kAddressState = FOUR_CHAR_CODE("hast");
constexpr OSType kZip = FOUR_CHAR_CODE("hzip");
constexpr OSType kPhone = FOUR_CHAR_CODE("hpho");
constexpr OSType kState = FOUR_CHAR_CODE("hsta");
constexpr OSType kAccount = FOUR_CHAR_CODE("hacc");
constexpr OSType kBsoUserId = FOUR_CHAR_CODE("hbso");
constexpr OSType kRate = FOUR_CHAR_CODE("hrat");
constexpr OSType kBase = FOUR_CHAR_CODE("hbas");
constexpr OSType kFutaLastYear = FOUR_CHAR_CODE("hfut");
constexpr OSType kEmployees = FOUR_CHAR_CODE("hemp");
constexpr uint32_t kEmployeeRow = FOUR_CHAR_CODE("hopn"); // a row activated opens the employee
// The answers in the order the definition lists them.
constexpr FutaLastYear kFutaAnswers[] = {FutaLastYear::notKnown, FutaLastYear::yes, FutaLastYear::no};

// The state of one open household window. It lives on the stack of DoHouseholdWindow and reaches
// the event handler through userData. `file` is the working copy that the commands change; `saved`
// moves only after a successful read or write, so comparing the two tells whether closing has
// anything to write. The place of a member in `employees.members` is also its row in the list and
// its place in the year's employeeFiles.
struct HouseholdWindow {
    WindowRef window = nullptr;
    FSSpec location;
    HouseholdFile file;
    int year = 0;                   // the payroll year shown
    HouseholdEmployees employees;   // the year's employee files as read
    HouseholdFigures figures;
    HouseholdFile saved;            // the household as its file holds it now
    std::optional<FSSpec> toOpen;   // the employee the user chose to open
};

// The shown year's entry in the working copy, added with default values when the household has
// none yet. The reference points into w.file.years, so it must not be kept across an assignment to
// w.file or an addition to the years.
HouseholdPayrollYear& YearOf(HouseholdWindow& w)
{
    for (HouseholdPayrollYear& y : w.file.years)
        if (y.year == w.year)
            return y;
    w.file.years.push_back(HouseholdPayrollYear{});
    w.file.years.back().year = w.year;
    return w.file.years.back();
}

// The typed text without spaces and tabs at either end: from "  NY\t", first is 2 and the last
// kept character is at 3, which gives the two characters "NY". A field of blanks alone gives an
// empty string, which the checks take as nothing typed. Line breaks are not trimmed, so IsOneLine
// still sees them.
std::string FieldText(WindowRef window, OSType signature)
{
    char text[1024];
    GetControlText(window, signature, text, sizeof text - 1);
    std::string s = text;
    const size_t first = s.find_first_not_of(" \t");
    return first == std::string::npos ? std::string() : s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// Null when the control is not a combo box, so callers test the result before using it.
QComboBox* FutaChoice(WindowRef window)
{
    return qobject_cast<QComboBox*>(ControlOf(window, kFutaLastYear));
}

// The list of the year's employees from the files as they are on disk now.
void RefreshEmployees(HouseholdWindow& w)
{
    // May add the year to w.file when it is not there yet. The figures use the rate and wage base
    // in w.file, not what is still being typed, so a caller that wants the typed values counted
    // runs ReadFields first.
    const HouseholdPayrollYear& year = YearOf(w);
    w.employees = ReadHouseholdEmployees(w.location, year, ProgramWords());
    w.figures = ComputeHouseholdFigures(HouseholdSetupOf(w.file, year), w.employees.members, ProgramWords());
    std::vector<TableColumn> columns = {{KESTOVA_TR("Household", "Employee"), kTableAlignLeft},
                                        {KESTOVA_TR("Household", "File"), kTableAlignLeft},
                                        {KESTOVA_TR("Household", "Cash wages"), kTableAlignRight},
                                        {KESTOVA_TR("Household", "Federal income tax withheld"), kTableAlignRight},
                                        {KESTOVA_TR("Household", "Status"), kTableAlignLeft}};
    std::vector<TableRow> rows;
    // Counts the members read so far that have a document. The figures hold entries for those
    // alone, in the same order, so this index falls behind the member's own once a file is
    // missing: with the second of three missing, rows 0 and 2 take figures 0 and 1.
    size_t present = 0;
    for (const HouseholdMember& m : w.employees.members) {
        TableRow row{kEmployeeRow, {}};
        if (m.document) {
            const HouseholdEmployeeFigures& e = w.figures.employees[present++];
            row.cells = {{e.name},
                         {m.file},
                         {FormatDollars(e.year.year.gross), static_cast<double>(e.year.year.gross)},
                         {FormatDollars(e.year.box2FederalWithheld), static_cast<double>(e.year.box2FederalWithheld)},
                         {HouseholdEmployeeStatus(w.figures, e, ProgramWords())}};
        } else {
            // A missing file still gets a row. Without it the rows below would move up, and
            // SelectedMember would name the wrong employee for removing or opening.
            row.cells = {{KESTOVA_TR("Household", "Missing")}, {m.file}, {""}, {""}, {WithArguments(KESTOVA_TR("Household", "Left out of every figure: %1"), {m.problem})}};
        }
        rows.push_back(row);
    }
    ControlRef list = ControlOf(w.window, kEmployees);
    if (SetTableRows(list, columns, rows) != noErr)
        DoFatalAlert("DoHouseholdWindow: SetTableRows failed!");
    // Each column as wide as its longest text, the status taking what is left.
    if (auto* table = qobject_cast<QTableWidget*>(list)) {
        // Wrapping is turned off before the columns are measured, so that their widths come from
        // the text on one line.
        table->setWordWrap(false);
        table->resizeColumnsToContents();
        table->horizontalHeader()->setStretchLastSection(true);
    }
    std::string facts = WithArguments(KESTOVA_TR("Household", "%1 in %2     Payroll year: %3"),
                                      {w.location.name, w.location.folder, std::to_string(w.year)});
    if (!w.figures.missing.empty())
        facts += "\n" + WithArguments(w.figures.missing.size() == 1
                                          ? KESTOVA_TR("Household", "%1 employee file is missing: left out of every "
                                                                    "figure, and every form says so.")
                                          : KESTOVA_TR("Household", "%1 employee files are missing: left out of every "
                                                                    "figure, and every form says so."),
                                      {std::to_string(w.figures.missing.size())});
    SetControlText(w.window, kFacts, facts);
}

// Fills the window from the working copy once, before the dialog runs. The window is const here,
// so a year without an entry is not added: it shows as a rate of 0 and a base of 0.00, and the
// last-year answer stays at the choice the control already has.
void FillFields(const HouseholdWindow& w)
{
    const HouseholdEmployer& e = w.file.employer;
    SetControlText(w.window, kName, e.name);
    SetControlText(w.window, kEin, e.ein);
    SetControlText(w.window, kStreet, e.address.street);
    SetControlText(w.window, kSecondLine, e.address.secondLine);
    SetControlText(w.window, kCity, e.address.city);
    SetControlText(w.window, kAddressState, e.address.state);
    SetControlText(w.window, kZip, e.address.zip);
    SetControlText(w.window, kPhone, e.phone);
    SetControlText(w.window, kState, e.state);
    SetControlText(w.window, kAccount, e.stateAccount);
    SetControlText(w.window, kBsoUserId, e.bsoUserId);
    const HouseholdPayrollYear* year = HouseholdYearOf(w.file, w.year);
    SetControlText(w.window, kRate, year ? HouseholdRateText(year->stateRateMillionths) : "0");
    SetControlText(w.window, kBase, year ? HouseholdAmountText(year->stateWageBase) : "0.00");
    // The position in kFutaAnswers is the position in the control, and ReadFields turns it back
    // the same way. A reordering of the choices in the window definition needs the same reordering
    // of the array.
    if (QComboBox* choice = FutaChoice(w.window))
        for (int i = 0; i < static_cast<int>(std::size(kFutaAnswers)); i++)
            if (year && kFutaAnswers[i] == year->futaLastYear)
                choice->setCurrentIndex(i);
}

// True for text without control characters and within the limit; empty text passes. The bytes are
// read as unsigned because a signed char would make those of accented letters negative, thus below
// 0x20, and such names would be refused. A tab inside the text counts as a control character.
bool IsOneLine(const std::string& text, size_t most)
{
    for (unsigned char c : text)
        if (c < 0x20 || c == 0x7F)
            return false;
    return text.size() <= most;
}

// A state's letters as capitals: "ny" is NY.
std::string StateLetters(std::string text)
{
    // Changes the letters a to z alone, whatever the locale; digits, spaces and other bytes come
    // back as they were, for IsStateOrNothing to refuse.
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// Checks the form, not whether such a state exists. Small letters are refused, so typed text goes
// through StateLetters first.
bool IsStateOrNothing(const std::string& state)
{
    return state.empty() || (state.size() == 2 && std::isupper(static_cast<unsigned char>(state[0])) &&
                             std::isupper(static_cast<unsigned char>(state[1])));
}

// "12207" or "12207-1234".
bool IsZipCode(const std::string& zip)
{
    // The length is settled first, so the hyphen's place, index 5, is reached only in the
    // ten-character form. In "12207-1234" indexes 0 to 4 and 6 to 9 must be digits; a five-digit
    // code ends before the hyphen is looked for.
    if (zip.size() != 5 && zip.size() != 10)
        return false;
    for (size_t i = 0; i < zip.size(); i++)
        if (i == 5 ? zip[i] != '-' : !std::isdigit(static_cast<unsigned char>(zip[i])))
            return false;
    return true;
}

// Reads and checks the fields into the household; false after refusing the first bad one.
bool ReadFields(HouseholdWindow& w)
{
    // The fields go into a copy, so a refusal halfway leaves w.file as it was. The copy starts
    // from w.file rather than from w.saved, which keeps employee files added or removed since the
    // last save.
    HouseholdFile file = w.file;
    HouseholdEmployer& e = file.employer;
    e.name = FieldText(w.window, kName);
    if (!IsOneLine(e.name, 100)) {
        RefuseField(w.window, kName, KESTOVA_TR("Household", "Employer name must be one line of at most 100 characters."));
        return false;
    }
    e.ein = FieldText(w.window, kEin);
    // An empty field is accepted here, as the household can be kept before the number is known;
    // only text that is there has to have the right form.
    if (!e.ein.empty() && !IsEmployerIdentificationNumber(e.ein)) {
        RefuseField(w.window, kEin,
                    KESTOVA_TR("Household", "Employer identification number must be two digits, a hyphen and seven digits, such as "
                    "12-3456789, or nothing."));
        return false;
    }
    // The address, as the stubs head it and box c of Form W-2 prints it.
    const struct {
        // Pairs each control with the string it fills. The pointers lead into the local copy
        // `file`, so nothing reaches the window's household before the checks that follow have
        // passed too.
        OSType field;
        std::string* text;
    } lines[] = {{kStreet, &e.address.street}, {kSecondLine, &e.address.secondLine}, {kCity, &e.address.city}};
    for (const auto& line : lines) {
        *line.text = FieldText(w.window, line.field);
        if (!IsOneLine(*line.text, 100)) {
            RefuseField(w.window, line.field,
                        KESTOVA_TR("Household", "Each address line must be one line of at most 100 characters."));
            return false;
        }
    }
    // Capitals are made before the check, so a typed "ny" passes and is stored as NY.
    e.address.state = StateLetters(FieldText(w.window, kAddressState));
    if (!IsStateOrNothing(e.address.state)) {
        RefuseField(w.window, kAddressState,
                    KESTOVA_TR("Household", "State must be its two letters, such as NY, or nothing."));
        return false;
    }
    e.address.zip = FieldText(w.window, kZip);
    if (!e.address.zip.empty() && !IsZipCode(e.address.zip)) {
        RefuseField(w.window, kZip,
                    KESTOVA_TR("Household", "ZIP code must be five digits, or five, a hyphen and four, or nothing."));
        return false;
    }
    e.phone = FieldText(w.window, kPhone);
    if (!IsOneLine(e.phone, 30)) {
        RefuseField(w.window, kPhone, KESTOVA_TR("Household", "Phone must be one line of at most 30 characters."));
        return false;
    }
    e.state = StateLetters(FieldText(w.window, kState));
    if (!IsStateOrNothing(e.state)) {
        RefuseField(w.window, kState, KESTOVA_TR("Household", "State must be its two letters, such as NY, or nothing."));
        return false;
    }
    e.stateAccount = FieldText(w.window, kAccount);
    if (!IsOneLine(e.stateAccount, 40)) {
        RefuseField(w.window, kAccount, KESTOVA_TR("Household", "State unemployment account number must be one line of at most 40 characters."));
        return false;
    }
    e.bsoUserId = FieldText(w.window, kBsoUserId);
    // An empty ID passes, since its length is within the limit and the loop has nothing to refuse.
    bool userIdOk = e.bsoUserId.size() <= 8;
    for (char c : e.bsoUserId)
        userIdOk = userIdOk && std::isalnum(static_cast<unsigned char>(c));
    if (!userIdOk) {
        RefuseField(w.window, kBsoUserId,
                    KESTOVA_TR("Household", "Business Services Online user ID must be at most eight letters and digits, or nothing."));
        return false;
    }
    // The test below asks whether a value came back, not whether it is zero, so a rate of 0 is
    // accepted. Four decimals of a percentage come to whole millionths, which keeps the stored
    // rate exact: 3.4 % is 34,000 millionths.
    const std::optional<int64_t> rate = HouseholdRateFromText(FieldText(w.window, kRate));
    if (!rate) {
        RefuseField(w.window, kRate,
                    KESTOVA_TR("Household", "State unemployment rate must be a percentage from 0 to 100 with at most four decimals, "
                    "such as 3.4."));
        return false;
    }
    const std::optional<Cents> base = HouseholdAmountFromText(FieldText(w.window, kBase));
    if (!base) {
        RefuseField(w.window, kBase, KESTOVA_TR("Household", "State taxable wage base must be an amount such as 12000.00."));
        return false;
    }
    // Reached when every field has passed. YearOf has to come after this assignment: a reference
    // taken earlier would point into the list of years that the assignment replaces. The rate,
    // base and answer are then set on the year inside w.file itself.
    w.file = file;
    HouseholdPayrollYear& year = YearOf(w);
    year.stateRateMillionths = *rate;
    year.stateWageBase = *base;
    // Without the control the index is 0, and a combo box with nothing chosen gives -1. Both end
    // as notKnown, the first as the array's first answer and the second through the range check.
    const int answer = FutaChoice(w.window) ? FutaChoice(w.window)->currentIndex() : 0;
    year.futaLastYear = answer >= 0 && answer < static_cast<int>(std::size(kFutaAnswers)) ? kFutaAnswers[answer]
                                                                                         : FutaLastYear::notKnown;
    return true;
}

// Writes the working copy and tells the user when that fails. `saved` then keeps its old value, so
// the household still counts as changed and a later close tries to write it again.
bool SaveHousehold(HouseholdWindow& w)
{
    OSErr error = noErr;
    const ReplaceStep step = SaveHouseholdFile(w.location, w.file, &error);
    if (step != ReplaceStep::none) {
        DoErrorAlert(KESTOVA_TR("Household", "The household could not be saved").c_str(),
                     FileAlertExplanation(w.location, WriteFailureClause(w.location, step, error)));
        return false;
    }
    w.saved = w.file;
    return true;
}

// An employee file as the household names it: relative to the household file's folder.
std::string PathInHousehold(const HouseholdWindow& w, const FSSpec& file)
{
    // Works on the text of the paths without looking at the disk. With the household in
    // /home/me/pay, the file /home/me/pay/2026/a becomes "2026/a" and /home/me/old/a becomes
    // "../old/a". When no relative path can be formed, the full path comes back.
    return std::filesystem::path(FSSpecPath(file))
        .lexically_proximate(std::filesystem::path(w.location.folder))
        .generic_string();
}

// Adds the chosen files to the shown year of the working copy and reads the list again. Nothing is
// written to the household file here; that waits for Save, for closing or for opening an employee.
void AddEmployeeFiles(HouseholdWindow& w)
{
    NavDialogOptions options;
    if (NavGetDefaultDialogOptions(&options) != noErr)
        return;
    options.dialogOptionFlags |= kNavAllowMultipleFiles;
    c2pstrcpy(options.windowTitle, KESTOVA_TR("Household", "Add Employee File").c_str());
    const NavTypeList types = {kKestovaCreator, 1, {kEmployeeFileType}};
    AEDesc defaultLocation;
    // A folder with an empty name: the dialog is pointed at the household's folder, not at a file
    // in it.
    AECreateDesc(typeFSS, FSSpec{w.location.folder, ""}, &defaultLocation);
    NavReplyRecord reply;
    const OSErr result = NavGetFile(&defaultLocation, &reply, &options, nullptr, nullptr, nullptr, &types, nullptr);
    AEDisposeDesc(&defaultLocation);
    if (result == noErr && reply.validRecord) {
        long count = 0;
        AECountItems(&reply.selection, &count);
        // The reference holds through the loop because the loop adds to this year's files and not
        // to the list of years.
        HouseholdPayrollYear& year = YearOf(w);
        // Items of an Apple event list are numbered from 1, so the loop runs up to and including
        // count.
        for (long i = 1; i <= count; i++) {
            FSSpec chosen;
            if (AEGetNthFSSpec(&reply.selection, i, &chosen) != noErr)
                continue;
            const std::string path = PathInHousehold(w, chosen);
            bool there = false;
            for (const std::string& p : year.employeeFiles)
                there = there || p == path;
            // A path already listed is passed over, so choosing a file again does not count its
            // wages twice. The limit is tested for each file, so a large choice fills the places
            // left and the rest is not added.
            if (!there && year.employeeFiles.size() < kMaxHouseholdEmployees) {
                year.employeeFiles.push_back(path);
            }
        }
        RefreshEmployees(w);
    }
    // Reached after a cancel as well as after a choice, since the reply has to be disposed of
    // either way.
    NavDisposeReply(&reply);
}

// The selected row as an index into w.employees.members, or -1 when no row is selected. The upper
// bound keeps a row that the members no longer reach from being used as an index.
int SelectedMember(const HouseholdWindow& w)
{
    const int32_t row = GetTableSelectedRow(ControlOf(w.window, kEmployees));
    return row >= 0 && row < static_cast<int32_t>(w.employees.members.size()) ? row : -1;
}

// --- The household's Year-End Summary ------------------------------------------------------

std::string Paragraphs(const std::vector<std::string>& lines)
{
    // Joins the lines with a blank line between them; no lines give an empty string, which clears
    // the control it is put in.
    std::string text;
    for (const std::string& line : lines)
        text += (text.empty() ? "" : "\n\n") + line;
    return text;
}

// What the year-end window shows and can export. The caller fills the three W-2 members and
// DoHouseholdYearEnd the others. Either formsW2 holds the copies or noW2 says why not, and the
// handler relies on that to choose between saving and an alert.
struct HouseholdYearEnd {
    WindowRef window;
    PrintableDocument document; // its warnings in the program's language, as the window shows them
    PrintableDocument english;  // the same with English warnings, for the CSV unless asked otherwise
    std::string exportName; // "casey year-end 2026", without a suffix
    std::optional<PrintableDocument> formsW2; // copies B, C and 2 of each W-2, when one is needed
    std::string w2Name;     // "casey W-2 2026", without a suffix
    std::string noW2;       // why there are none, in words
};

void DoHouseholdYearEnd(const PrintableDocument& document, PrintableDocument english, const std::string& exportName,
                        HouseholdYearEnd forms)
{
    ModalDialog dialog =
        BuildModalDialog("HouseholdYearEnd", "DoHouseholdYearEnd: CreateWindowFromNib failed!");
    WindowRef window = dialog.window;
    // Qt hides a widget when its parent is set, so this is done before the dialog runs. The flags
    // give the window a title and a close button of its own.
    window->setParent(GetFrameWindow(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                            Qt::WindowCloseButtonHint);
    // Takes over the W-2 part prepared by the caller. The window is set next, before the dialog
    // runs, because the handler needs it to end the modal loop.
    HouseholdYearEnd shown = std::move(forms);
    shown.window = window;
    shown.document = document;
    shown.english = std::move(english);
    shown.exportName = exportName;
    std::string facts;
    for (const auto& [label, value] : document.facts)
        facts += (facts.empty() ? "" : "     ") + label + ": " + value;
    ShowReportText(window, kFacts, facts);
    // The window definition has six places for sections, numbered 0 to 5. Places beyond the
    // document's sections are filled with empty text and an empty table. A seventh section would
    // need both a larger loop and new controls in the definition.
    for (int i = 0; i < 6; i++) {
        const char digit = static_cast<char>('0' + i);
        // Builds a control signature from three letters and the place's digit, first letter in the
        // highest byte: "hsh" with 2 gives 'hsh2', or 0x68736832. This works for one digit alone,
        // so places past 9 would need another scheme.
        const auto code = [digit](const char* stem) {
            return static_cast<OSType>(static_cast<uint8_t>(stem[0])) << 24 |
                   static_cast<OSType>(static_cast<uint8_t>(stem[1])) << 16 |
                   static_cast<OSType>(static_cast<uint8_t>(stem[2])) << 8 | static_cast<OSType>(digit);
        };
        const bool has = i < static_cast<int>(document.sections.size());
        // Declared in the loop body so that the reference below has something to refer to for a
        // place without a section.
        const DocumentSection empty;
        const DocumentSection& s = has ? document.sections[i] : empty;
        ShowReportText(window, code("hsh"), s.heading);
        ShowReportText(window, code("hsl"), Paragraphs(s.lines));
        ShowReportTable(window, code("hst"), s.table);
        ShowReportText(window, code("hsn"), Paragraphs(s.notes));
    }
    // Comes after the loop because the size depends on the text and tables just put in.
    SizeReportToContents(window);
    RunModalDialog(dialog, HouseholdYearEndEventHandler, &shown);
    DisposeModalDialog(dialog);
}

} // namespace

// Handles the year-end window's commands. The data is const: exporting changes nothing shown, so
// the user can save several exports before closing.
OSStatus HouseholdYearEndEventHandler(EventHandlerCallRef, EventRef event, void* userData)
{
    const HouseholdYearEnd& shown = *static_cast<const HouseholdYearEnd*>(userData);
    switch (CommandOfEvent(event)) {
    case FOUR_CHAR_CODE("not!"):
        QuitAppModalLoopForWindow(shown.window);
        break;
    case FOUR_CHAR_CODE("hpdf"):
        // The summary names the employer identification number: the owner's alone.
        SaveDocumentPdfWithDialog(shown.exportName + ".pdf", shown.document,
                                  KESTOVA_TR("Export", "household year-end summary"), true);
        break;
    case FOUR_CHAR_CODE("hcsv"):
        // In English unless the settings ask for the program's language, as the command line's.
        SaveExportWithDialog(shown.exportName + ".csv", kCsvFileKind,
                             DocumentCsv(ReadCsvHeadersInProgramLanguage() ? shown.document : shown.english),
                             KESTOVA_TR("Export", "household year-end summary"), true);
        break;
    case FOUR_CHAR_CODE("hw2p"):
        // The copies hold each employee's social security number in full: the owner's alone.
        if (shown.formsW2)
            SaveDocumentPdfWithDialog(shown.w2Name + ".pdf", *shown.formsW2, KESTOVA_TR("Export", "Forms W-2"), true);
        else
            DoAlert(shown.noW2.c_str());
        break;
    default:
        break;
    }
    return eventNotHandledErr;
}

// Handles the household window's commands. Save, close, open and year-end first take in the typed
// fields through ReadFields and do nothing more when one is refused. Add and remove leave the
// fields alone, so half-typed text does not stand in the way of changing the list.
OSStatus HouseholdWindowEventHandler(EventHandlerCallRef, EventRef event, void* userData)
{
    HouseholdWindow& w = *static_cast<HouseholdWindow*>(userData);
    switch (CommandOfEvent(event)) {
    case FOUR_CHAR_CODE("not!"):
        // Closing keeps what was changed: the household is saved when its fields are sound.
        if (!ReadFields(w))
            break;
        // An unchanged household is not written again. When the write fails the window stays open,
        // so that the changes are still there to be saved.
        if (!(w.file == w.saved) && !SaveHousehold(w))
            break;
        QuitAppModalLoopForWindow(w.window);
        break;
    case FOUR_CHAR_CODE("hsav"):
        // Save writes even when nothing changed. The list is read again afterwards because a new
        // rate or base can alter the figures and each employee's status.
        if (ReadFields(w) && SaveHousehold(w))
            RefreshEmployees(w);
        break;
    case FOUR_CHAR_CODE("hadd"):
        AddEmployeeFiles(w);
        break;
    case FOUR_CHAR_CODE("hrem"): {
        const int member = SelectedMember(w);
        if (member < 0) {
            DoAlert(KESTOVA_TR("Household", "Choose an employee in the list to remove from the household.").c_str());
            break;
        }
        // The employee file itself stays where it is: only the household forgets it.
        std::vector<std::string>& files = YearOf(w).employeeFiles;
        // The row's index serves for the file list too, as the members were read from it in order.
        // The list has to be refreshed straight after, or the indexes of the rows below would be
        // one too high for the next command.
        files.erase(files.begin() + member);
        RefreshEmployees(w);
        break;
    }
    case FOUR_CHAR_CODE("hopn"): {
        const int member = SelectedMember(w);
        if (member < 0) {
            DoAlert(KESTOVA_TR("Household", "Choose an employee in the list to open.").c_str());
            break;
        }
        const HouseholdMember& m = w.employees.members[member];
        // A row whose file could not be read stays selectable, so it is caught here and its
        // problem told instead of closing the window for it.
        if (!m.document) {
            DoErrorAlert(KESTOVA_TRANSLATE_NOOP("Alerts", "Error opening file"),
                         WithArguments(KESTOVA_TR("Household", "The employee file %1 cannot be opened: %2."), {m.file, m.problem}));
            break;
        }
        // The window is about to close and its state goes with it, so a refused field or a failed
        // write keeps it open and no employee is opened.
        if (!ReadFields(w) || (!(w.file == w.saved) && !SaveHousehold(w)))
            break;
        // `m` refers into w.employees, which ReadFields and SaveHousehold leave alone. A
        // RefreshEmployees placed before this line would replace the members and leave the
        // reference dangling.
        w.toOpen = HouseholdEmployeeLocation(w.location, m.file);
        QuitAppModalLoopForWindow(w.window);
        break;
    }
    case FOUR_CHAR_CODE("hyes"):
        if (!ReadFields(w))
            break;
        // Reads the employee files again and works out the figures with the fields just taken in,
        // so the summary matches both. The household itself is not written by this command.
        RefreshEmployees(w);
        {
            // The Forms W-2 as the command line's --w2 makes them.
            HouseholdYearEnd forms;
            forms.w2Name = NameWithoutSuffix(w.location.name, kHouseholdFileKind) + " W-2 " + std::to_string(w.year);
            PrintableDocument copies;
            // The year's official figures are checked first, so that a false result from
            // W2CopiesDocument can be told to the user as no employee needing the form rather than
            // as an unknown year.
            if (!w.figures.official.known)
                forms.noW2 = WithArguments(KESTOVA_TR("Household", "The Forms W-2 of %1 cannot be made: this version "
                                                                   "does not know that year's official figures."),
                                           {std::to_string(w.year)});
            else if (!W2CopiesDocument(w.figures, w.file.employer, &copies, ProgramWords()))
                forms.noW2 = WithArguments(KESTOVA_TR("Household", "No employee of the household needs a Form W-2 "
                                                                   "in %1."),
                                           {std::to_string(w.year)});
            else
                forms.formsW2 = std::move(copies);
            const std::string today = QDate::currentDate().toString(Qt::ISODate).toStdString();
            // The same setup and members worked out a second time without the program's wording,
            // because the figures carry text of their own. The files are not read again, so both
            // documents rest on the same data.
            const HouseholdFigures english =
                ComputeHouseholdFigures(w.figures.setup, w.employees.members);
            DoHouseholdYearEnd(HouseholdYearEndDocument(w.figures, w.file.employer, today, ProgramWords()),
                               HouseholdYearEndDocument(english, w.file.employer, today),
                               NameWithoutSuffix(w.location.name, kHouseholdFileKind) + " " +
                                   KESTOVA_TR("ExportName", "year-end") + " " +
                                   std::to_string(w.year),
                               std::move(forms));
        }
        break;
    default:
        break;
    }
    return eventNotHandledErr;
}

// Runs the window until it is closed and returns the employee file the user chose to open, for the
// caller to open. Nothing comes back after a plain close or when the household could not be read;
// in the latter case no window is built.
std::optional<FSSpec> DoHouseholdWindow(const FSSpec& location)
{
    HouseholdWindow w;
    w.location = location;
    const HouseholdReading reading = ReadHouseholdFile(location);
    if (!reading.ok) {
        DoErrorAlert(KESTOVA_TR("Household", "Error opening household file").c_str(),
                     "\u201c" + location.name + "\u201d " + reading.problem + ".");
        return std::nullopt;
    }
    w.file = reading.file;
    w.saved = reading.file;
    // The employees it lists find their employer in it from now on.
    RememberHouseholdFile(FSSpecPath(location), false);
    // Shows the latest year in the file: of 2024 and 2026, it is 2026. A household without years
    // leaves this at 0, and the current year is taken instead.
    for (const HouseholdPayrollYear& y : w.file.years)
        w.year = std::max(w.year, y.year);
    if (w.year == 0)
        w.year = QDate::currentDate().year();

    ModalDialog dialog = BuildModalDialog("Household", "DoHouseholdWindow: CreateWindowFromNib failed!");
    w.window = dialog.window;
    w.window->setParent(GetFrameWindow(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                              Qt::WindowCloseButtonHint);
    const std::string name = NameWithoutSuffix(location.name, kHouseholdFileKind);
    w.window->setWindowTitle(QString::fromStdString(WithArguments(KESTOVA_TR("Household", "Household: %1"), {name})));
    FillFields(w);
    RefreshEmployees(w);
    RunModalDialog(dialog, HouseholdWindowEventHandler, &w);
    DisposeModalDialog(dialog);
    return w.toOpen;
}

// Builds a household from the employer details and the open employee, asks where to keep it,
// writes it and then opens its window. A cancelled dialog or a failed write returns before the
// settings are touched.
std::optional<FSSpec> DoNewHousehold()
{
    // The employer details given so far, and the year of the employee open now.
    const EmployerDetails details = ReadEmployerDetails(std::string());
    const int documentYear = gDocument ? PayrollYearOf(gDocument->employee) : 0;
    HouseholdFile file;
    file.employer.name = details.name;
    // The lines as typed: the first the street, the last the city, one between them the second
    // line (more, from a hand-edited file, join it), so that nothing of them is lost.
    const std::vector<std::string>& lines = details.addressLines;
    // A single line is taken as the street and leaves the city empty. Three lines such as "1 Main
    // St", "Apt 2" and "Albany, NY 12207" become street, second line and city, the last of which
    // is split below.
    if (!lines.empty())
        file.employer.address.street = lines[0];
    if (lines.size() > 1)
        file.employer.address.city = lines.back();
    // "Albany, NY 12207" as its parts, as the wage file and box c want them; any other last
    // line stays whole as the city.
    HomeAddress& address = file.employer.address;
    // Looks for the last comma, so that one earlier in the line stays in the city. In "Albany, NY
    // 12207" it is at 6, the rest is "NY 12207", the state its first two characters and the ZIP
    // code what follows the space; the city is then cut to "Albany".
    const size_t comma = address.city.rfind(", ");
    if (comma != std::string::npos) {
        const std::string rest = address.city.substr(comma + 2);
        const std::string state = rest.substr(0, 2);
        const std::string zip = rest.size() > 3 ? rest.substr(3) : std::string();
        // The length is tested before rest[2] is read, and it also means that `state` has two
        // characters here, so the empty state that IsStateOrNothing allows cannot slip in. Small
        // letters are not raised: "Albany, ny 12207" stays whole.
        if (rest.size() > 3 && rest[2] == ' ' && IsStateOrNothing(state) && IsZipCode(zip)) {
            address.state = state;
            address.zip = zip;
            address.city.erase(comma);
        }
    }
    // Runs over the lines between the first and the last. The bound is written as i + 1 < size
    // because size() - 1 would wrap round to a huge number when there are no lines.
    for (size_t i = 1; i + 1 < lines.size(); ++i)
        if (!lines[i].empty())
            file.employer.address.secondLine += (file.employer.address.secondLine.empty() ? "" : ", ") + lines[i];
    file.employer.phone = details.phone;
    HouseholdPayrollYear year;
    // Without a document, or with one whose year comes out as 0, the household starts in the
    // current year.
    year.year = documentYear > 0 ? documentYear : QDate::currentDate().year();
    year.futaLastYear = ReadFutaLastYear(year.year);
    // The open employee joins only when its document has a file and a year of its own. The full
    // path is stored for now, since the folder it will be relative to is not chosen yet.
    if (gDocument && gDocument->haveFileName && documentYear == year.year)
        year.employeeFiles.push_back(FSSpecPath(SpecOf(gDocument->file)));
    file.years = {year};

    NavDialogOptions options;
    if (NavGetDefaultDialogOptions(&options) != noErr)
        return std::nullopt;
    c2pstrcpy(options.savedFileName, KESTOVA_TR("Household", "Household").c_str());
    AEDesc defaultLocation;
    AECreateDesc(typeFSS, FSSpec{gDocument ? gDocument->file.folder : std::string(), ""}, &defaultLocation);
    NavReplyRecord reply;
    const OSErr asked = NavPutFile(&defaultLocation, &reply, &options, nullptr, kHouseholdFileKind.fileType,
                                   kKestovaCreator, nullptr);
    AEDisposeDesc(&defaultLocation);
    FSSpec chosen;
    // The chosen place is copied out of the reply here, before the reply is disposed of on the
    // next line.
    const bool got = asked == noErr && reply.validRecord && AEGetNthFSSpec(&reply.selection, 1, &chosen) == noErr;
    NavDisposeReply(&reply);
    if (!got)
        return std::nullopt;
    // The open employee's file, relative to where the household is kept.
    for (std::string& path : file.years[0].employeeFiles)
        path = std::filesystem::path(path).lexically_proximate(chosen.folder).generic_string();
    OSErr error = noErr;
    const ReplaceStep step = SaveHouseholdFile(chosen, file, &error);
    if (step != ReplaceStep::none) {
        DoErrorAlert(KESTOVA_TR("Household", "The household could not be saved").c_str(),
                     FileAlertExplanation(chosen, WriteFailureClause(chosen, step, error)));
        return std::nullopt;
    }
    // The household is the employer's home from now on: the settings forget the details it now
    // holds (its file is its owner's alone) and remember where it is, so that the stubs of its
    // employees find their employer there. Should the settings not be written, they keep the
    // details as they were, and nothing is lost.
    RememberHouseholdFile(FSSpecPath(chosen), true, {year.year});
    // The window reads the household back from the new file, so it starts from what was stored,
    // with nothing counted as changed.
    return DoHouseholdWindow(chosen);
}

std::optional<FSSpec> DoOpenHousehold()
{
    NavDialogOptions options;
    if (NavGetDefaultDialogOptions(&options) != noErr)
        return std::nullopt;
    // One household is opened at a time: below, just the first item of the selection is used, so
    // the dialog must not offer to choose several.
    options.dialogOptionFlags &= ~kNavAllowMultipleFiles;
    c2pstrcpy(options.windowTitle, KESTOVA_TR("Household", "Open Household").c_str());
    const NavTypeList types = {kKestovaCreator, 1, {kHouseholdFileKind.fileType}};
    AEDesc defaultLocation;
    AECreateDesc(typeFSS, FSSpec{gDocument ? gDocument->file.folder : std::string(), ""}, &defaultLocation);
    NavReplyRecord reply;
    const OSErr result = NavGetFile(&defaultLocation, &reply, &options, nullptr, nullptr, nullptr, &types, nullptr);
    AEDisposeDesc(&defaultLocation);
    FSSpec chosen;
    const bool got = result == noErr && reply.validRecord && AEGetNthFSSpec(&reply.selection, 1, &chosen) == noErr;
    NavDisposeReply(&reply);
    if (!got)
        return std::nullopt;
    return DoHouseholdWindow(chosen);
}
