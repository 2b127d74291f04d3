#pragma once

// Registrations and crew codes become file names, so a new one must not name a file that is somebody else's.

#include <optional>
#include <string>
#include <string_view>

#include "flightlog/trip_keep.h"

namespace kova {

/// Why an aircraft cannot be given this registration in place of `former`, which is blank for a new aircraft.
/// The answer is a message for line 25.
std::optional<std::string> registrationFault(TripKeep& app, std::string_view registration,
                                             std::string_view former);

/// Why a crewmember cannot be given this code.
std::optional<std::string> crewCodeFault(TripKeep& app, std::string_view code);

/// Whether a logsheet has ever been saved under a registration, be it of an aircraft since deleted.
bool hasLogsheets(Files& files, std::string_view registration);

}  // namespace kova
