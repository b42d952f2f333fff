// The payroll payment dialog: a new payment, or a stored one changed or deleted. All work is
// done on the document's working entry; the store changes only on OK and Delete.
#include <QComboBox>
#include <QLineEdit>
#include <QStyle>

#include <cstring>
#include <iterator>
#include <optional>
#include <vector>

#include <QLabel>

#include "app/alerts.h"
#include "payroll/calculation.h"
#include "payroll/conversions.h"
#include "payroll/dates.h"
#include "payroll/document.h"
#include "payroll/input_checks.h"
#include "payroll/money.h"
#include "payroll/overtime.h"
#include "payroll/pascal_strings.h"
#include "payroll/payment_choices.h"
#include "payroll/payment_details_input.h"
#include "payroll/payment_like_last.h"
#include "payroll/totals.h"
#include "payroll/words.h"
#include "platform/translation.h"
#include "ui/gross_from_net_dialog.h"
#include "ui/modal_dialog.h"
#include "ui/pay_stub_dialog.h"
#include "ui/payment_register.h"
#include "ui/payment_date.h"
#include "ui/recalculation_question.h"
#include "ui/windows.h"
#include "platform/translation.h"

// The dialog's codes that say nothing by themselves, fixed by its definition.
constexpr OSType kEmployerShareField = FOUR_CHAR_CODE("net2"); // the employer's share of the taxes
constexpr OSType kTotalTaxField = FOUR_CHAR_CODE("net3");      // the total tax, both shares

static bool EditingLiveEntry()
{
    return gUi.editingPayrollEntryNum >= 0 && gUi.editingPayrollEntryNum < gDocument->employee.numPayrollEntries;
}

static Cents WagesBeforeThisPayment(int16_t month, int16_t day);

// The controls of a payment's details.
constexpr OSType kPeriodFirstField = FOUR_CHAR_CODE("pfir");
constexpr OSType kPeriodLastField = FOUR_CHAR_CODE("plst");
constexpr OSType kHoursField = FOUR_CHAR_CODE("hour");
constexpr OSType kRateField = FOUR_CHAR_CODE("rate");
constexpr OSType kReimbursementField = FOUR_CHAR_CODE("reim");
constexpr OSType kCheckNumberField = FOUR_CHAR_CODE("chk#");

static QComboBox* MethodChoice(WindowRef window)
{
    return qobject_cast<QComboBox*>(ControlOf(window, FOUR_CHAR_CODE("meth")));
}

// The details the payment had when the dialog opened: none for a new one.
static const PaymentDetails& StoredDetails()
{
    static const PaymentDetails kNone;
    return gUi.editingPayroll ? PaymentDetailsOf(*gDocument, gUi.editingPayrollEntryNum) : kNone;
}

// The regular and overtime hours and their pay, shown beside the hours; empty without hours.
// `hoursBefore`: the hours other payments paid in the same workweek, which counted first, said
// under them and with the overtime hours.
static void ShowHoursPay(WindowRef window, const std::optional<HoursPay>& pay, HundredthHours hoursBefore = 0)
{
    const std::string note =
        pay && hoursBefore > 0
            ? WithArguments(KESTOVA_TR("PayrollPayment", "%1 hours paid earlier in this workweek count first."),
                            {HoursText(hoursBefore)})
            : std::string();
    SetControlText(window, FOUR_CHAR_CODE("hbef"), note);
    // The note may take more lines than the dialog left it: the dialog grows to show it whole.
    if (auto* label = qobject_cast<QLabel*>(ControlOf(window, FOUR_CHAR_CODE("hbef"))); label && !note.empty()) {
        const int needed = label->heightForWidth(label->width());
        if (needed > label->height())
            window->resize(window->width(), window->height() + needed - label->height());
    }
    if (ControlRef overtime = ControlOf(window, FOUR_CHAR_CODE("othr")))
        overtime->setAccessibleDescription(QString::fromStdString(note));
    const Figure figures[] = {
        {FOUR_CHAR_CODE("rghr"), pay ? HoursText(pay->regularHours) : std::string()},
        {FOUR_CHAR_CODE("rgpy"), pay ? FormatCentsPlain(pay->regularPay) : std::string()},
        {FOUR_CHAR_CODE("othr"), pay ? HoursText(pay->overtimeHours) : std::string()},
        {FOUR_CHAR_CODE("otpy"), pay ? FormatCentsPlain(pay->overtimePay) : std::string()},
    };
    ShowFigures(window, figures);
}

