// Text conversions of the fields: how each figure is shown in a control and read back from
// the text a user typed. Numbers are read and shown with "." and no grouping whatever the
// user's locale.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "payroll/payroll.h"

// Reading. Every reader skips leading white space and stops at the first character that
// cannot continue the number; text without a number reads as 0.
//   ReadWholeNumber: decimal integers as atoi does ("15th" is 15, "abc" is 0, "+7" is 7).
//   ReadDayOrMonth: ReadWholeNumber's low 16 bits as a signed value (40000 is -25536).
//   ReadAmount: decimal or hex floats, "inf", "nan", exponents, as atof does ("1e308").
//   ReadRate: the typed percentage times the double 0.01 ("6.2" gives 6.2 * 0.01).
int ReadWholeNumber(const char* text);
int16_t ReadDayOrMonth(const char* text);
double ReadAmount(const char* text);
double ReadRate(const char* text);

// Test seam: makes the readers behave as when the "C" locale cannot be made.
void RefuseCLocaleForTests(bool refuse);

// Showing. Each returns the whole text, however long the value makes it.
std::string FormatAmount(double value);   // "%.2f" of a value; a stored amount is shown by
                                          // FormatStoredAmount (payroll/money.h), to its cents
std::string FormatWageBase(double value); // "%.0f"
std::string FormatRate(double rate);      // (rate * 100.0) as "%.2f": 0.062 gives "6.20"
std::string FormatWholeNumber(int value); // "%d"

// A note's text: up to its zero byte, or all 511 bytes when its 512 hold no zero within.
std::string NoteText(const char* note);

// Stores `text` (at most `length` bytes) as a note: cut at 511 bytes on a character boundary,
// then a zero byte. The bytes after the zero are left as they were.
void StoreNoteText(char* note, const char* text, size_t length);
