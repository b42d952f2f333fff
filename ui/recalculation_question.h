// The question that keeps later payments true: after a payment is changed, deleted or added
// before others, and for the whole year from the menu, the payments whose overtime, social
// security or Medicare would change are listed, with Recalculate Them and Keep As Paid.
#pragma once

#include <string>
#include <vector>

#include "payroll/document.h"
#include "payroll/recalculation.h"
#include "ui/toolkit.h"

// The payments' keys before a change that is about to be made: what KeepLaterPaymentsTrue
// compares the document with afterwards.
std::vector<PaymentKey> PaymentKeysOf(const PayrollDocument& document);
// After a change: works out again the payments from the first place where they now differ from
// `before`, and when any would change by a cent, asks; Recalculate Them stores them as one edit.
void KeepLaterPaymentsTrue(PayrollDocument& document, const std::vector<PaymentKey>& before);
// Recalculate the Year: every payment of the current document, its overtime split again in every
// workweek (ReworkTheYear), asked about and stored as one edit; says so when every payment is
// already right.
void RecalculateTheYear();

// Asks with `heading` over the list of `lines` and `explanation` under it. True for
// Recalculate Them (the default), false for Keep As Paid, Escape and the title-bar button.
bool AskToRecalculate(const std::string& title, const std::string& heading, const std::vector<std::string>& lines,
                      const std::string& explanation);
