/*
 * Turns an aircraft's monthly summaries into the three columns of a period report. readSummaries
 * loads the months, unitFactors gives the conversions for that aircraft, and addSummaries adds
 * each month to the columns that cover it. Sums are kept as plain totals; averages and cost totals
 * are worked out from them on request, so they stay right however many months and aircraft have
 * been added.
 */
#include "reports/periods/period_totals.h"

#include <numeric>

#include "reports/selection/period_entry.h"
#include "toolkit/values/numbers.h"

namespace kova {
namespace {

constexpr double litresPerGallon = 3.7835;
// Leg type numbers, counted from 1, whose hours ferryHours adds together.
constexpr int passengerFerry = 2;
constexpr int maintenanceFerry = 4;

void addBreakdowns(PeriodTotals& totals, const PeriodRec& month, const UnitFactors& factors) {
    for (int type = 1; type <= legTypeCount; ++type) {
        LegTypeTotals& sum = totals.ofType[type - 1];
        sum.legs += month.count(PeriodRec::legsOfType(type));
        sum.hours += month.amount(PeriodRec::hoursOfType(type));
        // Converted by the same factor as paxDistance, so that averagePassengers can divide one by
        // the other.
        sum.distance += month.amount(PeriodRec::distanceOfType(type)) * factors.distance;
    }
    for (int band = 1; band <= bandCount; ++band) {
        BandTotals& sum = totals.inBand[band - 1];
        sum.legs += month.count(PeriodRec::legsInBand(band));
        sum.passengers += month.count(PeriodRec::passengersInBand(band));
        sum.hours += month.amount(PeriodRec::hoursInBand(band));
        sum.fuel += month.amount(PeriodRec::fuelInBand(band));
    }
}

/// An aircraft's period summaries as they stand at one moment.
RecordFile periodFileOpen(Files& files, const AircraftRec& aircraft) {
    const AircraftFileNames names = acftFileNames(aircraft[AircraftRec::registration]);
    return files.snapshot({{names.aFileName, PeriodRec::length}}).front();
}

}  // namespace

UnitFactors unitFactors(const Company& company, const AircraftRec& aircraft) {
    // Any unit other than "G" is treated as pounds. For such an aircraft 1,000 pounds burned
    // become about 147.5 gallons, or about 558 litres if the company reports in litres.
    const double gallons = aircraft[AircraftRec::fuelUnit] == "G" ? 1 : lb2Gal;
    return {.distance = throughText(distFactor(company.distUnit)),
            .fuelBurned = company.litres ? gallons * litresPerGallon : gallons};
}

void PeriodTotals::add(const PeriodRec& month, const UnitFactors& factors) {
    trips += month.count(PeriodRec::trips);
    legs += month.count(PeriodRec::legs);
    tripPassengers += month.count(PeriodRec::tripPassengers);
    legPassengers += month.count(PeriodRec::passengers);
    distance += month.amount(PeriodRec::distance) * factors.distance;
    paxDistance += month.amount(PeriodRec::paxDistance) * factors.distance;
    blockHours += month.amount(PeriodRec::blockHours);
    flightHours += month.amount(PeriodRec::flightHours);
    fuelAdded += month.amount(PeriodRec::fuelBought);
    fuelConsumed += month.amount(PeriodRec::fuelBurned) * factors.fuelBurned;
    addBreakdowns(*this, month, factors);
    // The category starts at 1 and moves on with each element, so directCost[0] receives category
    // 1. costOf supplies 0 for a blank cost, which leaves the sum unchanged.
    for (int category = 1; double& sum : directCost) sum += costOf(month, PeriodRec::directCost(category++));
    for (int category = 1; double& sum : fixedCost) sum += costOf(month, PeriodRec::fixedCost(category++));
}

double PeriodTotals::directTotal() const {
    return std::accumulate(directCost.begin(), directCost.end(), 0.0);
}

double PeriodTotals::fixedTotal() const {
    return std::accumulate(fixedCost.begin(), fixedCost.end(), 0.0);
}

double PeriodTotals::ferryHours() const {
    return ofType[passengerFerry - 1].hours + ofType[maintenanceFerry - 1].hours;
}

// Divides all passengers by just the legs of types that carry them, so empty ferry legs need not
// lower the average: 45 leg passengers on 10 such legs give 4.5, even if 3 other legs were flown.
// With the distance option, passenger distance is divided by the distance of those types instead.
double PeriodTotals::averagePassengers(const ReportSettings& settings) const {
    const bool byDistance = settings.company.option(ReportOptions::rptLfDist);
    double flown = 0;
    for (int type = 1; const LegTypeTotals& sum : ofType) {
        // The increment is inside the condition so that it also counts the types that are passed
        // over; otherwise the numbers would no longer match the array.
        if (settings.legTypes.carriesPassengers(type++)) flown += byDistance ? sum.distance : sum.legs;
    }
    return ratio(byDistance ? paxDistance : legPassengers, flown);
}

int periodCodeOf(const PeriodRec& month) {
    return roundToInt(valueOf(month[PeriodRec::key]));
}

double costOf(const PeriodRec& month, LongPackedField cost) {
    return month.isBlank(cost) ? 0 : month[cost];
}

std::vector<PeriodRec> readSummaries(const RecordFile& file) {
    std::vector<PeriodRec> summaries;
    for (int number = 1, count = file.recordCount(); number <= count; ++number) {
        const auto month = file.get<PeriodRec>(number);
        // The first unset record ends the reading, so any summary stored after a gap is left out.
        if (!month.isSet()) break;
        summaries.push_back(month);
    }
    return summaries;
}

std::vector<PeriodRec> readSummaries(Files& files, const AircraftRec& aircraft) {
    return readSummaries(periodFileOpen(files, aircraft));
}

void addSummaries(PeriodColumns& columns, const Periods& periods, std::span<const PeriodRec> summaries,
                  const UnitFactors& factors) {
    // Nothing is cleared here, so calls for several aircraft build up a combined total. The spans
    // are tested independently, and a month covered by two of them is added to both columns.
    for (std::size_t column = 0; column < columns.size(); ++column) {
        const int start = periods[periodSpans[column].start - 1].periodCode;
        const int end = periods[periodSpans[column].end - 1].periodCode;
        for (const PeriodRec& month : summaries) {
            if (covers(start, end, periodCodeOf(month))) columns[column].add(month, factors);
        }
    }
}

}  // namespace kova
