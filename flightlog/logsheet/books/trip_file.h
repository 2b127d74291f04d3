#pragma once

// Finding and reading the stored trips of an aircraft.

#include <optional>
#include <string>

#include "flightlog/logsheet/logsheet.h"

namespace kova {

/// The header record of the last trip, if there is any.
std::optional<int> lastTrip(const RecordFile& tripFile);

/// How a blank log number is taken in a search.
enum class BlankLogNumber { MatchesBlank, MatchesAny };

/// The header record of the newest trip with this key. Without a date, the log number alone decides.
std::optional<int> findTrip(const RecordFile& tripFile, const TripKey& key, BlankLogNumber blankLogNumber);

/// The trip whose header is record `tripRec`.
Trip readTrip(const LogAircraft& aircraft, int tripRec);

/// The date text of the nearest trip before record `tripRec` that is of another date; blanks if there is
/// none.
std::string prevTripDate(const RecordFile& tripFile, int tripRec, std::string_view dateText);

}  // namespace kova
