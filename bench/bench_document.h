// A full document for the benchmarks: an employee with 50 payments (or as many as asked), each
// calculated as the payroll dialog would, with a note in every one.
#pragma once

#include "payroll/document.h"
#include "payroll/payroll.h"

// Fills the current document (a document of its own when there is none yet). The i-th payment's
// gross is `firstGross` + 37.25 i, so that two documents of the same count can differ in every
// figure.
void MakeFullDocument(int payments = MAX_PAYROLL_ENTRIES, double firstGross = 2000);

// What an edit leaves for the next refresh: the last payment's note, one letter changed back
// and forth, so that every refresh timed has a change to show, as each refresh after an edit
// has (a refresh of what is already shown keeps it as it is, and would time nothing).
inline void ChangeLastNote(PayrollDocument& document)
{
    const int last = PaymentCount(document) - 1;
    if (last < 0)
        return;
    PayrollEntryType entry = StoredSlot(document, last);
    entry.note[0] = entry.note[0] == 'x' ? 'y' : 'x';
    document.stored[static_cast<size_t>(last)] = entry;
}

// Stops the optimiser from dropping work whose result is only stored to memory.
template <typename T>
inline void KeepMemory(T* p)
{
    asm volatile("" : : "g"(p) : "memory");
}
