#pragma once

// The two ways in which a new logsheet is filled from the schedule.

#include <optional>

#include "flightlog/logsheet/selection/schedule_file.h"

namespace kova {

/// Lists the aircraft's scheduled trips from the date of its last logsheet up to today, and gives the one
/// that the user picks.
std::optional<ScheduledTrip> schedRetrieve(TripKeep& program, const AircraftRec& aircraft,
                                           std::optional<NumericDate> lastLogged);

/// Offers the trip that is scheduled for a date, if there is one, and gives it if the user wants it.
std::optional<ScheduledTrip> schedRecall(TripKeep& program, const AircraftRec& aircraft, NumericDate date);

}  // namespace kova
