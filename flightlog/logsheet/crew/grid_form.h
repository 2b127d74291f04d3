#pragma once

// The lower part of the crew screen: six legs at a time, each with its nine crew positions.

#include <string>
#include <vector>

#include "flightlog/logsheet/crew/crew_grid.h"
#include "flightlog/logsheet/logsheet.h"

namespace kova {

/// Draws the grid's rows from one leg on.
void crewGridRows(const Logsheet& sheet, const CrewGrid& grid, int firstLeg = 1);

/// Lets the user fill in the grid, which has at least one leg, with the codes that begin the items of
/// `members`. Returns the function key that left it.
Key crewGrid(const Logsheet& sheet, CrewGrid& grid, std::vector<std::string> members);

}  // namespace kova
