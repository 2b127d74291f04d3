#pragma once

// The screens of the System.Options menu.

#include "flightlog/trip_keep.h"

namespace kova {

/// System Control: the company's name and its recordkeeping options, which then take effect.
void sysControl(TripKeep& app);

/// Define Leg Types.
void legTypes(TripKeep& app);
/// Define Cost Categories.
void costCats(TripKeep& app);

/// SIFL Rate Table.
void siflTable(TripKeep& app);
/// City Pair Rate Table.
void cityPairTbl(TripKeep& app);
/// Radius Rate Table.
void radiusTbl(TripKeep& app);

}  // namespace kova
