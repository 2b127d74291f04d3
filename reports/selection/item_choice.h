#pragma once

// The screens on which up to ten aircraft or passengers are picked from their table.

#include <string_view>
#include <vector>

#include "reports/selection/selection.h"

namespace kova {

/// Both add to and take from the records `chosen` so far, and return the key that left the screen: F1 to
/// report on those, F3 to report on all, F10 to quit and, for passengers, F5 to go back.
Key selectAircraft(OpsTally& program, std::string_view title, std::vector<TableRow>& chosen);
Key selectPassengers(OpsTally& program, std::string_view title, const DateRange& range,
                     std::vector<TableRow>& chosen);

}  // namespace kova
