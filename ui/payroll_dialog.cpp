// The payroll payment dialog: a new payment, or a stored one changed or deleted. All work is
// done on the document's working entry; the store changes only on OK and Delete.
#include <cstring>

#include <QLabel>

#include "app/alerts.h"
#include "payroll/calculation.h"
#include "payroll/conversions.h"
#include "payroll/dates.h"
#include "payroll/document.h"
#include "payroll/input_checks.h"
#include "payroll/money.h"
#include "payroll/pascal_strings.h"
#include "payroll/payment_choices.h"
#include "payroll/totals.h"
#include "ui/gross_from_net_dialog.h"
#include "ui/modal_dialog.h"
#include "ui/pay_stub_dialog.h"
#include "ui/payment_register.h"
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

void DoNewPayrollDialog(bool edit)
{
    ModalDialog dialog = BuildModalDialog("PayrollPayment", "DoNewPayrollDialog: CreateWindowFromNib failed!");
    WindowRef window = dialog.window;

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
    }
    // A new payment starts from whatever the working entry last held: it is never cleared.

    // A stub is of a stored payment, so a new one has none yet.
    if (!(edit && EditingLiveEntry()))
        DisableControl(ControlOf(window, FOUR_CHAR_CODE("stub")));
    // Nor has a new payment anything to delete: Cancel is how it is left.
    if (!edit)
        DisableControl(ControlOf(window, kDeletePaymentCommand));

    RunModalDialog(dialog, NewPayrollDialogEventHandler, window);
    DisposeModalDialog(dialog);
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
    FieldCheck check = CheckMonth(monthText, month);
    if (!check.accepted) {
        RefuseField(window, FOUR_CHAR_CODE("mont"), check.alert);
        return false;
    }
    check = CheckDay(dayText, month, PascalStringText(gDocument->employee.year), day);
    if (!check.accepted) {
        RefuseField(window, FOUR_CHAR_CODE("day "), check.alert);
        return false;
    }
    return true;
}

// Reads the month, the day and the gross pay, each checked in reading order, and calculates
// the working entry from them. A refused field gets its alert and the focus, and nothing is
// calculated: false then.
static bool CalculateThisPayroll(WindowRef window)
{
    int16_t month = 0, day = 0;
    if (!CheckedDate(window, month, day))
        return false;
    char grossText[256];
    GetControlText(window, FOUR_CHAR_CODE("gros"), grossText, 255);
    double gross = 0;
    const FieldCheck check = CheckGrossPay(grossText, gross);
    if (!check.accepted) {
        RefuseField(window, FOUR_CHAR_CODE("gros"), check.alert);
        return false;
    }
    // By the employee's withholding method and choices; a Form W-4 in a year without tables
    // cannot be worked out, and the alert says why.
    std::string unavailable;
    if (!CalculatePayroll(gDocument->working, day, month, gross, gDocument->employee,
                          WageBaseLeftForThisPayment(month, day), WagesBeforeThisPayment(month, day),
                          PaymentChoicesOf(gDocument->extension.employee), &unavailable)) {
        RefuseField(window, FOUR_CHAR_CODE("gros"),
                    WithArguments(KESTOVA_TR("PayrollPayment", "%1: change the federal withholding method with Employee "
                                                          "\u203A Edit Employee\u2026"),
                                  {unavailable}));
        return false;
    }
    ShowTaxInfoInPayrollWindow(window);
    return true;
}

// OK, once the fields are calculated: the working entry with its note goes into the store.
static void StoreThisPayroll(WindowRef window)
{
    char note[512];
    GetControlText(window, FOUR_CHAR_CODE("Note"), note, 511);
    StoreNoteText(gDocument->working.note, note, std::strlen(note));

    if (gUi.editingPayroll) {
        QuitAppModalLoopForWindow(window);
        // A slot that is not live (no menu item offers one, but a command of 49 or less can
        // name it) is written as it always was, but stays out of the count.
        ReplacePayrollEntry(*gDocument, gUi.editingPayrollEntryNum, gDocument->working);
    } else if (!CanAppendPayment(*gDocument)) {
        // The dialog stays open with what was typed: nothing is lost without the user's word.
        DoErrorAlert("The payment cannot be stored",
                     "This employee file already holds " + FormatWholeNumber(MaxPayments()) +
                         " payments, the most one file can hold.");
    } else {
        QuitAppModalLoopForWindow(window);
        AppendPayrollEntry(*gDocument, gDocument->working);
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
        // Always from the fields as they stand: a change typed after Calculate is never lost.
        if (CalculateThisPayroll(window))
            StoreThisPayroll(window);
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
