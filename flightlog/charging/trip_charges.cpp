// Runs the charging rules on the legs of the open trip.

#include "flightlog/charging/charge_party.h"
#include "flightlog/charging/distance.h"
#include "flightlog/charging/leg_settings.h"
#include "flightlog/charging/pax_grid.h"

namespace kova {
namespace {

FlownLeg flownLeg(const Logsheet& sheet, int legNo) {
    const TripLeg& leg = sheet.trip.leg(legNo).record;
    TripKeep& program = sheet.program;
    // This goes out with the result and refers to the sheet's leg record and program, so both must
    // outlive the FlownLeg. The starting airport is looked up afresh at each call.
    const auto distanceTo = [&](std::string_view airport) -> std::optional<float> {
        const std::optional<AirportRec> from = findAirport(program.airports, leg[TripLeg::from]);
        const std::optional<AirportRec> to = findAirport(program.airports, airport);
        // An airport that is not on file gives no distance at all, which callers can tell from a
        // distance of 0.
        if (!from || !to) return std::nullopt;
        return distCalc(from->airCoord(), to->airCoord(), program.company);
    };
    return {std::string(leg[TripLeg::from]), std::string(leg[TripLeg::to]), legFigures(sheet.trip, legNo),
            distanceTo};
}

// A fixed rate ignores the distance. Any other type takes its rate from the radius table, with the
// distance first converted to the unit of the charge basis.
double rateInForce(const LegChargeSettings& settings, int distance, const RateTables& rates,
                   const MoneyFormat& money) {
    const Rate rate = rateOf(settings.rate, money);
    if (rate.type == RateType::Fixed) return rate.amount;
    return radiusRate(rates.radius, inUnitOf(settings.basis, static_cast<float>(distance)));
}

/// Says on line 25 what is going on, for as long as the result lives.
Window showProgress(Console& console, std::string_view text) {
    Window statusLine(console, rows(statusRow, statusRow));
    console.printLine(statusRow, Clr::Status, text);
    console.plsWait();
    return statusLine;
}

}  // namespace

RateTables tripRates(const Logsheet& sheet) {
    return loadRateTables(sheet.program.files, sheet.trip.key().tripDate, sheet.aircraft.record,
                          sheet.program.money());
}

void paxCharges(const Logsheet& sheet, int legNo, const RateTables& rates, ChargedLeg& leg) {
    TripKeep& program = sheet.program;
    const FlownLeg flown = flownLeg(sheet, legNo);
    // Worked out before the test below, so the rate in force is known even for a company that does
    // not charge passengers.
    leg.rate = rateInForce(leg.settings, flown.figures.distance, rates, program.money());
    if (!program.company.chgPax) return;
    paxDeptLookup(program, leg.grid);
    leg.grid = legCharge(std::move(leg.grid), leg.settings, flown, rates, program.money());
    // Nobody authorizes a training flight, or pays for one.
    if (!program.legTypes.takesNames(sheet.trip.leg(legNo).record[TripLeg::legType])) {
        // Clears the two totals only; the rows stay as legCharge returned them. The type is read
        // from the trip, not from the leg passed in, so it must be stored there before this call.
        leg.grid.totalCharges = leg.grid.partyTotal = 0;
    }
}

std::vector<ChargedLeg> chargeTrip(const Logsheet& sheet) {
    const RateTables rates = tripRates(sheet);
    std::vector<ChargedLeg> legs;
    for (int legNo = 1; legNo <= sheet.trip.legCount(); ++legNo) {
        // The reference to the new element serves this call only, as the next emplace_back may
        // move the elements.
        paxCharges(sheet, legNo, rates, legs.emplace_back(paxLoad(sheet, legNo)));
    }
    return legs;
}

void updPaxChg(Logsheet& sheet) {
    const Window progress = showProgress(sheet.program.console, "Updating Passenger Charges!");
    const RateTables rates = tripRates(sheet);
    int legNo = 0;
    // The range is obtained once, before the first paxSave, and its entries are matched to legs by
    // position: the first belongs to leg 1.
    for (const LegChargeSettings& settings : reallocatedSettings(sheet)) {
        ChargedLeg leg = paxLoad(sheet, ++legNo);
        // Replaces the settings paxLoad found, and must come before paxCharges, which takes the
        // rate from them, and paxSave, which stores them.
        leg.settings = settings;
        paxCharges(sheet, legNo, rates, leg);
        paxSave(sheet, legNo, leg);
    }
}

void updDirCost(Logsheet& sheet) {
    Console& console = sheet.program.console;
    const Window statusLine(console, rows(statusRow, statusRow));
    // The message takes the whole line, the wait notice included.
    console.plsWait();
    console.printLine(statusRow, Clr::Status, "Updating Direct Cost Data");
    console.showFor({});
    const Company& company = sheet.program.company;
    Trip& trip = sheet.trip;
    // Without any fuel cost on the legs, the trip keeps the amount it has, rather than having it
    // set to 0.
    if (const double total = legTotals(trip).fuelCost; total > 0) {
        trip.header.set(TripHdr::cost(CostItem::FuelOil), static_cast<float>(total));
        if (company.costForm() == CostForm::TripCharge) trip.header.set(TripHdr::extensionMark, 'X');
    }
    if (!company.costOptions.starts_with('Y')) return;
    for (Leg& leg : trip.legs()) {
        // Likewise, a leg without a fuel cost keeps its stored cost item.
        if (const double cost = leg.record.amount(TripLeg::fuelCost); cost > 0) {
            leg.extension.set(TripXLeg::costItem(static_cast<int>(CostItem::FuelOil)),
                              static_cast<float>(cost));
        }
    }
}

void updCostPax(Logsheet& sheet) {
    // The fuel costs go first because updPaxChg shares out the trip's costs as they stand; the
    // other way round, the charges would rest on the former fuel amount.
    updDirCost(sheet);
    if (sheet.program.company.chgPax) updPaxChg(sheet);
}

}  // namespace kova
