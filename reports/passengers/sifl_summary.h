#pragma once

#include "reports/passengers/pax_work.h"
#include "reports/selection/selection.h"

namespace kova {

/// Writes and offers the SIFL summary: every flight so valued, and the totals by passenger and by charge-to.
void siflSummary(OpsTally& program, const Selection& selection, const WorkRecords<PaxWorkRec>& lines);

}  // namespace kova
