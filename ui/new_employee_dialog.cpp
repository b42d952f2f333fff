// The employee setup dialog: a new employee's name, year and rates, identity, pay and federal
// withholding, or the current ones edited. OK checks every field, asks about a rate that looks
// like a slip, then writes them into the record and its extension and refreshes the summary.
#include <algorithm>
#include <cstring>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QStandardItemModel>

#include "app/alerts.h"
#include "payroll/conversions.h"
#include "payroll/dates.h"
#include "payroll/document.h"
#include "payroll/input_checks.h"
#include "payroll/pascal_strings.h"
#include "payroll/tax_years.h"
#include "payroll/withholding.h"
#include "platform/settings.h"
#include "platform/translation.h"
#include "ui/modal_dialog.h"
#include "ui/official_rates.h"
#include "ui/windows.h"

namespace {

struct RateField {
    OSType signature;
    double EmployeeType::*field;
};

// The dialog's fields in the order they are filled and read. The wage base sits between the
// rates and is the one figure that is not a percentage.
constexpr OSType kName = FOUR_CHAR_CODE("name");
constexpr OSType kYear = FOUR_CHAR_CODE("year");
constexpr OSType kWageBase = FOUR_CHAR_CODE("wgbl");
const RateField kRatesBeforeBase[] = {
    {FOUR_CHAR_CODE("fed "), &EmployeeType::fedRate},
    {FOUR_CHAR_CODE("sser"), &EmployeeType::ssEmployerRate},
    {FOUR_CHAR_CODE("ssee"), &EmployeeType::ssEmployeeRate},
};
const RateField kRatesAfterBase[] = {
    {FOUR_CHAR_CODE("mcer"), &EmployeeType::medicareEmployerRate},
    {FOUR_CHAR_CODE("mcee"), &EmployeeType::medicareEmployeeRate},
};

// The identity, pay and withholding fields.
constexpr OSType kSsn = FOUR_CHAR_CODE("ssn ");
constexpr OSType kSsnNote = FOUR_CHAR_CODE("ssnn");
constexpr OSType kBasis = FOUR_CHAR_CODE("basi");
constexpr OSType kFrequency = FOUR_CHAR_CODE("freq");
constexpr OSType kLivesIn = FOUR_CHAR_CODE("livn");
constexpr OSType kWorkweek = FOUR_CHAR_CODE("wkwk");
constexpr OSType kMethod = FOUR_CHAR_CODE("meth");
constexpr OSType kMethodNote = FOUR_CHAR_CODE("wnot");
constexpr OSType kFederalRate = FOUR_CHAR_CODE("fed ");
constexpr OSType kFormW4Group = FOUR_CHAR_CODE("w4gp");
constexpr OSType kOldFormW4Group = FOUR_CHAR_CODE("w4og");
constexpr OSType kFilingStatus = FOUR_CHAR_CODE("fils");
constexpr OSType kStep2 = FOUR_CHAR_CODE("stp2");
constexpr OSType kMaritalStatus = FOUR_CHAR_CODE("mars");
constexpr OSType kEmployerPays = FOUR_CHAR_CODE("epay");
constexpr OSType kStubLanguage = FOUR_CHAR_CODE("stbl"); // the program's, then English, then Spanish

struct AddressField {
    OSType signature;
    std::string HomeAddress::*line;
};
const AddressField kAddress[] = {
    {FOUR_CHAR_CODE("strt"), &HomeAddress::street}, {FOUR_CHAR_CODE("str2"), &HomeAddress::secondLine},
    {FOUR_CHAR_CODE("city"), &HomeAddress::city},   {FOUR_CHAR_CODE("stat"), &HomeAddress::state},
    {FOUR_CHAR_CODE("zip "), &HomeAddress::zip},
};

// The Form W-4 amounts: the field, its name in the alert, and where it is kept.
struct AmountField {
    OSType signature;
    const char* name;
    Cents* (*in)(WithholdingSetup&);
};
const AmountField kAmounts[] = {
    {FOUR_CHAR_CODE("stp3"), KESTOVA_TRANSLATE_NOOP("EmployeeSetup", "Step 3 credits"), [](WithholdingSetup& w) { return &w.w4.step3Credits; }},
    {FOUR_CHAR_CODE("st4a"), KESTOVA_TRANSLATE_NOOP("EmployeeSetup", "Step 4(a) other income"), [](WithholdingSetup& w) { return &w.w4.step4aOtherIncome; }},
    {FOUR_CHAR_CODE("st4b"), KESTOVA_TRANSLATE_NOOP("EmployeeSetup", "Step 4(b) deductions"), [](WithholdingSetup& w) { return &w.w4.step4bDeductions; }},
    {FOUR_CHAR_CODE("st4c"), KESTOVA_TRANSLATE_NOOP("EmployeeSetup", "Step 4(c) extra withholding"), [](WithholdingSetup& w) { return &w.w4.step4cExtra; }},
    {FOUR_CHAR_CODE("xtra"), KESTOVA_TRANSLATE_NOOP("EmployeeSetup", "Extra withholding"),
     [](WithholdingSetup& w) { return &w.w4Before2020.extraWithholding; }},
};
constexpr OSType kAllowances = FOUR_CHAR_CODE("alow");

// The choices' places in their lists: the first item of each optional one is "Not said".
constexpr PayFrequency kFrequencies[] = {PayFrequency::Weekly, PayFrequency::EveryTwoWeeks, PayFrequency::TwiceAMonth,
                                         PayFrequency::Monthly, PayFrequency::Daily};

QComboBox* Choice(WindowRef window, OSType signature)
{
    return qobject_cast<QComboBox*>(ControlOf(window, signature));
}

QAbstractButton* Box(WindowRef window, OSType signature)
{
    return qobject_cast<QAbstractButton*>(ControlOf(window, signature));
}

int ChosenIndex(WindowRef window, OSType signature)
{
    QComboBox* choice = Choice(window, signature);
    return choice ? choice->currentIndex() : 0;
}

void Choose(WindowRef window, OSType signature, int index)
{
    if (QComboBox* choice = Choice(window, signature))
        choice->setCurrentIndex(index);
}

bool Checked(WindowRef window, OSType signature)
{
    QAbstractButton* box = Box(window, signature);
    return box && box->isChecked();
}

// The field's text without the spaces and tabs around it.
std::string TypedText(WindowRef window, OSType signature)
{
    char text[256];
    GetControlText(window, signature, text, 255);
    std::string typed = text;
    const size_t first = typed.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return typed.substr(first, typed.find_last_not_of(" \t") - first + 1);
}

// "123-45-6789", as the one field that shows the whole number writes it.
std::string SocialSecurityNumberText(const std::string& digits)
{
    return digits.size() == 9 ? digits.substr(0, 3) + "-" + digits.substr(3, 2) + "-" + digits.substr(5) : digits;
}

// The typed payroll year, 0 when it is not one.
int TypedYear(WindowRef window)
{
    return PayrollYearFromText(TypedText(window, kYear));
}

// The fields of the chosen method are shown and the others hidden; a year without withholding
// tables makes the Form W-4 methods unavailable, and the note says why.
void ShowFieldsOfTheMethod(WindowRef window)
{
    QComboBox* method = Choice(window, kMethod);
    if (!method)
        return;
    const int year = TypedYear(window);
    const std::string reason = WithholdingUnavailableReason(WithholdingMethod::FormW4From2020, year, ProgramWords());
    if (auto* model = qobject_cast<QStandardItemModel*>(method->model()))
        for (WithholdingMethod w4 : {WithholdingMethod::FormW4From2020, WithholdingMethod::FormW4Before2020})
            if (QStandardItem* item = model->item(static_cast<int>(w4)))
                item->setEnabled(reason.empty());
    const auto chosen = static_cast<WithholdingMethod>(method->currentIndex());
    const bool w4 = chosen == WithholdingMethod::FormW4From2020 || chosen == WithholdingMethod::FormW4Before2020;
    std::string note;
    if (!reason.empty() && year != 0)
        note = WithArguments(w4 ? KESTOVA_TR("NewEmployee", "%1: choose another method for this year.")
                                : KESTOVA_TR("NewEmployee", "%1, so a Form W-4 cannot be used."),
                             {reason});
    else if (chosen == WithholdingMethod::None)
        note = KESTOVA_TR("NewEmployee", "Nothing is withheld for federal income tax.");
    else if (w4)
        note = KESTOVA_TR("NewEmployee", "Worked out for each payment by the percentage method of Publication 15-T, "
                                         "for the pay frequency on the Employee page (weekly when not said).");
    SetControlText(window, kMethodNote, note);
    if (ControlRef group = ControlOf(window, kFormW4Group))
        group->setVisible(chosen == WithholdingMethod::FormW4From2020);
    if (ControlRef group = ControlOf(window, kOldFormW4Group))
        group->setVisible(chosen == WithholdingMethod::FormW4Before2020);
    if (ControlRef rate = ControlOf(window, kFederalRate))
        rate->setEnabled(chosen == WithholdingMethod::FlatRate);
}

void FillDetails(WindowRef window, const EmployeeDetails& details)
{
    SetControlText(window, kSsn, SocialSecurityNumberText(details.socialSecurityNumber));
    if (details.socialSecurityNumber.empty() && !details.socialSecurityLastFour.empty())
        SetControlText(window, kSsnNote,
                       WithArguments(KESTOVA_TR("NewEmployee", "Only the last four digits are known (XXX-XX-%1): "
                                                               "type the whole number for Form W-2."),
                                     {details.socialSecurityLastFour}));
    for (const AddressField& field : kAddress)
        SetControlText(window, field.signature, details.address.*field.line);
    if (details.basis)
        Choose(window, kBasis, *details.basis == PayBasis::hourly ? 1 : 2);
    for (int i = 0; i < static_cast<int>(std::size(kFrequencies)); i++)
        if (details.frequency == kFrequencies[i])
            Choose(window, kFrequency, i + 1);
    if (QAbstractButton* livesIn = Box(window, kLivesIn))
        livesIn->setChecked(details.livesIn.value_or(false));
    if (details.workweekStart)
        Choose(window, kWorkweek, static_cast<int>(*details.workweekStart) + 1);
    if (QAbstractButton* pays = Box(window, kEmployerPays))
        pays->setChecked(details.employerPaysEmployeeShare.value_or(false));
    if (details.stubLanguage)
        Choose(window, kStubLanguage, static_cast<int>(*details.stubLanguage) + 1);
    const WithholdingSetup w = details.withholding.value_or(WithholdingSetup{});
    Choose(window, kMethod, static_cast<int>(w.method));
    Choose(window, kFilingStatus, static_cast<int>(w.w4.filingStatus));
    if (QAbstractButton* step2 = Box(window, kStep2))
        step2->setChecked(w.w4.step2Checked);
    for (const AmountField& field : kAmounts) {
        WithholdingSetup copy = w;
        const Cents cents = *field.in(copy);
        SetControlText(window, field.signature, cents != 0 ? FormatCentsPlain(cents) : std::string());
    }
    Choose(window, kMaritalStatus, static_cast<int>(w.w4Before2020.maritalStatus));
    SetControlText(window, kAllowances, w.w4Before2020.allowances != 0 ? std::to_string(w.w4Before2020.allowances)
                                                                       : std::string());
}

void FillFromRecord(WindowRef window)
{
    SetControlText(window, kName, PascalStringText(gDocument->employee.name));
    SetControlText(window, kYear, PascalStringText(gDocument->employee.year));
    for (const RateField& rate : kRatesBeforeBase)
        SetControlText(window, rate.signature, FormatRate(gDocument->employee.*rate.field));
    SetControlText(window, kWageBase, FormatWageBase(gDocument->employee.ssWageBase));
    // Of the eight lookups only "mcer" is checked, and its alert names the summary's routine:
    // the Mac program did exactly this, and its messages are kept word for word.
    for (const RateField& rate : kRatesAfterBase)
        if (SetControlText(window, rate.signature, FormatRate(gDocument->employee.*rate.field)) != noErr &&
            rate.signature == FOUR_CHAR_CODE("mcer"))
            DoFatalAlert("ShowEmployeeInfoWindow: GetControlByID failed!");
}

// Reads one field into `text`; a missing control is fatal.
void ReadField(WindowRef window, OSType signature, char (&text)[256])
{
    if (GetControlText(window, signature, text, 255) != noErr)
        DoFatalAlert("ExtractAndVerifyNewEmployeeData: GetControlByID failed!");
}

// A rate field's name as its alert says it, in the program's language.
std::string RateFieldName(OSType signature)
{
    switch (signature) {
    case FOUR_CHAR_CODE("fed "): return KESTOVA_TR("EmployeeSetup", "Federal withholding");
    case FOUR_CHAR_CODE("sser"): return KESTOVA_TR("EmployeeSetup", "Social security, employer");
    case FOUR_CHAR_CODE("ssee"): return KESTOVA_TR("EmployeeSetup", "Social security, employee");
    case FOUR_CHAR_CODE("mcer"): return KESTOVA_TR("EmployeeSetup", "Medicare, employer");
    default: return KESTOVA_TR("EmployeeSetup", "Medicare, employee");
    }
}

// Reads the eight fields (a missing one is fatal), then checks them in reading order into
// `employee`. The first field refused gets its alert and the focus, and false is returned:
// nothing is stored then.
bool ExtractAndVerifyNewEmployeeData(WindowRef window, EmployeeType& employee)
{
    char name[256], year[256], wageBase[256];
    char ratesBefore[3][256], ratesAfter[2][256];
    ReadField(window, kName, name);
    ReadField(window, kYear, year);
    for (size_t i = 0; i < 3; i++)
        ReadField(window, kRatesBeforeBase[i].signature, ratesBefore[i]);
    ReadField(window, kWageBase, wageBase);
    for (size_t i = 0; i < 2; i++)
        ReadField(window, kRatesAfterBase[i].signature, ratesAfter[i]);

    auto refused = [window](OSType signature, const FieldCheck& check) {
        if (!check.accepted)
            RefuseField(window, signature, check.alert);
        return !check.accepted;
    };
    if (refused(kName, CheckName(name, ProgramWords())))
        return false;
    std::string checkedYear;
    if (refused(kYear, CheckYear(year, checkedYear, ProgramWords())))
        return false;
    for (size_t i = 0; i < 3; i++) {
        const RateField& rate = kRatesBeforeBase[i];
        if (refused(rate.signature, CheckRate(ratesBefore[i], RateFieldName(rate.signature).c_str(), employee.*rate.field,
                                                       ProgramWords())))
            return false;
    }
    if (refused(kWageBase, CheckWageBase(wageBase, employee.ssWageBase, ProgramWords())))
        return false;
    for (size_t i = 0; i < 2; i++) {
        const RateField& rate = kRatesAfterBase[i];
        if (refused(rate.signature, CheckRate(ratesAfter[i], RateFieldName(rate.signature).c_str(), employee.*rate.field,
                                                       ProgramWords())))
            return false;
    }
    c2pstrcpy(employee.name, name);
    c2pstrcpy(employee.year, checkedYear.c_str());
    return true;
}

// Reads and checks the identity, pay and withholding fields into `details`, which holds the
// employee's as they were (a later version's fields stay). The first field refused gets its
// alert and the focus, and false is returned.
bool ExtractAndVerifyDetails(WindowRef window, const std::string& yearText, EmployeeDetails& details)
{
    std::string digits;
    FieldCheck check = CheckSocialSecurityNumber(TypedText(window, kSsn).c_str(), digits, ProgramWords());
    if (!check.accepted) {
        RefuseField(window, kSsn, check.alert);
        return false;
    }
    if (!digits.empty()) {
        details.socialSecurityNumber = digits;
        details.socialSecurityLastFour.clear(); // the whole number holds them
    } else {
        details.socialSecurityNumber.clear(); // the last four alone, if known, stay
    }
    for (const AddressField& field : kAddress)
        details.address.*field.line = TypedText(window, field.signature);
    const int basis = ChosenIndex(window, kBasis);
    details.basis = basis == 1 ? std::optional(PayBasis::hourly)
                               : basis == 2 ? std::optional(PayBasis::salaried) : std::nullopt;
    const int frequency = ChosenIndex(window, kFrequency);
    // A frequency this dialog does not list (from a later version's file) stays as it was until one is chosen.
    if (frequency >= 1 && frequency <= static_cast<int>(std::size(kFrequencies)))
        details.frequency = kFrequencies[frequency - 1];
    else if (details.frequency && std::find(std::begin(kFrequencies), std::end(kFrequencies), *details.frequency) !=
                                      std::end(kFrequencies))
        details.frequency.reset();
    // Said only once the box was ticked, or when the file said it.
    if (Checked(window, kLivesIn) || details.livesIn)
        details.livesIn = Checked(window, kLivesIn);
    const int workweek = ChosenIndex(window, kWorkweek);
    details.workweekStart = workweek >= 1 ? std::optional(static_cast<Weekday>(workweek - 1)) : std::nullopt;
    if (Checked(window, kEmployerPays) || details.employerPaysEmployeeShare)
        details.employerPaysEmployeeShare = Checked(window, kEmployerPays);
    const int stubLanguage = ChosenIndex(window, kStubLanguage);
    details.stubLanguage =
        stubLanguage >= 1 ? std::optional(static_cast<TextLanguage>(stubLanguage - 1)) : std::nullopt;

    WithholdingSetup w = details.withholding.value_or(WithholdingSetup{});
    w.method = static_cast<WithholdingMethod>(std::clamp(ChosenIndex(window, kMethod), 0, 3));
    const std::string unavailable = WithholdingUnavailableReason(w.method, PayrollYearFromText(yearText), ProgramWords());
    if (!unavailable.empty()) {
        RefuseField(window, kMethod,
                    WithArguments(KESTOVA_TR("NewEmployee", "%1: choose another federal withholding method for this "
                                                            "year."),
                                  {unavailable}));
        return false;
    }
    w.w4.filingStatus = static_cast<FilingStatus>(std::clamp(ChosenIndex(window, kFilingStatus), 0, 2));
    w.w4.step2Checked = Checked(window, kStep2);
    w.w4Before2020.maritalStatus = static_cast<MaritalStatus>(std::clamp(ChosenIndex(window, kMaritalStatus), 0, 2));
    for (const AmountField& field : kAmounts) {
        check = CheckAmountOrNothing(TypedText(window, field.signature).c_str(),
                                     ProgramText("EmployeeSetup", field.name).c_str(), *field.in(w), ProgramWords());
        if (!check.accepted) {
            RefuseField(window, field.signature, check.alert);
            return false;
        }
    }
    check = CheckCountOrNothing(TypedText(window, kAllowances).c_str(),
                                KESTOVA_TR("EmployeeSetup", "Allowances").c_str(), w.w4Before2020.allowances,
                                ProgramWords());
    if (!check.accepted) {
        RefuseField(window, kAllowances, check.alert);
        return false;
    }
    w.frequency = details.frequency.value_or(PayFrequency::Weekly);
    // A flat rate with nothing else said is the record's own rate: no block is written for it.
    if (details.withholding || !(w == WithholdingSetup{}))
        details.withholding = w;
    return true;
}

// Asks about each rate that looks like a slip of the keyboard, in the fields' order; a "No"
// goes back to that field with its text selected. True when every rate is kept.
bool RatesConfirmed(WindowRef window, const EmployeeType& employee, WithholdingMethod method)
{
    const TaxYearFigures year = TaxYearFiguresFor(PayrollYearOf(employee));
    const double socialSecurity = year.known ? year.socialSecurityRate : 0.062;
    const double medicare = year.known ? year.medicareRate : 0.0145;
    const struct {
        OSType signature;
        std::string question;
    } asked[] = {
        {kFederalRate, method == WithholdingMethod::FlatRate ? FederalRateQuestion(employee.fedRate, ProgramWords()) : std::string()},
        {FOUR_CHAR_CODE("sser"), RateQuestion(KESTOVA_TR("EmployeeSetup", "Social security, employer").c_str(), employee.ssEmployerRate, socialSecurity,
                                               ProgramWords())},
        {FOUR_CHAR_CODE("ssee"), RateQuestion(KESTOVA_TR("EmployeeSetup", "Social security, employee").c_str(), employee.ssEmployeeRate, socialSecurity,
                                               ProgramWords())},
        {FOUR_CHAR_CODE("mcer"), RateQuestion(KESTOVA_TR("EmployeeSetup", "Medicare, employer").c_str(), employee.medicareEmployerRate, medicare,
                                               ProgramWords())},
        {FOUR_CHAR_CODE("mcee"), RateQuestion(KESTOVA_TR("EmployeeSetup", "Medicare, employee").c_str(), employee.medicareEmployeeRate, medicare,
                                               ProgramWords())},
    };
    for (const auto& rate : asked) {
        if (rate.question.empty())
            continue;
        const std::string typed = TypedText(window, rate.signature);
        const std::string keep =
            WithArguments(KESTOVA_TR("NewEmployee", "Keep %1"), {typed + (typed.find('%') == std::string::npos ? " %" : "")});
        if (!DoQuestionAlert(rate.question.c_str(),
                             KESTOVA_TR("NewEmployee", "Rates are percentages: 10 % is typed as 10. Keep the rate as "
                                                       "typed, or go back and change it."),
                             keep.c_str())) {
            if (ControlRef control = ControlOf(window, rate.signature)) {
                BringPageForward(control);
                SetKeyboardFocus(window, control, kControlFocusNextPart);
            }
            return false;
        }
    }
    return true;
}

// The social security digits that this user's settings keep by the employee's name (until the
// next save moves them into the file) follow a renamed employee.
void KeepSettingsDigitsWithTheEmployee(const std::string& before, const std::string& after)
{
    if (before == after || before.empty() || after.empty())
        return;
    EmployerDetails old = ReadEmployerDetails(before);
    if (old.ssnLastFour.empty())
        return;
    EmployerDetails renamed = ReadEmployerDetails(after);
    if (renamed.ssnLastFour.empty()) {
        renamed.ssnLastFour = old.ssnLastFour;
        if (!WriteEmployerDetails(renamed, after))
            return;
    }
    old.ssnLastFour.clear();
    WriteEmployerDetails(old, before);
}

// OK: the checked fields become the employee's. A new employee starts only now, so that a
// cancelled New leaves the earlier document exactly as it was.
void StoreNewEmployeeData(WindowRef window, bool newEmployee)
{
    EmployeeType typed = gDocument->employee;
    // A new employee starts with nothing of the last one's identity.
    EmployeeDetails details = newEmployee ? EmployeeDetails{} : gDocument->extension.employee;
    if (!ExtractAndVerifyNewEmployeeData(window, typed) ||
        !ExtractAndVerifyDetails(window, PascalStringText(typed.year), details) ||
        !RatesConfirmed(window, typed, details.withholding.value_or(WithholdingSetup{}).method) ||
        !PaymentsMoveToTheYear(window, gDocument->employee, typed, newEmployee ? 0 : PaymentCount(*gDocument)))
        return;
    QuitAppModalLoopForWindow(window);
    const std::string nameBefore = PascalStringText(gDocument->employee.name);
    SetEmployeeSetup(*gDocument, typed, newEmployee, &details);
    if (!newEmployee)
        KeepSettingsDigitsWithTheEmployee(nameBefore, PascalStringText(typed.name));
}

} // namespace

