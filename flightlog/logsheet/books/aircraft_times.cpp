/*
 * Works out what a trip adds to an aircraft's running times and cycles, and keeps the totals in
 * the aircraft record in step when trips are posted. A trip's increments come from its header if
 * stored there, otherwise from its legs. Loading takes the opened trip's share out of the totals,
 * so that an edited trip is not counted twice. Posting likewise takes the outgoing trip off and
 * puts the incoming one on. Times alternate in one array, minutes then cycles for each unit.
 */
#include "flightlog/logsheet/books/aircraft_times.h"

#include <algorithm>

#include "toolkit/values/numbers.h"
#include "toolkit/values/times.h"

namespace kova {
namespace {

// A unit is the airframe, which is unit 1, or an engine.

int unitsOf(const AircraftType& type) {
    // Each unit has two times, so six in use mean the airframe and two engines.
    return timesInUse(type) / 2;
}

// Units count from 1 and the array from 0: unit 1 has its minutes at 0 and cycles at 1, unit 2 at
// 2 and 3.
constexpr int minutesIndex(int unit) {
    return 2 * unit - 2;
}

constexpr int cyclesIndex(int unit) {
    return 2 * unit - 1;
}

/// Every unit runs for the flight time of each leg, or its block time when it has none, and for one cycle.
AirframeTimes legIncrements(const Trip& trip, const AircraftType& type) {
    float hours = 0;
    for (int legNo = 1; legNo <= trip.legCount(); ++legNo) {
        const LegFigures leg = legFigures(trip, legNo);
        // The choice is made leg by leg, so one trip may mix both kinds. The sum is turned into
        // minutes once, after the loop, and not rounded for each leg.
        hours += leg.flightTime > 0 ? leg.flightTime : leg.blockTime;
    }
    AirframeTimes increments{};
    for (int unit = 1; unit <= unitsOf(type); ++unit) {
        increments.at(minutesIndex(unit)) = timeSing(hours).minutes;
        increments.at(cyclesIndex(unit)) = trip.legCount();
    }
    return increments;
}

AirframeTimes storedIncrements(const TripHdr& header, const AircraftType& type) {
    AirframeTimes increments{};
    for (int unit = 1; unit <= unitsOf(type); ++unit) {
        // Blank for an engine that the aircraft's type did not have when the trip was saved.
        if (header.isBlank(TripHdr::minutesAdded(unit))) continue;
        // Negative stored minutes count as zero, while the cycles are taken as they stand.
        increments.at(minutesIndex(unit)) = std::max(header[TripHdr::minutesAdded(unit)], 0);
        increments.at(cyclesIndex(unit)) = header[TripHdr::cyclesAdded(unit)];
    }
    return increments;
}

AirframeTimes incrementsOf(const std::optional<Trip>& trip, const AircraftType& type) {
    return trip ? acftTimeCalc(*trip, type) : AirframeTimes{};
}

}  // namespace

AirframeTimes acftTimeCalc(const Trip& trip, const AircraftType& type) {
    return trip.header.hasIncrements() ? storedIncrements(trip.header, type) : legIncrements(trip, type);
}

// Writes the units of this type only; header fields of further engines keep what they held. The
// mark is set along with the figures.
void acftTimeStore(Trip& trip, const AircraftType& type, const AirframeTimes& increments) {
    for (int unit = 1; unit <= unitsOf(type); ++unit) {
        trip.header.set(TripHdr::minutesAdded(unit), increments.at(minutesIndex(unit)));
        trip.header.set(TripHdr::cyclesAdded(unit), increments.at(cyclesIndex(unit)));
    }
    trip.header.set(TripHdr::incrementsMark, 'S');
}

bool acftTimeFlag(const Trip& trip, const AircraftType& type) {
    // Tells whether stored increments differ from what the legs give. Without stored ones both
    // sides come from the legs, so the answer is false.
    return acftTimeCalc(trip, type) != legIncrements(trip, type);
}

std::optional<AircraftTimeState> acftTimeLoad(const Logsheet& sheet) {
    const auto found = sheet.program.aircraft.find<AircraftRec>(sheet.aircraft.acftReg());
    if (!found) return std::nullopt;
    const AircraftRec& record = *found;

    AircraftTimeState state{.manualUpdate = std::string(record[AircraftRec::manualUpdate]),
                            .lastLogUpdate = std::string(record[AircraftRec::lastLogUpdate])};
    state.setAfterTrip = isBefore(sheet.trip, state.manualUpdate, sheet.program.station.settings);
    const AircraftType& type = sheet.aircraft.type;
    // Uses the trip as it was opened, not as edited since, because that is the share the stored
    // totals may already hold.
    if (sheet.tripRec) state.contained = acftTimeCalc(sheet.asOpened, type);
    for (int index = 0; index < timesInUse(type); ++index) {
        const int total = record.storedTotal(index + 1);
        const int contained = state.contained.at(index);
        state.stored.at(index) = total;
        // A total of 5000 that contains 90 shows 4910 without the trip. A total of 60 is too small
        // to contain 90, so it is left at 60 and does not go negative.
        state.totals.at(index) = total >= contained ? total - contained : total;
    }
    return state;
}

int AircraftTimeState::totalWith(int index, double increment) const {
    // Swaps the trip's old share for a new increment: 5000 stored, 90 contained and 120 new give
    // 5030. The sum is made in double and rounded at the end, so a fractional increment counts,
    // and a result below zero becomes 0.
    const double total = static_cast<double>(stored.at(index)) - contained.at(index) + increment;
    return std::max(roundToInt(total), 0);
}

void updAcftTimes(const Logsheet& sheet, const Posting& posting) {
    Table& aircraft = sheet.program.aircraft;
    const std::optional<int> number = aircraft.idxFind(sheet.aircraft.acftReg());
    if (!number) return;
    auto record = aircraft.get<AircraftRec>(*number);
    const Settings& settings = sheet.program.station.settings;
    const Posting counted = postingSince(posting, record[AircraftRec::manualUpdate], settings);
    // With no trip left to count, the record is not rewritten and its last update date stays.
    if (!counted.out && !counted.in) return;

    const AirframeTimes out = incrementsOf(counted.out, sheet.aircraft.type);
    const AirframeTimes in = incrementsOf(counted.in, sheet.aircraft.type);
    // Runs over all the totals a record has, not just those of the type, so that those beyond the
    // type's units are set to zero.
    for (int index = 0; index < AircraftRec::total.count; ++index) {
        // An absent trip gives zeros, so one formula serves a new, a changed and a removed trip.
        // Replacing 90 minutes by 120 takes 5000 to 5030; removing the trip takes it to 4910.
        const double total =
            static_cast<double>(record.storedTotal(index + 1)) - out.at(index) + in.at(index);
        const bool inUse = index < timesInUse(sheet.aircraft.type);
        record.set(AircraftRec::total(index + 1), inUse ? std::max(roundToInt(total), 0) : 0);
    }
    record.set(AircraftRec::lastLogUpdate, latestDate(record[AircraftRec::lastLogUpdate], counted, settings));
    aircraft.rewrite(*number, record.bytes());
}

}  // namespace kova
