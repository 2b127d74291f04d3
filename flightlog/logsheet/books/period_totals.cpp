/*
 * Keeps an aircraft's summary records, one for each month or fiscal period, in step with its
 * stored trips. periodUpdate has tripTotals add up the incoming and the outgoing trip as
 * PeriodAmounts, collects the difference under the key that fiscalPeriod gives, and leaves it to
 * addToPeriod to find or append the record. Sums and costs travel as whole steps and become units
 * again only in addedTo, which keeps rounding errors from building up as long as the stored digits
 * suffice.
 */
#include "flightlog/logsheet/books/period_totals.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <set>

namespace kova {
namespace {

using P = PeriodRec;

// Six digits cannot hold a third of an hour, so adding to a stored sum as it reads would let it drift. But
// every true sum is a whole number of these steps, which go into a minute and into a hundredth of an hour,
// and below 1000 hours the nearest step to the stored digits is the true sum.
constexpr double stepsInUnit = 300;
/// Money has at most five decimals.
constexpr double stepsInCost = 100'000;

/// A trip's different passengers are counted up to this many.
constexpr int mostPassengersCounted = 100;

// Index from 0 of a field within its run. The field must belong to that run; one beyond its end
// makes at() throw instead of changing another total.
template <class Field>
int indexIn(Repeated<Field> run, Field field) {
    return (field.position - run.first.position) / run.stride;
}

double plusSteps(std::string_view packed, double steps, double stepsInOne) {
    return (std::rint(fcvd(packed) * stepsInOne) + steps) / stepsInOne;
}

// The number of bounds that do not exceed the distance, so a distance equal to a bound belongs to
// the band that starts there. Past the last of them the result stays at bandCount.
int bandOf(int distance) {
    return static_cast<int>(std::upper_bound(bandBound.begin(), bandBound.begin() + bandCount, distance) -
                            bandBound.begin());
}

void addFlying(PeriodAmounts& totals, const TripLeg& leg, const LegFigures& figures) {
    totals.add(P::legs, 1);
    totals.add(P::approaches, figures.approaches);
    totals.add(P::distance, figures.distance);
    totals.add(P::blockHours, figures.blockTime);
    totals.add(P::flightHours, figures.flightTime);
    totals.add(P::nightHours, figures.nightTime);
    totals.add(P::instrumentHours, figures.instrumentTime);
    totals.add(P::fuelBought, figures.fuelBought);
    totals.add(P::fuelBurned, figures.fuelBurned);
    if (figures.nightTime > 0 && leg[TripLeg::nightTakeOff] == "Y") totals.add(P::nightTakeOffs, 1);
    if (figures.nightTime > 0 && leg[TripLeg::nightLanding] == "Y") totals.add(P::nightLandings, 1);

    const int band = bandOf(figures.distance);
    totals.add(P::legsInBand(band), 1);
    totals.add(P::fuelInBand(band), figures.fuelBurned);
    totals.add(P::hoursInBand(band), figures.flightTime);
}

void addByType(PeriodAmounts& totals, const TripLeg& leg, const LegFigures& figures, int paxMiles) {
    const int type = leg[TripLeg::legType];
    totals.add(P::legsOfType(type), 1);
    totals.add(P::hoursOfType(type), figures.flightTime);
    totals.add(P::distanceOfType(type), figures.distance);
    totals.add(P::passengers, leg.paxCount());
    totals.add(P::passengersInBand(bandOf(figures.distance)), leg.paxCount());
    totals.add(P::paxDistance, paxMiles);
    if (type != 1 && type != 3) return;
    totals.add(type == 1 ? P::passengersOnType1 : P::passengersOnType3, leg.paxCount());
    totals.add(type == 1 ? P::paxDistanceOnType1 : P::paxDistanceOnType3, paxMiles);
}

// A passenger code counts once for the trip, however many legs it appears on: A and B on one leg
// and B and C on the next make 3. Blank slots are left out.
int differentPassengers(const Trip& trip) {
    std::set<std::string_view> codes;
    for (const Leg& leg : trip.legs()) {
        if (!isLegType(leg.record[TripLeg::legType])) continue;
        for (int slot = 1; slot <= leg.record.paxCount(); ++slot) {
            if (!leg.record.isBlank(TripLeg::paxCode(slot))) codes.insert(leg.record[TripLeg::paxCode(slot)]);
        }
    }
    return std::min(static_cast<int>(codes.size()), mostPassengersCounted);
}

void zero(PeriodRec& record, TextField bytes) {
    record.set(bytes, repeated('\0', bytes.width));
}

void addToPeriod(RecordFile& periods, const std::string& key, const PeriodAmounts& totals) {
    const int last = periods.lastRec();
    int number = 1;
    while (number <= last && periods.get<P>(number)[P::key] != key) ++number;

    P record = number <= last ? periods.get<P>(number) : P();
    // addedTo leaves sums and costs without a gain untouched, so a new record must have its
    // amounts zeroed beforehand, or those fields would keep the bytes of an empty P.
    if (number > last) zero(record, stretch(P::legs, P::fixedCost(fixedCostCount)));
    record = totals.addedTo(record);
    // Sums of seven digits have lost the last one. With the last trip goes whatever that has left behind.
    if (record[P::trips] == 0 && record[P::legs] == 0) {
        zero(record, stretch(P::legs, P::hoursInBand(bandCount)));
    }
    record.set(P::key, key);
    record.set(P::endMark, "XX");
    periods.put(number, record);
}

}  // namespace

void PeriodAmounts::add(Int16Field field, int count) {
    counts_.at(indexIn(P::everyCount, field)) += count;
}

void PeriodAmounts::add(PackedField field, double amount) {
    // One minute is 1/60 * 300 = 5 steps and 0.01 hour is 3, so for such amounts rint only removes
    // the floating-point error.
    sums_.at(indexIn(P::everySum, field)) += std::rint(amount * stepsInUnit);
}

void PeriodAmounts::add(LongPackedField field, double cost) {
    costs_.at(indexIn(P::directCost, field)) += std::rint(cost * stepsInCost);
}

PeriodAmounts& PeriodAmounts::operator-=(const PeriodAmounts& other) {
    std::ranges::transform(counts_, other.counts_, counts_.begin(), std::minus());
    std::ranges::transform(sums_, other.sums_, sums_.begin(), std::minus());
    std::ranges::transform(costs_, other.costs_, costs_.begin(), std::minus());
    return *this;
}

PeriodRec PeriodAmounts::addedTo(PeriodRec record) const {
    using Limits = std::numeric_limits<std::int16_t>;
    for (int index = 0; index < P::everyCount.count; ++index) {
        const Int16Field field = P::everyCount(index + 1);
        // The addition is done in int, and the clamp stops a count at 32767 rather than letting it
        // wrap to a negative number.
        record.set(field, std::clamp<int>(record[field] + counts_.at(index), Limits::min(), Limits::max()));
    }
    for (int index = 0; index < P::everySum.count; ++index) {
        const PackedField field = P::everySum(index + 1);
        // Skipping 0 matters: passing an unchanged value through plusSteps would round it to a
        // step and could alter its stored digits.
        if (const double steps = sums_.at(index); steps != 0) {
            record.set(field, static_cast<float>(plusSteps(record.raw(field), steps, stepsInUnit)));
        }
    }
    for (int index = 0; index < P::directCost.count; ++index) {
        const LongPackedField field = P::directCost(index + 1);
        if (const double steps = costs_.at(index); steps != 0) {
            record.set(field, plusSteps(record.raw(field), steps, stepsInCost));
        }
    }
    return record;
}

int legPaxMiles(const TripLeg& leg, const LegTypes& legTypes) {
    if (!legTypes.carriesPassengers(leg[TripLeg::legType])) return 0;
    return leg.paxCount() * legFigures(leg, false).distance;
}

PeriodAmounts tripTotals(const Trip& trip, const LegTypes& legTypes) {
    PeriodAmounts totals;
    totals.add(P::trips, 1);
    totals.add(P::tripPassengers, differentPassengers(trip));
    for (int item = 1; item <= std::ssize(tripCostCategories); ++item) {
        totals.add(P::directCost(tripCostCategories.at(item - 1)),
                   trip.header.amount(TripHdr::costItem(item)));
    }
    for (int legNo = 1; legNo <= trip.legCount(); ++legNo) {
        const TripLeg& leg = trip.leg(legNo).record;
        const LegFigures figures = legFigures(trip, legNo);
        addFlying(totals, leg, figures);
        if (isLegType(leg[TripLeg::legType])) addByType(totals, leg, figures, legPaxMiles(leg, legTypes));
    }
    return totals;
}

// Keys are compared as text with both end days included, and the first period that fits wins. A
// record that is not set ends the search, so later ones are not looked at.
std::string fiscalPeriod(const RecordFile& fiscal, std::string_view dateKey) {
    for (int number = 1; number <= fiscal.recordCount(); ++number) {
        const auto period = fiscal.get<FiscalRec>(number);
        if (!period.isSet()) break;
        if (period[FiscalRec::startKey] <= dateKey && dateKey <= period[FiscalRec::endKey]) {
            return std::string(period[FiscalRec::id]);
        }
    }
    return alignedKey(dateKey).substr(0, P::key.width);
}

void periodUpdate(RecordFile& periods, const RecordFile& fiscal, const LegTypes& legTypes,
                  const Posting& posting) {
    const auto periodOf = [&](const Trip& trip) {
        return fiscalPeriod(fiscal, trip.header[TripHdr::dateKey]);
    };
    std::map<std::string, PeriodAmounts> changes;
    // The incoming trip is assigned, so it must come first; after the subtraction it would wipe
    // out the outgoing one. For a trip that goes from 2.0 to 2.5 flight hours within one period,
    // the entry holds 750 - 600 = 150 steps and is written once. Across two periods, the old one
    // gets a negative entry of its own.
    if (posting.in) changes[periodOf(*posting.in)] = tripTotals(*posting.in, legTypes);
    if (posting.out) changes[periodOf(*posting.out)] -= tripTotals(*posting.out, legTypes);
    for (const auto& [key, totals] : changes) addToPeriod(periods, key, totals);
}

}  // namespace kova
