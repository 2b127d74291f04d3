#pragma once

// Each of these is one transaction over the trip files, the charge file, the aircraft's and the crew's
// totals, the period summary and the last-update files. When one fails the user has been told, no file has
// changed, and the logsheet is as it was.

#include "flightlog/logsheet/logsheet.h"

namespace kova {

enum class SaveResult {
    Saved,
    DuplicateKey,  ///< another trip has this date and log number; the user has not been told
    Failed,
};

/// Adds a new trip at its place, or rewrites a stored one. The logsheet is then that of a stored trip.
[[nodiscard]] SaveResult flogSave(Logsheet& sheet);

/// Removes the stored trip.
[[nodiscard]] SaveResult deleteTrip(Logsheet& sheet);

/// Moves the stored trip to another date and log number.
[[nodiscard]] SaveResult rekeyTrip(Logsheet& sheet, const TripKey& key);

}  // namespace kova
