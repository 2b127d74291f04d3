#pragma once

// The figures of the passenger summary. These are rules only: no screen and no file.

#include <span>
#include <vector>

#include "reports/passengers/pax_work.h"

namespace kova {

inline constexpr int chargeWidth = 8;
inline constexpr int legChargeWidth = 10;

/// What a leg, a group, a department or the whole report adds up to.
struct ChargeTotals {
    int legs = 0;
    int passengers = 0;
    double paxDistance = 0;
    double legDistance = 0;
    int minutes = 0;
    double charges = 0;

    ChargeTotals& operator+=(const ChargeTotals& other);
};

ChargeTotals totalsOf(const ChgSumRec& record);
/// The record of a group with its totals filled in.
ChgSumRec withTotals(ChgSumRec record, const ChargeTotals& totals);

/// Those of a leg's sorted lines within one group that the summary prints. A party's line is among them only
/// when it is an authorizer's who owes something, and there is no other.
std::span<const PaxWorkRec> linesShown(std::span<const PaxWorkRec> leg);

/// The charge of one of a leg's lines, as stored and as its column shows it.
struct LineCharge {
    double stored;
    MoneyText shown;
};

/// Those of each of the leg's lines, in their order.
void lineCharges(std::span<const PaxWorkRec> leg, const MoneyFormat& money, std::vector<LineCharge>& charges);

/// What a leg that has lines to show adds to its group, given the charges of its lines.
ChargeTotals legTotals(std::span<const PaxWorkRec> leg, std::span<const LineCharge> charges,
                       const LegTypes& legTypes, const MoneyFormat& money);

}  // namespace kova
