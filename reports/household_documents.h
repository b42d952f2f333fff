// The household's forms as printable documents (window, PDF, print and label,value CSV alike):
// the year-end summary with Schedule H line by line, the W-3 totals and the set-asides; the
// employees' copies of Form W-2; the state's quarterly unemployment figures. And the household's
// EFW2 wage file from the same figures. Every form opens with the household's warnings, a
// missing employee file first. Standard library only.
#pragma once

#include <string>

#include "payroll/household.h"
#include "payroll/printable_document.h"
#include "reports/efw2.h"

// `dateMade` as the reader should see it ("2026-12-18"). In the language of `words`: the title,
// the facts, the headings, the columns and the answers; Schedule H's lines and the W-3's boxes
// keep the forms' English wording, and the warnings are as the figures were worked out in.
PrintableDocument HouseholdYearEndDocument(const HouseholdFigures& figures, const HouseholdEmployer& employer,
                                           const std::string& dateMade, const Wording& words = {});

// Copies B, C and 2 of each employee's Form W-2 who needs one, each copy on a page of its own,
// in the form's arrangement: boxes a to f on the left, 1 to 12 in pairs on the right. Copy A is
// filed electronically and not printed. False when no employee needs a Form W-2. The copies are
// the form's own words; the title, the facts and the warnings' heading are in `words`.
bool W2CopiesDocument(const HouseholdFigures& figures, const HouseholdEmployer& employer, PrintableDocument* document,
                      const Wording& words = {});

// The state's figures of calendar quarter `quarter` (1 to 4): each employee's total wages,
// taxable wages and contributions, and the quarter's totals.
PrintableDocument StateQuarterDocument(const HouseholdFigures& figures, const HouseholdEmployer& employer,
                                       int quarter, const std::string& dateMade);

// The EFW2 wage file's figures: every employee who needs a Form W-2, the employer as submitter.
Efw2Household HouseholdEfw2Figures(const HouseholdFigures& figures, const HouseholdEmployer& employer);

// An employee's status as the household's list shows it: over or under the threshold, and
// whether a Form W-2 is needed.
std::string HouseholdEmployeeStatus(const HouseholdFigures& figures, const HouseholdEmployeeFigures& employee,
                                    const Wording& words = {});

// A social security number as the forms print it: "123-45-6789".
std::string FormattedSsn(const std::string& digits);
