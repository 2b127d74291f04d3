#pragma once

#include <string_view>

#include "reports/ops_tally.h"

namespace kova {

/// The fuel purchase report: each purchase, then totals by airport, by state and by aircraft.
void fuelRpt(OpsTally& program, std::string_view reptTitle);

}  // namespace kova
