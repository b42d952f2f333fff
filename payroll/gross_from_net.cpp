// The net pay is, piece by piece, a straight line in the gross pay plus the rounding of its
// three withheld taxes (at most half a cent each): one line while social security is taken on
// the whole gross, another once the wage base left is passed. The line tells where the answer
// can start; from there each cent is tried with the real calculation.
#include "payroll/gross_from_net.h"

#include <algorithm>

#include "payroll/calculation.h"
#include "payroll/input_checks.h"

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
std::optional<Cents> SearchPiece(const Piece& piece, Cents target, const EmployeeType& employee, double remainingBase)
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
        if (NetPayFor(g, employee, remainingBase) >= target)
            return g;
    return std::nullopt;
}

} // namespace

std::optional<Cents> GrossFromNet(Cents targetNet, const EmployeeType& employee, double remainingBase)
{
    if (targetNet <= 0)
        return 0;
    const __int128 federal = RateMillionths(employee.fedRate);
    const __int128 socialSecurity = RateMillionths(employee.ssEmployeeRate);
    const __int128 medicare = RateMillionths(employee.medicareEmployeeRate);
    // Social security is taken on the gross up to the base left (a NaN base takes none).
    const Cents base = remainingBase > 0 ? std::min(CentsFromAmount(remainingBase), kMaxTypedCents) : -1;
    if (base >= 0) {
        const Piece belowBase = {0, base, kMillion - federal - socialSecurity - medicare, 0};
        if (const auto gross = SearchPiece(belowBase, targetNet, employee, remainingBase))
            return gross;
        if (belowBase.slope <= 0)
            return std::nullopt;
    }
    const Piece aboveBase = {base + 1, kMaxTypedCents, kMillion - federal - medicare,
                             base >= 0 ? TaxOn(base, employee.ssEmployeeRate) : 0};
    return SearchPiece(aboveBase, targetNet, employee, remainingBase);
}