// The net pay with the reimbursement, which no tax or form counts.
static void ShowNetWithReimbursement(WindowRef window, const std::optional<Cents>& reimbursement)
{
    SetControlText(window, FOUR_CHAR_CODE("paid"),
                   FormatCentsPlain(CentsFromAmount(gDocument->working.netPay) + reimbursement.value_or(0)));
}

// The regular and overtime pay of stored details, as they were worked out.
static std::optional<HoursPay> StoredHoursPay(const PaymentDetails& details)
{
    // Hours without their split (carried over from the last payment) are not worked out yet.
    if (!details.hoursWorked || !details.hourlyRate || !details.overtimeHours)
        return std::nullopt;
    const OvertimeRule& rule = *FindOvertimeRule(kFederalOvertimeRule);
    const HundredthHours overtime = details.overtimeHours.value_or(0);
    HoursPay pay;
    pay.overtimeHours = overtime;
    pay.regularHours = *details.hoursWorked - overtime;
    // Living in, every hour is at the regular rate: the pay of hours without any overtime.
    pay.regularPay = PayForWorkweeks(rule, true, *details.hourlyRate, std::vector{pay.regularHours}).regularPay;
    pay.overtimePay = details.overtimePay.value_or(0);
    pay.gross = pay.regularPay + pay.overtimePay;
    pay.qualifiedOvertime =
        pay.overtimePay - PayForWorkweeks(rule, true, *details.hourlyRate, std::vector{overtime}).regularPay;
    return pay;
}

// The hours fields are for an hourly employee, or a payment that was paid by the hour.
static bool TakesHours(const PaymentDetails& shown)
{
    return gDocument->extension.employee.basis == PayBasis::hourly || shown.hoursWorked.has_value();
}

// Puts a payment's details into the fields.
static void ShowPaymentDetails(WindowRef window, const PaymentDetails& details)
{
    SetControlText(window, kPeriodFirstField, details.period ? CalendarDateText(details.period->first) : "");
    SetControlText(window, kPeriodLastField, details.period ? CalendarDateText(details.period->last) : "");
    SetControlText(window, kHoursField, details.hoursWorked ? HoursText(*details.hoursWorked) : "");
    SetControlText(window, kRateField, details.hourlyRate ? FormatCentsPlain(*details.hourlyRate) : "");
    ShowHoursPay(window, StoredHoursPay(details));
    SetControlText(window, kReimbursementField, details.reimbursement ? FormatCentsPlain(*details.reimbursement) : "");
    SetControlText(window, kCheckNumberField, details.checkNumber);
    if (QComboBox* choice = MethodChoice(window)) {
        choice->setCurrentIndex(0);
        for (int i = 0; i < static_cast<int>(std::size(kPaymentMethods)); i++)
            if (details.method == kPaymentMethods[i])
                choice->setCurrentIndex(i + 1);
    }
}

static std::string TrimmedText(WindowRef window, OSType signature)
{
    char text[256] = "";
    GetControlText(window, signature, text, 255);
    std::string s(text);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.pop_back();
    const size_t start = s.find_first_not_of(" \t");
    return start == std::string::npos ? std::string() : s.substr(start);
}

// Reads the pay period: none when both days are empty. A refused day gets its alert and the
// focus: false then.
static bool ReadPeriod(WindowRef window, std::optional<PayPeriod>& period)
{
    const std::string first = TrimmedText(window, kPeriodFirstField), last = TrimmedText(window, kPeriodLastField);
    period.reset();
    if (first.empty() && last.empty())
        return true;
    const std::optional<CalendarDate> a = ReadCalendarDate(first);
    if (!a) {
        RefuseField(window, kPeriodFirstField,
                    KESTOVA_TRANSLATE_NOOP("Alerts", "The pay period's first day must be a date, as 2026-01-03 or 1/3/2026."));
        return false;
    }
    const std::optional<CalendarDate> b = ReadCalendarDate(last);
    if (!b) {
        RefuseField(window, kPeriodLastField, KESTOVA_TRANSLATE_NOOP("Alerts", "The pay period's last day must be a date, as 2026-01-09 or 1/9/2026."));
        return false;
    }
    if (*b < *a) {
        RefuseField(window, kPeriodLastField, KESTOVA_TRANSLATE_NOOP("Alerts", "The pay period's last day comes before its first day."));
        return false;
    }
    period = PayPeriod{*a, *b};
    return true;
}

