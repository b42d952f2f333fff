// The desktop module: the windows, the toolkit and everything else that needs Qt's widgets,
// built as a module of its own and loaded by the program only when it is needed, so that the
// command-line exports start without loading any of Qt. The documents module holds what the
// command line needs of Qt for a PDF: Qt's GUI library, not its widgets.
#pragma once

#include <string>
#include <vector>

#include "payroll/employer.h"
#include "payroll/printable_document.h"
#include "payroll/words.h"

// The modules' entries. Each is called at most once in a process.
// Runs the desktop program from the application object to CleanQuit; never returns.
// `argc` and `argv` hold Qt's own options only; `files` are the files to open.
using RunDesktopFunction = int (*)(int* argc, char** argv, const std::vector<std::string>* files,
                                   const char* startFolder);
// The documents module's: renders `document` as PDF on the offscreen platform; false when it
// could not be made.
using RenderPdfFunction = bool (*)(const PrintableDocument* document, std::string* pdf);

// Reads the employer of the employee file at `employeePath` (the household's that lists it,
// else the settings'), with the digits given for the employee so named, and the FUTA answer
// for payroll year `year`: for the pay stubs (the year-end reads them without Qt, as
// files/household_employer.h does).
using ReadEmployerDetailsFunction = void (*)(const std::string* employeePath, const std::string* employeeName,
                                             int year, EmployerDetails* details, FutaLastYear* futaLastYear);
// The words of `language` for a pay stub, read from the program's translations; they stay
// usable while the module is loaded, which is until the program ends.
using StubWordingFunction = void (*)(TextLanguage language, Wording* words);

// Whether the user's settings put two pay stubs without a note to a page (PayStubs/twoPerPage).
using ReadTwoStubsPerPageFunction = bool (*)();

#ifndef KESTOVA_DESKTOP_MODULE // the benchmarks' measuring variant of the program names its own
#define KESTOVA_DESKTOP_MODULE "kestova-desktop.so"
#endif
#define KESTOVA_DOCUMENTS_MODULE "kestova-documents.so"
#define KESTOVA_RUN_DESKTOP_SYMBOL "KestovaRunDesktop"
#define KESTOVA_RENDER_PDF_SYMBOL "KestovaRenderPdf"
#define KESTOVA_READ_EMPLOYER_SYMBOL "KestovaReadEmployerDetails"
#define KESTOVA_STUB_WORDING_SYMBOL "KestovaStubWording"
#define KESTOVA_TWO_STUBS_PER_PAGE_SYMBOL "KestovaReadTwoStubsPerPage"

// The entry named `symbol` of the desktop module, or of the module named `module`, loaded from
// the install tree beside the program (never from a path the environment names). Null with the
// reason in *failure.
void* LoadDesktopModuleEntry(const char* symbol, std::string* failure,
                             const char* module = KESTOVA_DESKTOP_MODULE);

// The folder the running program lies in, from /proc/self/exe; empty when unknown.
std::string ProgramFolder();
