#pragma once

#include "flightlog/logsheet/logsheet.h"

namespace kova {

/// Builds the daily trip information sheet of the open trip, and prints it or shows it in the viewer.
void tripSheet(const Logsheet& sheet);

}  // namespace kova
