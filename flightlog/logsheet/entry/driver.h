#pragma once

#include "flightlog/logsheet/logsheet.h"

namespace kova {

/// Does with an open logsheet what its mode asks for: runs the entry screens of a new trip, or deletes,
/// modifies, moves or prints a stored one.
void flogAdd(Logsheet& sheet);

}  // namespace kova
