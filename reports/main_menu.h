#pragma once

#include "toolkit/station/program.h"

namespace kova {

inline constexpr Program operationalReports{
    .id = opsTallyProgram,
    .title = "OPERATIONAL REPORTS",
    .version = "6.02",
    .ownSwitches =
        "  DEPTREQ    passenger reports leave a requester's passengers ungrouped\n"
        "  RECALC     passenger reports ignore the stored charges\n",
    .wording = OpenWording::Short,
};

/// OPSTALLY from start-up until the user leaves it. A choice of another program ends it with a HandOver.
void reptMain(Station& station);

}  // namespace kova
