// Every file failure in words, from one table: the line under a window's alert, and the
// clause inside an export's alert and the command line's one line. Which file, and what went
// wrong, in words a user understands: in English, or in the language of the Wording given.
#pragma once

#include <cstddef>
#include <string>

#include "payroll/words.h"
#include "platform/files.h"

enum class FileUse { reading, writing };

// "You do not have permission to read this file.", "The disk is full.", ...: the line under a
// window's alert about the employee file.
std::string FileFailureReason(OSErr error, FileUse use, const Wording& words = {});
// "the disk is full", "that file is read-only", ...: why writing a file failed, inside an
// export's alert and the command line's line. A code the table does not tell apart is said by
// the step that failed.
std::string WriteFailureClause(ReplaceStep step, OSErr error, const Wording& words = {});
// "there is no file of that name", ...: why a file could not be opened or read.
std::string ReadFailureClause(OSErr error, const Wording& words = {});
// "that is a device, not a file", ...: why nothing is written over, nor read from, what stands
// at a place that is not a file (TargetKindAt). Empty for nothing and for a file.
std::string TargetKindClause(TargetKind kind, const Wording& words = {});
// The same as the line under a window's alert: "That is a device, not a file."
std::string TargetKindSentence(TargetKind kind, const Wording& words = {});
// WriteFailureClause for a write to `location`: a target refused for what it is says what it is.
std::string WriteFailureClause(const FSSpec& location, ReplaceStep step, OSErr error, const Wording& words = {});
// Why an export is not written over an employee file, known by its name or by what it holds.
std::string EmployeeFileOutputClause(bool byName, const Wording& words = {});

// "It is 6 bytes long; an employee file is 29,564 bytes.": the detail under "... is not a
// Kestova Payroll employee file", for a file of `length` bytes.
std::string WrongLengthReason(size_t length, const Wording& words = {});
// The same for a file whose count of payments is outside what an employee file holds.
std::string PaymentCountReason(long count, const Wording& words = {});
// The same for a file of the right length with nothing but zero bytes in it.
std::string AllZeroReason(const Wording& words = {});
// "rosa.txt is not a Kestova Payroll employee file", the line above one of the three above.
std::string NotAnEmployeeFileLine(const std::string& name, const Wording& words = {});
// A sentence as a clause: its first letter small and its full stop gone.
std::string AsClause(const std::string& sentence);

// "“Dana.empy” in /home/dana/Documents" and the reason on the next line; the folder is left
// out when the whole would not fit in an alert's 255 bytes.
std::string FileAlertExplanation(const FSSpec& location, const std::string& reason, const Wording& words = {});
