#pragma once

#include "flightlog/trip_keep.h"

namespace kova::sample {

/// Saves the trips of the small department, whose master data must be there.
void addSmallTrips(TripKeep& program);

}  // namespace kova::sample
