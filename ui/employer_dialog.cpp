// The employer details dialog: filled from the user's settings, each field checked on OK, and
// the details written back to the settings. Once a household lists the open employee's file the
// employer is the household's: the dialog shows its details and its FUTA answer and points to
// its window, where they are changed, and keeps only the digits. The social security digits
// shown and kept are those of the employee open now. Nothing here touches the employee document.
#include "ui/employer_dialog.h"

#include <QComboBox>

#include <cstring>
#include <iterator>
#include <string>

#include "app/alerts.h"
#include "files/household_employer.h"
#include "payroll/document.h"
#include "payroll/dates.h"
#include "payroll/input_checks.h"
#include "payroll/pascal_strings.h"
#include "payroll/payroll.h"
#include "platform/settings.h"
#include "ui/modal_dialog.h"
#include "ui/windows.h"
#include "platform/translation.h"

namespace {

constexpr OSType kName = FOUR_CHAR_CODE("enam");
constexpr OSType kAddress[] = {FOUR_CHAR_CODE("adr1"), FOUR_CHAR_CODE("adr2"), FOUR_CHAR_CODE("adr3")};
constexpr OSType kPhone = FOUR_CHAR_CODE("phon");
constexpr OSType kSsnLastFour = FOUR_CHAR_CODE("ssn4");
constexpr OSType kSsnNote = FOUR_CHAR_CODE("ssnw");
constexpr OSType kFutaLastYear = FOUR_CHAR_CODE("futl");
constexpr OSType kFutaNote = FOUR_CHAR_CODE("futw");
constexpr OSType kIntro = FOUR_CHAR_CODE("intr");
// The answers in the order the definition lists them.
constexpr FutaLastYear kFutaAnswers[] = {FutaLastYear::notKnown, FutaLastYear::yes, FutaLastYear::no};

// A stub has room for this many characters on a line.
constexpr size_t kMaxLineCharacters = kMaxEmployerLineCharacters;
constexpr size_t kMaxPhoneCharacters = 30;

std::string Trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

size_t CharacterCount(const std::string& utf8)
{
    size_t count = 0;
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80)
            ++count;
    return count;
}

bool IsOneLineOfText(const std::string& text, size_t maxCharacters)
{
    for (unsigned char c : text)
        if (c < 0x20 || c == 0x7F)
            return false;
    return CharacterCount(text) <= maxCharacters;
}

// Digits with the usual separators and an extension: "(555) 010-2030", "+44 20 7946 0018 x12".
bool IsPhoneNumber(const std::string& text)
{
    int digits = 0;
    for (char c : text) {
        if (c >= '0' && c <= '9')
            ++digits;
        else if (!std::strchr(" +-().x", c))
            return false;
    }
    return digits >= 3 && text.size() <= kMaxPhoneCharacters;
}

bool IsFourDigitsOrNothing(const std::string& text)
{
    return text.empty() || IsFourDigits(text);
}

// The employee whose digits the dialog shows: the one open now, by the name the file stores;
// empty when there is none, or it has no name yet.
std::string EmployeeOfDialog()
{
    return gUi.employeeInfoWindow ? PascalStringText(gDocument->employee.name) : std::string();
}

// The payroll year whose FUTA question the dialog answers: the open employee's; 0 when there
// is none, or its year cannot be told.
int PayrollYearOfDialog()
{
    return gUi.employeeInfoWindow ? PayrollYearOf(gDocument->employee) : 0;
}

// Where the open employee's employer is kept: the household that lists its file, or the
// settings (an empty household).
EmployerOfEmployee EmployerOfDialog()
{
    if (gUi.employeeInfoWindow)
        return FindEmployerOfDocument(*gDocument);
    EmployerOfEmployee settings;
    settings.details = ReadEmployerDetails(std::string());
    return settings;
}

// The household file's name as the user named it, for the notes.
std::string HouseholdName(const std::string& path)
{
    return path.substr(path.find_last_of('/') + 1);
}

QComboBox* FutaChoice(WindowRef window)
{
    return qobject_cast<QComboBox*>(ControlOf(window, kFutaLastYear));
}

