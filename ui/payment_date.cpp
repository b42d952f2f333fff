/*
 * Reads the month and day fields of the payment dialog on every edit and shows the weekday they
 * make, as a label and as the day field's accessible description. Filling in a new payment writes
 * to those same two fields. The question about a second payment on one date runs in its own modal
 * dialog and only returns the answer, so storing is left to the caller.
 */
#include "ui/payment_date.h"

#include <QLabel>
#include <QLineEdit>

#include <string>

#include "payroll/conversions.h"
#include "payroll/dates.h"
#include "payroll/input_checks.h"
#include "payroll/money.h"
#include "platform/translation.h"
#include "ui/modal_dialog.h"
#include "ui/windows.h"

namespace {

constexpr OSType kMonthField = FOUR_CHAR_CODE("mont");
constexpr OSType kDayField = FOUR_CHAR_CODE("day ");
constexpr OSType kWeekdayLabel = FOUR_CHAR_CODE("wday");

// The weekday of the typed month and day in `year`, read as the dialog's checks read them.
std::string TypedWeekday(WindowRef window, int year)
{
    char monthText[256], dayText[256];
    if (GetControlText(window, kMonthField, monthText, 255) != noErr ||
        GetControlText(window, kDayField, dayText, 255) != noErr)
        return {};
    int16_t month = 0, day = 0;
    // The order matters: CheckMonth fills the month that CheckDay is then given, so the day is not
    // looked at until the month is accepted. An empty result clears a weekday shown earlier.
    if (year == 0 || !CheckMonth(monthText, month).accepted ||
        !CheckDay(dayText, month, std::to_string(year), day).accepted)
        return {};
    const CalendarDate typed{year, month, day};
    return IsValidDate(typed) ? WeekdayName(WeekdayOf(typed), ProgramWords()) : std::string();
}

void ShowWeekday(WindowRef window, int year)
{
    const QString weekday = QString::fromStdString(TypedWeekday(window, year));
    if (auto* label = qobject_cast<QLabel*>(ControlOf(window, kWeekdayLabel)))
        label->setText(weekday);
    // Read with the day field too, so that a screen reader says it where the date is typed.
    if (QWidget* field = ControlOf(window, kDayField))
        field->setAccessibleDescription(weekday);
}

} // namespace

void WatchPaymentWeekday(WindowRef window, int year)
{
    // The year is captured by value, so a later change of year needs a new call. With the field
    // itself as context, the connection ends when the field is destroyed.
    for (const OSType field : {kMonthField, kDayField})
        if (auto* edit = qobject_cast<QLineEdit*>(ControlOf(window, field)))
            QObject::connect(edit, &QLineEdit::textChanged, edit, [window, year] { ShowWeekday(window, year); });
    // The signal comes only with a change, so text already in the fields needs this first call.
    ShowWeekday(window, year);
}

void ShowPaymentLikeTheLast(WindowRef window, const PaymentLikeTheLast& like)
{
    // Without a date to suggest, the month and day stay as they are.
    if (like.dated) {
        SetControlText(window, kMonthField, FormatWholeNumber(like.payDate.month));
        SetControlText(window, kDayField, FormatWholeNumber(like.payDate.day));
    }
    SetControlText(window, FOUR_CHAR_CODE("gros"), FormatStoredAmount(like.last.grossPay));
    SetControlText(window, FOUR_CHAR_CODE("Note"), NoteText(like.last.note));
}

bool AskToStoreOnTheSameDate(const std::string& yearText, int16_t month, int16_t day)
{
    const int year = PayrollYearFromText(yearText);
    ModalDialog dialog = BuildModalDialog("SamePayDate", "AskToStoreOnTheSameDate: CreateWindowFromNib failed!");
    const CalendarDate date{year, month, day};
    const Wording words = ProgramWords();
    // A date that is not valid in the parsed year is worded from the year's text instead, so the
    // question can still name it.
    SetControlText(dialog.window, FOUR_CHAR_CODE("ques"),
                   WithArguments(KESTOVA_TR("SamePayDate", "Another payment is dated %1."),
                                 {IsValidDate(date) ? LongDateWords(date, words)
                                                    : PayDateWords(yearText, month, day, words)}));
    const bool store = AskInModalDialog(dialog, FOUR_CHAR_CODE("ok  "), FOUR_CHAR_CODE("not!"));
    DisposeModalDialog(dialog);
    return store;
}
