/*
 * Moves a trip's key in and out of its header, and converts the stored fields of its legs into
 * figures that can be added up. Totals are built leg by leg, with the header deciding for the
 * whole trip which field supplies the flight time.
 */
#include "flightlog/logsheet/trip.h"

#include "toolkit/values/numbers.h"

namespace kova {

TripKey Trip::key() const {
    return {roundToInt(valueOf(header[TripHdr::dateKey])), std::string(header[TripHdr::dateText]),
            std::string(header[TripHdr::logNumber])};
}

// The numeric date and its text are stored side by side and neither is derived from the other, so
// the caller has to pass a matching pair.
void Trip::setKey(const TripKey& key) {
    header.set(TripHdr::dateKey, dateKey(key.tripDate));
    header.set(TripHdr::dateText, key.tripDateText);
    header.set(TripHdr::logNumber, key.tripLogNo);
}

// A figure added to the struct has to be added here as well, or legTotals leaves it out.
LegFigures& LegFigures::operator+=(const LegFigures& other) {
    distance += other.distance;
    blockTime += other.blockTime;
    flightTime += other.flightTime;
    nightTime += other.nightTime;
    instrumentTime += other.instrumentTime;
    fuelBought += other.fuelBought;
    fuelCost += other.fuelCost;
    fuelBurned += other.fuelBurned;
    approaches += other.approaches;
    return *this;
}

LegFigures legFigures(const TripLeg& leg, bool hobbsMode) {
    // Converted to float before dividing, so 90 minutes give 1.5 hours and not 1.
    const auto hours = [&](Int16Field duration) { return static_cast<float>(leg.minutes(duration)) / 60; };
    // A distance above the longest allowed counts as 0 below, which keeps it out of the totals.
    const int distance = leg.count(TripLeg::distance);
    // A blank approach or VFR counts as none; any other entry counts as one.
    const bool visual = leg.isBlank(TripLeg::approach) || leg[TripLeg::approach] == "VFR";
    return {
        .distance = distance <= TripLeg::longestDistance ? distance : 0,
        .blockTime = hours(TripLeg::blockTime),
        .flightTime =
            hobbsMode ? static_cast<float>(leg.amount(TripLeg::hobbsTime)) : hours(TripLeg::flightTime),
        .nightTime = hours(TripLeg::nightTime),
        .instrumentTime = hours(TripLeg::instrumentTime),
        .fuelBought = leg.count(TripLeg::fuelBought),
        .fuelCost = leg.amount(TripLeg::fuelCost),
        .fuelBurned = leg.count(TripLeg::fuelBurned),
        .approaches = visual ? 0 : 1,
    };
}

LegFigures legFigures(const Trip& trip, int legNo) {
    return legFigures(trip.leg(legNo).record, trip.header.hobbsMode());
}

LegFigures legTotals(const Trip& trip) {
    LegFigures totals;
    for (int legNo = 1; legNo <= trip.legCount(); ++legNo) totals += legFigures(trip, legNo);
    return totals;
}

}  // namespace kova
