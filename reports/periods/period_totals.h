#pragma once

// The figures of the two period reports. They come from the period summaries, never from the trips.

#include <array>
#include <span>
#include <vector>

#include "records/periods.h"
#include "reports/selection/selection.h"

namespace kova {

/// Gallons in a pound of fuel.
inline constexpr float lb2Gal = 0.14749262F;

/// The legs of one leg type.
struct LegTypeTotals {
    double legs = 0;
    double hours = 0;
    double distance = 0;
};

/// The legs of one distance band. Its fuel is as it was stored.
struct BandTotals {
    double legs = 0;
    double passengers = 0;
    double hours = 0;
    double fuel = 0;
};

/// What a stored figure is multiplied by for a report.
struct UnitFactors {
    double distance = 1;
    double fuelBurned = 1;
};

UnitFactors unitFactors(const Company& company, const AircraftRec& aircraft);

/// What was flown and spent in one reporting period. Type, band or category n is at index n - 1.
struct PeriodTotals {
    double trips = 0;
    double legs = 0;
    double tripPassengers = 0;
    double legPassengers = 0;
    double distance = 0;
    double paxDistance = 0;
    double blockHours = 0;
    double flightHours = 0;
    double fuelAdded = 0;
    double fuelConsumed = 0;
    std::array<LegTypeTotals, legTypeCount> ofType{};
    std::array<BandTotals, bandCount> inBand{};
    std::array<double, directCostCount> directCost{};
    std::array<double, fixedCostCount> fixedCost{};

    void add(const PeriodRec& month, const UnitFactors& factors);

    double directTotal() const;
    double fixedTotal() const;
    double totalCosts() const { return directTotal() + fixedTotal(); }
    double ferryHours() const;
    /// The passengers aboard on the leg types that carry any: for each leg, or for each mile.
    double averagePassengers(const ReportSettings& settings) const;
};

/// A report's three columns.
using PeriodColumns = std::array<PeriodTotals, 3>;

/// The month of a summary as YYMM.
int periodCodeOf(const PeriodRec& month);
/// A cost as it is stored; 0 where it was left blank.
double costOf(const PeriodRec& month, LongPackedField cost);

/// An aircraft's period summaries, in the order of their file.
std::vector<PeriodRec> readSummaries(const RecordFile& file);
std::vector<PeriodRec> readSummaries(Files& files, const AircraftRec& aircraft);

/// Adds each summary to every column whose period includes it.
void addSummaries(PeriodColumns& columns, const Periods& periods, std::span<const PeriodRec> summaries,
                  const UnitFactors& factors);

}  // namespace kova
