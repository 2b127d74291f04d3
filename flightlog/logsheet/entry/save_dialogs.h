#pragma once

// What the user is asked when a trip is saved, deleted or moved to another date and log number.

#include "flightlog/logsheet/logsheet.h"

namespace kova {

/// Saves the trip, asking for another date and log number for as long as they are taken. False: nothing has
/// been written, and the logsheet and the screen are as they were.
[[nodiscard]] bool saveLogsheet(Logsheet& sheet);

/// Shows the stored trip's header and, by the logsheet's mode, offers to delete it or asks for its new key.
void delTripAsk(Logsheet& sheet);

}  // namespace kova
