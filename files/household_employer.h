// Where the employer of an employee file is kept: in the household file that lists it, once
// the user has one, else in the user's settings as before there were households. The pay stubs,
// the employee's year-end and the employer's details dialog all ask here, in the window and on
// the command line alike.
#pragma once

#include <string>

#include <vector>

#include "payroll/document.h"
#include "payroll/employee_details.h"
#include "payroll/employer.h"

struct EmployerOfEmployee {
    EmployerDetails details;    // the employer, with the employee's digits from the settings
    FutaLastYear futaLastYear = FutaLastYear::notKnown; // the answer for the employee's year
    std::string household;      // the household file that lists the employee's, or empty when
                                // the settings gave the employer
    int householdYear = 0;      // the household's payroll year that lists the file
};

// The employer of the employee file at `employeePath` (empty for one never saved), named
// `employeeName`, of payroll year `year`: the first household the settings remember (newest
// first) whose year lists that very file (the same file, by whatever path); else the
// settings' employer and their answer for `year`. A remembered household that cannot be read
// is passed over.
EmployerOfEmployee FindEmployerOfEmployee(const std::string& employeePath, const std::string& employeeName, int year);

// The same for a document: its file when it has one, its employee's name and payroll year.
EmployerOfEmployee FindEmployerOfDocument(const PayrollDocument& document);

// The lines a stub heads its employer's address with, from an address kept in parts.
std::vector<std::string> EmployerAddressLines(const HomeAddress& address);
