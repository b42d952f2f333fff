// Exports from the windows: the save dialog asks where, the bytes go there through the safe
// replace, and a failure gets one alert naming the file and the reason.
#pragma once

#include <string>

#include "payroll/printable_document.h"
#include "platform/file_kinds.h"
#include "ui/toolkit.h"

// Offers `suggestedName` beside the employee file in the save dialog for `kind` and writes
// `bytes` where the user chose. False when cancelled or when writing failed (after its alert).
// With `ownerOnly` the file is its owner's alone (0600): for one that holds an identification
// number.
bool SaveExportWithDialog(const std::string& suggestedName, const FileKind& kind, const std::string& bytes,
                          const std::string& what, bool ownerOnly = false);

// The same for a document rendered as PDF: nothing is asked when it cannot be rendered.
bool SaveDocumentPdfWithDialog(const std::string& suggestedName, const PrintableDocument& document,
                               const std::string& what, bool ownerOnly = false);

// "Alex Rivera year-end 2024": the employee's name and `what`, with no "/" to make it a folder.
std::string SuggestedExportName(const std::string& what, const std::string& suffix);
// The same with `when` in place of the document's year, taken as it is given.
std::string SuggestedExportName(const std::string& what, const std::string& when, const std::string& suffix);

// Prints the document from `window`; a failure gets one alert that names `what` and, when
// printing is not available, closes with `instead`. A cancel is no failure.
void PrintDocumentWithAlerts(const PrintableDocument& document, WindowRef window, const std::string& what,
                             const std::string& instead);

// File > Export Payments as CSV...: the register of the document's live payments.
void ExportPaymentsCsv();