// Reads the hours and the rate into `details` and works out their pay: none when no hours are
// typed (the gross pay is then as typed). A refused field gets its alert and the focus.
static bool ReadHours(WindowRef window, int16_t month, int16_t day, PaymentDetails& details,
                      std::optional<HoursPay>& pay, HundredthHours& hoursBefore)
{
    pay.reset();
    hoursBefore = 0;
    const std::string hoursText = TrimmedText(window, kHoursField);
    if (!TakesHours(StoredDetails()) || hoursText.empty())
        return true;
    const std::string rateText = TrimmedText(window, kRateField);
    const std::optional<Cents> rate = ReadPlainAmount(rateText);
    if (rateText.empty() || !rate) {
        RefuseField(window, kRateField, KESTOVA_TRANSLATE_NOOP("Alerts", "The hourly rate must be an amount, as 20.00."));
        return false;
    }
    // A stored payment shows the total of its workweeks; unchanged, it keeps the split it was
    // worked out with.
    const PaymentDetails& stored = StoredDetails();
    if (stored.hoursWorked && hoursText == HoursText(*stored.hoursWorked) && stored.hourlyRate == rate &&
        stored.period == details.period) {
        details.hoursWorked = stored.hoursWorked;
        details.hourlyRate = stored.hourlyRate;
        details.overtimeHours = stored.overtimeHours;
        details.overtimePay = stored.overtimePay;
        pay = StoredHoursPay(stored);
        return true;
    }
    const std::optional<std::vector<HundredthHours>> weeks = ReadWorkweekHours(hoursText);
    if (!weeks) {
        RefuseField(window, kHoursField,
                    KESTOVA_TRANSLATE_NOOP("Alerts", "The hours worked must be the hours of each workweek, 0 to 168, "
                                                     "separated by commas, as in 45, 38.5."));
        return false;
    }
    HoursPay worked;
    size_t asked = 0;
    const EmployeeDetails& employee = gDocument->extension.employee;
    // The hours that the payments before this one paid in its workweeks count first.
    const int slot = gUi.editingPayroll ? gUi.editingPayrollEntryNum : PaymentCount(*gDocument);
    const CalendarDate payDate{PayrollYearOf(gDocument->employee), month, day};
    const std::vector<HoursPaidOn> before = HoursPaidBefore(*gDocument, slot, month, day);
    if (!PayForPaymentHours(employee, details.period, *rate, *weeks, &worked, &asked,
                            IsValidDate(payDate) ? std::optional(payDate) : std::nullopt, before, &hoursBefore)) {
        const std::string start = WeekdayName(employee.workweekStart.value_or(Weekday::sunday), ProgramWords());
        RefuseField(window, kHoursField,
                    asked == 1 ? WithArguments(KESTOVA_TR("Alerts", "The pay period holds one workweek (starting on "
                                                                    "%1): type its hours as one number."),
                                               {start})
                               : WithArguments(KESTOVA_TR("Alerts", "The pay period holds %1 workweeks (each starting "
                                                                    "on %2): type the hours of each, separated by "
                                                                    "commas, as in 45, 38.5."),
                                               {std::to_string(asked), start}));
        return false;
    }
    details.hoursWorked = worked.regularHours + worked.overtimeHours;
    details.hourlyRate = rate;
    details.overtimeHours = worked.overtimeHours;
    details.overtimePay = worked.overtimePay;
    pay = worked;
    return true;
}

