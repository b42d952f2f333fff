// The kinds of file the program writes and reads, each defined once: its type and creator
// codes, the name suffix that marks it on Linux, its MIME type and the dialogs' filter text.
#pragma once

#include <string>

#include "payroll/words.h"
#include "platform/mac_types.h"

struct FileKind {
    OSType fileType;      // the type code, as the Mac program of the same design marks it
    OSType creator;       // the creator code
    const char* suffix;   // what marks the kind in a name here, dot included
    const char* mimeType; // the desktop's name for it (resources/kestova-payroll-mime.xml for ours)
    const char* filter;   // the save and open dialogs' filter, as Qt takes it; translated where shown
};

constexpr OSType kKestovaCreator = FOUR_CHAR_CODE("KSTV");
constexpr OSType kEmployeeFileType = FOUR_CHAR_CODE("Empy");
constexpr OSType kCsvFileType = FOUR_CHAR_CODE("TEXT");
constexpr OSType kPdfFileType = FOUR_CHAR_CODE("PDF ");

inline constexpr FileKind kEmployeeFileKind = {kEmployeeFileType, kKestovaCreator, ".empy",
                                               "application/x-kestova-employee", KESTOVA_TRANSLATE_NOOP("FileKinds", "Employee files (*.empy)")};
inline constexpr FileKind kCsvFileKind = {kCsvFileType, kKestovaCreator, ".csv", "text/csv", KESTOVA_TRANSLATE_NOOP("FileKinds", "CSV files (*.csv)")};
inline constexpr FileKind kPdfFileKind = {kPdfFileType, kKestovaCreator, ".pdf", "application/pdf",
                                          KESTOVA_TRANSLATE_NOOP("FileKinds", "PDF files (*.pdf)")};

// The household file: the employer and the employee files of each payroll year (JSON).
inline constexpr FileKind kHouseholdFileKind = {FOUR_CHAR_CODE("Hhld"), kKestovaCreator, ".kphousehold",
                                                "application/x-kestova-household",
                                                KESTOVA_TRANSLATE_NOOP("FileKinds", "Household files (*.kphousehold)")};
// The SSA's wage file (EFW2), plain text.
inline constexpr FileKind kEfw2FileKind = {kCsvFileType, kKestovaCreator, ".txt", "text/plain",
                                           KESTOVA_TRANSLATE_NOOP("FileKinds", "Text files (*.txt)")};

inline constexpr const FileKind* kFileKinds[] = {&kEmployeeFileKind, &kCsvFileKind, &kPdfFileKind,
                                                 &kHouseholdFileKind};
// The recovery copies in the user's state folder. No dialog offers them and no file manager
// opens them, so they are not among the kinds above.
inline constexpr FileKind kRecoveryCopyKind = {FOUR_CHAR_CODE("Rcvy"), kKestovaCreator, ".recovery",
                                               "application/octet-stream", ""};

// The kind with this type code, or null.
const FileKind* FileKindOfType(OSType fileType);
// The kind that a name's suffix marks, or null. The suffix alone counts: ".empy" is an
// employee file, as the desktop's "*.empy" pattern has it. Letter case counts too.
const FileKind* FileKindOfName(const std::string& name);
bool HasFileKindSuffix(const std::string& name, const FileKind& kind);
// `name` without the kind's suffix, as a title shows it; whole when nothing else would remain.
std::string NameWithoutSuffix(const std::string& name, const FileKind& kind);
