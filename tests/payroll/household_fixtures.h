// The hand-worked households: their employees' years made as the payment dialog makes them.
// Shared by the household, file and report tests and by the maker of the command-line files.
#pragma once

#include <vector>

#include "payroll/calculation.h"
#include "payroll/document.h"
#include "tests/payroll/year_fixtures.h"

inline PayrollDocument DocumentOf(const PayrollYear& y, const char* ssn = "", const HomeAddress& address = {})
{
    PayrollDocument d;
    EmployeeExtension extension;
    extension.employee.socialSecurityNumber = ssn;
    extension.employee.address = address;
    LoadDocument(d, y.employee, y.entries, nullptr, false, &extension);
    return d;
}

// The nanny of 2026: 26 payments of 1,600.00 every two weeks from Friday January 2, 10 %
// federal withholding: 41,600.00 for the year, 11,200 / 9,600 / 11,200 / 9,600 by quarter.
inline PayrollYear Nanny2026()
{
    PayrollYear y = MakePayrollYear("2026", 10, 184500, 6.2, 1.45, "Maria Lopez");
    PayBiweekly(y, 1, 2, 26, 1600, false);
    return y;
}

// The housekeeper of 2026: 290.00 on the 15th of January to October, nothing withheld for
// federal income tax: 2,900.00 for the year, under the threshold of 3,000.
inline PayrollYear Housekeeper2026()
{
    PayrollYear y = MakePayrollYear("2026", 0, 184500, 6.2, 1.45, "Ann Smith");
    for (int month = 1; month <= 10; month++)
        Pay(y, month, 15, 290);
    return y;
}

// Two sitters of 2026 who each stay under 1,000 in every quarter, and together pass it in the
// first: 600.00 on March 6 and 500.00 on February 20.
inline PayrollYear SitterA2026()
{
    PayrollYear y = MakePayrollYear("2026", 0, 184500, 6.2, 1.45, "Lee Park");
    Pay(y, 3, 6, 600);
    return y;
}
inline PayrollYear SitterB2026()
{
    PayrollYear y = MakePayrollYear("2026", 0, 184500, 6.2, 1.45, "Sam Reed");
    Pay(y, 2, 20, 500);
    return y;
}

// A California nanny of 2025: 1,000.00 on the 1st and the 15th of January to October, nothing
// withheld for federal income tax: 20,000.00, 6,000 in each of the first three quarters.
inline PayrollYear CaliforniaNanny2025()
{
    PayrollYear y = MakePayrollYear("2025", 0, 176100, 6.2, 1.45, "Rosa Diaz");
    for (int month = 1; month <= 10; month++) {
        Pay(y, month, 1, 1000);
        Pay(y, month, 15, 1000);
    }
    return y;
}

// The same nanny paid weekly: 800.00 every Friday from January 2 to December 25, 2026, 52
// payments (past the file's 50 slots), made through the document's own edits: 10,400.00 in each
// quarter, 41,600.00 for the year.
inline PayrollDocument WeeklyNannyDocument2026()
{
    const PayrollYear setup = MakePayrollYear("2026", 10, 184500, 6.2, 1.45, "Maria Lopez");
    PayrollDocument d;
    SetEmployeeSetup(d, setup.employee, true);
    CalendarDate date{2026, 1, 2};
    for (int week = 0; week < 52; week++) {
        PayrollEntryType e{};
        CalculatePayroll(e, static_cast<int16_t>(date.day), static_cast<int16_t>(date.month), 800, d.employee,
                         RemainingWageBase(d), week * 800'00);
        DeriveFigures(e);
        AppendPayrollEntry(d, e);
        date = AddDays(date, 7);
    }
    return d;
}