// Reads the reimbursement, the method and the check number into `details`.
static bool ReadPaidFields(WindowRef window, PaymentDetails& details)
{
    const std::string reimbursement = TrimmedText(window, kReimbursementField);
    if (!reimbursement.empty()) {
        details.reimbursement = ReadPlainAmount(reimbursement);
        if (!details.reimbursement) {
            RefuseField(window, kReimbursementField, KESTOVA_TRANSLATE_NOOP("Alerts", "The reimbursement must be an amount, as 35.50."));
            return false;
        }
        if (*details.reimbursement == 0)
            details.reimbursement.reset();
    }
    if (QComboBox* choice = MethodChoice(window)) {
        const int index = choice->currentIndex() - 1; // the first choice is "Not said"
        if (index >= 0 && index < static_cast<int>(std::size(kPaymentMethods)))
            details.method = kPaymentMethods[index];
    }
    details.checkNumber = TrimmedText(window, kCheckNumberField);
    return true;
}

void ShowTaxInfoInPayrollWindow(WindowRef window)
{
    // Also stores the net pay it leaves: the gross less the federal tax alone when the employer
    // pays the employee's share.
    const DerivedFigures derived = DeriveFigures(
        gDocument->working, gDocument->extension.employee.employerPaysEmployeeShare.value_or(false));
    // The employee's Medicare is stored as one sum; its Additional Medicare part is shown on
    // its own line, worked out again from the wages before the payment.
    const MedicareSplit medicare = SplitMedicare(
        gDocument->working, WagesBeforeThisPayment(gDocument->working.month, gDocument->working.day), gDocument->employee);
    const Figure figures[] = {
        {FOUR_CHAR_CODE("fedx"), FormatStoredAmount(gDocument->working.federalTax)},
        {FOUR_CHAR_CODE("sser"), FormatStoredAmount(gDocument->working.ssEmployer)},
        {FOUR_CHAR_CODE("ssee"), FormatStoredAmount(gDocument->working.ssEmployee)},
        {FOUR_CHAR_CODE("mcer"), FormatStoredAmount(gDocument->working.medicareEmployer)},
        {FOUR_CHAR_CODE("mcee"), FormatCentsPlain(medicare.regular)},
        {FOUR_CHAR_CODE("amee"), FormatCentsPlain(medicare.additional)},
        {FOUR_CHAR_CODE("netp"), FormatStoredAmount(gDocument->working.netPay)},
        {FOUR_CHAR_CODE("nett"), FormatStoredAmount(derived.withheld)},
        {kEmployerShareField, FormatStoredAmount(derived.employerShare)},
        {kTotalTaxField, FormatStoredAmount(derived.totalTax)},
    };
    // None of these lookups is checked: a figure without its control is simply not shown.
    ShowFigures(window, figures);
    // From now on the working entry's figures are the ones shown, worked out from its date
    // and gross pay; the dialog's window keeps that, as it goes with the dialog.
    window->setProperty("figuresShown", true);
}

// The fields of the figures worked out from the date and the gross pay.
static constexpr OSType kFigureFields[] = {
    FOUR_CHAR_CODE("fedx"), FOUR_CHAR_CODE("sser"), FOUR_CHAR_CODE("ssee"), FOUR_CHAR_CODE("mcer"),
    FOUR_CHAR_CODE("mcee"), FOUR_CHAR_CODE("amee"), FOUR_CHAR_CODE("netp"), FOUR_CHAR_CODE("nett"),
    kEmployerShareField,    kTotalTaxField,         FOUR_CHAR_CODE("paid"),
};

// The month, day and gross pay typed, when each reads as a figure; no alert otherwise.
static bool TypedPayment(WindowRef window, int16_t& month, int16_t& day, Cents& gross)
{
    char text[256];
    GetControlText(window, FOUR_CHAR_CODE("mont"), text, 255);
    if (!CheckMonth(text, month).accepted)
        return false;
    GetControlText(window, FOUR_CHAR_CODE("day "), text, 255);
    if (!CheckDay(text, month, PascalStringText(gDocument->employee.year), day).accepted)
        return false;
    GetControlText(window, FOUR_CHAR_CODE("gros"), text, 255);
    double amount = 0;
    if (!CheckGrossPay(text, amount).accepted)
        return false;
    gross = CentsFromAmount(amount);
    return true;
}