void FillFutaAnswer(WindowRef window, const EmployerOfEmployee& employer)
{
    QComboBox* choice = FutaChoice(window);
    if (!choice)
        return;
    const int year = PayrollYearOfDialog();
    const FutaLastYear answer = employer.household.empty() ? ReadFutaLastYear(year) : employer.futaLastYear;
    for (int i = 0; i < static_cast<int>(std::size(kFutaAnswers)); ++i)
        if (kFutaAnswers[i] == answer)
            choice->setCurrentIndex(i);
    if (!employer.household.empty()) {
        // One answer, the household's: shown here, changed in its window.
        DisableControl(choice);
        SetControlText(window, kFutaNote,
                       WithArguments(KESTOVA_TR("EmployerDetails", "The household %1 gives this answer for the payroll "
                                                                   "year %2: change it in the household's window "
                                                                   "(File > Open Household...)."),
                                     {HouseholdName(employer.household), std::to_string(employer.householdYear)}));
    } else if (year == 0) {
        DisableControl(choice);
        SetControlText(window, kFutaNote,
                       KESTOVA_TR("EmployerDetails", "The answer is kept for each payroll year: set up or open an "
                                                     "employee with a four-digit payroll year to give it."));
    } else {
        SetControlText(window, kFutaNote,
                       WithArguments(KESTOVA_TR("EmployerDetails", "For the payroll year %1: a calendar quarter of "
                                                                   "%2. FUTA tax is owed when a quarter of either year "
                                                                   "had $1,000 or more of cash wages."),
                                     {std::to_string(year), std::to_string(year - 1)}));
    }
}

FutaLastYear ChosenFutaAnswer(WindowRef window)
{
    QComboBox* choice = FutaChoice(window);
    const int index = choice ? choice->currentIndex() : 0;
    return index >= 0 && index < static_cast<int>(std::size(kFutaAnswers)) ? kFutaAnswers[index]
                                                                           : FutaLastYear::notKnown;
}

std::string FieldText(WindowRef window, OSType signature)
{
    char text[1024];
    GetControlText(window, signature, text, sizeof text - 1);
    return Trimmed(text);
}

// Reads and checks the social security digits; false after refusing them.
bool ReadDigitsField(WindowRef window, std::string& digits)
{
    // Off when the employee file holds the whole number: nothing is kept for it here then.
    digits = IsControlEnabled(ControlOf(window, kSsnLastFour)) ? FieldText(window, kSsnLastFour) : std::string();
    if (!IsFourDigitsOrNothing(digits)) {
        RefuseField(window, kSsnLastFour,
                    KESTOVA_TR("EmployerDetails", "Social security number, last four digits must be four digits "
                                                  "such as 1234, or nothing. Never type the whole number."));
        return false;
    }
    return true;
}

// Reads and checks every field in the order shown; false after refusing the first bad one.
bool ReadEmployerFields(WindowRef window, EmployerDetails& details)
{
    details.name = FieldText(window, kName);
    if (details.name.empty() || !IsOneLineOfText(details.name, kMaxLineCharacters)) {
        RefuseField(window, kName,
                    KESTOVA_TR("EmployerDetails", "Employer name must be given, on one line of at most 100 characters."));
        return false;
    }
    for (OSType line : kAddress) {
        const std::string text = FieldText(window, line);
        if (!IsOneLineOfText(text, kMaxLineCharacters)) {
            RefuseField(window, line,
                        KESTOVA_TR("EmployerDetails", "Each address line must be one line of at most 100 characters."));
            return false;
        }
        details.addressLines.push_back(text);
    }
    // An empty line keeps its place, so the city stays in the field it was typed in; only the
    // empty lines at the end are dropped.
    while (!details.addressLines.empty() && details.addressLines.back().empty())
        details.addressLines.pop_back();
    details.phone = FieldText(window, kPhone);
    if (!details.phone.empty() && !IsPhoneNumber(details.phone)) {
        RefuseField(window, kPhone,
                    KESTOVA_TR("EmployerDetails",
                               "Phone must be a number such as (555) 010-2030 or +1 555 010 2030, or nothing."));
        return false;
    }
    return ReadDigitsField(window, details.ssnLastFour);
}

