#pragma once

#include <optional>

#include "flightlog/trip_keep.h"
#include "records/charges.h"
#include "toolkit/tables/browser.h"

namespace kova {

/// The codes of those who can be charged. The clients are opened only for a leg that is charged to one.
class PartyCodes {
public:
    /// The rows are those of the first lines of the two pick windows.
    PartyCodes(TripKeep& program, int passengerRow, int clientRow);

    CodeSource* passengers() { return &passengers_; }
    /// The clients when a client is charged, else the passengers.
    CodeSource* forMode(ChargeTo mode);

private:
    TripKeep& program_;
    int clientRow_;
    TableCodes passengers_;
    std::optional<TableCodes> clients_;
};

}  // namespace kova