// True while the figures shown were worked out from this date and gross pay: those of the
// working entry, once it was shown (a stored payment opened, or Calculate).
static bool FiguresStandFor(WindowRef window, int16_t month, int16_t day, Cents gross)
{
    const PayrollEntryType& working = gDocument->working;
    return window->property("figuresShown").toBool() && month == working.month && day == working.day &&
           gross == CentsFromAmount(working.grossPay);
}

static std::string TrimmedText(WindowRef window, OSType signature);
static void ShowNetWithReimbursement(WindowRef window, const std::optional<Cents>& reimbursement);

// As the date or the gross pay is typed: the figures show only while they are those of what
// stands in the fields, and are empty ("not calculated") while it differs, never the figures
// of another amount.
static void FollowTypedPayment(WindowRef window)
{
    int16_t month = 0, day = 0;
    Cents gross = 0;
    if (TypedPayment(window, month, day, gross) && FiguresStandFor(window, month, day, gross)) {
        ShowTaxInfoInPayrollWindow(window);
        ShowNetWithReimbursement(window, ReadPlainAmount(TrimmedText(window, kReimbursementField)));
        return;
    }
    for (const OSType signature : kFigureFields)
        SetControlText(window, signature, "");
}

static void WatchTypedPayment(WindowRef window)
{
    const QString notCalculated = QString::fromStdString(KESTOVA_TR("PayrollPayment", "not calculated"));
    for (const OSType signature : kFigureFields)
        if (auto* field = qobject_cast<QLineEdit*>(ControlOf(window, signature))) {
            field->setPlaceholderText(notCalculated);
            // Never narrower than the words, in any font or language: the boxes of figures go
            // one above the other first (the definition's wrapping row).
            const QMargins text = field->textMargins();
            const int frame = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, field);
            field->setMinimumWidth(field->fontMetrics().horizontalAdvance(notCalculated) + text.left() +
                                   text.right() + 2 * frame + 6);
        }
    for (const OSType signature : {FOUR_CHAR_CODE("mont"), FOUR_CHAR_CODE("day "), FOUR_CHAR_CODE("gros")})
        if (auto* field = qobject_cast<QLineEdit*>(ControlOf(window, signature)))
            QObject::connect(field, &QLineEdit::textChanged, field, [window] { FollowTypedPayment(window); });
}

// The employee's social security and Medicare that the employer pays: shown, but not withheld,
// and said so beside them.
static void MarkTheSharePaidByTheEmployer(WindowRef window)
{
    const struct {
        OSType field;
        std::string caption, name;
    } shares[] = {
        {FOUR_CHAR_CODE("ssee"), KESTOVA_TR("PayrollPayment", "Social security, employee (paid by you):"),
         KESTOVA_TR("PayrollPayment", "Social security, employee share, paid by the employer")},
        {FOUR_CHAR_CODE("mcee"), KESTOVA_TR("PayrollPayment", "Medicare, employee (paid by you):"),
         KESTOVA_TR("PayrollPayment", "Medicare, employee share, paid by the employer")},
    };
    for (const auto& share : shares) {
        ControlRef field = ControlOf(window, share.field);
        if (!field)
            continue;
        field->setAccessibleName(QString::fromStdString(share.name));
        for (QLabel* label : window->findChildren<QLabel*>())
            if (label->buddy() == field)
                label->setText(QString::fromStdString(share.caption));
    }
}

