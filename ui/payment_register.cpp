// The payment register: a table of the live payments below the summary, sorted by date with
// ties in the order entered. A refresh tells the table which payment each row is, in date order;
// the table asks for the cells of the rows it shows (and of every row when sorted by another
// column or read whole by a screen reader), so a long year costs what is in view. A row opens its payment through
// the same command as its Payroll menu item; Delete asks first, then deletes as the payment
// dialog's Delete does.
#include "ui/payment_register.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QTableView>

#include <memory>

#include <algorithm>
#include <iterator>

#include "app/alerts.h"
#include "payroll/conversions.h"
#include "payroll/dates.h"
#include "payroll/document.h"
#include "payroll/totals.h"
#include "reports/payment_register_table.h"
#include "ui/modal_dialog.h"
#include "ui/pay_stub_dialog.h"
#include "ui/recalculation_question.h"
#include "ui/windows.h"
#include "platform/translation.h"

static constexpr OSType kTable = FOUR_CHAR_CODE("regi");
static constexpr uint32_t kDeleteCommand = FOUR_CHAR_CODE("delp");
static constexpr uint32_t kOpenCommand = FOUR_CHAR_CODE("opnp");    // the context menu's Open Payment
static constexpr uint32_t kPayStubCommand = FOUR_CHAR_CODE("pstb"); // the context menu's Pay Stub

static ControlRef RegisterControl(OSType signature)
{
    ControlRef control = ControlOf(gUi.registerWindow, signature);
    if (!control)
        DoFatalAlert("ShowPaymentRegister: GetControlByID failed!");
    return control;
}

// The register's columns as the window shows them: the date, the pay and what was withheld
// from it, the note (reports/payment_register_table.cpp).
static const std::vector<RegisterColumn> kRegister = WindowRegisterColumns();

static std::vector<TableColumn> TableColumns()
{
    std::vector<TableColumn> columns;
    for (const RegisterColumn& column : kRegister)
        columns.push_back(
            {ProgramText("PaymentRegister", column.name),
             column.alignment == RegisterAlignment::right ? kTableAlignRight : kTableAlignLeft});
    return columns;
}
// Made on first use, in the language the program was started in.
static const std::vector<TableColumn>& Columns()
{
    static const std::vector<TableColumn> columns = TableColumns();
    return columns;
}

// Each column as wide as its header or the widest figure it will hold, set once: measuring
// every cell at every refresh would cost more than filling them. The note takes the rest.
static void SizeColumns(ControlRef control)
{
    auto* table = qobject_cast<QTableView*>(control);
    if (!table)
        return;
    const QFontMetrics cells = table->fontMetrics();
    const QFontMetrics headers = table->horizontalHeader()->fontMetrics();
    const int padding = 4 * table->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, table);
    const int sortMark = table->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, table);
    const std::vector<TableColumn>& kColumns = Columns();
    // The widest cells in the program's language: "September 30", "30 de septiembre".
    const QString widestDate = QString::fromStdString(
        WithArguments(ProgramText("Dates", "%1 %2"), {MonthName(9, ProgramWords()), "30"}));
    const QString widestPeriod = QString::fromStdString(
        WithArguments(KESTOVA_TR("PaymentRegister", "%1 to %2"), {"2026-09-30", "2026-10-06"}));
    for (size_t c = 0; c + 1 < kColumns.size(); c++) {
        const QString widest = kRegister[c].cell == RegisterCell::payDate  ? widestDate
                               : kRegister[c].cell == RegisterCell::period ? widestPeriod
                                                                           : QStringLiteral("999999.99");
        const int width = std::max(headers.horizontalAdvance(QString::fromStdString(kColumns[c].header)) + sortMark,
                                   cells.horizontalAdvance(widest));
        table->setColumnWidth(static_cast<int>(c), width + padding);
    }
}

// One cell of `column` for the payment at `place` in date order: the date sorts by that place.
static TableCell RegisterCellOf(const RegisterColumn& column, const PayrollEntryType& entry, size_t place,
                                const MedicareSplit& medicare, const PaymentDetails& details)
{
    switch (column.cell) {
    case RegisterCell::payDate:
        return {PayrollMenuLabel(entry, ProgramWords()), static_cast<double>(place)};
    case RegisterCell::month:
        return {std::to_string(entry.month), static_cast<double>(entry.month)};
    case RegisterCell::day:
        return {std::to_string(entry.day), static_cast<double>(entry.day)};
    case RegisterCell::amount: {
        const Cents cents = RegisterCellCents(column, entry, medicare);
        return {FormatCentsPlain(cents), static_cast<double>(cents)};
    }
    case RegisterCell::period: {
        // Sorts by the first day, as its text reads.
        const std::string text = RegisterPeriodText(details, ProgramWords());
        return {text, details.period ? static_cast<double>(DayNumber(details.period->first)) : -1e9};
    }
    case RegisterCell::periodFirst: // the CSV's alone
    case RegisterCell::periodLast:
    case RegisterCell::note:
        break;
    }
    return {NoteText(entry.note)};
}

namespace {
// The payments a refresh gives the register, in date order, and the wages paid before each in
// that order (for its Additional Medicare), summed as far as a row has been asked for.
struct RegisterRows {
    std::vector<int> inDateOrder; // the slot of each row
    std::vector<Cents> wagesBefore; // of the first rows, as many as asked for so far

    Cents WagesBefore(const PayrollDocument& document, size_t row)
    {
        if (wagesBefore.empty())
            wagesBefore.push_back(0);
        while (wagesBefore.size() <= row)
            wagesBefore.push_back(wagesBefore.back() +
                                  CentsFromAmount(StoredSlots(document)[inDateOrder[wagesBefore.size() - 1]].grossPay));
        return wagesBefore[row];
    }
};
} // namespace

