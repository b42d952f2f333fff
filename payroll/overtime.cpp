#include "payroll/overtime.h"

#include <algorithm>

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
                         std::span<const HundredthHours> hoursPerWorkweek, std::span<const HundredthHours> hoursBefore)
{
    HoursPay pay;
    for (size_t week = 0; week < hoursPerWorkweek.size(); week++) {
        const HundredthHours hours = hoursPerWorkweek[week];
        const HundredthHours before = week < hoursBefore.size() ? hoursBefore[week] : 0;
        // What is left of the week's regular hours once the hours paid before are counted.
        const HundredthHours regularLeft = std::max<HundredthHours>(0, rule.weeklyThreshold - before);
        const HundredthHours over = livesIn && rule.liveInExempt ? 0 : std::max<HundredthHours>(0, hours - regularLeft);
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

std::vector<PayPeriod> WorkweeksOfPayment(const PayPeriod& days, Weekday workweekStart)
{
    std::vector<PayPeriod> weeks = WorkweeksEndingIn(days, workweekStart);
    if (weeks.empty()) {
        const int64_t first = DayNumber(days.first);
        const int64_t start = first - (static_cast<int>(WeekdayOf(days.first)) - static_cast<int>(workweekStart) + 7) % 7;
        weeks.push_back({DateFromDayNumber(start), DateFromDayNumber(start + 6)});
    }
    return weeks;
}

std::vector<HundredthHours> HoursPaidInWorkweeks(std::span<const PayPeriod> workweeks,
                                                 std::span<const HoursPaidOn> others)
{
    std::vector<HundredthHours> hours(workweeks.size(), 0);
    for (size_t week = 0; week < workweeks.size(); week++)
        for (const HoursPaidOn& other : others)
            if (!(other.days.first < workweeks[week].first) && !(workweeks[week].last < other.days.last))
                hours[week] += other.hours;
    return hours;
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
