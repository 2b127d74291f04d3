/*
 * Runs the entry of one leg: it fills a form from the record, checks and completes entries as they
 * are typed, and writes the leg back to the trip. A typed entry passes through fldValidate, which
 * refuses what the record cannot hold and then has calculate work out the figures that follow from
 * it; fldCalc has them refreshed after a blank or unchanged entry. On leaving, legCheck looks for
 * contradictions and scrToRec stores. asFound_ holds the texts first shown or last stored, and
 * storeIn and isDue compare the form with it to tell whether anything has changed.
 */
#include "flightlog/logsheet/entry/leg_form.h"

#include <cstdint>
#include <limits>

#include "flightlog/charging/distance.h"
#include "flightlog/field_rules.h"
#include "toolkit/values/numbers.h"
#include "toolkit/values/print_pattern.h"

namespace kova {
namespace {

using F = LegField;

constexpr FormLayout legLayout{
    .screenId = ScreenId::Legs,
    .keyLine = "F1=Next Leg  F2=Help  F3=Prev Leg  F4=Next Scr  F5=Delete  F6=Insert  F10=Done",
    .keyMask = "000022XXX32",
    .helpTopics = true,
};

/// What fits into the field of a meter reading with its tenth, and into that of the fuel flow.
constexpr int mostReading = 99'999;

// The range also takes in FuelCost, 18, which never gets here from checkStorable because money is
// dealt with before.
constexpr bool isFuel(int number) {
    return number >= F::FuelBought && number <= F::FuelBurned;
}

TableView airportView(TableView view) {
    view.col = 28;
    view.height = 10;
    view.shown = 4;
    view.codeShow = 2;
    return view;
}

void showLegTotals(Console& console, const Trip& trip) {
    constexpr int col = 65;
    // Lifts a total just short of a rounding step over it: 1.2499 becomes 1.2509 before it is
    // brought to tenths.
    constexpr double roundingAid = 0.001;
    const LegFigures totals = legTotals(trip);
    const auto show = [&](int row, std::string_view pattern, double value) {
        console.printAt(row, col, Clr::Caption, printUsing(pattern, {value}));
    };
    console.printAt(2, 75, Clr::Caption, numberText(trip.legCount()) + ' ');
    show(5, " ######", totals.distance);
    show(10, "######.#", totals.blockTime + roundingAid);
    show(11, "######.#", totals.flightTime + roundingAid);
    show(12, "######.#", totals.nightTime);
    show(15, "######.#", totals.instrumentTime);
    show(17, "######.#", totals.fuelBought);
    show(18, "$$#####.##", totals.fuelCost);
    show(21, "########", totals.fuelBurned);
    show(22, "######.#", ratio(totals.fuelBurned, totals.flightTime));
}

}  // namespace

// Base classes are built before members, so shortCodes_ does not exist yet when its address is
// passed on; the base constructor may keep the pointer but must not call through it.
AirportCodes::AirportCodes(Table& airports)
    : TableCodes(airports, airportView(airports.view()), &shortCodes_) {}

std::string AirportCodes::codeShow(const Field& field) {
    const int roomInFrame = screenColumns - (field.col + field.length + 2);
    return mid(TableCodes::codeShow(field), 1, roomInFrame);
}

std::optional<int> AirportCodes::ShortCodes::codeLookup(Table& table, std::string_view code) {
    const std::optional<AirportRec> airport = findAirport(table, code);
    return airport ? table.idxFind((*airport)[AirportRec::code]) : std::nullopt;
}

std::optional<int> distanceBetween(TripKeep& program, std::string_view from, std::string_view to) {
    const auto placeOf = [&](std::string_view code) {
        return findAirport(program.airports, code).value_or(AirportRec()).airCoord();
    };
    const Coordinates start = placeOf(from);
    const Coordinates end = placeOf(to);
    // Longitude 0 is the mark of unknown coordinates, and a code that findAirport does not find
    // relies on an empty AirportRec giving it.
    if (start.longitude == 0 || end.longitude == 0) return std::nullopt;
    return roundToInt(distCalc(start, end, program.company));
}

/// A field that follows from two others.
struct LegForm::Derived {
    int number;
    int first;
    int second;
    Figure (*formula)(double first, double second);
};

LegForm::LegForm(Logsheet& sheet, int legNo, int col, const LegHandOver& last)
    : sheet_(sheet),
      legNo_(legNo),
      fields_(sheet.trip.header.hobbsMode(), sheet.program.station.settings),
      airports_(sheet.program.airports),
      form_(sheet.program.station.form(legLayout, this)) {
    // The order matters: the fields must exist before codes are attached or values loaded, and
    // asFound_ is taken after carryOver, so that a departure handed on from the leg before does
    // not count as a change.
    fields_.setLegScr(form_, col);
    form_[F::From].codes = &airports_;
    form_[F::To].codes = &airports_;
    fields_.recToScr(form_, sheet.trip.leg(legNo).record);
    if (legNo > 1) carryOver(last);
    asFound_ = FormTexts(form_);
}

Key LegForm::run() {
    showTotals();
    left_ = form_.fldEntry(1);
    return left_.key;
}

Key LegForm::resume() {
    showTotals();
    left_ = form_.fldResume(left_);
    return left_.key;
}

LegHandOver LegForm::handOver() const {
    return {.legNo = legNo_, .arrival = form_[F::To], .landing = form_[F::TimeOn]};
}

/// A blank departure is where the leg before arrived. Its fields as the user left them say so in the digits
/// that were typed; the record, in those that it shows.
void LegForm::carryOver(const LegHandOver& last) {
    LegHandOver previous = last;
    // A LegHandOver that was never filled has legNo 0, which cannot match because carryOver runs
    // only from leg 2 on. The record of the leg before is then laid out in a copy of this form to
    // get its fields.
    if (previous.legNo != legNo_ - 1) {
        Form before = form_;
        fields_.recToScr(before, sheet_.trip.leg(legNo_ - 1).record);
        previous = {.legNo = legNo_ - 1, .arrival = before[F::To], .landing = before[F::TimeOn]};
    }
    const auto carry = [&](const Field& from, int to) {
        if (form_[to].isBlank()) form_[to].setValue(from.value, from.text);
    };
    carry(previous.arrival, F::From);
    if (sheet_.trip.header.hobbsMode()) carry(previous.landing, F::TimeOff);
}

Verdict LegForm::fldValidate(Form& form, const CheckedField& field) {
    if (checkStorable(field) == Verdict::Refused) return Verdict::Refused;
    // Retyping the same airport counts as not typed, so a distance that the user corrected by hand
    // is not measured over.
    const bool sameAirport = field.number <= F::To && form[field.number].text == field.oldText;
    calculate(field.number, !sameAirport);
    return Verdict::Accepted;
}

Verdict LegForm::fldCalc(Form& form, const CheckedField& field) {
    // Any other entry has been through fldValidate, or else was refused.
    const Field& entry = form[field.number];
    if (entry.isBlank() || entry.text == field.oldText) calculate(field.number, false);
    return Verdict::Accepted;
}

std::optional<int> LegForm::legCheck(Form& form) {
    // calculate writes these two fields itself, without passing through fldValidate, so their
    // limits are tested here before the leg is read out.
    for (const int derived : {F::Distance, F::FuelBurned}) {
        if (checkStorable({.number = derived}) == Verdict::Refused) return derived;
    }
    const std::optional<LegFault> fault = findLegFault(entered(), sheet_.trip.header.hobbsMode());
    if (!fault) return std::nullopt;
    form.console().printLine(statusRow, Clr::Error, fault->message);
    form.console().beep();
    return fault->field;
}

void LegForm::scrToRec(Form& form) {
    storeIn(sheet_.trip);
    sheet_.noteStores();
    // An empty leg past the last one was not stored, so its texts must not become the new point of
    // comparison.
    if (legNo_ <= sheet_.trip.legCount()) asFound_ = FormTexts(form);
}

/// Refuses a number that the record would not give back.
Verdict LegForm::checkStorable(const CheckedField& field) {
    const FieldKind kind = form_[field.number].type.kind;
    if (kind == FieldKind::Money) return checkAmount(form_, field);
    if (kind != FieldKind::Number) return Verdict::Accepted;
    const bool isCount = field.number == F::Distance || isFuel(field.number);
    return isCount ? checkCount(field) : checkFits(form_, field, mostReading);
}

/// A distance or a quantity of fuel is shown as whole as it is stored.
Verdict LegForm::checkCount(const CheckedField& field) {
    Field& entry = form_[field.number];
    if (field.number == F::Distance &&
        checkFits(form_, field, TripLeg::longestDistance) == Verdict::Refused) {
        return Verdict::Refused;
    }
    // Fuel of 32500 gets past this limit of 32767 and is refused on leaving, when findLegFault
    // tests it against 32000.
    if (entry.value > std::numeric_limits<std::int16_t>::max()) {
        return refuseField(form_, field.number, tooMuchFuel);
    }
    if (checkFitsInt16(form_, field) == Verdict::Refused) return Verdict::Refused;
    if (contains(entry.text, '.')) {
        fmtFieldNum(entry, storedNumber(entry));
        form_.showInput(field.number);
    }
    return Verdict::Accepted;
}

void LegForm::calculate(int number, bool typed) {
    const bool hobbsMode = sheet_.trip.header.hobbsMode();
    const std::array<Derived, 3> rules{{
        {F::BlockTime, F::TimeOut, F::TimeIn, elapsedTime},
        {F::FlightTime, F::TimeOff, F::TimeOn, hobbsMode ? hobbsTime : elapsedTime},
        {F::FuelBurned, F::FuelOut, F::FuelIn, fuelBurned},
    }};
    // Lets the flow follow from a figure just derived: a typed FuelIn of 1400 against 2000 out
    // gives 600 burned, changed becomes FuelBurned, and with 2 hours of flight the flow comes to
    // 300.
    int changed = number;
    for (const Derived& rule : rules) {
        if (number != rule.first && number != rule.second) continue;
        derive(rule, typed);
        changed = rule.number;
    }
    if (changed == F::FlightTime || changed == F::FuelBurned) {
        derive({F::FuelFlow, F::FuelBurned, F::FlightTime, fuelFlow}, typed);
    }
    if (number <= F::To && isDue(F::Distance, typed)) measure();
    if (number == F::NightTime) showNightFields();
    showTotals();
}

/// Whether a derived field is to be worked out anew. A gap is filled only in a leg that is being changed.
bool LegForm::isDue(int number, bool typed) const {
    return typed || (form_[number].isBlank() && asFound_.changed(form_));
}

void LegForm::measure() {
    const std::optional<int> miles = distanceBetween(sheet_.program, form_[F::From].text, form_[F::To].text);
    if (!miles) return;
    form_[F::Distance].setValue(*miles, decimalText(*miles));
    form_.showInput(F::Distance);
}

void LegForm::derive(const Derived& rule, bool typed) {
    const Field& first = form_[rule.first];
    const Field& second = form_[rule.second];
    if (first.isBlank() || second.isBlank()) return form_.showBracketed(rule.number);
    const Figure figure = rule.formula(first.value, second.value);
    // The figure is worked out even if it is not put into the field, because showDerived needs it
    // to tell a computed value from one typed by hand.
    if (isDue(rule.number, typed)) form_[rule.number].setValue(figure.value, figure.text);
    showDerived(rule.number, figure);
}

/// The cursor passes by a field that holds what was worked out for it.
void LegForm::showDerived(int number, const Figure& figure) {
    const Field& field = form_[number];
    if (!field.isBlank() && trim(field.text) == trim(figure.text)) {
        form_.showCaption(number);
    } else {
        form_.showBracketed(number);
    }
}

void LegForm::showNightFields() {
    for (const int number : {F::NightTakeOff, F::NightLanding}) {
        if (form_[F::NightTime].value > 0) {
            form_.showBracketed(number);
        } else {
            // Without night time the answers are cleared before the fields close, or an old Y
            // would still be stored.
            form_[number].clear();
            form_.showCaption(number);
        }
    }
}

void LegForm::storeIn(Trip& trip) const {
    if (!asFound_.changed(form_)) return;
    const TripLeg leg = entered();
    // Only a leg beyond the last is dropped for being empty; one already in the trip is stored
    // even with nothing left in it.
    if (legNo_ > trip.legCount() && isEmptyLeg(leg)) return;
    trip.leg(legNo_).record = leg;
    trip.setLegCount(std::max(trip.legCount(), legNo_));
}

void LegForm::showTotals() const {
    // Stores into a copy, so the totals include entries not yet stored while the sheet's trip
    // stays as it was.
    Trip trip = sheet_.trip;
    storeIn(trip);
    showLegTotals(sheet_.program.console, trip);
}

}  // namespace kova