void FillFromSettings(WindowRef window, const EmployerOfEmployee& employer)
{
    const EmployerDetails& details = employer.details;
    SetControlText(window, kName, details.name);
    // Lines beyond the dialog's three (a hand-edited file) join the last one, so none is lost.
    for (size_t i = 0; i < details.addressLines.size(); ++i) {
        const size_t field = i < 3 ? i : 2;
        std::string text = details.addressLines[i];
        if (i >= 3)
            text = FieldText(window, kAddress[2]) + ", " + text;
        SetControlText(window, kAddress[field], text);
    }
    SetControlText(window, kPhone, details.phone);
    SetControlText(window, kSsnLastFour, details.ssnLastFour);
    if (!employer.household.empty()) {
        // The household's details, kept in its file: shown, not a second copy to edit.
        for (OSType field : {kName, kAddress[0], kAddress[1], kAddress[2], kPhone})
            DisableControl(ControlOf(window, field));
        SetControlText(window, kIntro,
                       WithArguments(KESTOVA_TR("EmployerDetails", "These are the employer's details of the household "
                                                                   "%1, which lists this employee's file. Change them "
                                                                   "in the household's window (File > Open "
                                                                   "Household...)."),
                                     {HouseholdName(employer.household)}));
    }

    ControlRef ssn = ControlOf(window, kSsnLastFour);
    if (EmployeeOfDialog().empty()) {
        DisableControl(ssn);
        SetControlText(window, kSsnNote,
                       KESTOVA_TR("EmployerDetails", "The digits are kept for each employee by name: set up or open a "
                                                     "named employee to give theirs."));
    } else if (const EmployeeDetails& employee = gDocument->extension.employee;
               employee.socialSecurityNumber.size() == 9) {
        // The employee setup's whole number is the one printed, wherever the file goes.
        SetControlText(window, kSsnLastFour, SocialSecurityLastFour(employee));
        DisableControl(ssn);
        SetControlText(window, kSsnNote,
                       WithArguments(KESTOVA_TR("EmployerDetails", "The employee file holds the whole social security "
                                                                   "number of %1 (Employee \u203A Edit Employee\u2026): "
                                                                   "its last four digits are printed."),
                                     {EmployeeOfDialog()}));
    } else {
        // The last four that the file keeps alone, until others are given here.
        if (details.ssnLastFour.empty())
            SetControlText(window, kSsnLastFour, employee.socialSecurityLastFour);
        SetControlText(window, kSsnNote,
                       WithArguments(KESTOVA_TR("EmployerDetails", "The digits are those of %1 only. Never type the "
                                                                   "whole social security number: only its last four "
                                                                   "digits are printed."),
                                     {EmployeeOfDialog()}));
    }
}

} // namespace

void DoEmployerDetailsDialog()
{
    ModalDialog dialog = BuildModalDialog("EmployerDetails", "DoEmployerDetailsDialog: CreateWindowFromNib failed!");
    const EmployerOfEmployee employer = EmployerOfDialog();
    FillFromSettings(dialog.window, employer);
    FillFutaAnswer(dialog.window, employer);
    // No more than a stub has room for can be typed or pasted.
    LimitFieldText(dialog.window, kName, SIZE_MAX, kMaxLineCharacters,
                   QT_TRANSLATE_NOOP("TextLimit", "the employer's name"));
    for (OSType line : kAddress)
        LimitFieldText(dialog.window, line, SIZE_MAX, kMaxLineCharacters,
                       QT_TRANSLATE_NOOP("TextLimit", "an address line"));
    LimitFieldText(dialog.window, kPhone, SIZE_MAX, kMaxPhoneCharacters,
                   QT_TRANSLATE_NOOP("TextLimit", "the phone number"));
    RunModalDialog(dialog, EmployerDetailsDialogEventHandler, dialog.window);
    DisposeModalDialog(dialog);
}

OSStatus EmployerDetailsDialogEventHandler(EventHandlerCallRef, EventRef event, void* userData)
{
    WindowRef window = static_cast<WindowRef>(userData);
    switch (CommandOfEvent(event)) {
    case FOUR_CHAR_CODE("not!"):
        QuitAppModalLoopForWindow(window);
        break;
    case FOUR_CHAR_CODE("ok  "): {
        if (!EmployerOfDialog().household.empty()) {
            // Only the digits are this dialog's to keep; the household keeps the rest.
            std::string digits;
            if (!ReadDigitsField(window, digits))
                break;
            if (!WriteEmployeeSsnLastFour(EmployeeOfDialog(), digits)) {
                DoAlert(KESTOVA_TRANSLATE_NOOP("Alerts", "The employer details could not be saved: the settings file "
                                                         "in your configuration folder cannot be written."));
                break;
            }
            QuitAppModalLoopForWindow(window);
            break;
        }
        EmployerDetails details;
        if (!ReadEmployerFields(window, details))
            break;
        // The dialog stays open when the settings cannot be written, so nothing typed is lost.
        const int year = PayrollYearOfDialog();
        if (!WriteEmployerDetails(details, EmployeeOfDialog()) ||
            (year != 0 && !WriteFutaLastYear(year, ChosenFutaAnswer(window)))) {
            DoAlert(KESTOVA_TRANSLATE_NOOP("Alerts", "The employer details could not be saved: the settings file "
                                                     "in your configuration folder cannot be written."));
            break;
        }
        QuitAppModalLoopForWindow(window);
        break;
    }
    default:
        break;
    }
    return eventNotHandledErr;
}
