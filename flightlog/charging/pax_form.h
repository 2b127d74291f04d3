#pragma once

#include "flightlog/charging/pax_display.h"

namespace kova {

/// Lets the user enter the open leg's passengers row by row, until a function key, which is returned.
Key enterPassengers(OpenLeg& leg);

}  // namespace kova
