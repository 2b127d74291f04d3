#pragma once

#include <string_view>

#include "reports/ops_tally.h"

namespace kova {

/// The airport pair analysis: the flights from each airport to each other, in an order of the user's choice.
void aptPairRpt(OpsTally& program, std::string_view reptTitle);

}  // namespace kova
