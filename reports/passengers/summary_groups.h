#pragma once

#include "reports/passengers/pax_work.h"
#include "reports/selection/selection.h"

namespace kova {

/// Writes and offers the passenger summary: the legs of each department, requester and authorizer, then the
/// totals. Esc abandons it.
void groupedSummary(OpsTally& program, const Selection& selection, PaxWork& work);

}  // namespace kova
