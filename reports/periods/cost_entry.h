#pragma once

#include "reports/ops_tally.h"

namespace kova {

/// Lets the user review a month's direct costs and enter its fixed costs, if the aircraft has a summary of
/// that month. Each screen is stored as it is left. False when the user quits.
bool costEntry(OpsTally& program, const AircraftRec& aircraft, const Month& month);

}  // namespace kova
