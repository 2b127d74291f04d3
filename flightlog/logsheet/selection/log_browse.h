#pragma once

#include <optional>

#include "flightlog/logsheet/logsheet.h"

namespace kova {

/// Pages through an aircraft's stored logsheets and returns the header record of the one selected. While a
/// logsheet is being added they can only be looked at. The screen is left as it was found.
std::optional<int> logBrowse(Console& console, const LogAircraft& aircraft, LogMode mode);

}  // namespace kova
