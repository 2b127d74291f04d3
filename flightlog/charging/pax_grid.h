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

/// The rate tables as they apply to the open trip.
RateTables tripRates(const Logsheet& sheet);

/// A leg's settings, and its passengers with the charges last stored. Changes nothing.
ChargedLeg paxLoad(const Logsheet& sheet, int legNo);

/// Works out a loaded leg's charges afresh, if the company charges its passengers.
void paxCharges(const Logsheet& sheet, int legNo, const RateTables& rates, ChargedLeg& leg);

/// Stores a leg's settings, passengers and charges in the open trip.
void paxSave(Logsheet& sheet, int legNo, const ChargedLeg& leg);

/// Every leg of the trip with its charges worked out afresh, as the passenger screen would. Changes nothing.
std::vector<ChargedLeg> chargeTrip(const Logsheet& sheet);

/// Gives every leg its share of the costs as they are now, and works out and stores its passengers' charges.
void updPaxChg(Logsheet& sheet);

/// Carries the legs' fuel costs into the trip's costs.
void updDirCost(Logsheet& sheet);

/// After the legs have changed: updates the direct costs and then, with charging on, the charges.
void updCostPax(Logsheet& sheet);

}  // namespace kova
