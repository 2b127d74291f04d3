#pragma once

// The figures of the passenger summary. These are rules only: no screen and no file.

#include <span>
#include <vector>

#include "reports/common/memo.h"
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

/// The figures of lines, each read once for every different stored form: the lines of a report share a few
/// thousand charges, distances and times among them.
class LineFigures {
public:
    explicit LineFigures(const MoneyFormat& money) : money(money) {}

    const LineCharge& charge(const PaxWorkRec& line);
    /// As added up: blank or negative is 0.
    double distance(const PaxWorkRec& line);
    int minutes(const PaxWorkRec& line);

    const MoneyFormat& money;

private:
    Memo<LineCharge, PackedField::width> charges_;
    Memo<double, PackedField::width> distances_;
    Memo<int, PaxWorkRec::time.width> minutes_;
};

/// Those of each of the leg's lines, in their order.
void lineCharges(std::span<const PaxWorkRec> leg, LineFigures& figures, std::vector<LineCharge>& charges);

/// What a leg that has lines to show adds to its group, given the charges of its lines.
ChargeTotals legTotals(std::span<const PaxWorkRec> leg, std::span<const LineCharge> charges,
                       const LegTypes& legTypes, LineFigures& figures);

}  // namespace kova