// `like`: a new payment's fields start from the last payment's, dated one period on.
static void RunPayrollDialog(bool edit, const PaymentLikeTheLast* like)
{
    ModalDialog dialog = BuildModalDialog("PayrollPayment", "DoNewPayrollDialog: CreateWindowFromNib failed!");
    WindowRef window = dialog.window;
    // What the payments after a changed one are worked out again against, once it is closed.
    const std::vector<PaymentKey> before = PaymentKeysOf(*gDocument);

    gUi.editingPayroll = edit;
    SetControlText(window, FOUR_CHAR_CODE("year"), PascalStringText(gDocument->employee.year));
    if (gDocument->extension.employee.employerPaysEmployeeShare.value_or(false))
        MarkTheSharePaidByTheEmployer(window);

    if (edit) {
        LoadPayrollEntry(*gDocument, gUi.editingPayrollEntryNum, gDocument->working);
        ShowTaxInfoInPayrollWindow(window);
        SetControlText(window, FOUR_CHAR_CODE("mont"), FormatWholeNumber(gDocument->working.month));
        SetControlText(window, FOUR_CHAR_CODE("day "), FormatWholeNumber(gDocument->working.day));
        SetControlText(window, FOUR_CHAR_CODE("gros"), FormatStoredAmount(gDocument->working.grossPay));
        SetControlText(window, FOUR_CHAR_CODE("Note"), NoteText(gDocument->working.note));
        ShowPaymentDetails(window, StoredDetails());
        ShowNetWithReimbursement(window, StoredDetails().reimbursement);
    }
    // A new payment starts from whatever the working entry last held: it is never cleared.
    if (!TakesHours(StoredDetails()))
        for (OSType field : {kHoursField, kRateField})
            DisableControl(ControlOf(window, field));
    if (!edit && like) {
        ShowPaymentLikeTheLast(window, *like);
        // The next period, the hours and rate, the reimbursement and the method of the last
        // payment, and the next check number.
        PaymentDetails details;
        if (like->dated)
            details.period = like->period;
        details.hoursWorked = like->hoursWorked;
        details.hourlyRate = like->hourlyRate;
        details.reimbursement = like->reimbursement;
        details.method = like->method;
        details.checkNumber = like->checkNumber;
        ShowPaymentDetails(window, details);
    }
    WatchPaymentWeekday(window, PayrollYearOf(gDocument->employee));
    LimitFieldText(window, FOUR_CHAR_CODE("Note"), sizeof gDocument->working.note - 1, SIZE_MAX,
                   QT_TRANSLATE_NOOP("TextLimit", "the note"));
    WatchTypedPayment(window);

    // A stub is of a stored payment, so a new one has none yet.
    if (!(edit && EditingLiveEntry()))
        DisableControl(ControlOf(window, FOUR_CHAR_CODE("stub")));
    // Nor has a new payment anything to delete: Cancel is how it is left.
    if (!edit)
        DisableControl(ControlOf(window, kDeletePaymentCommand));

    RunModalDialog(dialog, NewPayrollDialogEventHandler, window);
    DisposeModalDialog(dialog);
    KeepLaterPaymentsTrue(*gDocument, before);
}

void DoNewPayrollDialog(bool edit)
{
    RunPayrollDialog(edit, nullptr);
}

void DoNewPaymentLikeTheLastDialog()
{
    const std::optional<PaymentLikeTheLast> like = NextPaymentLikeTheLast(*gDocument);
    RunPayrollDialog(false, like ? &*like : nullptr);
}

// The wage base still open for this payment, dated `month`/`day`: Calculate and Gross from
// Net both take it from here. A stored payment is worked against the base left before it,
// its own gross not yet counted; a new one against what is left after every payment.
static double WageBaseLeftForThisPayment(int16_t month, int16_t day)
{
    if (gUi.editingPayroll)
        return RemainingBaseBefore(gDocument->employee, StoredSlots(*gDocument), gUi.editingPayrollEntryNum, month, day);
    // Every edit of the document refreshes the summary, so this is the base it shows.
    return RemainingWageBase(*gDocument);
}

// The year's wages before this payment, dated `month`/`day`, for its Additional Medicare Tax:
// a stored payment's are those of the live payments before it in date order; a new one's
// every live payment's.
static Cents WagesBeforeThisPayment(int16_t month, int16_t day)
{
    const PayrollEntryType* stored = StoredSlots(*gDocument);
    if (gUi.editingPayroll)
        return WagesBefore(gDocument->employee, stored, gUi.editingPayrollEntryNum, month, day);
    return SumPayments(stored, LiveSlots(gDocument->employee)).gross;
}

