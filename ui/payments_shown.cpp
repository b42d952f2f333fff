#include "ui/payments_shown.h"

#include <cstddef>
#include <cstring>
#include <optional>

namespace {

void Put(std::vector<uint8_t>& out, const void* data, size_t size)
{
    const auto* bytes = static_cast<const uint8_t*>(data);
    out.insert(out.end(), bytes, bytes + size);
}

template <typename T>
void PutValue(std::vector<uint8_t>& out, const T& value)
{
    Put(out, &value, sizeof value);
}

template <typename T>
void PutOptional(std::vector<uint8_t>& out, const std::optional<T>& value)
{
    out.push_back(value ? 1 : 0);
    if (value)
        PutValue(out, *value);
}

void PutText(std::vector<uint8_t>& out, const void* text, size_t size)
{
    PutValue(out, static_cast<uint32_t>(size));
    Put(out, text, size);
}

// One payment as the menu, the totals and the register read it. Each part says its own length
// or is of a fixed one, so that two payments' bytes are the same only when the payments are.
void AppendPayment(std::vector<uint8_t>& out, const PayrollEntryType& entry, const PaymentDetails& details)
{
    PutValue(out, entry.day);
    PutValue(out, entry.month);
    // The figures, from the gross pay to the net pay, as they are stored (a -0 or a NaN as well).
    const size_t figures = offsetof(PayrollEntryType, reserved) - offsetof(PayrollEntryType, grossPay);
    Put(out, reinterpret_cast<const uint8_t*>(&entry) + offsetof(PayrollEntryType, grossPay), figures);
    const void* end = std::memchr(entry.note, 0, sizeof entry.note);
    PutText(out, entry.note, end ? static_cast<size_t>(static_cast<const char*>(end) - entry.note) : sizeof entry.note);

    out.push_back(details.period ? 1 : 0);
    if (details.period) {
        for (const CalendarDate& date : {details.period->first, details.period->last}) {
            PutValue(out, date.year);
            PutValue(out, date.month);
            PutValue(out, date.day);
        }
    }
    PutOptional(out, details.hoursWorked);
    PutOptional(out, details.hourlyRate);
    PutOptional(out, details.overtimeHours);
    PutOptional(out, details.overtimePay);
    PutOptional(out, details.reimbursement);
    PutOptional(out, details.method);
    PutText(out, details.checkNumber.data(), details.checkNumber.size());
    PutValue(out, static_cast<uint32_t>(details.unknown.size()));
    for (const UnknownField& field : details.unknown) {
        PutValue(out, field.tag);
        PutText(out, field.value.data(), field.value.size());
    }
}

} // namespace

PaymentsShown PaymentsShownOf(const PayrollDocument& document)
{
    PaymentsShown now;
    now.employee = document.employee;
    now.count = PaymentCount(document);
    // Room for a payment with a short note and a few details each; what grows past it is
    // given back once it is all there.
    now.shown.reserve(static_cast<size_t>(now.count) * 96);
    for (int i = 0; i < now.count; i++)
        AppendPayment(now.shown, StoredSlot(document, i), PaymentDetailsOf(document, i));
    if (now.shown.capacity() - now.shown.size() > now.shown.size() / 4)
        now.shown.shrink_to_fit();
    return now;
}

bool ShowsTheSame(const PaymentsShown& shown, const PayrollDocument& document)
{
    const int count = PaymentCount(document);
    if (shown.count != count || std::memcmp(&shown.employee, &document.employee, sizeof document.employee) != 0)
        return false;
    // Each payment made again into the same small buffer and compared with its part of `shown`.
    std::vector<uint8_t> payment;
    size_t at = 0;
    for (int i = 0; i < count; i++) {
        payment.clear();
        AppendPayment(payment, StoredSlot(document, i), PaymentDetailsOf(document, i));
        if (shown.shown.size() - at < payment.size() ||
            std::memcmp(shown.shown.data() + at, payment.data(), payment.size()) != 0)
            return false;
        at += payment.size();
    }
    return at == shown.shown.size();
}
