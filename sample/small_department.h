#pragma once

#include "flightlog/trip_keep.h"

namespace kova::sample {

/// Fills an empty data directory with a small flight department: three aircraft based at Teterboro, their
/// crew and passengers, and their trips of the three months before this one. The airports are real; the
/// people, the aircraft and all rates are made up.
void addSmallDepartment(TripKeep& program);

}  // namespace kova::sample
