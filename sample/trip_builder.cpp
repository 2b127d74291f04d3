#include "sample/trip_builder.h"

#include <stdexcept>

#include "flightlog/logsheet/books/trip_save.h"
#include "sample/department.h"
#include "toolkit/values/numbers.h"

namespace kova::sample {
namespace {

constexpr std::string_view usualCrewGrid = "102011101";

/// The duration from one time of day to the next, which may be after midnight.
int elapsed(int from, int to) {
    constexpr int minutesInDay = 24 * 60;
    const auto minutesOf = [](int time) { return time / 100 * 60 + time % 100; };
    const int minutes = (minutesOf(to) - minutesOf(from) + minutesInDay) % minutesInDay;
    return minutes / 60 * 100 + minutes % 60;
}

std::string companyDeptOf(TripKeep& program, std::string_view code, ChargeTo mode) {
    if (mode == ChargeTo::Client)
        return findClient(program.clients(), code).value_or(ClientRec())[ClientRec::name];
    return findPax(program.passengers, code).value_or(PassengerRec())[PassengerRec::companyDept];
}

std::string payerOf(const Seat& seat, const std::vector<Seat>& seats, const LegChargeSettings& settings) {
    if (!seat.chargeTo.empty()) return seat.chargeTo;
    if (settings.mode == ChargeTo::Requestor) return seats.front().code;
    return isBlank(settings.partyCode) ? seat.code : settings.partyCode;
}

ChgRec chargeRecord(const Logsheet& sheet, const LegChargeSettings& settings,
                    const std::vector<Seat>& seats) {
    ChgRec record;
    record.set(ChgRec::registration, sheet.aircraft.acftReg());
    record.set(ChgRec::basis, settings.basis);
    record.set(ChgRec::chargeToMode, settings.mode);
    record.set(ChgRec::rate, settings.rate);
    for (int slot = 1; slot <= std::ssize(seats); ++slot) {
        const Seat& seat = seats.at(slot - 1);
        const std::string payer = payerOf(seat, seats, settings);
        record.set(ChgRec::purpose(slot), seat.purpose);
        record.set(ChgRec::method(slot), seat.method);
        record.set(ChgRec::reason(slot), seat.reason);
        record.set(ChgRec::chargeTo(slot), payer);
        record.set(ChgRec::companyDept(slot), seat.companyDept.empty()
                                                  ? companyDeptOf(sheet.program, payer, settings.mode)
                                                  : seat.companyDept);
        record.set(ChgRec::finalDestination(slot), seat.finalDestination);
    }
    return record;
}

void seatPassengers(Leg& leg, const LegChargeSettings& settings, const std::vector<Seat>& seats,
                    const LegTypes& legTypes) {
    const int count = static_cast<int>(seats.size());
    leg.record.set(TripLeg::passengers, legTypes.carriesPassengers(leg.record[TripLeg::legType]) ? count : 0);
    leg.record.set(TripLeg::partyCode, settings.partyCode);
    leg.record.set(TripLeg::chargeToMode, settings.mode);
    leg.record.set(TripLeg::chargeRecord, TripLeg::chargesUnsaved);
    for (int slot = 1; slot <= count; ++slot) {
        leg.record.set(TripLeg::paxCode(slot), seats.at(slot - 1).code);
        leg.extension.set(TripXLeg::deptTextRecord(slot), 0);
        leg.extension.set(TripXLeg::charge(slot), seats.at(slot - 1).charge);
    }
}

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

TripBuilder& TripBuilder::leg(std::string_view from, std::string_view to, int distance) {
    if (trip_.legCount() == maxLegs) throw std::length_error("too many legs");
    trip_.setLegCount(trip_.legCount() + 1);
    TripLeg& record = lastLeg().record;
    record.set(TripLeg::from, from);
    record.set(TripLeg::to, to);
    record.set(TripLeg::distance, distance);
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

TripBuilder& TripBuilder::hobbs(float off, float on) {
    TripLeg& record = lastLeg().record;
    for (const Int16Field clock : {TripLeg::timeOff, TripLeg::timeOn, TripLeg::flightTime})
        record.blank(clock);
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

TripBuilder& TripBuilder::fuelBought(int quantity, float price) {
    lastLeg().record.set(TripLeg::fuelBought, quantity);
    lastLeg().record.set(TripLeg::fuelCost, price);
    return legCost(CostItem::FuelOil, price);
}

TripBuilder& TripBuilder::legCost(CostItem item, float amount) {
    lastLeg().extension.set(TripXLeg::costItem(static_cast<int>(item)), amount);
    return cost(item, static_cast<float>(trip_.header.amount(TripHdr::cost(item)) + amount));
}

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

TripBuilder& TripBuilder::passenger(const Seat& seat) {
    if (std::ssize(lastCharges().seats) == paxSlots) throw std::length_error("too many passengers");
    lastCharges().seats.push_back(seat);
    return *this;
}

void TripBuilder::fill(Logsheet& sheet) const {
    const Company& company = sheet.program.company;
    const Trip blank = newLog(company, sheet.aircraft.record, {});
    Trip& trip = sheet.trip;
    trip = trip_;
    trip.setKey(tripKey(sheet.program, date_, logNumber_));
    trip.header.set(TripHdr::timeMode, blank.header[TripHdr::timeMode]);
    if (company.chgPax || company.costForm() != CostForm::FuelAndOil)
        trip.header.set(TripHdr::extensionMark, 'X');
    trip.extension.set(TripXHdr::costOptions, company.costOptions);
    if (trip.extension.isBlank(TripXHdr::chargeBasis))
        trip.extension.set(TripXHdr::chargeBasis, blank.extension[TripXHdr::chargeBasis]);

    for (int legNo = 1; legNo <= trip.legCount(); ++legNo) {
        const Charges& charges = charges_.at(legNo - 1);
        const LegChargeSettings settings = charges.settings.value_or(sheet.chargeSettings);
        setFuelFlow(trip.leg(legNo).record, trip.header.hobbsMode());
        seatPassengers(trip.leg(legNo), settings, charges.seats, sheet.program.legTypes);
        sheet.chargeWork.put(legNo, chargeRecord(sheet, settings, charges.seats));
    }
}

void TripBuilder::save(TripKeep& program, LogAircraft& aircraft) const {
    const TripKey key = tripKey(program, date_, logNumber_);
    Logsheet sheet(program, aircraft, LogMode::Add, newLog(program.company, aircraft.record, key));
    fill(sheet);
    if (flogSave(sheet) != SaveResult::Saved)
        throw std::runtime_error(join("not saved: trip ", logNumber_, " of ", key.tripDateText));
}

void TripBuilder::save(TripKeep& program, std::string_view registration) const {
    LogAircraft aircraft(program, aircraftRecord(program, registration));
    save(program, aircraft);
}

}  // namespace kova::sample