namespace {
struct NewEmployeeDialog {
    WindowRef window;
    bool isNew; // OK starts a new employee (New) rather than edits this one (Edit)
};
} // namespace

void DoNewEmployeeDialog(bool edit, int nextYear)
{
    ModalDialog dialog = BuildModalDialog("NewEmployee", "DoNewEmployeeDialog: CreateWindowFromNib failed!");
    NewEmployeeDialog data{dialog.window, !edit || nextYear > 0};
    if (edit) {
        FillFromRecord(dialog.window);
        FillDetails(dialog.window, gDocument->extension.employee);
    }
    // The next year: this employee as a new one, in that year, its official rates offered.
    if (nextYear > 0)
        SetControlText(dialog.window, kYear, std::to_string(nextYear));

    WatchOfficialRatesButton(dialog.window);
    WindowRef window = dialog.window;
    // The file holds a name of 255 bytes at most.
    LimitFieldText(window, kName, sizeof(Str255) - 1, SIZE_MAX, QT_TRANSLATE_NOOP("TextLimit", "the employee's name"));
    // The lists are as wide as a short choice, so that the pages fit a small screen; each list
    // that opens is read by its control's name.
    for (QComboBox* choice : window->findChildren<QComboBox*>()) {
        choice->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        choice->setMinimumContentsLength(16);
        choice->view()->setAccessibleName(choice->accessibleName());
    }
    ShowFieldsOfTheMethod(window);
    if (QComboBox* method = Choice(window, kMethod))
        QObject::connect(method, &QComboBox::currentIndexChanged, method, [window] { ShowFieldsOfTheMethod(window); });
    if (auto* year = qobject_cast<QLineEdit*>(ControlOf(window, kYear)))
        QObject::connect(year, &QLineEdit::textChanged, year, [window] { ShowFieldsOfTheMethod(window); });

    RunModalDialog(dialog, NewEmployeeDialogEventHandler, &data);
    DisposeModalDialog(dialog);
}

OSStatus NewEmployeeDialogEventHandler(EventHandlerCallRef, EventRef event, void* userData)
{
    const NewEmployeeDialog& dialog = *static_cast<const NewEmployeeDialog*>(userData);
    switch (CommandOfEvent(event)) {
    case FOUR_CHAR_CODE("not!"):
        QuitAppModalLoopForWindow(dialog.window);
        break;
    case FOUR_CHAR_CODE("offr"):
        UseOfficialRates(dialog.window);
        break;
    case FOUR_CHAR_CODE("ok  "):
        StoreNewEmployeeData(dialog.window, dialog.isNew);
        break;
    default:
        break;
    }
    return eventNotHandledErr;
}
