#pragma once

#include "reports/periods/period_sheet.h"

namespace kova {

/// The lines of each report, below its heading.
void layOutOperations(PeriodSheet& sheet);
void layOutUtilization(PeriodSheet& sheet);

}  // namespace kova
