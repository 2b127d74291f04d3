#pragma once

#include "flightlog/trip_keep.h"

namespace kova::sample {

/// A day of an earlier month; 1 is last month.
NumericDate monthsAgo(const TripKeep& program, int months, int day);

/// Saves the trips of the small department, whose master data must be there.
void addSmallTrips(TripKeep& program);

}  // namespace kova::sample
