#pragma once

// The last questions of a selection, each in a box over the screen before it. Each returns F1 to go on, F5
// to go back or F10 to quit.

#include "reports/selection/selection.h"

namespace kova {

/// Which leg types are included. The answer is kept for the next report.
Key legTypeSel(OpsTally& program, Selection& selection);

/// Whether the company's passengers can be grouped in more than one way.
bool offersFormats(const Company& company);
/// What the passengers are grouped by.
Key formatSel(Console& console, Selection& selection);

/// The airports that the legs are to start from or head for, if any.
Key cityEntry(OpsTally& program, Selection& selection);

}  // namespace kova
