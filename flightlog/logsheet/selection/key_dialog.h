#pragma once

#include <optional>

#include "flightlog/logsheet/selection/schedule_file.h"

namespace kova {

/// What the user has said about which trip is meant.
struct TripRequest {
    enum class Outcome { Given, OtherAircraft, Quit };

    Outcome outcome = Outcome::Given;
    TripKey key;
    std::optional<int> tripRec;              ///< the stored trip that was selected in the browser
    std::optional<ScheduledTrip> scheduled;  ///< the schedule that was retrieved for a new trip
};

/// Shows the aircraft's last entry, and asks for a date and a log number.
TripRequest askForTrip(TripKeep& program, const LogAircraft& aircraft, LogMode mode);

}  // namespace kova
