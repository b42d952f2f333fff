// The employer's details that pay stubs print: a plain record. They belong to the user rather
// than to an employee file, so platform/settings keeps them; a file opened on another machine
// prints with that machine's details. The settings keep the social security digits apart for
// each employee and fill them in for the employee whose stubs are made.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Whether the employer paid household cash wages of $1,000 or more in some calendar quarter of
// the year before a payroll year: FUTA tax is owed for the payroll year if that quarter or one
// of its own did (Publication 926 (2025), Table 1, row B; Schedule H line C). The employee file
// holds only its own year, so the employer is asked, once for each payroll year.
enum class FutaLastYear { notKnown, yes, no };

struct EmployerDetails {
    std::string name;                      // the employer's name as it heads a stub
    std::vector<std::string> addressLines; // the address as typed, top line first: an empty line
                                           // between two others keeps its place, none ends it
    std::string phone;
    std::string ssnLastFour; // the last four digits of the social security number of the
                             // employee whose stubs these are, or empty; never the whole number
};

// The most the employer's dialog lets anyone type on one line, in characters. Settings read with
// more are cut to it.
constexpr size_t kMaxEmployerLineCharacters = 100;
