// What the Payroll menu, the summary's totals and the payment register were last filled from,
// kept compactly: the setup as it is, and of each live payment only what any of them can show
// (its date and figures, its note's text, its details), so that a refresh can tell whether
// they would show anything new without holding a copy of every stored byte.
#pragma once

#include <cstdint>
#include <vector>

#include "payroll/document.h"

struct PaymentsShown {
    EmployeeType employee{};
    int count = 0;              // the live payments
    std::vector<uint8_t> shown; // what each of them shows, one after another
};

// What the document's live payments show now.
PaymentsShown PaymentsShownOf(const PayrollDocument& document);
// Whether `shown` is what the document would show: the setup byte for byte, each payment's
// date and figures byte for byte, its note up to its end and its details field by field.
// Bytes that nothing shows (a note's bytes after its end, a slot's reserved bytes) are not
// compared.
bool ShowsTheSame(const PaymentsShown& shown, const PayrollDocument& document);
