#pragma once

#include <string_view>

#include "reports/ops_tally.h"

namespace kova {

/// The department utilization report: each department's share of the flying and of the charges.
void deptUtilRpt(OpsTally& program, std::string_view reptTitle);

}  // namespace kova
