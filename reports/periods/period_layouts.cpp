/*
 * Lays out the body of the two period reports as a sequence of calls on a PeriodSheet. The layouts
 * hold no figures themselves: they pass a Figure, either a pointer to a PeriodTotals member or a
 * lambda, and the sheet applies it to its three columns in turn. The trailing blanks of a label
 * given to countLine or figureLine are part of the layout, because the first figure starts where
 * the label ends. Lines are printed in the order of the calls.
 */
#include "reports/periods/period_layouts.h"

namespace kova {
namespace {

using Totals = PeriodTotals;

// Two wider than the sheet's money formats, which is why the labels used with it have 20
// characters: 20 + 12 ends at column 32, and so does 22 + 10 in a moneyLine. The totals thus stand
// under the costs they add up.
constexpr std::string_view totalPattern = "$$#######.##";

// Operations

std::string_view distanceLabel(DistUnit unit) {
    if (unit == DistUnit::StatuteMiles) return "MILES FLOWN (S.M.)   ";
    return unit == DistUnit::Kilometres ? "KILOMETERS FLOWN     " : "MILES FLOWN (N.M.)    ";
}

// A label of 21 characters puts the first count at columns 22 to 28, and hoursLine also ends its
// first figure at 28. Changing the length of a label moves all three of its figures.
void general(PeriodSheet& sheet) {
    const Company& company = sheet.settings.company;
    sheet.captionLine("- GENERAL -");
    sheet.line();
    sheet.hoursLine("FLIGHT HOURS", &Totals::flightHours);
    sheet.hoursShareLine("FERRY TIME (HOURS)", &Totals::ferryHours);
    sheet.countLine(distanceLabel(company.distUnit), &Totals::distance);
    sheet.countLine("NO. OF LOGSHEETS     ", &Totals::trips);
    sheet.countLine("NO. OF LEGS          ", &Totals::legs);
    sheet.countLine("TOTAL TRIP-PAX       ", &Totals::tripPassengers);
    sheet.countLine("TOTAL LEG-PAX        ", &Totals::legPassengers);
    sheet.countLine(
        company.distUnit == DistUnit::Kilometres ? "PASSENGER KILOMETERS " : "PASSENGER MILES      ",
        &Totals::paxDistance);
    sheet.averageLegLine();
    sheet.loadFactorLine();
    sheet.countLine("FUEL ADDED (GAL)     ", &Totals::fuelAdded);
    // The litres setting changes this line but not the fuel added: unitFactors converts the fuel
    // burned under the same test, while the fuel added is summed as stored.
    sheet.countLine(company.litres ? "FUEL CONSUMED (LIT)  " : "FUEL CONSUMED (GAL)  ",
                    &Totals::fuelConsumed);
}

/// The direct costs of the categories from one to another.
Figure directCosts(int first, int last) {
    // Captures by value, since the Figure is called after first and last are gone. Categories
    // count from 1 and the array from 0, so directCosts(2, 3) adds directCost[1] and
    // directCost[2].
    return [=](const Totals& column) {
        double sum = 0;
        for (int category = first; category <= last; ++category) sum += column.directCost[category - 1];
        return sum;
    };
}

// Categories 2 and 3 share a line under a fixed caption, as do 4 and 5; the others print alone
// under their names from the settings. Each category must land on exactly one line, because the
// direct total adds up the array and not the lines above it.
void costs(PeriodSheet& sheet) {
    const CostCategories& names = sheet.settings.costCategories;
    sheet.line().line("- COST OF OPERATION -").line();
    sheet.moneyLine(names.dirCostName[0], directCosts(1, 1));
    sheet.moneyLine("LANDING/PARKING/HANGAR", directCosts(2, 3));
    sheet.moneyLine("CATERING/SERVICE", directCosts(4, 5));
    for (int category = 6; category <= directCostCount; ++category) {
        sheet.moneyLine(names.dirCostName[category - 1], directCosts(category, category));
    }
    sheet.line();
    sheet.figureLine("TOTAL DIRECT COSTS  ", totalPattern, &Totals::directTotal);
    sheet.line();
    for (int index = 0; index < fixedCostCount; ++index) {
        sheet.moneyLine(names.fixCostName[index],
                        [=](const Totals& column) { return column.fixedCost[index]; });
    }
    sheet.line();
    sheet.figureLine("TOTAL FIXED COSTS   ", totalPattern, &Totals::fixedTotal);
    sheet.figureLine("TOTAL COSTS         ", totalPattern, &Totals::totalCosts);
}

// Divides one cost by distance, passenger distance and flight hours in turn: a cost of 1,200 over
// 4 flight hours gives 300.
void unitCosts(PeriodSheet& sheet, const Figure& cost) {
    const std::string_view unit = distCaption(sheet.settings.company.distUnit);
    const auto per = [&](double Totals::*amount) {
        // Refers to the caller's cost without copying it, which works because moneyLine applies
        // the figure before it returns. A figure kept for later would outlive it.
        return [&cost, amount](const Totals& column) { return ratio(cost(column), column.*amount); };
    };
    sheet.moneyLine(join("COST PER ", unit), per(&Totals::distance));
    sheet.moneyLine(join("COST PAX-", unit), per(&Totals::paxDistance));
    sheet.moneyLine("COST PER FLIGHT HOUR", per(&Totals::flightHours));
}

// Utilization

void timeUtilization(PeriodSheet& sheet) {
    sheet.captionLine("TIME UTILIZATION:");
    sheet.at(24).line("-----        -----------      ------------");
    sheet.hoursLine("BLOCK", &Totals::blockHours);
    sheet.hoursLine("FLIGHT", &Totals::flightHours);
    // The percentage of each leg type is of the column's flight hours, not of its block hours.
    for (int type = 1; type <= legTypeCount; ++type) {
        sheet.hoursShareLine(sheet.settings.legTypes.legTypeName(type),
                             [=](const Totals& column) { return column.ofType[type - 1].hours; });
    }
}

void tripUtilization(PeriodSheet& sheet) {
    // Leg type names vary in length, so they are padded to the 21 characters of the fixed labels
    // to keep the counts in line.
    constexpr int labelWidth = 21;
    sheet.line().line("TRIP UTILIZATION:").line();
    sheet.countLine("NO. OF LOGSHEETS     ", &Totals::trips);
    sheet.countLine("NO. OF LEGS          ", &Totals::legs);
    sheet.averageLegLine();
    for (int type = 1; type <= legTypeCount; ++type) {
        sheet.countLine(leftJustify(sheet.settings.legTypes.legTypeName(type), labelWidth),
                        [=](const Totals& column) { return column.ofType[type - 1].legs; });
    }
}

void paxUtilization(PeriodSheet& sheet) {
    sheet.line().line("PAX. UTILIZATION:").line();
    sheet.countLine("NO. OF TRIP-PAX      ", &Totals::tripPassengers);
    sheet.countLine("NO. OF LEG-PAX       ", &Totals::legPassengers);
    sheet.countLine(join("PAX-", distCaption(sheet.settings.company.distUnit), "    "), &Totals::paxDistance);
    sheet.loadFactorLine();
}

/// For each period: the band's legs and their share, its fuel per hour, and its share of the passengers.
std::string bandLine(const PeriodColumns& columns, int index) {
    constexpr int periodWidth = 19;
    const auto whole = [](double value) { return printUsing("#", {value}); };
    // A band ends one below the next bound, so bandBound needs bandCount + 1 entries. Bounds of
    // 100 and 200 would print as 100 to 199.
    FigureRow row(printUsing("####-####", {bandBound[index], bandBound[index + 1] - 1}), PeriodSheet::width);
    // Each number is placed by the column it ends in: 13, 17, 23 and 27 for the first period,
    // under the fixed headings. The third starts from 10 + 2 x 19 = 48 and ends at 65, the full
    // width of the sheet, so periodWidth has no room to grow.
    for (int left = 10; const Totals& column : columns) {
        const BandTotals& band = column.inBand[index];
        row.add(left + 3, whole(band.legs));
        row.add(left + 7, whole(percent(band.legs, column.legs)));
        row.add(left + 13, whole(ratio(band.fuel, band.hours)));
        row.add(left + 17, whole(percent(band.passengers, column.legPassengers)));
        left += periodWidth;
    }
    return row.text();
}

void distanceBands(PeriodSheet& sheet) {
    sheet.line().at(11);
    sheet.line(join("______", sheet.caption(1), "______  _", sheet.caption(2), "_____  __", sheet.caption(3),
                    "_____"));
    sheet.line("LEG       NO.  %   FUEL  %   NO.  %   FUEL  %   NO.  %   FUEL  %");
    sheet.line("DISTANCE  FLT FLTS HOUR PAX  FLT FLTS HOUR PAX  FLT FLTS HOUR PAX");
    // The bounds are printed unconverted, whatever distance unit the company uses on the other
    // lines.
    sheet.line(" (N.M.)");
    for (int index = 0; index < bandCount; ++index) sheet.line(bandLine(sheet.columns, index));
}

}  // namespace

void layOutOperations(PeriodSheet& sheet) {
    general(sheet);
    costs(sheet);
    sheet.line().line("- SUMMARY -").line("DIRECT:");
    // std::function calls a member function through its pointer just as it reads a data member, so
    // totals worked out on demand are passed like stored ones.
    unitCosts(sheet, &Totals::directTotal);
    sheet.line().line("TOTAL:");
    unitCosts(sheet, &Totals::totalCosts);
}

void layOutUtilization(PeriodSheet& sheet) {
    timeUtilization(sheet);
    tripUtilization(sheet);
    paxUtilization(sheet);
    distanceBands(sheet);
}

}  // namespace kova
