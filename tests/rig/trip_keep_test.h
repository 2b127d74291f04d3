#pragma once

#include "flightlog/trip_keep.h"
#include "tests/rig/station_test.h"

namespace kova::test {

/// A test of a screen of TRIPKEEP.
class TripKeepTest : public AppTest<TripKeep, OpenWording::Full> {};

}  // namespace kova::test
