#pragma once

// The two reports that compare three periods.

#include <string_view>

#include "reports/ops_tally.h"

namespace kova {

/// Aircraft Operations: what was flown and what it cost. For a single aircraft the month's costs are entered
/// first.
void opsRpt(OpsTally& program, std::string_view reptTitle);

/// Aircraft Utilization: hours, legs and passengers by leg type and by distance.
void utilRpt(OpsTally& program, std::string_view reptTitle);

}  // namespace kova
