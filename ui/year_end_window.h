// The Year-End Summary window: the year's quarterly totals, Form W-2 and Schedule H figures
// and warnings, shown from the same document description that its PDF, CSV and print use.
#pragma once

#include "payroll/printable_document.h"
#include "ui/toolkit.h"


// Employee > Year-End Summary...: modal over the frame, with Export PDF, Export CSV, Print
// and Close.
void DoYearEndWindow();
OSStatus YearEndWindowEventHandler(EventHandlerCallRef call, EventRef event, void* userData);

// The summary of the document as it is now, made today.
PrintableDocument CurrentYearEndDocument();
