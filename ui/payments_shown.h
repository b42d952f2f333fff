// What the Payroll menu, the summary's totals and the payment register were last filled from,
// kept compactly: the setup as it is, and of each live payment only what any of them can show
// (its date and figures, its note's text, its details), so that a refresh can tell whether
// they would show anything new without holding a copy of every stored byte.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "payroll/document.h"

struct PaymentsShown {
    struct Payment {
        int16_t day;
        int16_t month;
        uint32_t noteEnd;  // where its note's text ends in `notes`
        double figures[7]; // from the gross pay to the net pay, as stored
    };
    EmployeeType employee{};
    std::vector<Payment> payments; // the live payments
    std::string notes;             // their notes' text, one after another
    // Their details, up to the last that has any.
    std::vector<PaymentDetails> details;
};

// What the document's live payments show now.
PaymentsShown PaymentsShownOf(const PayrollDocument& document);
// Whether `shown` is what the document would show: the setup byte for byte, each payment's
// date and figures byte for byte (a -0 or a NaN as well), its note up to its end and its
// details field by field. Bytes that nothing shows (a note's bytes after its end, a slot's
// reserved bytes) are not compared.
bool ShowsTheSame(const PaymentsShown& shown, const PayrollDocument& document);
