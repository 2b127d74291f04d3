#pragma once

// The costs of a trip that follow from others.

#include <array>
#include <string>

#include "flightlog/logsheet/trip.h"
#include "records/distance.h"

namespace kova {

/// What a rate comes to over a whole trip.
struct RatedCharge {
    double amount = 0;    ///< 0 for a basis that has no rate
    std::string perUnit;  ///< "/flt hr", "/NM"
};

RatedCharge ratedCharge(ChargeBasis basis, double rate, const LegFigures& totals);

/// The entries of a trip charge.
struct TripCharge {
    struct Cost {
        double amount = 0;
        bool charged = false;
    };

    double charge = 0;
    std::array<Cost, flaggedCostItems.size()> costs;  ///< in the order of flaggedCostItems
    double taxPercent = 0;

    /// Waiting time, limousine, hangar, telephone and other, whether they are charged or not.
    double miscellaneous() const;
    /// On the charge and the costs that are charged, fuel and catering excepted.
    double tax() const;
    double beforeTax() const;
};

/// Whether the trip's costs have been entered leg by leg.
bool hasLegCosts(const Trip& trip);
/// Makes the header's cost items 1 to 7 the sums of the legs' own.
void addUpLegCosts(Trip& trip);

}  // namespace kova
