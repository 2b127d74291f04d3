#pragma once

#include <optional>
#include <span>
#include <string>

#include "records/trips.h"
#include "reports/selection/selection.h"

namespace kova {

/// Reads one aircraft's trips in a date range, front to back. It changes and creates no file.
///
///     for (TripReader trip(files, aircraft, range); trip.next();) {
///         for (const TripLeg& leg : trip.legs()) ...
class TripReader {
public:
    TripReader(Files& files, const AircraftRec& aircraft, const DateRange& range);

    /// Moves on to the next trip; false when the range has no more.
    bool next();

    const TripHdr& header() const;
    /// Leg n is at index n - 1.
    std::span<const TripLeg> legs() const;

    // The rest is read only when it is asked for.

    /// The extension records; blank where the trip has none.
    TripXHdr extension() const;
    TripXLeg extension(int legNo) const;
    /// How a leg is charged, if that is on file.
    std::optional<ChgRec> chargeRecord(const TripLeg& leg) const;
    /// The company and department that a passenger slot is charged to, unless it is the passenger's own.
    std::optional<std::string> deptText(const TripXLeg& leg, int slot) const;
};

}  // namespace kova
