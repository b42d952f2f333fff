#include "payroll/overtime.h"

namespace {

// The federal rule for domestic service: more than 40 hours in a workweek at not less than
// one and one-half times the regular rate (29 CFR 552.100(a)(2)); an employee who resides in
// the employer's household has an overtime, but not a minimum wage, exemption (FLSA section
// 13(b)(21), 29 CFR 552.102(a)). Both as quoted in DOL WHD Fact Sheet #79D (April 2016).
constexpr OvertimeRule kRules[] = {
    {kFederalOvertimeRule, 4000, 3, 2, true,
     "Fair Labor Standards Act: 29 CFR 552.100(a)(2), 29 CFR 552.102(a), DOL WHD Fact Sheet #79D"},
};

// `hours` hundredths at `rate` cents times numerator / denominator, to the cent, halves up.
Cents PayFor(HundredthHours hours, Cents rate, int numerator, int denominator)
{
    const __int128 scaled = static_cast<__int128>(hours) * rate * numerator;
    const __int128 divisor = static_cast<__int128>(100) * denominator;
    return static_cast<Cents>((scaled * 2 + divisor) / (divisor * 2));
}

// The part of an overtime pay above the same hours at the regular rate.
Cents PremiumOf(HundredthHours overtimeHours, Cents overtimePay, Cents rate)
{
    return overtimePay - PayFor(overtimeHours, rate, 1, 1);
}

} // namespace

std::span<const OvertimeRule> OvertimeRules()
{
    return kRules;
}

const OvertimeRule* FindOvertimeRule(std::string_view name)
{
    for (const OvertimeRule& rule : kRules)
        if (rule.name == name)
            return &rule;
    return nullptr;
}

HoursPay PayForWorkweeks(const OvertimeRule& rule, bool livesIn, Cents rate,
                         std::span<const HundredthHours> hoursPerWorkweek)
{
    HoursPay pay;
    for (const HundredthHours hours : hoursPerWorkweek) {
        const HundredthHours over = livesIn && rule.liveInExempt ? 0
                                    : hours > rule.weeklyThreshold ? hours - rule.weeklyThreshold
                                                                   : 0;
        pay.regularHours += hours - over;
        pay.overtimeHours += over;
    }
    pay.regularPay = PayFor(pay.regularHours, rate, 1, 1);
    pay.overtimePay = PayFor(pay.overtimeHours, rate, rule.premiumNumerator, rule.premiumDenominator);
    pay.gross = pay.regularPay + pay.overtimePay;
    pay.qualifiedOvertime = PremiumOf(pay.overtimeHours, pay.overtimePay, rate);
    return pay;
}

std::vector<PayPeriod> WorkweeksEndingIn(const PayPeriod& period, Weekday workweekStart)
{
    std::vector<PayPeriod> weeks;
    // The first workweek end on or after the period's first day.
    const int lastWeekday = (static_cast<int>(workweekStart) + 6) % 7;
    const int offset = (lastWeekday - static_cast<int>(WeekdayOf(period.first)) + 7) % 7;
    const int64_t end = DayNumber(period.last);
    for (int64_t last = DayNumber(period.first) + offset; last <= end; last += 7)
        weeks.push_back({DateFromDayNumber(last - 6), DateFromDayNumber(last)});
    return weeks;
}

std::optional<Cents> QualifiedOvertimeCompensation(int taxYear, std::span<const PaymentDetails> payments)
{
    // The 2026 Form W-2 adds code TT; the 2025 form was not changed (transition relief).
    if (taxYear < 2026)
        return std::nullopt;
    Cents total = 0;
    for (const PaymentDetails& payment : payments)
        if (payment.overtimeHours && payment.overtimePay && payment.hourlyRate)
            total += PremiumOf(*payment.overtimeHours, *payment.overtimePay, *payment.hourlyRate);
    return total;
}