// Reads and checks the month and the day, in reading order; a refused one gets its alert
// and the focus.
static bool CheckedDate(WindowRef window, int16_t& month, int16_t& day)
{
    char dayText[256], monthText[256];
    if (GetControlText(window, FOUR_CHAR_CODE("day "), dayText, 255) != noErr)
        DoFatalAlert("CalculateThisPayroll: GetControlByID failed!");
    GetControlText(window, FOUR_CHAR_CODE("mont"), monthText, 255);
    FieldCheck check = CheckMonth(monthText, month, ProgramWords());
    if (!check.accepted) {
        RefuseField(window, FOUR_CHAR_CODE("mont"), check.alert);
        return false;
    }
    check = CheckDay(dayText, month, PascalStringText(gDocument->employee.year), day, ProgramWords());
    if (!check.accepted) {
        RefuseField(window, FOUR_CHAR_CODE("day "), check.alert);
        return false;
    }
    return true;
}

// Reads the month, the day, the pay period, the hours, the gross pay and what is paid beside
// the pay, each checked in turn, and calculates the working entry from them; the details read
// go into `read`. Hours typed for an employee paid by the hour are worked out first, and their
// pay becomes the gross pay. A refused field gets its alert and the focus, and nothing is
// calculated: false then. With `keepShownFigures`, figures shown for the date and gross pay
// that stand in the fields are kept as they are: a stored payment keeps what it was paid with.
static bool CalculateThisPayroll(WindowRef window, PaymentDetails* read = nullptr, bool keepShownFigures = false)
{
    int16_t month = 0, day = 0;
    if (!CheckedDate(window, month, day))
        return false;
    PaymentDetails details;
    details.unknown = StoredDetails().unknown; // a later version's fields stay with the payment
    std::optional<HoursPay> hoursPay;
    HundredthHours hoursBefore = 0;
    if (!ReadPeriod(window, details.period) || !ReadHours(window, month, day, details, hoursPay, hoursBefore))
        return false;
    ShowHoursPay(window, hoursPay, hoursBefore);
    if (hoursPay)
        SetControlText(window, FOUR_CHAR_CODE("gros"), FormatCentsPlain(hoursPay->gross));
    char grossText[256];
    GetControlText(window, FOUR_CHAR_CODE("gros"), grossText, 255);
    double gross = 0;
    const FieldCheck check = CheckGrossPay(grossText, gross, ProgramWords());
    if (!check.accepted) {
        RefuseField(window, FOUR_CHAR_CODE("gros"), check.alert);
        return false;
    }
    if (!ReadPaidFields(window, details))
        return false;
    // By the employee's withholding method and choices; a Form W-4 in a year without tables
    // cannot be worked out, and the alert says why.
    const PaymentChoices choices = PaymentChoicesOf(gDocument->extension.employee);
    const bool kept = keepShownFigures && FiguresStandFor(window, month, day, CentsFromAmount(gross));
    if (!kept && !CalculatePayroll(gDocument->working, day, month, gross, gDocument->employee,
                                   WageBaseLeftForThisPayment(month, day), WagesBeforeThisPayment(month, day),
                                   choices, nullptr)) {
        RefuseField(window, FOUR_CHAR_CODE("gros"),
                    WithArguments(KESTOVA_TR("PayrollPayment", "%1: change the federal withholding method with Employee "
                                                          "\u203A Edit Employee\u2026"),
                                  {WithholdingUnavailableReason(choices.withholding.method,
                                                                PayrollYearOf(gDocument->employee), ProgramWords())}));
        return false;
    }
    ShowTaxInfoInPayrollWindow(window);
    ShowNetWithReimbursement(window, details.reimbursement);
    if (read)
        *read = std::move(details);
    return true;
}

