// The net pay is, piece by piece, a straight line in the gross pay plus the rounding of its
// three withheld taxes (at most half a cent each): one line while social security is taken on
// the whole gross, another once the wage base left is passed. The line tells where the answer
// can start; from there each cent is tried with the real calculation.
#include "payroll/gross_from_net.h"

#include <algorithm>

#include "payroll/calculation.h"
#include "payroll/dates.h"
#include "payroll/input_checks.h"
#include "payroll/tax_years.h"

namespace {

constexpr __int128 kMillion = 1'000'000;
// The rounding of three taxes moves the net pay at most 1.5 cents off its line.
constexpr __int128 kSlack = 2;

// The gross cents from..to in which the net pay follows the line
//   net(g) ~ g * slope / 1e6 - offset
struct Piece {
    Cents from, to;
    __int128 slope;  // millionths of a cent of net pay per cent of gross
    __int128 offset; // cents
};

// The first gross of `piece` whose net pay reaches `target`; none when the line stops short
// of the target inside the piece or does not rise.
std::optional<Cents> SearchPiece(const Piece& piece, Cents target, const EmployeeType& employee, double remainingBase,
                                 Cents wagesBefore)
{
    if (piece.from > piece.to || piece.slope <= 0)
        return std::nullopt;
    // Below `start` even the line's slack cannot reach the target; from `end` on the line
    // is past it by more than the slack, so the calculation must reach it there.
    const __int128 low = (target - kSlack + piece.offset) * kMillion;
    const __int128 high = (target + kSlack + piece.offset) * kMillion;
    const __int128 start = low <= 0 ? 0 : low / piece.slope;
    const __int128 end = high <= 0 ? 0 : high / piece.slope + 1;
    const Cents first = static_cast<Cents>(std::max<__int128>(start, piece.from));
    const Cents last = static_cast<Cents>(std::min<__int128>(end, piece.to));
    for (Cents g = first; g <= last; g++)
        if (NetPayFor(g, employee, remainingBase, wagesBefore) >= target)
            return g;
    return std::nullopt;
}

// The search along the lines of the pieces, which leave the Additional Medicare Tax out.
std::optional<Cents> GrossFromNetOnTheLines(Cents targetNet, const EmployeeType& employee, double remainingBase,
                                            Cents wagesBefore);

} // namespace

std::optional<Cents> GrossFromNet(Cents targetNet, const EmployeeType& employee, double remainingBase,
                                  Cents wagesBefore)
{
    if (targetNet <= 0)
        return 0;
    // Above the Additional Medicare threshold the net pay follows a third line, lower still
    // and with a kink of its own: where the threshold can be reached, and the net pay keeps
    // rising on every piece, the answer is searched for by halves with each cent tried.
    const __int128 slowest = kMillion - RateMillionths(employee.fedRate) - RateMillionths(employee.ssEmployeeRate) -
                             RateMillionths(employee.medicareEmployeeRate) -
                             RateMillionths(TaxYearFiguresFor(PayrollYearOf(employee)).additionalMedicareRate);
    if (AdditionalMedicareOn(kMaxTypedCents, wagesBefore, employee) != 0 && slowest > 0) {
        const NetPayFunction netPay = [&](Cents gross) { return NetPayFor(gross, employee, remainingBase, wagesBefore); };
        return GrossFromNetBy(targetNet, netPay, kSlack + 1);
    }
    return GrossFromNetOnTheLines(targetNet, employee, remainingBase, wagesBefore);
}

namespace {

std::optional<Cents> GrossFromNetOnTheLines(Cents targetNet, const EmployeeType& employee, double remainingBase,
                                            Cents wagesBefore)
{
    const __int128 federal = RateMillionths(employee.fedRate);
    const __int128 socialSecurity = RateMillionths(employee.ssEmployeeRate);
    const __int128 medicare = RateMillionths(employee.medicareEmployeeRate);
    // Social security is taken on the gross up to the base left (a NaN base takes none).
    const Cents base = remainingBase > 0 ? std::min(CentsFromAmount(remainingBase), kMaxTypedCents) : -1;
    if (base >= 0) {
        const Piece belowBase = {0, base, kMillion - federal - socialSecurity - medicare, 0};
        if (const auto gross = SearchPiece(belowBase, targetNet, employee, remainingBase, wagesBefore))
            return gross;
        if (belowBase.slope <= 0)
            return std::nullopt;
    }
    const Piece aboveBase = {base + 1, kMaxTypedCents, kMillion - federal - medicare,
                             base >= 0 ? TaxOn(base, employee.ssEmployeeRate) : 0};
    return SearchPiece(aboveBase, targetNet, employee, remainingBase, wagesBefore);
}

// The first gross from 0 to kMaxTypedCents whose net pay is at least `target`, found by halves
// as if the net pay never fell: some gross whose net pay reaches `target` while a cent less
// does not. None when the largest gross does not reach it.
std::optional<Cents> CrossingOf(Cents target, const NetPayFunction& netPay)
{
    if (netPay(kMaxTypedCents) < target)
        return std::nullopt;
    if (netPay(0) >= target)
        return 0;
    Cents below = 0, reaches = kMaxTypedCents;
    while (reaches - below > 1) {
        const Cents middle = below + (reaches - below) / 2;
        (netPay(middle) >= target ? reaches : below) = middle;
    }
    return reaches;
}

// The withholding tables' roundings, the rounding of the tax at line 2h and at line 4b, the
// two shares of social security and Medicare withheld: each moves the net pay less than two
// cents off a line that rises with the gross; eight is ample.
constexpr Cents kChoicesSlack = 8;
constexpr Cents kLongestSearch = 100'000;

} // namespace

std::optional<Cents> GrossFromNetBy(Cents targetNet, const NetPayFunction& netPay, Cents slack)
{
    if (targetNet <= 0)
        return 0;
    // Where the net pay first comes within twice the slack under the target, the line under
    // it is below the target minus the slack a cent earlier, so no smaller gross can reach
    // the target. Where it first passes the target by twice the slack, every larger gross
    // reaches the target. The answer lies between, and each cent there is tried.
    const std::optional<Cents> start = CrossingOf(targetNet - 2 * slack, netPay);
    if (!start)
        return std::nullopt;
    const Cents end = CrossingOf(targetNet + 2 * slack, netPay).value_or(kMaxTypedCents);
    if (end - *start > kLongestSearch)
        return std::nullopt;
    for (Cents gross = *start; gross <= end; gross++)
        if (netPay(gross) >= targetNet)
            return gross;
    return std::nullopt;
}

std::optional<Cents> GrossFromNetWith(Cents targetNet, const EmployeeType& employee, double remainingBase,
                                      Cents wagesBefore, const PaymentChoices& choices, int year)
{
    if (choices.withholding.method == WithholdingMethod::FlatRate && !choices.employerPaysEmployeeShare)
        return GrossFromNet(targetNet, employee, remainingBase, wagesBefore);
    if (!NetPayWith(0, employee, remainingBase, wagesBefore, choices, year))
        return std::nullopt;
    const NetPayFunction netPay = [&](Cents gross) {
        return NetPayWith(gross, employee, remainingBase, wagesBefore, choices, year).value_or(0);
    };
    return GrossFromNetBy(targetNet, netPay, kChoicesSlack);
}
