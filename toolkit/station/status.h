#pragma once

#include "toolkit/station/station.h"

namespace kova {

enum class Detail { Short, Full };

/// Writes the free memory and disk space into the lower right of the screen; in full, the stack and string
/// space too.
void memStat(Station& station, Detail detail);

/// The full figures in a window, until a key is typed.
void showStatistics(Station& station);

/// What the menu bar shows beneath it: network and security status, and the short figures.
void statusLines(Station& station);

}  // namespace kova
