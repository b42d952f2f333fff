// The forms each typed field accepts. Every check brings the text to the plain number
// ("-1200.50", "6.2") and hands that to the field conversions, so the stored value is the one
// the conversion has always given for the plain number.
#include "payroll/input_checks.h"

#include <cstdio>

#include <string_view>

#include "payroll/conversions.h"
#include "payroll/totals.h"

namespace {

// A plain range test, because `isdigit` is undefined for a negative char, which a byte above 127
// is where char is signed.
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// True for empty text as well. ParseAmount relies on that for "12."; a caller that needs at least
// one digit tests for emptiness itself.
bool AllDigits(std::string_view text)
{
    for (char c : text)
        if (!IsDigit(c))
            return false;
    return true;
}

// The result is a view into the caller's buffer, not terminated at its new end, so it must not
// outlive `text`. Only spaces and tabs go; a line break stays and is then refused as a non-digit.
std::string_view Trimmed(const char* text)
{
    std::string_view s(text);
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

bool StartsWith(std::string_view s, char c)
{
    return !s.empty() && s.front() == c;
}

// Whole digits as typed, with or without thousands commas ("1,234,567"), without the commas.
// False for misplaced commas ("12,34", "1,2345", ",123").
bool WholeDigits(std::string_view text, std::string& digits)
{
    digits.clear();
    if (text.find(',') == std::string_view::npos) {
        if (!AllDigits(text))
            return false;
        digits = text;
        return true;
    }
    // The leading group has one to three digits, so a comma at position 0 or beyond 3 is
    // misplaced.
    const size_t first = text.find(',');
    if (first == 0 || first > 3)
        return false;
    // Steps from comma to comma, each followed by exactly three digits. In "1,234,567" it stops at
    // positions 1 and 5 and ends at 9, the length; in "1,2345" position 5 holds a digit instead of
    // a comma, so the text is refused.
    for (size_t i = first; i < text.size(); i += 4) {
        if (text[i] != ',' || i + 4 > text.size() || !AllDigits(text.substr(i + 1, 3)))
            return false;
    }
    // The loop looks only from the first comma on, so the group before it is tested here: "1a,234"
    // fails.
    if ((text.size() - first) % 4 != 0 || !AllDigits(text.substr(0, first)))
        return false;
    for (char c : text)
        if (c != ',')
            digits += c;
    return true;
}

// The digits without their leading zeros; "0" for none.
std::string_view Significant(std::string_view digits)
{
    // Stopping at one character keeps a zero a number: "000" becomes "0", "007" becomes "7".
    while (digits.size() > 1 && digits.front() == '0')
        digits.remove_prefix(1);
    return digits;
}

// A typed number taken apart by ParseAmount and put together again by PlainText. After a
// successful parse `whole` has at least one digit, and may still have leading zeros.
struct PlainNumber {
    bool negative = false;
    std::string whole;    // digits, no commas
    std::string decimals; // digits after the point, possibly none
};

// An amount as the dialogs take it (see CheckGrossPay); false for anything else.
bool ParseAmount(std::string_view s, bool allowNegative, size_t maxDecimals, PlainNumber& number)
{
    // "-$12", "$-12", "$12", "-12"
    if (allowNegative && StartsWith(s, '-')) {
        number.negative = true;
        s.remove_prefix(1);
    }
    if (StartsWith(s, '$'))
        s.remove_prefix(1);
    // A minus after the dollar sign counts only when none came before it. In "-$-12" the second
    // one stays in the text and WholeDigits refuses it.
    if (allowNegative && !number.negative && StartsWith(s, '-')) {
        number.negative = true;
        s.remove_prefix(1);
    }
    std::string_view whole = s;
    const size_t point = s.find('.');
    if (point != std::string_view::npos) {
        whole = s.substr(0, point);
        // Splitting at the first point leaves a second one among the decimals, where AllDigits
        // refuses it. "12." gives no decimals and passes as 12, even with `maxDecimals` 0.
        const std::string_view decimals = s.substr(point + 1);
        if (decimals.size() > maxDecimals || !AllDigits(decimals))
            return false;
        number.decimals = decimals;
    }
    if (whole.empty()) {
        // ".50" is half a dollar; "." alone or "$" alone is no amount.
        if (number.decimals.empty())
            return false;
        number.whole = "0";
    } else if (!WholeDigits(whole, number.whole)) {
        return false;
    }
    // Thirteen whole digits and two decimals make fifteen, as many decimal digits as a double is
    // sure to keep. Leading zeros do not count towards the limit.
    if (Significant(number.whole).size() > 13)
        return false;
    // "-0.00" is zero: the sign would only show as "-0.00" when the payment is opened again.
    if (Significant(number.whole) == "0" && number.decimals.find_first_not_of('0') == std::string::npos)
        number.negative = false;
    return true;
}

// Gives the conversions one form whatever was typed: "-$1,200.50" becomes "-1200.50", ".50"
// becomes "0.50", and "12." becomes "12" without its point.
std::string PlainText(const PlainNumber& number)
{
    std::string text = number.negative ? "-" : "";
    text += number.whole;
    if (!number.decimals.empty())
        text += "." + number.decimals;
    return text;
}

FieldCheck Accepted()
{
    return {true, std::string()};
}

// The checks return this before they write their output argument, so a refused entry leaves the
// caller's value as it was.
FieldCheck Refused(const std::string& alert)
{
    return {false, alert};
}

// Whole digits only, at most `maxDigits` of them once leading zeros are gone; the value read
// as the conversion reads it.
bool ParseSmallNumber(const char* text, size_t maxDigits, int& value)
{
    const std::string_view s = Trimmed(text);
    // The limit is on significant digits, so "007" passes a limit of two and reads as 7. It also
    // keeps the value small enough for an int.
    if (s.empty() || !AllDigits(s) || Significant(s).size() > maxDigits)
        return false;
    // The copy supplies the terminating null that the trimmed view lacks; without it, trailing
    // blanks would reach the conversion.
    value = ReadWholeNumber(std::string(s).c_str());
    return true;
}

} // namespace

FieldCheck CheckGrossPay(const char* text, double& gross, const Wording& words)
{
    PlainNumber number;
    if (!ParseAmount(Trimmed(text), true, 2, number))
        return Refused(words("FieldChecks", KESTOVA_TRANSLATE_NOOP("FieldChecks", "Gross pay must be an amount such as 1200 or 1,200.00.")));
    gross = ReadAmount(PlainText(number).c_str());
    return Accepted();
}

FieldCheck CheckWageBase(const char* text, double& wageBase, const Wording& words)
{
    PlainNumber number;
    // The point is looked for separately because ParseAmount accepts "176100." even when no
    // decimals are allowed.
    if (!ParseAmount(Trimmed(text), false, 0, number) || std::string_view(text).find('.') != std::string_view::npos)
        return Refused(words("FieldChecks", KESTOVA_TRANSLATE_NOOP("FieldChecks", "Social security wage base must be whole dollars such as 176100 or 176,100.")));
    wageBase = ReadAmount(PlainText(number).c_str());
    return Accepted();
}

FieldCheck CheckRate(const char* text, const char* field, double& rate, const Wording& words)
{
    std::string_view s = Trimmed(text);
    // One percent sign and the blanks before it are dropped, so "6.2 %" reads as "6.2". A second
    // sign stays and is refused.
    if (!s.empty() && s.back() == '%') {
        s.remove_suffix(1);
        while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
            s.remove_suffix(1);
    }
    PlainNumber number;
    // ParseAmount would take a dollar sign and thousands commas, so both are ruled out before it
    // is called.
    bool accepted = s.find(',') == std::string_view::npos && !StartsWith(s, '$') &&
                    ParseAmount(s, false, 4, number);
    if (accepted) {
        const std::string_view whole = Significant(number.whole);
        const bool fraction = number.decimals.find_first_not_of('0') != std::string::npos;
        // Fewer than three significant digits means at most 99, with any decimals. Of the
        // three-digit numbers only 100 passes, and only with zero decimals: "100.00" is accepted,
        // "100.5" is not.
        accepted = whole.size() < 3 || (whole == "100" && !fraction);
    }
    if (!accepted)
        return Refused(WithArguments(words("FieldChecks", KESTOVA_TRANSLATE_NOOP("FieldChecks", "%1 must be a percentage from 0 to 100, such as 6.2 or 6.2%.")), {field}));
    rate = ReadRate(PlainText(number).c_str());
    return Accepted();
}

FieldCheck CheckAmountOrNothing(const char* text, const char* field, Cents& cents, const Wording& words)
{
    const std::string_view s = Trimmed(text);
    // Blank text is an answer here: it sets the amount to zero, replacing what the caller had.
    if (s.empty()) {
        cents = 0;
        return Accepted();
    }
    PlainNumber number;
    if (!ParseAmount(s, false, 2, number))
        return Refused(WithArguments(words("FieldChecks", KESTOVA_TRANSLATE_NOOP("FieldChecks", "%1 must be an amount such as 500 or 1,500.00, or nothing.")), {field}));
    cents = CentsFromAmount(ReadAmount(PlainText(number).c_str()));
    return Accepted();
}

FieldCheck CheckCountOrNothing(const char* text, const char* field, int& count, const Wording& words)
{
    const std::string_view s = Trimmed(text);
    if (s.empty()) {
        count = 0;
        return Accepted();
    }
    // Counts typed characters, leading zeros included, so "0002" is refused. With one to three
    // digits `std::stoi` cannot throw.
    if (s.size() > 3 || !AllDigits(s))
        return Refused(WithArguments(words("FieldChecks", KESTOVA_TRANSLATE_NOOP("FieldChecks", "%1 must be a whole number such as 2, or nothing.")), {field}));
    count = std::stoi(std::string(s));
    return Accepted();
}

FieldCheck CheckSocialSecurityNumber(const char* text, std::string& digits, const Wording& words)
{
    const std::string_view s = Trimmed(text);
    std::string found;
    // Nine digits, or 3-2-4 with one kind of separator, a hyphen or a space.
    bool shaped = s.size() == 9 && AllDigits(s);
    // The second separator must equal the first: "123 45 6789" passes, "123-45 6789" does not.
    if (s.size() == 11 && (s[3] == '-' || s[3] == ' ') && s[6] == s[3])
        shaped = AllDigits(s.substr(0, 3)) && AllDigits(s.substr(4, 2)) && AllDigits(s.substr(7, 4));
    if (s.empty()) {
        digits.clear();
        return Accepted();
    }
    if (shaped)
        for (char c : s)
            if (c >= '0' && c <= '9')
                found += c;
    // `shaped` comes first because `found` is empty without it, and comparing from position 3
    // would then throw. The rest refuses numbers that are not issued: area 000, 666 or 900 to 999,
    // group 00, serial 0000.
    const bool issued = shaped && found.compare(0, 3, "000") != 0 && found.compare(0, 3, "666") != 0 &&
                        found[0] != '9' && found.compare(3, 2, "00") != 0 && found.compare(5, 4, "0000") != 0;
    if (!issued)
        return Refused(words("FieldChecks", KESTOVA_TRANSLATE_NOOP("FieldChecks", "Social security number must be nine digits such as 123-45-6789, or nothing.")));
    digits = found;
    return Accepted();
}

namespace {

// A percentage as the question says it: "%.2f" of the typed value.
std::string PercentTyped(double rate)
{
    // `rate` is a fraction, so 0.062 reads "6.20".
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", rate * 100);
    return text;
}

// A percentage as a suggestion: its shortest form, "10" or "6.2".
std::string PercentSuggested(double percent)
{
    // Takes a percentage, not a fraction as PercentTyped does. 10 prints as "10.0000"; the zeros
    // are stripped as far as the point and then the point, so the zero of "10" survives.
    char text[64];
    std::snprintf(text, sizeof text, "%.4f", percent);
    std::string t = text;
    while (!t.empty() && t.back() == '0')
        t.pop_back();
    if (!t.empty() && t.back() == '.')
        t.pop_back();
    return t;
}

} // namespace

// Returns an empty string when there is nothing to ask. The rate itself is not changed or refused;
// the question only offers another reading of it.
std::string FederalRateQuestion(double rate, const Wording& words)
{
    // From 1 % to 50 %, both included, no question is asked, nor for zero or less. A rate of 0.001
    // is 1,000 millionths, shown as "0.10" with "10" suggested; 0.62 is 620,000, shown as "62.00"
    // with "6.2" suggested.
    const int64_t millionths = RateMillionths(rate); // 1 % is 10,000
    if (millionths <= 0 || (millionths >= 10'000 && millionths <= 500'000))
        return {};
    // Under 1 % the point most likely went two places too far left, over 50 % one too far right.
    const double suggested = millionths < 10'000 ? rate * 100 * 100 : rate * 100 / 10;
    return WithArguments(words("FieldChecks", KESTOVA_TRANSLATE_NOOP("FieldChecks", "Federal withholding of %1 %: did you mean %2 %?")),
                         {PercentTyped(rate), PercentSuggested(suggested)});
}

std::string RateQuestion(const char* field, double rate, double official, const Wording& words)
{
    // Asks when the typed rate is a fifth of the official one or less, or five times it or more.
    // For an official 6.2 %, 62,000 millionths, that is 12,400 and below or 310,000 and above.
    // Without a positive official rate there is nothing to compare with.
    const int64_t typed = RateMillionths(rate), expected = RateMillionths(official);
    if (typed <= 0 || expected <= 0 || (typed * 5 > expected && typed < expected * 5))
        return {};
    return WithArguments(words("FieldChecks", KESTOVA_TRANSLATE_NOOP("FieldChecks", "%1 of %2 %: did you mean %3 %?")),
                         {field, PercentTyped(rate), PercentSuggested(official * 100)});
}

FieldCheck CheckMonth(const char* text, int16_t& month, const Wording& words)
{
    int value = 0;
    // The range test also makes the narrowing to `int16_t` below lossless.
    if (!ParseSmallNumber(text, 2, value) || value < 1 || value > 12)
        return Refused(words("FieldChecks", KESTOVA_TRANSLATE_NOOP("FieldChecks", "Month must be a number from 1 to 12.")));
    month = static_cast<int16_t>(value);
    return Accepted();
}

FieldCheck CheckDay(const char* text, int month, const std::string& yearText, int16_t& day,
                    const Wording& words)
{
    // The day is judged against the month and year passed in, so an accepted day has to be checked
    // again when either changes: February 29 depends on the year.
    const int year = PayrollYearFromText(yearText);
    const int last = DaysInMonth(month, year);
    int value = 0;
    if (!ParseSmallNumber(text, 2, value) || value < 1 || value > last) {
        const std::string lastDay = std::to_string(last);
        // The alert names only what is known. A month outside 1 to 12 is handled before MonthName
        // is called with it, and a year of 0 is left out of the sentence.
        if (month < 1 || month > 12)
            return Refused(WithArguments(words("FieldChecks", KESTOVA_TRANSLATE_NOOP("FieldChecks", "Day must be a number from 1 to %1.")), {lastDay}));
        const std::string name = MonthName(month, words);
        if (year == 0)
            return Refused(WithArguments(words("FieldChecks", KESTOVA_TRANSLATE_NOOP("FieldChecks", "Day must be a number from 1 to %1 for %2.")), {lastDay, name}));
        return Refused(WithArguments(words("FieldChecks", KESTOVA_TRANSLATE_NOOP("FieldChecks", "Day must be a number from 1 to %1 for %2 %3.")),
                                     {lastDay, name, std::to_string(year)}));
    }
    day = static_cast<int16_t>(value);
    return Accepted();
}

FieldCheck CheckYear(const char* text, std::string& year, const Wording& words)
{
    const std::string_view s = Trimmed(text);
    if (!IsFourDigits(s))
        return Refused(words("FieldChecks", KESTOVA_TRANSLATE_NOOP("FieldChecks", "Payroll year must be four digits, such as 2025.")));
    // The year stays text and is stored without the blanks around it.
    year = s;
    return Accepted();
}

// Only tests the name. There is no output argument, so blanks around it are left for the caller to
// deal with.
FieldCheck CheckName(const char* text, const Wording& words)
{
    if (Trimmed(text).empty())
        return Refused(words("FieldChecks", KESTOVA_TRANSLATE_NOOP("FieldChecks", "Name must not be empty.")));
    return Accepted();
}
