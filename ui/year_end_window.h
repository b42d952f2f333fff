// The Year-End Summary window: the year's quarterly totals, Form W-2 and Schedule H figures
// and warnings, shown from the same document description that its PDF, CSV and print use.
#pragma once

#include <string>

#include "payroll/printable_document.h"
#include "ui/toolkit.h"


// Employee > Year-End Summary...: modal over the frame, with Export PDF, Export CSV, Print
// and Close.
void DoYearEndWindow();
OSStatus YearEndWindowEventHandler(EventHandlerCallRef call, EventRef event, void* userData);

// A report window's text and tables, shared by the windows that show a document: the label of
// `signature` shows `text` (hidden when empty); the table shows `table` with each figure read
// with its row and column, as large as its rows and columns; the window as wide as its widest
// table where the screen allows, its paragraphs wrapped to the width it shows. A control that is
// not there is a fatal alert.
void ShowReportText(WindowRef window, OSType signature, const std::string& text);
void ShowReportTable(WindowRef window, OSType signature, const DocumentTable& table);
void SizeReportToContents(WindowRef window);

// The summary of the document as it is now, made today, in the language of `words` (English
// when none is given).
PrintableDocument CurrentYearEndDocument(const Wording& words = {});
