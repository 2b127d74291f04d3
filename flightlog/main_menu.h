#pragma once

#include "toolkit/station/program.h"

namespace kova {

inline constexpr Program recordkeeping{
    .id = tripKeepProgram,
    .title = "FLIGHT LOG RECORDKEEPING",
    .version = "5.21",
    .ownSwitches = "  TESTNET    print a line on LPT1 for every file opened\n",
};

/// TRIPKEEP from start-up until the user leaves it. A choice of another program ends it with a HandOver.
void flogMain(Station& station);

}  // namespace kova
