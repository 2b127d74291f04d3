#pragma once

// What a trip adds to its aircraft's airframe and engine totals.

#include <array>
#include <optional>
#include <string>

#include "flightlog/logsheet/books/posting.h"

namespace kova {

/// Minutes and cycles in turn, as AircraftRec::total numbers them, at index 0 to 9.
using AirframeTimes = std::array<int, AircraftRec::total.count>;

/// How many of the times an aircraft has: two for the airframe and two for each engine.
constexpr int timesInUse(const AircraftType& type) {
    return 2 * type.engCount + 2;
}

/// The trip's increments: those stored with it, else those that its legs give.
AirframeTimes acftTimeCalc(const Trip& trip, const AircraftType& type);
/// Stores increments with the trip.
void acftTimeStore(Trip& trip, const AircraftType& type, const AirframeTimes& increments);
/// Whether the trip has stored increments other than those that its legs give.
bool acftTimeFlag(const Trip& trip, const AircraftType& type);

/// An aircraft's totals without the open trip.
struct AircraftTimeState {
    /// Each total less what the trip as opened put into it; a total smaller than that stays as it is.
    AirframeTimes totals{};
    std::string manualUpdate;
    std::string lastLogUpdate;
    /// The totals were set by hand after the trip's date, so the trip no longer changes them.
    bool setAfterTrip = false;

    /// The total that a save writes with this increment: the stored total, less what the trip as opened put
    /// into it, plus the increment, and never below 0.
    int totalWith(int index, double increment) const;

    AirframeTimes stored{};
    AirframeTimes contained{};
};

/// Nothing when the aircraft is no longer in the database.
std::optional<AircraftTimeState> acftTimeLoad(const Logsheet& sheet);

/// The aircraft's step of a save: adds the difference that the posting makes to its record as it stands now.
void updAcftTimes(const Logsheet& sheet, const Posting& posting);

}  // namespace kova
