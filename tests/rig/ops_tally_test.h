#pragma once

#include "reports/ops_tally.h"
#include "tests/rig/station_test.h"

namespace kova::test {

/// A test of a screen or a report of OPSTALLY.
class OpsTallyTest : public AppTest<OpsTally, OpenWording::Short> {};

}  // namespace kova::test
