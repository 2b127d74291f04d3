#pragma once

#include "flightlog/trip_keep.h"

namespace kova {

/// Lists all passengers in the report viewer. Does nothing when there are none.
void paxList(TripKeep& app);

}  // namespace kova
