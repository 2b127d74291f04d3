#pragma once

#include "toolkit/station/station.h"

namespace kova {

/// Asks for a command and runs it; "COMMAND" opens the command interpreter itself. The screen comes back
/// as it was, and since the command runs in a process of its own, so does the current directory.
void dosCmd(Station& station);

}  // namespace kova
