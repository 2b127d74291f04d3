#pragma once

// Turns the legs of the chosen trips into lines: one for each passenger, and one for each party.

#include <optional>
#include <string_view>
#include <unordered_map>

#include "reports/passengers/pax_work.h"
#include "reports/selection/selection.h"
#include "toolkit/values/times.h"

namespace kova {

/// Adds the lines of one aircraft that the selection's report needs. False when the user has pressed Esc.
bool paxExtract(OpsTally& program, const Selection& selection, const AircraftRec& aircraft, PaxWork& work);

/// A stored flight or block time. One that is no time is complained of on line 25, and gives nothing.
std::optional<ClockTime> checkedTime(Console& console, int stored);

/// Stored times as checkedTime reads them, each worked out once; one that is no time is complained of each
/// time it is met.
class CheckedTimes {
public:
    explicit CheckedTimes(Console& console) : console_(console) {}

    /// Good until the next call.
    const std::optional<ClockTime>& checked(int stored);

private:
    Console& console_;
    std::unordered_map<int, std::optional<ClockTime>> known_;  ///< the times, never nothing
    std::optional<ClockTime> none_;
};

/// Whether the passenger with this code is to be reported.
bool paxSelected(const Selection& selection, std::string_view code);

}  // namespace kova
