#pragma once

#include <array>
#include <span>
#include <string>

#include "records/trips.h"
#include "toolkit/values/dates.h"

namespace kova {

/// What tells one trip of an aircraft from another.
struct TripKey {
    NumericDate tripDate = 0;
    std::string tripDateText = blanks(TripHdr::dateText.width);
    std::string tripLogNo = blanks(TripHdr::logNumber.width);
};

struct Leg {
    TripLeg record;
    TripXLeg extension;

    bool operator==(const Leg&) const = default;
};

/// A trip in memory: the very records that a save writes. The header says how many of its legs count.
struct Trip {
    TripHdr header;
    TripXHdr extension;
    std::array<Leg, maxLegs> allLegs;

    int legCount() const { return header.legCount(); }
    void setLegCount(int count) { header.set(TripHdr::legs, count); }
    /// Leg 1 to 20.
    Leg& leg(int legNo) { return allLegs.at(legNo - 1); }
    const Leg& leg(int legNo) const { return allLegs.at(legNo - 1); }
    /// The legs that count.
    std::span<Leg> legs() { return std::span(allLegs).first(legCount()); }
    std::span<const Leg> legs() const { return std::span(allLegs).first(legCount()); }

    TripKey key() const;
    void setKey(const TripKey& key);

    bool operator==(const Trip&) const = default;
};

/// What a leg, or a whole trip, adds to the totals. Whatever was left blank is 0.
///
/// The figures always come from the stored records, so that what a save takes out for the old state of a trip
/// is exactly what an earlier save put in.
struct LegFigures {
    int distance = 0;  ///< nautical miles
    float blockTime = 0;
    float flightTime = 0;  ///< the Hobbs time in Hobbs mode
    float nightTime = 0;
    float instrumentTime = 0;
    int fuelBought = 0;
    double fuelCost = 0;
    int fuelBurned = 0;
    int approaches = 0;  ///< other than visual ones

    LegFigures& operator+=(const LegFigures& other);
};

LegFigures legFigures(const TripLeg& leg, bool hobbsMode);
LegFigures legFigures(const Trip& trip, int legNo);
/// The sum over the trip's legs.
LegFigures legTotals(const Trip& trip);

}  // namespace kova
