#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "flightlog/trip_keep.h"
#include "sample/trip_builder.h"

namespace kova::bench {

/// How much there is to work on.
struct Size {
    std::string_view name;  ///< also that of its data directory
    int tripsPerAircraft = 0;
    int reportLines = 0;  ///< of the text for the viewer
    int clients = 0;      ///< the table for the look-ups
    /// Each passenger's charge typed in, with cents of its own, as in a department that charges by hand;
    /// otherwise the charging rules work it out from a few rates and times, so that charges repeat.
    bool typedCharges = false;
};

inline constexpr int aircraftCount = 10;
inline constexpr int legsPerTrip = 3;
inline constexpr int passengersPerLeg = 4;

inline constexpr Size fullSize{"full", 2'000, 250'000, 30'000};
inline constexpr Size tenthSize{"tenth", 200, 25'000, 30};
inline constexpr Size typedSize{"typed", 2'000, 250'000, 30'000, true};

/// Every trip lies between these days.
inline constexpr NumericDate beforeAllTrips = 10'01'01;
inline constexpr NumericDate afterAllTrips = 79'12'31;

inline constexpr std::string_view longReportFile = "LONG.TXT";

// Everything is numbered from 0.
std::string registration(int aircraft);
std::string clientCode(int client);

/// A trip with crew, fuel and passengers, who and which depend on the seed alone.
sample::TripBuilder madeUpTrip(NumericDate date, std::string_view logNumber, unsigned seed,
                               bool typedCharges);

/// Fills an empty data directory. Each aircraft flies once a day until last month, and each trip goes through
/// the real save.
void buildDepartment(TripKeep& program, const Size& size);

}  // namespace kova::bench
