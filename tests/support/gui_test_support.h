// What the in-process window tests share: a fresh program state for each test, the real
// interface definition from the build tree, scripted modal loops, and recorded alerts.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <QMenu>
#include <QTableView>
#include <QWidget>

#include <gtest/gtest.h>

#include "ui/toolkit.h"

// Puts every piece of program-wide state back to how it is at start, with the frame and its
// menus installed and the application handler listening.
void ResetProgramState();

// The scripts for the coming modal loops, one each, in order. A loop that starts with no
// script left fails the test and is ended with its close command.
void ScriptModalLoops(std::vector<std::function<void(WindowRef)>> scripts);
// Scripts not used by the test so far.
size_t UnusedModalScripts();

// Every alert shown since the last ResetProgramState.
const std::vector<std::string>& RecordedAlerts();
// The line under each of those alerts, in the same order; empty for an alert without one.
const std::vector<std::string>& RecordedAlertExplanations();

// The control of that signature in `window`; null, with the test failed, when there is none.
QWidget* ControlOf(WindowRef window, const char* signature);

// Typing into and reading from a control by its signature; clicking a button by its command.
void Type(WindowRef window, const char* signature, const std::string& text);
std::string TextOf(WindowRef window, const char* signature);
void Click(WindowRef window, const char* command);

// The Payroll menu's items as (label, command) pairs, as the menu shows them when it is opened.
std::vector<std::pair<std::string, uint32_t>> PayrollMenuContents();

// A table as it shows, through its model as a screen reader reads it: the header of `column`
// and the text and alignment of the cell at `row`, `column` ("" and 0 where there is none).
std::string HeaderText(const QTableView* table, int column);
std::string CellText(const QTableView* table, int row, int column);
Qt::Alignment CellAlignment(const QTableView* table, int row, int column);

// Sends a menu command as the user choosing it would.
void ChooseMenuCommand(uint32_t command);

// The quit event as the system sends it, with that reason attached unless it is 0 (none).
OSErr SendQuitEvent(OSType reason = 0);

// An employee file at `path` for an employee of that name and payroll year (none when empty),
// without payments. A file that cannot be written fails the test.
void WriteEmployeeFile(const std::string& path, const std::string& name, const std::string& year = "");

// A copy of the real interface definition in a new temporary folder, with the first `from` in
// `file` replaced by `to` (the test fails if there is none); the folder goes when the program ends.
std::string CopyOfDefinition(const std::string& file, const std::string& from, const std::string& to);
// The same copy with one whole file written in, added or replacing the real one.
std::string CopyOfDefinitionWithFile(const std::string& file, const std::string& text);
// Makes gNibs the definition in `folder`, until the next ResetProgramState.
void UseDefinition(const std::string& folder);

class GuiTest : public ::testing::Test {
protected:
    void SetUp() override { ResetProgramState(); }
    void TearDown() override { EXPECT_EQ(UnusedModalScripts(), 0u) << "scripted dialogs never opened"; }
};