// OK, once the fields are calculated: the working entry with its note and its details goes
// into the store.
static void StoreThisPayroll(WindowRef window, const PaymentDetails& details)
{
    char note[512];
    GetControlText(window, FOUR_CHAR_CODE("Note"), note, 511);
    StoreNoteText(gDocument->working.note, note, std::strlen(note));

    // A second payment on a day that has one already is stored only once the user says so; a
    // payment changed without moving its date was asked about when it was first stored there.
    const bool dateKept = gUi.editingPayroll &&
                          StoredSlot(*gDocument, gUi.editingPayrollEntryNum).month == gDocument->working.month &&
                          StoredSlot(*gDocument, gUi.editingPayrollEntryNum).day == gDocument->working.day;
    const int sameDate = dateKept ? -1
                                  : PaymentOnSameDate(*gDocument, gDocument->working.month, gDocument->working.day,
                                                      gUi.editingPayroll ? gUi.editingPayrollEntryNum : -1);
    if (sameDate >= 0 && !AskToStoreOnTheSameDate(PascalStringText(gDocument->employee.year), gDocument->working.month,
                                                  gDocument->working.day))
        return;

    if (gUi.editingPayroll) {
        QuitAppModalLoopForWindow(window);
        // A slot that is not live (no menu item offers one, but a command of 49 or less can
        // name it) is written as it always was, but stays out of the count.
        ReplacePayrollEntry(*gDocument, gUi.editingPayrollEntryNum, gDocument->working, &details);
    } else if (!CanAppendPayment(*gDocument)) {
        // The dialog stays open with what was typed: nothing is lost without the user's word.
        DoErrorAlert(KESTOVA_TRANSLATE_NOOP("Alerts", "The payment cannot be stored"),
                     WithArguments(KESTOVA_TR("Alerts", "This employee file already holds %1 payments, the most one "
                                                        "file can hold."),
                                   {FormatWholeNumber(MaxPayments())}));
    } else {
        QuitAppModalLoopForWindow(window);
        AppendPayrollEntry(*gDocument, gDocument->working, &details);
    }
}

void DeleteStoredPayment(int slot)
{
    DeletePayrollEntry(*gDocument, slot);
}

OSStatus NewPayrollDialogEventHandler(EventHandlerCallRef, EventRef event, void* userData)
{
    WindowRef window = static_cast<WindowRef>(userData);
    switch (CommandOfEvent(event)) {
    case FOUR_CHAR_CODE("calc"):
        // A preview: the store changes only on OK. The first result takes the focus, so that a
        // screen reader reads it out, and Tab goes on through the others.
        if (CalculateThisPayroll(window))
            SetKeyboardFocus(window, ControlOf(window, FOUR_CHAR_CODE("fedx")), kControlFocusNextPart);
        break;
    case FOUR_CHAR_CODE("gfnt"): {
        // A stored payment's base left depends on its date, so that date must stand first.
        int16_t month = 0, day = 0;
        if (gUi.editingPayroll && !CheckedDate(window, month, day))
            break;
        Cents gross;
        if (DoGrossFromNetDialog(WageBaseLeftForThisPayment(month, day), WagesBeforeThisPayment(month, day), &gross)) {
            SetControlText(window, FOUR_CHAR_CODE("gros"), FormatCentsPlain(gross));
            // The gross pay is now the one asked for, not the hours' pay.
            SetControlText(window, kHoursField, "");
            CalculateThisPayroll(window);
        }
        break;
    }
    case FOUR_CHAR_CODE("stub"):
        if (gUi.editingPayroll && EditingLiveEntry())
            DoPayStubDialog(gUi.editingPayrollEntryNum);
        break;
    case FOUR_CHAR_CODE("not!"):
        QuitAppModalLoopForWindow(window);
        break;
    case FOUR_CHAR_CODE("ok  "):
        // From the fields as they stand: a change typed after Calculate is never lost. A stored
        // payment whose date and gross pay stand as they were keeps the figures it was paid
        // with, whatever the rates are now; its note and details are taken.
        if (PaymentDetails details; CalculateThisPayroll(window, &details, true))
            StoreThisPayroll(window, details);
        break;
    case kDeletePaymentCommand:
        // Only a stored payment can be deleted; on a new one Delete changes nothing. It asks
        // as the register's Delete key does; No goes back to the payment.
        if (gUi.editingPayroll && EditingLiveEntry()) {
            if (!AskToDeletePayment(PayrollMenuLabel(StoredSlot(*gDocument, gUi.editingPayrollEntryNum))))
                break;
            DeleteStoredPayment(gUi.editingPayrollEntryNum);
        }
        QuitAppModalLoopForWindow(window);
        break;
    default:
        break;
    }
    return eventNotHandledErr;
}
