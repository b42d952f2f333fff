// Exports from the windows: the save dialog asks where, the bytes go there through the safe
// replace, and a failure gets one alert naming the file and the reason.
#pragma once

#include <string>

#include "payroll/printable_document.h"
#include "platform/file_kinds.h"

// Offers `suggestedName` beside the employee file in the save dialog for `kind` and writes
// `bytes` where the user chose. False when cancelled or when writing failed (after its alert).
bool SaveExportWithDialog(const std::string& suggestedName, const FileKind& kind, const std::string& bytes,
                          const std::string& what);

// The same for a document rendered as PDF: nothing is asked when it cannot be rendered.
bool SaveDocumentPdfWithDialog(const std::string& suggestedName, const PrintableDocument& document,
                               const std::string& what);

// "Alex Rivera year-end 2024": the employee's name and `what`, with no "/" to make it a folder.
std::string SuggestedExportName(const std::string& what, const std::string& suffix);

// File > Export Payments as CSV...: the register of the document's live payments.
void ExportPaymentsCsv();
