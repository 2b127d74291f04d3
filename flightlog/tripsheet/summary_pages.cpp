/*
 * Writes the closing part of a trip sheet: the route, the costs of the trip as a whole, and tables
 * of charges by passenger, by department and by SIFL payer. writeSummaries sets the order and asks
 * the account file for two orders, by name for the passenger table and by department for the other
 * two. The sums come from sheet_sums.h, while this code only lays them out. The pages object is
 * shared by all the writers and keeps the place reached, so their calls must stay in the order of
 * the printed sheet.
 */
#include <algorithm>
#include <array>

#include "flightlog/charging/leg_settings.h"
#include "flightlog/tripsheet/sheet_pages.h"
#include "flightlog/tripsheet/sheet_sums.h"

namespace kova {
namespace {

/// In the order of flaggedCostItems.
constexpr std::array<std::string_view, flaggedCostItems.size()> tripCostCaptions{
    "Fuel/Oil",  "Landing Fees", "Parking Fees", "Service",   "Catering", "Crew Expenses",
    "Wait Time", "Limousine",    "Hangar",       "Telephone", "Other"};

std::string routeText(const Trip& trip) {
    // Only the first leg gives its origin, and after that each leg adds its destination. Legs from
    // ORD to DEN and from DEN to LAX give ORD/DEN/LAX. The text so far is trimmed before each
    // slash, so that the blanks of a short code don't end up inside the route. A trip without legs
    // gives an empty text.
    std::string route;
    if (trip.legCount() > 0) route = trip.leg(1).record[TripLeg::from];
    for (const Leg& leg : trip.legs()) route = join(trim(route), '/', leg.record[TripLeg::to]);
    return route;
}

void writeTripCosts(SheetPages& pages, const Trip& trip) {
    const auto writeCost = [&](std::string_view caption, CostItem item) {
        const double amount = trip.header.amount(TripHdr::cost(item));
        // An item without a positive amount gets no line, even when its include flag is set.
        if (amount > 0) pages.line({{1, caption}, {30, pages.money(amount, 8)}});
    };
    pages.line();
    pages.line("TRIP CHARGES INCLUDE:");
    // Include flags count from 1 but the two arrays from 0, so flag 1 goes with index 0,
    // "Fuel/Oil". Captions and items are matched by position alone, and a change to the order of
    // one needs the same change in the other.
    for (int flag = 1; flag <= std::ssize(flaggedCostItems); ++flag) {
        if (trip.extension.includes(flag)) writeCost(tripCostCaptions[flag - 1], flaggedCostItems[flag - 1]);
    }
    // Tax has no include flag and is printed whenever it is positive.
    writeCost("TAX", CostItem::Tax);
}

void writeTitle(SheetPages& pages, std::string_view title) {
    pages.line();
    pages.line(title);
    pages.line();
}

void writeTotal(SheetPages& pages, std::string_view caption, double total) {
    pages.line();
    pages.line(join(caption, pages.money(total, 11)));
}

std::string chargedAs(const SheetPages& pages, const Account& account) {
    // The order of the tests matters. An account with any SIFL use shows as SIFL even if it is
    // also exempt, and one that is exempt for some legs but still owes money shows the department
    // that is charged.
    if (account.uses(ChargeMethod::Sifl)) return "SIFL";
    if (account.uses(ChargeMethod::Exempt) && account.total() <= 0) return "EXEMPT";
    return pages.label(account.department);
}

void writePassengerSummary(SheetPages& pages, const AccountOrder& accounts, const SheetFigures& figures) {
    pages.line();
    writeTitle(pages, "SUMMARY OF CHARGES BY PASSENGER:");
    pages.line({{1, "PASSENGER NAME"},
                {29, pages.compDept() ? "COMPANY/DEPT" : "DEPT CHARGED"},
                {46, "HOURS     DIST      TOTAL CHARGES"}});
    pages.line(repeated('-', 78));
    for (const Account* account : accounts) {
        const Travel travel = travelOf(*account, figures);
        // The total is turned into text first, because the mask below takes it through "&" as a
        // ready-made string and not as a number.
        const std::string total = pages.money(account->total(), 10);
        // The page check comes before each row, so that the row is written on the page that the
        // check leaves current.
        pages.tripSheetPage();
        pages.line({{1, account->name},
                    {29, chargedAs(pages, *account)},
                    {44, printUsing("###.##     #####     &", {travel.hours, travel.distance, total})}});
    }
}

void writeDepartmentSummary(SheetPages& pages, const AccountOrder& accounts, const SheetFigures& figures) {
    pages.tripSheetPage();
    pages.line();
    writeTitle(pages,
               join("SUMMARY OF CHARGES BY ", pages.compDept() ? "COMPANY/DEPARTMENT:" : "DEPARTMENT:"));
    pages.line({{1, pages.compDept() ? "COMPANY/DEPT" : "DEPT"}, {18, "TOTAL CHARGES"}});
    pages.line(repeated('-', 30));
    double total = 0;
    // Departments that are only a leg's party come after those of the accounts. Their amounts
    // belong to no passenger's account, so this total can be higher than the sum of the passenger
    // table.
    for (const DepartmentCharge& charge : departmentCharges(accounts, figures)) {
        pages.tripSheetPage();
        pages.line({{1, pages.label(charge.department)}, {21, pages.money(charge.amount, 10)}});
        // The sum is built from the amounts themselves and not from their printed texts.
        total += charge.amount;
    }
    writeTotal(pages, "TOTAL CHARGE FOR THIS TRIP =", total);
}

void writeSiflSummary(SheetPages& pages, const AccountOrder& accounts) {
    pages.tripSheetPage();
    pages.line();
    pages.line(repeated('*', 75));
    writeTitle(pages, "SUMMARY OF SIFL CHARGES BY PASSENGER:");
    pages.line({{1, "PASSENGER NAME"}, {30, "SIFL CHARGE"}, {44, "CHARGE TO"}});
    pages.line({{1, repeated('-', 25)}, {30, repeated('-', 11)}, {43, repeated('-', 27)}});
    double total = 0;
    for (const Account* account : accounts) {
        // One passenger can take several rows, one for each person charged, and an account for
        // which no charges come back takes none.
        for (const SiflCharge& charge : siflCharges(*account)) {
            pages.tripSheetPage();
            pages.line({{1, account->name},
                        {30, pages.money(charge.amount, 11)},
                        {43, charge.payer ? charge.payer->name : "NOT SPECIFIED"}});
            total += charge.amount;
        }
    }
    writeTotal(pages, "TOTAL SIFL CHARGES FOR THIS TRIP =", total);
}

}  // namespace

void writeSummaries(SheetPages& pages, const Trip& trip, const SheetFigures& figures, FlightFile& accounts) {
    pages.beginSummaries();
    pages.line();
    pages.line("TRIP LEGS ==>  " + routeText(trip));
    if (costFormOf(trip) == CostForm::TripCharge) writeTripCosts(pages, trip);

    const std::optional<AccountOrder> byName = accounts.sortedOn(stretch(FltRec::name, FltRec::companyDept));
    // Without an order the remaining tables are left out, but the lines already written stay and
    // the caller still finishes the sheet.
    if (!byName) return;
    writePassengerSummary(pages, *byName, figures);

    const std::optional<AccountOrder> byDepartment = accounts.sortedOn(FltRec::companyDept);
    if (!byDepartment) return;
    writeDepartmentSummary(pages, *byDepartment, figures);
    // The accounts are checked beforehand because the SIFL table writes its headings and total
    // unconditionally. Without this test a trip with no SIFL charge would end in an empty table.
    const auto hasSifl = [](const Account& account) { return account.uses(ChargeMethod::Sifl); };
    if (std::ranges::any_of(figures.accounts, hasSifl)) writeSiflSummary(pages, *byDepartment);
}

}  // namespace kova
