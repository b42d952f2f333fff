// What the program and its print module agree on. The module holds Qt's print support (the
// printer and the system's print dialog) and is loaded on the first print, so that a start
// of the program and every export without printing never load it.
#pragma once

class QPagedPaintDevice;
class QWidget;

// Paints the whole document onto a paged device, a printer the user chose; false when the
// device could not be painted on.
using PaintDocumentFunction = bool (*)(QPagedPaintDevice* device, void* context);

// Shows the print dialog over `parent` titled after `title`, and prints with `paint` once it
// is accepted. Returns 1 printed, 0 cancelled, -1 the printer failed.
using KestovaPrintFunction = int (*)(QWidget* parent, const char* title, PaintDocumentFunction paint,
                                     void* context);

#define KESTOVA_PRINT_MODULE "kestova-print.so"
#define KESTOVA_PRINT_SYMBOL "KestovaPrintWithDialog"
