// Worksheet 1A of IRS Publication 15-T, "Employer's Withholding Worksheet for Percentage Method
// Tables for Automated Payroll Systems", line by line in cents: Step 1 adjusts the period's
// wages to a year, Step 2 finds the row and the tentative amount, Step 3 takes the credits,
// Step 4 adds the extra withholding.
#include "payroll/withholding.h"

#include <algorithm>
#include <cstdint>

#include "payroll/input_checks.h"

namespace {

// `numerator / denominator` to the nearest whole number, halves up; both are positive or the
// numerator is 0.
Cents DivideRoundingHalfUp(__int128 numerator, __int128 denominator)
{
    return static_cast<Cents>((2 * numerator + denominator) / (2 * denominator));
}

// The row whose column A is at most `adjusted` and whose column B (the next row's A) is more.
int RowFor(const WithholdingSchedule& schedule, Cents adjusted)
{
    int row = 0;
    while (row + 1 < kWithholdingRows && schedule[row + 1].atLeast <= adjusted)
        row++;
    return row;
}

// Step 2 to Step 4 on the adjusted annual wage (line 2a), the yearly credits (line 3a) and the
// extra each period (line 4a).
Worksheet1A FinishWorksheet(Worksheet1A sheet, const WithholdingSchedule& schedule, int periods, Cents credits,
                            Cents extra)
{
    sheet.row = RowFor(schedule, sheet.adjustedAnnualWage);
    const WithholdingRow& row = schedule[sheet.row];
    // 2e to 2g in hundredths of a cent: 2g = C + D % of (2a - 2b).
    const __int128 line2g = static_cast<__int128>(row.tentative) * 100 +
                            static_cast<__int128>(sheet.adjustedAnnualWage - row.atLeast) * row.percent;
    // Only wages of trillions a year could pass the bound of what is kept for a reader.
    sheet.line2g = static_cast<int64_t>(std::min<__int128>(line2g, INT64_MAX));
    // 2h = 2g / 1b, to the cent.
    sheet.line2h = DivideRoundingHalfUp(line2g, static_cast<__int128>(periods) * 100);
    // 3c = 2h - 3a / 1b, exact in 1/periods of a cent; 0 if zero or less.
    const __int128 line3c = std::max<__int128>(static_cast<__int128>(sheet.line2h) * periods - credits, 0);
    // 4b = 3c + 4a, to the cent.
    sheet.amount = DivideRoundingHalfUp(line3c, periods) + extra;
    return sheet;
}

// An amount of the worksheet, from 0 to the largest a field takes: a stored file may hold any
// figure, and within this bound every line fits 64 bits (1c is at most 260 times it).
Cents Bounded(Cents amount)
{
    return std::clamp<Cents>(amount, 0, kMaxTypedCents);
}

// The table of a filing status; a value that is no status (a damaged file) is single's.
int Index(FilingStatus status)
{
    const int index = static_cast<int>(status);
    return index >= 0 && index < kFilingStatuses ? index : 0;
}

// A percentage as it reads in a sentence, from the rate's millionths: 0.1 "10 %", 0.125 "12.5 %".
std::string PercentText(double rate)
{
    const int64_t millionths = RateMillionths(rate); // of the fraction; 10,000 to a percent
    const bool negative = millionths < 0;
    const int64_t magnitude = negative ? -millionths : millionths;
    std::string text = (negative ? "-" : "") + std::to_string(magnitude / 10'000);
    std::string decimals = std::to_string(10'000 + magnitude % 10'000).substr(1);
    while (!decimals.empty() && decimals.back() == '0')
        decimals.pop_back();
    if (!decimals.empty())
        text += "." + decimals;
    return text + " %";
}

const char* FilingStatusText(FilingStatus status)
{
    switch (status) {
    case FilingStatus::SingleOrMarriedSeparately: return KESTOVA_TRANSLATE_NOOP("Withholding", "single");
    case FilingStatus::MarriedJointly: return KESTOVA_TRANSLATE_NOOP("Withholding", "married filing jointly");
    case FilingStatus::HeadOfHousehold: return KESTOVA_TRANSLATE_NOOP("Withholding", "head of household");
    }
    return KESTOVA_TRANSLATE_NOOP("Withholding", "single");
}

const char* MaritalStatusText(MaritalStatus status)
{
    switch (status) {
    case MaritalStatus::Single: return KESTOVA_TRANSLATE_NOOP("Withholding", "single");
    case MaritalStatus::Married: return KESTOVA_TRANSLATE_NOOP("Withholding", "married");
    case MaritalStatus::MarriedAtSingleRate: return KESTOVA_TRANSLATE_NOOP("Withholding", "married, withheld at the single rate");
    }
    return KESTOVA_TRANSLATE_NOOP("Withholding", "single");
}

} // namespace

int PayPeriodsPerYear(PayFrequency frequency)
{
    switch (frequency) {
    case PayFrequency::Weekly: return 52;
    case PayFrequency::EveryTwoWeeks: return 26;
    case PayFrequency::TwiceAMonth: return 24;
    case PayFrequency::Monthly: return 12;
    case PayFrequency::Daily: return 260;
    }
    return 52;
}

Worksheet1A WorkWorksheet1A(Cents wages, const FormW4& w4, PayFrequency frequency, const WithholdingTables& tables)
{
    if (wages <= 0)
        return {};
    const int periods = PayPeriodsPerYear(frequency);
    Worksheet1A sheet;
    sheet.line1c = Bounded(wages) * periods;
    const Cents line1e = sheet.line1c + Bounded(w4.step4aOtherIncome);
    const Cents line1g = w4.step2Checked ? 0
                         : w4.filingStatus == FilingStatus::MarriedJointly ? tables.line1gMarriedJointly
                                                                           : tables.line1gOther;
    const Cents line1h = Bounded(w4.step4bDeductions) + line1g;
    sheet.adjustedAnnualWage = std::max<Cents>(line1e - line1h, 0);
    const int status = Index(w4.filingStatus);
    const WithholdingSchedule& schedule = w4.step2Checked ? tables.step2Checkbox[status] : tables.standard[status];
    sheet = FinishWorksheet(sheet, schedule, periods, Bounded(w4.step3Credits), Bounded(w4.step4cExtra));
    sheet.amount = std::min(sheet.amount, wages);
    return sheet;
}

Worksheet1A WorkWorksheet1A(Cents wages, const FormW4Before2020& w4, PayFrequency frequency,
                            const WithholdingTables& tables)
{
    if (wages <= 0)
        return {};
    const int periods = PayPeriodsPerYear(frequency);
    Worksheet1A sheet;
    sheet.line1c = Bounded(wages) * periods;
    // 1k = 1j times the allowance amount; 1l = 1c - 1k, never below 0.
    const Cents line1k = static_cast<Cents>(std::max(w4.allowances, 0)) * tables.perAllowance;
    sheet.adjustedAnnualWage = std::max<Cents>(sheet.line1c - line1k, 0);
    // The head of household table is not used for a form from 2019 or earlier, nor the
    // Step 2 checkbox tables.
    const FilingStatus status = w4.maritalStatus == MaritalStatus::Married ? FilingStatus::MarriedJointly
                                                                           : FilingStatus::SingleOrMarriedSeparately;
    sheet = FinishWorksheet(sheet, tables.standard[Index(status)], periods, 0, Bounded(w4.extraWithholding));
    sheet.amount = std::min(sheet.amount, wages);
    return sheet;
}

std::string WithholdingUnavailableReason(WithholdingMethod method, int year, const Wording& words)
{
    if (method != WithholdingMethod::FormW4From2020 && method != WithholdingMethod::FormW4Before2020)
        return "";
    if (year <= 0)
        return words("Withholding", KESTOVA_TRANSLATE_NOOP("Withholding", "The payroll year is not a four-digit year, "
                                                                          "so the withholding tables cannot be chosen"));
    if (WithholdingTablesFor(year) == nullptr)
        return WithArguments(words("Withholding", KESTOVA_TRANSLATE_NOOP("Withholding", "The %1 withholding tables are "
                                                                                        "not known to this version")),
                             {std::to_string(year)});
    return "";
}

FederalWithholding FederalWithholdingFor(Cents gross, double flatRate, const WithholdingSetup& setup, int year)
{
    switch (setup.method) {
    case WithholdingMethod::FlatRate:
        return {TaxOn(gross, flatRate), ""};
    case WithholdingMethod::None:
        return {Cents{0}, ""};
    case WithholdingMethod::FormW4From2020:
    case WithholdingMethod::FormW4Before2020:
        break;
    }
    const WithholdingTables* tables = year > 0 ? WithholdingTablesFor(year) : nullptr;
    if (tables == nullptr)
        return {std::nullopt, WithholdingUnavailableReason(setup.method, year)};
    const Worksheet1A sheet = setup.method == WithholdingMethod::FormW4From2020
                                  ? WorkWorksheet1A(gross, setup.w4, setup.frequency, *tables)
                                  : WorkWorksheet1A(gross, setup.w4Before2020, setup.frequency, *tables);
    return {sheet.amount, ""};
}

std::string WithholdingSummary(const WithholdingSetup& setup, double flatRate, const Wording& words)
{
    return WithArguments(words("Withholding", KESTOVA_TRANSLATE_NOOP("Withholding", "Federal withholding: %1")),
                         {WithholdingMethodText(setup, flatRate, words)});
}

std::string WithholdingMethodText(const WithholdingSetup& setup, double flatRate, const Wording& words)
{
    const auto said = [&](const char* pattern, std::initializer_list<std::string> arguments = {}) {
        return WithArguments(words("Withholding", pattern), arguments);
    };
    switch (setup.method) {
    case WithholdingMethod::FlatRate:
        return said(KESTOVA_TRANSLATE_NOOP("Withholding", "a flat rate of %1"), {PercentText(flatRate)});
    case WithholdingMethod::None:
        return said(KESTOVA_TRANSLATE_NOOP("Withholding", "none"));
    case WithholdingMethod::FormW4From2020: {
        const FormW4& w4 = setup.w4;
        std::string text = said(w4.step2Checked ? KESTOVA_TRANSLATE_NOOP("Withholding", "Form W-4, %1, Step 2 checked") : KESTOVA_TRANSLATE_NOOP("Withholding", "Form W-4, %1, Step 2 not checked"),
                                {said(FilingStatusText(w4.filingStatus))});
        if (w4.step3Credits > 0)
            text += said(KESTOVA_TRANSLATE_NOOP("Withholding", ", credits %1 a year"), {FormatDollars(w4.step3Credits)});
        if (w4.step4aOtherIncome > 0)
            text += said(KESTOVA_TRANSLATE_NOOP("Withholding", ", other income %1 a year"), {FormatDollars(w4.step4aOtherIncome)});
        if (w4.step4bDeductions > 0)
            text += said(KESTOVA_TRANSLATE_NOOP("Withholding", ", deductions %1 a year"), {FormatDollars(w4.step4bDeductions)});
        if (w4.step4cExtra > 0)
            text += said(KESTOVA_TRANSLATE_NOOP("Withholding", ", extra %1 a pay period"), {FormatDollars(w4.step4cExtra)});
        return text;
    }
    case WithholdingMethod::FormW4Before2020: {
        const FormW4Before2020& w4 = setup.w4Before2020;
        std::string text = said(w4.allowances == 1 ? KESTOVA_TRANSLATE_NOOP("Withholding", "Form W-4 of 2019 or earlier, %1, %2 allowance") : KESTOVA_TRANSLATE_NOOP("Withholding", "Form W-4 of 2019 or earlier, %1, %2 allowances"),
                                {said(MaritalStatusText(w4.maritalStatus)), std::to_string(w4.allowances)});
        if (w4.extraWithholding > 0)
            text += said(KESTOVA_TRANSLATE_NOOP("Withholding", ", extra %1 a pay period"), {FormatDollars(w4.extraWithholding)});
        return text;
    }
    }
    return {};
}
