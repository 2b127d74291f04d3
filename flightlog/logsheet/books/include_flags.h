#pragma once

// Which costs are charged: a new trip starts with the choice made for the aircraft's last one.

#include <string>

#include "flightlog/logsheet/logsheet.h"

namespace kova {

/// The only record of the aircraft's file of include-cost flags.
struct IncludeRec : Record<TripXHdr::includeFlags.width> {
    static constexpr TextField flags{1, length};
};

/// The flags of the trip last saved with extension records; all "Y" when it had none.
std::string lastIncludeFlags(Files& files, const LogAircraft& aircraft);

/// Notes a trip's flags as the last ones used.
void keepIncludeFlags(Files& files, const LogAircraft& aircraft, const Trip& trip);

}  // namespace kova
