/*
 * Works out what legs, groups and reports add up to from sorted passenger lines. For a leg,
 * lineCharges first reads the charges through LineFigures, and legTotals then combines them with
 * the lines, so both must be given the same lines in the same order. The resulting ChargeTotals
 * can be added together and moved to and from a ChgSumRec.
 */
#include "reports/passengers/charge_totals.h"

#include <algorithm>
#include <cassert>

#include "toolkit/values/numbers.h"

namespace kova {
namespace {

/// Whether the line carries all that the group's authorizer owes for the leg.
bool isAuthorizers(const PaxWorkRec& line) {
    return line[PaxWorkRec::kind] == LineKind::Authorizer ||
           (line[PaxWorkRec::requesterFlag] != PaxWorkRec::requested &&
            line[PaxWorkRec::passenger] == line[PaxWorkRec::groupPassenger]);
}

/// An authorizer's amount already contains the charges of those who are listed under the authorizer.
double legAmount(std::span<const PaxWorkRec> leg, std::span<const LineCharge> charges,
                 const MoneyFormat& money) {
    // Takes the larger of two figures instead of their sum: an authorizer's 100 above passengers
    // of 40 and 30 gives 100, and without the authorizer's line the leg gives 70. Other party
    // lines add nothing.
    double authorized = 0;
    double listed = 0;
    for (std::size_t i = 0; i < leg.size(); ++i) {
        if (isAuthorizers(leg[i])) {
            authorized = std::max(authorized, charges[i].stored);
        } else if (!leg[i].isParty()) {
            // Adds the amounts as the column shows them, so the sum agrees with the printed lines.
            listed += charges[i].shown.value;
        }
    }
    return dolDecValue(std::max(authorized, listed), legChargeWidth, money);
}

}  // namespace

ChargeTotals& ChargeTotals::operator+=(const ChargeTotals& other) {
    legs += other.legs;
    passengers += other.passengers;
    paxDistance += other.paxDistance;
    legDistance += other.legDistance;
    // Adding in double avoids an int overflow before the limit is applied.
    minutes = roundToInt(static_cast<double>(minutes) + other.minutes);  // stops at the limit
    charges += other.charges;
    return *this;
}

ChargeTotals totalsOf(const ChgSumRec& record) {
    return {.legs = record[ChgSumRec::legs],
            .passengers = record[ChgSumRec::passengers],
            .paxDistance = record[ChgSumRec::paxDistance],
            .legDistance = record[ChgSumRec::legDistance],
            .minutes = record[ChgSumRec::minutes],
            .charges = record[ChgSumRec::charges]};
}

// Distances are narrowed to float, so large ones come back from totalsOf with about seven
// significant digits.
ChgSumRec withTotals(ChgSumRec record, const ChargeTotals& totals) {
    record.set(ChgSumRec::legs, totals.legs);
    record.set(ChgSumRec::passengers, totals.passengers);
    record.set(ChgSumRec::paxDistance, static_cast<float>(totals.paxDistance));
    record.set(ChgSumRec::legDistance, static_cast<float>(totals.legDistance));
    record.set(ChgSumRec::minutes, totals.minutes);
    record.set(ChgSumRec::charges, totals.charges);
    return record;
}

// The leg must not be empty, and a party's line must be sorted first. A party with two passengers
// gives the two passengers; a lone party line that owes nothing gives an empty span.
std::span<const PaxWorkRec> linesShown(std::span<const PaxWorkRec> leg) {
    const PaxWorkRec& first = leg.front();
    const bool owesAlone = leg.size() == 1 && isAuthorizers(first) && first.amount(PaxWorkRec::charge) > 0;
    return first.isParty() && !owesAlone ? leg.subspan(1) : leg;
}

// The stored bytes alone are the key, so the money format must not change while this object lives.
const LineCharge& LineFigures::charge(const PaxWorkRec& line) {
    return charges_.of(line.raw(PaxWorkRec::charge), [&](std::string_view /*bytes*/) {
        const double stored = line.amount(PaxWorkRec::charge);
        return LineCharge{stored, dolDecText(stored, chargeWidth, money)};
    });
}

double LineFigures::distance(const PaxWorkRec& line) {
    return distances_.of(line.raw(PaxWorkRec::distance),
                         [&](std::string_view /*bytes*/) { return line.amount(PaxWorkRec::distance); });
}

int LineFigures::minutes(const PaxWorkRec& line) {
    return minutes_.of(line[PaxWorkRec::time], minutesOf);
}

void lineCharges(std::span<const PaxWorkRec> leg, LineFigures& figures, std::vector<LineCharge>& charges) {
    charges.clear();
    for (const PaxWorkRec& line : leg) charges.push_back(figures.charge(line));
}

// Distance and time come from the first line, since the leg's lines share them. Three passengers
// over 200 give a paxDistance of 600 and a legDistance of 200. A leg type that carries no
// passengers counts none, but its leg, distance, time and charges still count.
ChargeTotals legTotals(std::span<const PaxWorkRec> leg, std::span<const LineCharge> charges,
                       const LegTypes& legTypes, LineFigures& figures) {
    assert(charges.size() == leg.size());
    const PaxWorkRec& first = leg.front();
    const double distance = figures.distance(first);
    const int passengers = legTypes.carriesPassengers(first.legType())
                               ? static_cast<int>(std::ranges::count_if(leg, &PaxWorkRec::hasPassenger))
                               : 0;
    return {.legs = 1,
            .passengers = passengers,
            .paxDistance = passengers * distance,
            .legDistance = distance,
            .minutes = figures.minutes(first),
            .charges = legAmount(leg, charges, figures.money)};
}

}  // namespace kova
