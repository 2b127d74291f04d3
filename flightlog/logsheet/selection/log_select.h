#pragma once

#include "flightlog/logsheet/logsheet.h"

namespace kova {

/// One item of the logsheet menu: asks for an aircraft and a trip and works on that trip, again and again
/// until the user quits. For the daily trip information sheet it does so once.
void logSelect(TripKeep& program, LogMode mode);

}  // namespace kova
