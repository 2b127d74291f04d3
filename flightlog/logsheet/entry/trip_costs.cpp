/*
 * Works out the trip costs that depend on other entries: a charge from a rate, the sums and tax of
 * a TripCharge, and header totals from the legs. The TripCharge methods differ only in the test
 * they pass to sumOf, which matches costs to flaggedCostItems by index.
 */
#include "flightlog/logsheet/entry/trip_costs.h"

#include "records/company.h"

namespace kova {
namespace {

/// The sum of the costs for which `counts(item, charged)` holds.
template <class Counts>
double sumOf(const TripCharge& trip, Counts counts) {
    double sum = 0;
    for (std::size_t index = 0; index < trip.costs.size(); ++index) {
        const TripCharge::Cost& cost = trip.costs.at(index);
        if (counts(flaggedCostItems.at(index), cost.charged)) sum += cost.amount;
    }
    return sum;
}

}  // namespace

RatedCharge ratedCharge(ChargeBasis basis, double rate, const LegFigures& totals) {
    if (basis == ChargeBasis::FlightHour) return {rate * totals.flightTime, "/flt hr"};
    if (basis == ChargeBasis::BlockHour) return {rate * totals.blockTime, "/blk hr"};
    const std::optional<DistUnit> unit = distUnitOf(static_cast<char>(basis));
    // An empty result has amount 0, which makes the charge screen let the user type the charge.
    if (!unit) return {};
    return {rate * totals.distance * distFactor(*unit), join('/', distAbbr(*unit))};
}

double TripCharge::miscellaneous() const {
    // Relies on the CostItem order: the items that make up the miscellaneous total are numbered
    // after it.
    return sumOf(*this, [](CostItem item, bool) { return item > CostItem::Miscellaneous; });
}

double TripCharge::tax() const {
    const auto isTaxed = [](CostItem item, bool charged) {
        return charged && item != CostItem::FuelOil && item != CostItem::Catering;
    };
    // With a charge of 1000, charged fuel of 200, another charged cost of 50 and 10 percent, the
    // tax is 105, while beforeTax gives 1250.
    return (charge + sumOf(*this, isTaxed)) * taxPercent / 100;
}

double TripCharge::beforeTax() const {
    return charge + sumOf(*this, [](CostItem, bool charged) { return charged; });
}

bool hasLegCosts(const Trip& trip) {
    return trip.header.hasExtension() &&
           costFormOf(trip.extension[TripXHdr::costOptions]) == CostForm::PerLeg;
}

void addUpLegCosts(Trip& trip) {
    for (int item = 1; item <= TripXLeg::costItem.count; ++item) {
        double sum = 0;
        for (const Leg& leg : trip.legs()) sum += leg.extension.amount(TripXLeg::costItem(item));
        // Replaces what the header held; a trip without legs gets zeros.
        trip.header.set(TripHdr::costItem(item), static_cast<float>(sum));
    }
}

}  // namespace kova
