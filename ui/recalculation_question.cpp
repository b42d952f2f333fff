// The question of later payments and of Recalculate the Year, and applying its answer.
#include "ui/recalculation_question.h"

#include <QWidget>

#include <algorithm>

#include "app/alerts.h"
#include "platform/translation.h"
#include "ui/modal_dialog.h"
#include "ui/windows.h"

namespace {

// Finds the payments whose figures would change, after an edit or across the whole year, lists
// them in a modal question, and writes the new figures into the document only on a yes. Both
// routes share one path: a rework function returns the payments that differ, LinesOf turns them
// into text, AskToRecalculate gets the answer and Store applies it. The same vector feeds the list
// and the store, so what the user reads is what gets written. Around an edit the order matters:
// PaymentKeysOf first, then the edit, then KeepLaterPaymentsTrue with those keys.
std::vector<std::string> LinesOf(const std::vector<ReworkedPayment>& reworked)
{
    std::vector<std::string> lines;
    for (const ReworkedPayment& payment : reworked)
        lines.push_back(ReworkLine(payment, ProgramWords()));
    return lines;
}

// Sorts the payments into two lists keyed by slot. Each payment gives an entry, but only one that
// carries details adds to the second list, so the lists can differ in length: three payments, one
// of them paid again for its hours, make 3 entries and 1 set of details.
void Store(PayrollDocument& document, const std::vector<ReworkedPayment>& reworked)
{
    std::vector<std::pair<int, PayrollEntryType>> entries;
    std::vector<std::pair<int, PaymentDetails>> details;
    for (const ReworkedPayment& payment : reworked) {
        entries.emplace_back(payment.slot, payment.entry);
        if (payment.details)
            details.emplace_back(payment.slot, *payment.details);
    }
    // Both lists go in a single call, which keeps the whole answer one edit of the document
    // however many payments it touches.
    ReplacePayrollEntries(document, entries, details);
}

// Whether any of the payments is paid again for its hours: its overtime changes.
bool ChangesOvertime(const std::vector<ReworkedPayment>& reworked)
{
    // The presence of details is the sign of changed overtime; one such payment is enough to
    // choose the longer explanation for the whole list.
    return std::any_of(reworked.begin(), reworked.end(),
                       [](const ReworkedPayment& payment) { return payment.details.has_value(); });
}

} // namespace

// Reads the employee and the stored slots as they stand at the call. Taken after the edit, the
// keys would already match the document and leave KeepLaterPaymentsTrue no difference to find.
std::vector<PaymentKey> PaymentKeysOf(const PayrollDocument& document)
{
    return PaymentKeysInDateOrder(document.employee, StoredSlots(document));
}

// The edit itself is already in the document here and is not in question: Keep As Paid leaves it
// in place and only spares the later payments' figures.
void KeepLaterPaymentsTrue(PayrollDocument& document, const std::vector<PaymentKey>& before)
{
    const std::vector<ReworkedPayment> reworked = ReworkAfterChange(document, before);
    if (reworked.empty())
        return;
    // A later payment of the same workweek whose overtime changes is paid again for its hours.
    const bool overtime = ChangesOvertime(reworked);
    // One payment has a text of its own, because the %1 form would read "1 later payments
    // change:".
    const std::string heading =
        reworked.size() == 1 ? KESTOVA_TR("RecalculatePayments", "1 later payment changes:")
                             : WithArguments(KESTOVA_TR("RecalculatePayments", "%1 later payments change:"),
                                             {std::to_string(reworked.size())});
    if (AskToRecalculate(KESTOVA_TR("RecalculatePayments", "Recalculate Later Payments"), heading, LinesOf(reworked),
                         overtime ? KESTOVA_TR("RecalculatePayments",
                                               "A later payment of the same workweek is paid again for its hours: "
                                               "the hours paid before it in the week count first toward 40, so its "
                                               "overtime, its gross pay and every tax on it change. The others' "
                                               "social security and Medicare are worked out again against the wage "
                                               "base left and the wages before each; their federal withholding "
                                               "stays as paid.")
                                  : KESTOVA_TR("RecalculatePayments",
                                    "Their social security is worked out again against the wage base left before "
                                    "each, and their Medicare against the wages before each. Federal withholding "
                                    "stays as paid.")))
        Store(document, reworked);
}

