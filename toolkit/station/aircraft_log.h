#pragma once

// Every aircraft has a notepad, which can be opened from any screen.

#include <string_view>

#include "toolkit/station/station.h"
#include "toolkit/tables/table.h"

namespace kova {

/// Lets the user choose one of the table's aircraft, starting on `current`, and opens its notepad. The
/// table's key is the registration. The screen is left as it was found.
void acftLogPick(Station& station, const Table& aircraft, std::string_view current);

}  // namespace kova
