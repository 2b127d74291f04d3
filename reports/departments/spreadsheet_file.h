#pragma once

#include "reports/departments/usage.h"

namespace kova {

/// Writes the figures as DEPTUTIL.PRN, if a directory has been named for it, and tells the user how that
/// went.
void exportUsage(OpsTally& program, const DepartmentUsage& all);

}  // namespace kova
