#pragma once

// The screens of the master databases. Each runs until the user leaves its list.

#include "flightlog/trip_keep.h"

namespace kova {

/// The aircraft, with their specifics and their airframe and engine times.
void acftDb(TripKeep& app);
/// The crewmembers, with their totals, their personal data and their times by aircraft type.
void crewDb(TripKeep& app);
/// The airports.
void airportDb(TripKeep& app);
/// The passengers, and their listing.
void paxDb(TripKeep& app);

}  // namespace kova
