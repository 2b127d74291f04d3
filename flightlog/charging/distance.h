#pragma once

#include "records/company.h"
#include "toolkit/values/coordinates.h"

namespace kova {

/// The great-circle distance between two places, cut to whole nautical miles.
float gcDistance(Coordinates from, Coordinates to);

/// The distance flown between two places: the great circle and the company's allowance for routing.
float distCalc(Coordinates from, Coordinates to, const Company& company);

}  // namespace kova
