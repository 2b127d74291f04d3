#pragma once

#include "reports/selection/selection.h"

namespace kova {

/// Writes and offers the passenger summary in its old format: the lines and the totals of each department.
/// False when the user is to make another selection: nothing was found, or Esc has stopped it.
bool oldPaxSummary(OpsTally& program, const Selection& selection);

}  // namespace kova