// The cell of `column` in row `row`: the payment of the document that the register was last
// given, read as it is asked for. A row whose payment is no longer live (the document changed
// and its refresh has not come yet) shows nothing.
static TableCell RegisterCellAt(RegisterRows& rows, size_t row, size_t column)
{
    const PayrollDocument* document = gDocument;
    if (!document || row >= rows.inDateOrder.size() || rows.inDateOrder[row] >= PaymentCount(*document))
        return {};
    const int slot = rows.inDateOrder[row];
    const PayrollEntryType& entry = StoredSlots(*document)[slot];
    const MedicareSplit medicare = kRegister[column].cell == RegisterCell::amount
                                       ? SplitMedicare(entry, rows.WagesBefore(*document, row), document->employee)
                                       : MedicareSplit{};
    return RegisterCellOf(kRegister[column], entry, row, medicare, PaymentDetailsOf(*document, slot));
}

void ShowPaymentRegister()
{
    const bool building = !gUi.registerWindow;
    if (building) {
        if (CreateWindowFromNib(gNibs, "PaymentRegister", &gUi.registerWindow) != noErr)
            DoFatalAlert("ShowPaymentRegister: CreateWindowFromNib failed!");
        InstallEventHandler(GetWindowEventTarget(gUi.registerWindow), RegisterWindowEventHandler,
                            std::size(kDialogEventTypes), kDialogEventTypes, nullptr, nullptr);
        ShowWindow(gUi.registerWindow);
        SetTableContextMenu(RegisterControl(kTable),
                            {{KESTOVA_TR("PaymentRegister", "Open Payment\u2026"), kOpenCommand},
                             {KESTOVA_TR("PaymentRegister", "Pay Stub\u2026"), kPayStubCommand},
                             {KESTOVA_TR("PaymentRegister", "Delete Payment\u2026"), kDeleteCommand}});
    }

    // The date sorts by its place in date order, so that payments of one day keep the order
    // they were entered in whichever way the table was sorted before.
    auto rows = std::make_shared<RegisterRows>();
    rows->inDateOrder = SlotsInDateOrder(gDocument->employee, StoredSlots(*gDocument));
    const bool empty = rows->inDateOrder.empty();
    TableSource source{Columns(), rows->inDateOrder.size(),
                       [rows](size_t row, size_t column) { return RegisterCellAt(*rows, row, column); },
                       [rows](size_t row) { return static_cast<uint32_t>(rows->inDateOrder[row]); }};
    ControlRef table = RegisterControl(kTable);
    if (SetTableSource(table, std::move(source)) != noErr)
        DoFatalAlert("ShowPaymentRegister: GetControlByID failed!");
    if (building)
        SizeColumns(table); // once the table has its columns

    if (empty)
        HideControl(table);
    else
        ShowControl(table);
    if (SetControlText(gUi.registerWindow, FOUR_CHAR_CODE("hint"),
                       empty ? KESTOVA_TR("PaymentRegister", "No payments yet: choose Employee \u203A New Payment\u2026")
                                    : KESTOVA_TR("PaymentRegister",
                                                 "Enter or a double-click opens a payment; Delete removes it.")) != noErr)
        DoFatalAlert("ShowPaymentRegister: GetControlByID failed!");
}

// The slot of the payment in the selected row, or -1 when no live payment is selected.
static int ChosenSlot()
{
    const int32_t row = GetTableSelectedRow(RegisterControl(kTable));
    const std::vector<int> inDateOrder = SlotsInDateOrder(gDocument->employee, StoredSlots(*gDocument));
    if (row < 0 || row >= static_cast<int32_t>(inDateOrder.size()))
        return -1;
    return inDateOrder[static_cast<size_t>(row)];
}

// Delete on a row: the payment of that row, if it is still live, after the question.
static void DeleteChosenPayment()
{
    const int slot = ChosenSlot();
    if (slot < 0)
        return;
    if (!AskToDeletePayment(PayrollMenuLabel(StoredSlots(*gDocument)[slot], ProgramWords())))
        return;
    const std::vector<PaymentKey> before = PaymentKeysOf(*gDocument);
    DeleteStoredPayment(slot);
    KeepLaterPaymentsTrue(*gDocument, before);
}

OSStatus RegisterWindowEventHandler(EventHandlerCallRef, EventRef event, void*)
{
    switch (CommandOfEvent(event)) {
    case kDeleteCommand:
        DeleteChosenPayment();
        break;
    case kOpenCommand:
        // The row's own command, the slot number, edits it as its Payroll menu item does.
        if (const int slot = ChosenSlot(); slot >= 0)
            ProcessHICommand(gUi.registerWindow, static_cast<uint32_t>(slot));
        break;
    case kPayStubCommand:
        if (const int slot = ChosenSlot(); slot >= 0)
            DoPayStubDialog(slot);
        break;
    default:
        break;
    }
    // A row's own command goes on to the application, which edits that payment.
    return eventNotHandledErr;
}

bool AskToDeletePayment(const std::string& label)
{
    ModalDialog dialog = BuildModalDialog("DeletePayment", "AskToDeletePayment: CreateWindowFromNib failed!");
    SetControlText(dialog.window, FOUR_CHAR_CODE("ques"),
                   WithArguments(KESTOVA_TR("DeletePayment", "Delete the payment of %1?"), {label}));
    const bool deleted = AskInModalDialog(dialog, kDeletePaymentCommand, FOUR_CHAR_CODE("not!"));
    DisposeModalDialog(dialog);
    return deleted;
}

