/*
 * Collects a trip in memory through chained calls, then enters it in a logsheet with the program's
 * own charging and saving routines. The calls that describe a leg act on the leg added last, so
 * leg() has to come before them; charges_ holds the settings and passengers of leg n at index n -
 * 1. Defaults, missing distances, fuel flow and charges wait until fill(), which copies the trip
 * into the sheet, gives it its key and then completes the legs in order. save() fills a new sheet
 * in this way and throws unless the trip was stored.
 */
#include "sample/trip_builder.h"

#include <stdexcept>

#include "flightlog/charging/charge_party.h"
#include "flightlog/charging/distance.h"
#include "flightlog/charging/leg_settings.h"
#include "flightlog/logsheet/books/trip_save.h"
#include "sample/department.h"
#include "toolkit/values/numbers.h"

namespace kova::sample {
namespace {

// By position, slot 1 fills the first, fifth, sixth, seventh and ninth, slot 2 the third, and the
// other three stay empty.
constexpr std::string_view usualCrewGrid = "102011101";

/// The duration from one time of day to the next, which may be after midnight.
int elapsed(int from, int to) {
    constexpr int minutesInDay = 24 * 60;
    // The added day keeps the left side of the remainder from going negative: 2330 to 0015 gives
    // 15 - 1410 + 1440 = 45 minutes. Equal times give 0, not a whole day.
    return storedTimeOf((minutesIn(to) - minutesIn(from) + minutesInDay) % minutesInDay);
}

/// Puts a passenger into a row of the leg, as the passenger screen would.
void takeSeat(TripKeep& program, const Seat& seat, const ChargedLeg& leg, PaxRow& row) {
    // Assigning the whole row drops what it held after paxLoad; fields not named here go back to
    // their defaults before chgPartySet gets the row.
    row = {.code = leftJustify(seat.code, TripLeg::paxCode.first.width),
           .purpose = seat.purpose,
           .method = seat.method,
           .reason = seat.reason,
           .finalDestination = seat.finalDestination,
           .charge = throughText(seat.charge)};
    chgPartySet(program, leg, row);
    // Follows chgPartySet so that a party named by the seat replaces the one set there. The
    // department is looked up again for the new party, and is empty if none is found.
    if (!seat.chargeTo.empty()) {
        row.chargeTo = leftJustify(seat.chargeTo, ChgRec::chargeTo.first.width);
        row.companyDept = companyDeptOf(program, leg.settings.mode, row.chargeTo).value_or("");
    }
    // Last, so that a department given with the seat wins over both of the ways above.
    if (!seat.companyDept.empty()) row.companyDept = leftJustify(seat.companyDept, DeptText::length);
}

/// Enters a leg's passengers and works out their charges.
void chargeLeg(Logsheet& sheet, int legNo, const RateTables& rates,
               const std::optional<LegChargeSettings>& settings, const std::vector<Seat>& seats) {
    // The empty record goes in before paxLoad, so that charges the sheet already held for this leg
    // number don't carry over.
    sheet.chargeWork.put(legNo, ChgRec());
    ChargedLeg leg = paxLoad(sheet, legNo);
    // Under the trip charge form, a leg without settings of its own keeps those that paxLoad
    // returned.
    if (settings || sheet.program.company.costForm() != CostForm::TripCharge) {
        leg.settings = legCostAlloc(settings.value_or(paxChgDefault(sheet)), sheet, legNo);
    }

    std::vector<PaxRow>& rows = leg.grid.rows;
    // Only ever grows the rows, so that loaded rows beyond the last seat remain.
    rows.resize(std::max(rows.size(), seats.size()));
    for (std::size_t at = 0; at < seats.size(); ++at) takeSeat(sheet.program, seats[at], leg, rows[at]);
    paxCharges(sheet, legNo, rates, leg);
    // Fixed amounts are put back after paxCharges has worked on the rows, and before paxSave
    // stores them.
    for (std::size_t at = 0; at < seats.size(); ++at) {
        if (seats[at].charge != 0) rows[at].charge = seats[at].charge;
    }
    paxSave(sheet, legNo, leg);
}

// A given distance is kept, and its airports aren't looked up. Without one, both ends must be on
// file, as value() throws for an airport that isn't found.
void completeDistance(TripKeep& program, TripLeg& leg) {
    if (!leg.isBlank(TripLeg::distance)) return;
    const auto place = [&](TextField end) {
        return findAirport(program.airports, leg[end]).value().airCoord();
    };
    leg.set(TripLeg::distance,
            roundToInt(distCalc(place(TripLeg::from), place(TripLeg::to), program.company)));
}

// Needs the fuel burned and the flight time to be entered already; hobbsMode is passed on so that
// the figures suit the aircraft's way of timing.
void setFuelFlow(TripLeg& leg, bool hobbsMode) {
    const LegFigures figures = legFigures(leg, hobbsMode);
    leg.set(TripLeg::fuelFlow, static_cast<float>(ratio(figures.fuelBurned, figures.flightTime)));
}

}  // namespace

TripKey tripKey(const TripKeep& program, NumericDate date, std::string_view logNumber) {
    return {date, dateText(program, date), rightJustify(logNumber, TripHdr::logNumber.width)};
}

TripBuilder::TripBuilder(NumericDate date, std::string_view logNumber) : date_(date), logNumber_(logNumber) {
    trip_.setLegCount(0);
    trip_.header.set(TripHdr::gridMark, TripHdr::gridMarked);
    includeFlags(repeated('Y', TripXHdr::includeFlags.width));
}

// A missing duty time is -1, since 0 is midnight. If either is missing the duty time is 0; 800 to
// 1730 gives 930.
TripBuilder& TripBuilder::crew(std::string_view code, int dutyOn, int dutyOff) {
    if (crewCount_ == crewSlots) throw std::length_error("too many crewmembers");
    const int slot = ++crewCount_;
    trip_.header.set(TripHdr::crewCode(slot), code);
    trip_.header.set(TripHdr::dutyOn(slot), dutyOn);
    trip_.header.set(TripHdr::dutyOff(slot), dutyOff);
    trip_.header.set(TripHdr::dutyTime(slot), dutyOn < 0 || dutyOff < 0 ? 0 : elapsed(dutyOn, dutyOff));
    trip_.header.set(TripHdr::crewPosition(slot), decimalText(slot));
    return *this;
}

// Replaces the trip's amount, whereas legCost() adds to it. Set a trip cost before the leg costs
// of the same item: 50 here and then 20 for a leg make 70, but the other way round leaves 50.
TripBuilder& TripBuilder::cost(CostItem item, float amount) {
    trip_.header.set(TripHdr::cost(item), amount);
    return *this;
}

TripBuilder& TripBuilder::includeFlags(std::string_view flags) {
    trip_.extension.set(TripXHdr::includeFlags, flags);
    return *this;
}

TripBuilder& TripBuilder::tripCharge(ChargeBasis basis, float rate) {
    trip_.extension.set(TripXHdr::chargeBasis, basis);
    trip_.extension.set(TripXHdr::rate, rate);
    return *this;
}

// The count goes up first, so that lastLeg() is the new leg. The usual crew grid and type 1 are
// written at once, and later calls to crewGrid() or type() replace them.
TripBuilder& TripBuilder::leg(std::string_view from, std::string_view to, std::optional<int> distance) {
    if (trip_.legCount() == maxLegs) throw std::length_error("too many legs");
    trip_.setLegCount(trip_.legCount() + 1);
    TripLeg& record = lastLeg().record;
    record.set(TripLeg::from, from);
    record.set(TripLeg::to, to);
    if (distance) record.set(TripLeg::distance, *distance);
    return crewGrid(usualCrewGrid).type(1);
}

TripBuilder& TripBuilder::times(int out, int off, int on, int in) {
    TripLeg& record = lastLeg().record;
    record.set(TripLeg::timeOut, out);
    record.set(TripLeg::timeOff, off);
    record.set(TripLeg::timeOn, on);
    record.set(TripLeg::timeIn, in);
    record.set(TripLeg::blockTime, elapsed(out, in));
    record.set(TripLeg::flightTime, elapsed(off, on));
    return *this;
}

// Call it after times(), which would fill in again the clock times blanked here. The times out and
// in and the block time stay.
TripBuilder& TripBuilder::hobbs(float off, float on) {
    TripLeg& record = lastLeg().record;
    for (const Int16Field clock : {TripLeg::timeOff, TripLeg::timeOn, TripLeg::flightTime}) {
        record.blank(clock);
    }
    record.set(TripLeg::hobbsOff, off);
    record.set(TripLeg::hobbsOn, on);
    record.set(TripLeg::hobbsTime, static_cast<float>(throughText(on) - throughText(off)));
    return *this;
}

TripBuilder& TripBuilder::night(int duration, bool takeOff, bool landing) {
    TripLeg& record = lastLeg().record;
    record.set(TripLeg::nightTime, duration);
    record.set(TripLeg::nightTakeOff, takeOff ? "Y" : "N");
    record.set(TripLeg::nightLanding, landing ? "Y" : "N");
    return *this;
}

TripBuilder& TripBuilder::instrument(int duration, std::string_view approach) {
    lastLeg().record.set(TripLeg::instrumentTime, duration);
    lastLeg().record.set(TripLeg::approach, approach);
    return *this;
}

TripBuilder& TripBuilder::fuelBurned(int out, int in) {
    TripLeg& record = lastLeg().record;
    record.set(TripLeg::fuelOut, out);
    record.set(TripLeg::fuelIn, in);
    record.set(TripLeg::fuelBurned, out - in);
    return *this;
}

// The price is for the whole quantity: it isn't multiplied, and the same amount goes into the
// leg's fuel cost and the fuel and oil costs.
TripBuilder& TripBuilder::fuelBought(int quantity, float price) {
    lastLeg().record.set(TripLeg::fuelBought, quantity);
    lastLeg().record.set(TripLeg::fuelCost, price);
    return legCost(CostItem::FuelOil, price);
}

// The leg's amount is replaced but the trip's is added to, so the two agree when an item is
// entered once per leg.
TripBuilder& TripBuilder::legCost(CostItem item, float amount) {
    lastLeg().extension.set(TripXLeg::costItem(static_cast<int>(item)), amount);
    return cost(item, static_cast<float>(trip_.header.amount(TripHdr::cost(item)) + amount));
}

// The slots are stored as one number, the first position being its highest digit.
TripBuilder& TripBuilder::crewGrid(std::string_view slots) {
    lastLeg().record.set(TripLeg::crewGrid, roundToInt(valueOf(slots)));
    return *this;
}

TripBuilder& TripBuilder::type(int legType) {
    lastLeg().record.set(TripLeg::legType, legType);
    return *this;
}

TripBuilder& TripBuilder::charged(ChargeBasis basis, std::string_view rate, ChargeTo mode,
                                  std::string_view partyCode) {
    lastCharges().settings = {.basis = basis,
                              .rate = rightJustify(rate, ChgRec::rate.width),
                              .mode = mode,
                              .partyCode = leftJustify(partyCode, TripLeg::partyCode.width)};
    return *this;
}

// Before the first leg() the index is out of range, and at() throws.
TripBuilder& TripBuilder::passenger(const Seat& seat) {
    if (std::ssize(lastCharges().seats) == paxSlots) throw std::length_error("too many passengers");
    lastCharges().seats.push_back(seat);
    return *this;
}

TripBuilder& TripBuilder::passengers(std::initializer_list<std::string> codes) {
    for (const std::string& code : codes) passenger({code});
    return *this;
}

void TripBuilder::fill(Logsheet& sheet) const {
    const Company& company = sheet.program.company;
    const Trip blank = newLog(company, sheet.aircraft.record, {});
    Trip& trip = sheet.trip;
    // The builder itself isn't changed, so it can fill or save again. The key and marks are set on
    // the copy, and must follow this line or be overwritten.
    trip = trip_;
    trip.setKey(tripKey(sheet.program, date_, logNumber_));
    trip.header.set(TripHdr::timeMode, blank.header[TripHdr::timeMode]);
    if (company.chgPax || company.costForm() != CostForm::FuelAndOil) {
        trip.header.set(TripHdr::extensionMark, 'X');
    }
    trip.extension.set(TripXHdr::costOptions, company.costOptions);
    // A basis set by tripCharge() stays; otherwise the trip takes that of a new log for this
    // aircraft.
    if (trip.extension.isBlank(TripXHdr::chargeBasis)) {
        trip.extension.set(TripXHdr::chargeBasis, blank.extension[TripXHdr::chargeBasis]);
    }

    // Worked out once for all legs, after the trip's basis and cost options are in the sheet.
    const RateTables rates = tripRates(sheet);
    for (int legNo = 1; legNo <= trip.legCount(); ++legNo) {
        const Charges& charges = charges_.at(legNo - 1);
        // The distance must be complete before chargeLeg(), as a leg can be charged by the mile.
        completeDistance(sheet.program, trip.leg(legNo).record);
        setFuelFlow(trip.leg(legNo).record, trip.header.hobbsMode());
        chargeLeg(sheet, legNo, rates, charges.settings, charges.seats);
    }
}

void TripBuilder::save(TripKeep& program, LogAircraft& aircraft) const {
    const TripKey key = tripKey(program, date_, logNumber_);
    Logsheet sheet(program, aircraft, LogMode::Add, newLog(program.company, aircraft.record, key));
    fill(sheet);
    // Any other result throws, a duplicate key included, so a caller can't overlook a trip that
    // wasn't stored.
    if (flogSave(sheet) != SaveResult::Saved) {
        throw std::runtime_error(join("not saved: trip ", logNumber_, " of ", key.tripDateText));
    }
}

// Opens the aircraft's books for this one trip; for several trips, the other overload can share
// one LogAircraft.
void TripBuilder::save(TripKeep& program, std::string_view registration) const {
    LogAircraft aircraft(program, aircraftRecord(program, registration));
    save(program, aircraft);
}

}  // namespace kova::sample
