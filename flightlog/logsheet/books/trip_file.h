#pragma once

// Finding, reading and placing the stored trips of an aircraft.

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

/// The trip whose header is record `tripRec`. Legs that the header counts but the file lacks are left out.
Trip readTrip(const LogAircraft& aircraft, int tripRec);

/// What a date that the trip at `tripRec` has set falls back to without it: the date text of the latest other
/// trip that is not of a later day; blanks if there is none.
std::string prevTripDate(const RecordFile& tripFile, int tripRec);

// The next three are steps of a transaction. The extension file follows the trip file record for record.

/// Writes a trip at its place in the order of date key and log number, and returns its header record.
int insertTrip(LogAircraft& aircraft, const Trip& trip, bool withExtension);
/// Writes a trip in place of the one at `tripRec`.
void replaceTrip(LogAircraft& aircraft, int tripRec, const Trip& trip, bool withExtension);
void removeTrip(LogAircraft& aircraft, int tripRec);

}  // namespace kova
