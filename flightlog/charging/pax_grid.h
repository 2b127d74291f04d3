#pragma once

// Moving a leg's passengers and charges between the open trip and the passenger grid.

#include "flightlog/charging/leg_charge.h"

namespace kova {

/// One leg as it is charged.
struct ChargedLeg {
    LegChargeSettings settings;
    PaxGrid grid;
    double rate = 0;  ///< the rate in force: the typed one, or the radius table's for the leg's distance
};

/// Every leg of the trip with its charges worked out afresh, as the passenger screen would. Changes nothing.
std::vector<ChargedLeg> chargeTrip(const Logsheet& sheet);

/// Works out and stores the passenger charges of every leg.
void updPaxChg(Logsheet& sheet);

/// After the legs have changed: carries their fuel costs into the trip's costs, then updates the charges.
void updCostPax(Logsheet& sheet);

}  // namespace kova
