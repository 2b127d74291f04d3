#pragma once

#include <string_view>

#include "reports/ops_tally.h"

namespace kova {

/// The trip summary: a line for each leg, with totals by month and by aircraft.
void tripSumRpt(OpsTally& program, std::string_view reptTitle);

}  // namespace kova
