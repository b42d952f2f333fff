// What the fuzz targets check with: a failed check prints what was expected and aborts, which
// libFuzzer reports as a crash and keeps the input for replay. The reference texts come from
// the C library's own snprintf under the "C" locale, not from the program's formatting code.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "payroll/payroll.h"

[[noreturn]] void FuzzFailure(const char* file, int line, const std::string& what);

#define FUZZ_CHECK(condition, what)                                                                \
    do {                                                                                           \
        if (!(condition))                                                                          \
            FuzzFailure(__FILE__, __LINE__, std::string(#condition) + ": " + (what));              \
    } while (0)

// snprintf(format, value) in the "C" locale, into a buffer that holds any double's text.
std::string ReferenceFormat(const char* format, double value);
std::string ReferenceWholeNumber(int value);

// Checks that the program's text for a figure is exactly what the reference gives for the
// stored value: for an amount its cents (the shortest decimal, halves away from zero), for a
// wage base "%.0f", for a rate "%.2f" of it times 100.0.
void CheckAmountText(const std::string& shown, double value, const char* what);
void CheckRateText(const std::string& shown, double rate, const char* what);
void CheckWageBaseText(const std::string& shown, double value, const char* what);

// Every text the program shows for the employee record and the live entries, formatted by
// the program, compared with the reference.
void CheckShownDocument(const EmployeeType& employee, const PayrollEntryType* entries);

// True when `length` bytes at `text` are well-formed UTF-8.
bool IsWellFormedUtf8(const char* text, size_t length);

// Checks the text shown for `length` stored bytes: the bytes themselves when they are
// well-formed UTF-8; otherwise (a Mac program's own encoding) well-formed UTF-8 with one
// character for each byte, the ASCII bytes as they are and every other byte a character
// outside ASCII and the control characters.
void CheckStoredTextShown(const std::string& shown, const char* bytes, size_t length, const char* what);

// Checks that `kept` bytes of the `length`-byte text is a sound cut to at most `limit` bytes:
// the whole text when it fits, otherwise a prefix no more than three bytes short of the
// limit that splits no character of well-formed text.
void CheckUtf8Cut(const char* text, size_t length, size_t kept, size_t limit, const char* what);

// The document as its 29564 stored bytes, for comparing whole documents byte for byte.
std::string DocumentBytes(const EmployeeType& employee, const PayrollEntryType* entries);

// Doubles compared as stored: the same 64 bits (NaN payloads and the sign of zero included).
bool SameBits(double a, double b);

// A recognisable document that no seed contains, to see whether a refused file changed it.
void FillSentinelDocument(EmployeeType& employee, PayrollEntryType* entries);

// A short printable description of the first bytes of an input, for failure messages.
std::string DescribeInput(const uint8_t* data, size_t size);
