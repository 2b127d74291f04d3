#pragma once

#include "reports/common/trip_reader.h"

namespace kova {

/// Calls `visit(header, leg)` for each leg that an aircraft flew in a date range, in the order of its trips.
/// False: the user has stopped it with Esc.
template <class Visit>
[[nodiscard]] bool scanLegs(OpsTally& program, const AircraftRec& aircraft, const DateRange& range,
                            Visit visit) {
    for (TripReader trip(program.files, aircraft, range); trip.next();) {
        for (const TripLeg& leg : trip.legs()) visit(trip.header(), leg);
        if (program.console.escapeTyped()) return false;
    }
    return true;
}

}  // namespace kova