// Needs a current document, since gDocument is dereferenced at once. Unlike KeepLaterPaymentsTrue
// it takes no earlier keys, as it looks at the whole year rather than at what follows an edit.
void RecalculateTheYear()
{
    PayrollDocument& document = *gDocument;
    const YearRework year = ReworkTheYear(document);
    // A reference into `year`, which therefore has to live until Store has run.
    const std::vector<ReworkedPayment>& reworked = year.payments;
    // The user chose this command, so finding nothing to change still gets a reply, where
    // KeepLaterPaymentsTrue returns silently. With 3 payments split again and 0 kept as paid, the
    // alert vouches for overtime too; with 3 and 1, or with none split, it speaks of social
    // security and Medicare alone.
    if (reworked.empty()) {
        // Overtime is named only where the hours were split again and every split stands.
        DoAlert((year.hoursSplitAgain > 0 && year.overtimeKeptAsPaid == 0
                     ? KESTOVA_TR("RecalculatePayments",
                                  "Every payment's social security and Medicare are right for the employee setup's "
                                  "rates and wage base, and the overtime of each payment of one workweek's hours is "
                                  "right for the hours paid before it in the week.")
                     : KESTOVA_TR("RecalculatePayments", "Every payment's social security and Medicare are right for "
                                                         "the employee setup's rates and wage base."))
                    .c_str());
        return;
    }
    const bool overtime = ChangesOvertime(reworked);
    const std::string heading =
        reworked.size() == 1 ? KESTOVA_TR("RecalculatePayments", "1 payment of the year changes:")
                             : WithArguments(KESTOVA_TR("RecalculatePayments", "%1 payments of the year change:"),
                                             {std::to_string(reworked.size())});
    if (AskToRecalculate(
            KESTOVA_TR("RecalculatePayments", "Recalculate the Year"), heading, LinesOf(reworked),
            overtime ? KESTOVA_TR("RecalculatePayments",
                                  "A payment whose overtime changes is paid again for its hours: in date order, the "
                                  "hours that the payments before it paid in the same workweek count first toward "
                                  "40, so its overtime, its gross pay and every tax on it change, its federal "
                                  "withholding by the employee setup's method. Then every payment's social security "
                                  "and Medicare, both shares, and with them the net pay, are worked out again "
                                  "against the wage base left and the wages before it, at the rates of the employee "
                                  "setup. The other payments' federal withholding stays as paid.")
                     : KESTOVA_TR("RecalculatePayments",
                                  "Recalculate the Year may change social security and Medicare, both shares, and "
                                  "with them the net pay: each payment's in date order, against the wage base left "
                                  "and the wages before it, at the rates of the employee setup. Federal withholding "
                                  "stays as paid.")))
        Store(document, reworked);
}

// Knows nothing of payments: it fills the window's three texts, waits for the answer and reports
// it, so storing is left to the caller.
bool AskToRecalculate(const std::string& title, const std::string& heading, const std::vector<std::string>& lines,
                      const std::string& explanation)
{
    ModalDialog dialog =
        BuildModalDialog("RecalculatePayments", "AskToRecalculate: CreateWindowFromNib failed!");
    dialog.window->setWindowTitle(QString::fromStdString(title));
    std::string list;
    // The line break goes before each line except the first, so two lines "a" and "b" become
    // "a\nb" with no blank row at the end.
    for (const std::string& line : lines)
        list += (list.empty() ? "" : "\n") + line;
    SetControlText(dialog.window, FOUR_CHAR_CODE("ques"), heading);
    SetControlText(dialog.window, FOUR_CHAR_CODE("list"), list);
    SetControlText(dialog.window, FOUR_CHAR_CODE("info"), explanation);
    // Whatever ends the question without Recalculate Them keeps the figures.
    const bool recalculate = AskInModalDialog(dialog, FOUR_CHAR_CODE("rcal"), FOUR_CHAR_CODE("keep"));
    // The window goes only after the answer has been copied into a local, and on both answers
    // alike.
    DisposeModalDialog(dialog);
    return recalculate;
}

