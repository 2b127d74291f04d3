#pragma once

#include <string_view>

#include "reports/ops_tally.h"

namespace kova {

/// Runs the passenger summary, the passenger survey or the SIFL summary, from the selection to the viewer.
void paxSummary(OpsTally& program, ReptKind kind, std::string_view reptTitle);

}  // namespace kova
