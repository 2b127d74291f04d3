#pragma once

// What follows from the entries of a leg, and what they must agree on.

#include <optional>
#include <string>
#include <string_view>

#include "records/trips.h"

namespace kova {

/// The fields of a leg, numbered as their help topics are.
struct LegField {
    enum Number {
        From = 1,
        To,
        Distance,
        TimeOut = 6,  ///< 4 and 5 are the crew codes of a trip without a crew grid, which are never shown
        TimeOff,
        TimeOn,
        TimeIn,
        BlockTime,
        FlightTime,
        NightTime,
        NightTakeOff,
        NightLanding,
        InstrumentTime,
        Approach,
        FuelBought,
        FuelCost,
        FuelOut,
        FuelIn,
        FuelBurned,
        FuelFlow,
        FirTime,
    };
};

/// A number for a field, and its text. Less than a hundredth is 0 with no text.
struct Figure {
    double value = 0;
    std::string text;
};

Figure figureOf(double value);

/// The hours from one time of day to another, which may lie past midnight.
Figure elapsedTime(double start, double end);
/// The hours between two meter readings, cut to tenths.
Figure hobbsTime(double off, double on);
Figure fuelBurned(double out, double in);
/// The fuel burned in an hour, cut to four digits.
Figure fuelFlow(double burned, double hours);

inline constexpr std::string_view tooMuchFuel = " VALUE AT CURSOR MUST BE LESS THAN 32000 THIS VERSION.";

/// Why a leg cannot be left, and where to mend it.
struct LegFault {
    int field = 0;
    std::string_view message;
};

/// The first fault of a leg, if it has any.
std::optional<LegFault> findLegFault(const TripLeg& leg, bool hobbsMode);

/// Whether a leg has nothing but what it takes over from the one before: departure and meter reading.
bool isEmptyLeg(const TripLeg& leg);

/// Whether a leg has both its airports.
bool hasRoute(const TripLeg& leg);

}  // namespace kova
