// A printable document rendered: as a PDF on Letter paper, or printed through the system's
// print dialog, whose support is loaded on first use. Both lay it out the same way, once.
#pragma once

#include <string>

#include "payroll/printable_document.h"

class QWidget;

// The document as a PDF on Letter paper, in memory, with fonts embedded that cover Latin,
// CJK and Arabic text. Every text is drawn as it stands: a name or a note reads as typed,
// never as markup. Needs a QGuiApplication. False when Qt could not make it.
bool RenderDocumentPdf(const PrintableDocument& document, std::string* pdf);

enum class PrintResult {
    printed = 1,
    cancelled = 0,
    failed = -1,     // the printer reported an error
    unavailable = -2 // the print support could not be loaded
};

// Asks with the system's print dialog over `parent` and prints the document as its PDF is laid
// out. The first call loads the print module.
PrintResult PrintDocument(const PrintableDocument& document, QWidget* parent);
