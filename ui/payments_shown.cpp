/*
 * Takes a compact copy of a document's employee, payments, notes and details, and later tells
 * whether the document still matches it. Both functions find the figures and the note lengths
 * through the same helpers, so what is copied and what is compared must change together. Notes lie
 * end to end in one buffer, each payment keeping only where its own ends.
 */
#include "ui/payments_shown.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <span>

namespace {

constexpr size_t kFiguresOffset = offsetof(PayrollEntryType, grossPay);
constexpr size_t kFiguresSize = sizeof PaymentsShown::Payment::figures;
// The figures are copied and compared as one block of 7 * 8 = 56 bytes, so a field added between
// them must stop the build.
static_assert(offsetof(PayrollEntryType, netPay) + sizeof(double) - kFiguresOffset == kFiguresSize,
              "the figures are the seven doubles from the gross pay to the net pay");

const uint8_t* Figures(const PayrollEntryType& entry)
{
    return reinterpret_cast<const uint8_t*>(&entry) + kFiguresOffset;
}

// A note's text, as far as its zero byte (the whole field when it has none).
size_t NoteLength(const PayrollEntryType& entry)
{
    const void* end = std::memchr(entry.note, 0, sizeof entry.note);
    return end ? static_cast<size_t>(static_cast<const char*>(end) - entry.note) : sizeof entry.note;
}

} // namespace

PaymentsShown PaymentsShownOf(const PayrollDocument& document)
{
    PaymentsShown now;
    now.employee = document.employee;
    const size_t count = static_cast<size_t>(PaymentCount(document));
    const PayrollEntryType* slots = StoredSlots(document);
    now.payments.resize(count);
    size_t notes = 0;
    for (size_t i = 0; i < count; i++) {
        PaymentsShown::Payment& p = now.payments[i];
        p.day = slots[i].day;
        p.month = slots[i].month;
        std::memcpy(p.figures, Figures(slots[i]), kFiguresSize);
        notes += NoteLength(slots[i]);
        // A running total: notes of 4, 0 and 5 bytes end at 4, 4 and 9, and an empty note repeats
        // the end before it.
        p.noteEnd = static_cast<uint32_t>(notes);
    }
    now.notes.resize(notes);
    size_t at = 0;
    for (size_t i = 0; i < count; i++) {
        std::memcpy(now.notes.data() + at, slots[i].note, now.payments[i].noteEnd - at);
        at = now.payments[i].noteEnd;
    }
    std::span<const PaymentDetails> live = LivePaymentDetails(document);
    // Only empty details at the tail are dropped; those in between stay, so that an index still
    // means the same payment.
    size_t kept = std::min(live.size(), count);
    while (kept > 0 && live[kept - 1].IsEmpty())
        kept--;
    now.details.assign(live.begin(), live.begin() + static_cast<std::ptrdiff_t>(kept));
    return now;
}

bool ShowsTheSame(const PaymentsShown& shown, const PayrollDocument& document)
{
    const size_t count = static_cast<size_t>(PaymentCount(document));
    // Equal counts come first, because the loop below indexes both lists by the document's count.
    if (shown.payments.size() != count ||
        std::memcmp(&shown.employee, &document.employee, sizeof document.employee) != 0)
        return false;
    const PayrollEntryType* slots = StoredSlots(document);
    size_t noteStart = 0;
    for (size_t i = 0; i < count; i++) {
        const PaymentsShown::Payment& p = shown.payments[i];
        const PayrollEntryType& entry = slots[i];
        // Figures are compared by their bytes, not as numbers: 0.0 and -0.0 count as different.
        if (p.day != entry.day || p.month != entry.month ||
            std::memcmp(p.figures, Figures(entry), kFiguresSize) != 0)
            return false;
        const size_t length = NoteLength(entry);
        // The length is tested first, which keeps memcmp inside both notes; bytes after a note's
        // zero are ignored.
        if (p.noteEnd - noteStart != length || std::memcmp(shown.notes.data() + noteStart, entry.note, length) != 0)
            return false;
        noteStart = p.noteEnd;
    }
    std::span<const PaymentDetails> live = LivePaymentDetails(document);
    // With 2 details kept, 5 live and 4 payments, the first 2 are compared as pairs, the next 2
    // must be empty and the fifth is ignored.
    const size_t compared = std::min(std::max(live.size(), shown.details.size()), count);
    for (size_t i = 0; i < compared; i++) {
        // Past the end of either list, a payment has no details.
        const bool now = i < live.size(), then = i < shown.details.size();
        if (now && then ? !(live[i] == shown.details[i]) : now ? !live[i].IsEmpty() : !shown.details[i].IsEmpty())
            return false;
    }
    return true;
}
