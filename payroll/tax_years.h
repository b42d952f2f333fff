// The official figures of each payroll year that the year-end report works with: the wage
// bases, the household employer's thresholds and the federal rates. One row a year; a year
// outside the table is reported as not known, never guessed from a neighbour.
#pragma once

#include <string>
#include <vector>

#include "payroll/money.h"

struct TaxYearFigures {
    bool known = false;                // false: this version has no figures for the year
    int year = 0;
    Cents socialSecurityWageBase = 0;  // social security is owed on wages up to this, per employee
    Cents householdThreshold = 0;      // cash wages a year from which a household employee's
                                       // social security and Medicare are owed
    Cents futaQuarterThreshold = 0;    // cash wages in one quarter that make FUTA owed
    Cents futaWageBase = 0;            // FUTA is owed on wages up to this, per employee
    Cents additionalMedicareThreshold = 0; // Additional Medicare is withheld on wages above this
    double socialSecurityRate = 0;     // each share, employee's and employer's
    double medicareRate = 0;           // each share
    double futaNetRate = 0;            // after the full credit for state contributions
    double additionalMedicareRate = 0; // employee's side only
};

// The row of `year`; `known` is false (and every figure 0) for a year outside the table.
TaxYearFigures TaxYearFiguresFor(int year);

// The years of the table, earliest first.
std::vector<int> KnownTaxYears();
