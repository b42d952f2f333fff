// Scripts for the dialogs, as a user fills them in.
#pragma once

#include <QLineEdit>
#include <QPushButton>

#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

#include "payroll/document.h"
#include "files/employee_io.h"
#include "payroll/payroll.h"
#include "support/gui_test_support.h"
#include "ui/recalculation_question.h"
#include "ui/windows.h"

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

// Types every field, then clicks `button` (none when null).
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
        if (button)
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

// Whether the button that sends `command` is the window's default (what Return presses).
inline bool IsDefaultButton(WindowRef window, const char* command)
{
    for (QPushButton* button : window->findChildren<QPushButton*>())
        if (button->property("command").toString() == QString::fromLatin1(command))
            return button->isDefault();
    return false;
}

// The question before a payment is deleted (the register's Delete key, the payment dialog's
// Delete): what it asked goes into `asked`, and `button` answers it ("clea" or "not!").
inline std::function<void(WindowRef)> AnswerDeleteQuestion(std::string& asked, const char* button)
{
    return [&asked, button](WindowRef w) {
        EXPECT_EQ(WindowNibName(w), "DeletePayment");
        asked = TextOf(w, "ques");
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

// Runs `script` in the payment dialog; when what it stored gives later payments other figures,
// the question that follows is answered with `button`: "keep" (Keep As Paid) or "rcal".
inline std::function<void(WindowRef)> AnsweringLaterPayments(std::function<void(WindowRef)> script,
                                                             const char* button)
{
    return [script, button](WindowRef w) {
        const std::vector<PaymentKey> before = PaymentKeysOf(*gDocument);
        script(w);
        if (!ReworkAfterChange(*gDocument, before).empty())
            ScriptModalLoops({PressButton("RecalculatePayments", button)});
    };
}

// The answer to the question before a second payment on one day: store it too.
inline std::function<void(WindowRef)> StoreOnTheSameDate()
{
    return PressButton("SamePayDate", "ok  ");
}

// Everything a user could see of the document, and all of what it holds, to tell that a
// command changed nothing.
struct DocumentState {
    std::vector<uint8_t> record, entries;
    bool changed, haveFile;
    std::string fileFolder, fileName, title;
    std::vector<std::string> summary;
    std::vector<std::pair<std::string, uint32_t>> menu;
    bool operator==(const DocumentState&) const = default;
};

inline DocumentState CurrentDocumentState()
{
    DocumentState state;
    const auto* record = reinterpret_cast<const uint8_t*>(&gDocument->employee);
    state.record.assign(record, record + sizeof gDocument->employee);
    const auto* entries = reinterpret_cast<const uint8_t*>(gDocument->stored.data());
    state.entries.assign(entries, entries + sizeof(PayrollEntryType) * gDocument->stored.size());
    state.changed = gDocument->changedSinceSave;
    state.haveFile = gDocument->haveFileName;
    state.fileFolder = gDocument->file.folder;
    state.fileName = gDocument->file.name;
    state.title = GetFrameWindow()->windowTitle().toStdString() + (GetFrameWindow()->isWindowModified() ? " (modified)" : "");
    if (gUi.employeeInfoWindow)
        for (const char* signature : {"name", "year", "fedx", "sser", "ssee", "base", "mcer", "mcee", "topy", "tofd",
                                      "toss", "ssbl", "tomc", "netp"})
            state.summary.push_back(TextOf(gUi.employeeInfoWindow, signature));
    state.menu = PayrollMenuContents();
    return state;
}

// As after a save: no unsaved changes, and the title says so.
inline void AsIfSaved()
{
    gDocument->changedSinceSave = false;
    ChooseMenuCommand(FOUR_CHAR_CODE("zzzz")); // any command brings the title up to date
}

// Clicks `button` in a dialog and checks that the field `signature` was refused: exactly one
// new alert with `alert`, the dialog still open, the field focused with its whole text selected.
inline void ExpectRefused(WindowRef w, const char* button, const char* signature, const std::string& alert)
{
    const size_t before = RecordedAlerts().size();
    Click(w, button);
    ASSERT_EQ(RecordedAlerts().size(), before + 1) << "one alert for the refused " << signature;
    EXPECT_EQ(RecordedAlerts().back(), alert);
    EXPECT_TRUE(w->isVisible()) << "the dialog stays open";
    auto* field = qobject_cast<QLineEdit*>(w->focusWidget());
    ASSERT_NE(field, nullptr) << "no text field has the focus";
    EXPECT_EQ(field->property("signature").toString().toStdString(), signature);
    EXPECT_EQ(field->selectedText(), field->text()) << "the refused text is selected";
}

// One line for the reliability report: how many bad typed values a test tried. Should any
// check of the test have failed, every one of them counts as lost.
inline void ReportTypedInputs(const char* dialog, size_t cases, const char* tried)
{
    std::cout << "[reliability] bad typed input, " << dialog << ": " << cases << " cases, " << tried
              << "; lost or corrupted: " << (::testing::Test::HasFailure() ? cases : 0) << std::endl;
}
