#include "reports/passengers/charge_totals.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstring>
#include <string_view>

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
double legAmount(std::span<const PaxWorkRec> leg, std::span<const LineCharge> charges, LineFigures& figures) {
    double authorized = 0;
    double listed = 0;
    for (std::size_t i = 0; i < leg.size(); ++i) {
        if (isAuthorizers(leg[i])) {
            authorized = std::max(authorized, charges[i].stored);
        } else if (!leg[i].isParty()) {
            listed += charges[i].shown.value;
        }
    }
    return figures.legCharge(std::max(authorized, listed));
}

/// The bytes of a field as one number, which tells them apart.
template <class Key, int width>
Key bytesKey(std::string_view bytes) {
    static_assert(width <= static_cast<int>(sizeof(Key)));
    assert(lengthOf(bytes) == width);
    Key key = 0;
    std::memcpy(&key, bytes.data(), width);
    return key;
}

}  // namespace

ChargeTotals& ChargeTotals::operator+=(const ChargeTotals& other) {
    legs += other.legs;
    passengers += other.passengers;
    paxDistance += other.paxDistance;
    legDistance += other.legDistance;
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

ChgSumRec withTotals(ChgSumRec record, const ChargeTotals& totals) {
    record.set(ChgSumRec::legs, totals.legs);
    record.set(ChgSumRec::passengers, totals.passengers);
    record.set(ChgSumRec::paxDistance, static_cast<float>(totals.paxDistance));
    record.set(ChgSumRec::legDistance, static_cast<float>(totals.legDistance));
    record.set(ChgSumRec::minutes, totals.minutes);
    record.set(ChgSumRec::charges, totals.charges);
    return record;
}

std::span<const PaxWorkRec> linesShown(std::span<const PaxWorkRec> leg) {
    const PaxWorkRec& first = leg.front();
    const bool owesAlone = leg.size() == 1 && isAuthorizers(first) && first.amount(PaxWorkRec::charge) > 0;
    return first.isParty() && !owesAlone ? leg.subspan(1) : leg;
}

const LineCharge& LineFigures::charge(const PaxWorkRec& line) {
    const std::string_view bytes = line.raw(PaxWorkRec::charge);
    const auto [known, added] =
        charges_.try_emplace(bytesKey<std::uint32_t, PaxWorkRec::charge.width>(bytes), LineCharge{});
    if (added) {
        const double stored = line.amount(PaxWorkRec::charge);
        known->second = {stored, dolDecText(stored, chargeWidth, money_)};
    }
    return known->second;
}

double LineFigures::distance(const PaxWorkRec& line) {
    const std::string_view bytes = line.raw(PaxWorkRec::distance);
    const auto [known, added] =
        distances_.try_emplace(bytesKey<std::uint32_t, PaxWorkRec::distance.width>(bytes), 0.0);
    if (added) known->second = line.amount(PaxWorkRec::distance);
    return known->second;
}

int LineFigures::minutes(const PaxWorkRec& line) {
    return minutes_.of<PaxWorkRec::time>(line);
}

double LineFigures::legCharge(double amount) {
    const auto [known, added] = legCharges_.try_emplace(std::bit_cast<std::uint64_t>(amount), 0.0);
    if (added) known->second = dolDecValue(amount, legChargeWidth, money_);
    return known->second;
}

void lineCharges(std::span<const PaxWorkRec> leg, LineFigures& figures, std::vector<LineCharge>& charges) {
    charges.clear();
    // The lines of a leg mostly share one charge.
    std::string_view above;
    for (const PaxWorkRec& line : leg) {
        const std::string_view bytes = line.raw(PaxWorkRec::charge);
        charges.push_back(!charges.empty() && bytes == above ? charges.back() : figures.charge(line));
        above = bytes;
    }
}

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
            .charges = legAmount(leg, charges, figures)};
}

}  // namespace kova
