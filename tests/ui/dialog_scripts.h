// Scripts for the dialogs, as a user fills them in.
#pragma once

#include <iostream>
#include <string>

#include "support/gui_test_support.h"

struct EmployeeFields {
    std::string name = "Ana Lima";
    std::string year = "2026";
    std::string fed = "12";
    std::string ssEmployer = "6.2";
    std::string ssEmployee = "6.2";
    std::string wageBase = "10000";
    std::string mcEmployer = "1.45";
    std::string mcEmployee = "1.45";
};

inline std::function<void(WindowRef)> FillEmployee(EmployeeFields f, const char* button = "ok  ")
{
    return [f, button](WindowRef w) {
        EXPECT_EQ(WindowNibName(w), "NewEmployee");
        Type(w, "name", f.name);
        Type(w, "year", f.year);
        Type(w, "fed ", f.fed);
        Type(w, "sser", f.ssEmployer);
        Type(w, "ssee", f.ssEmployee);
        Type(w, "wgbl", f.wageBase);
        Type(w, "mcer", f.mcEmployer);
        Type(w, "mcee", f.mcEmployee);
        Click(w, button);
    };
}

inline std::function<void(WindowRef)> PressButton(const char* nib, const char* button)
{
    return [nib, button](WindowRef w) {
        EXPECT_EQ(WindowNibName(w), nib);
        Click(w, button);
    };
}

// A new payment: type, Calculate, note, OK.
inline std::function<void(WindowRef)> Payment(const std::string& month, const std::string& day,
                                              const std::string& gross, const std::string& note = "")
{
    return [=](WindowRef w) {
        EXPECT_EQ(WindowNibName(w), "PayrollPayment");
        Type(w, "mont", month);
        Type(w, "day ", day);
        Type(w, "gros", gross);
        Click(w, "calc");
        Type(w, "Note", note);
        Click(w, "ok  ");
    };
}

// One line for the reliability report: how many bad typed values a test tried. Should any
// check of the test have failed, every one of them counts as lost.
inline void ReportTypedInputs(const char* dialog, size_t cases, const char* tried)
{
    std::cout << "[reliability] bad typed input, " << dialog << ": " << cases << " cases, " << tried
              << "; lost or corrupted: " << (::testing::Test::HasFailure() ? cases : 0) << std::endl;
}
