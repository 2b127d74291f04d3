/*
 * Maps the numbered fields of the leg screen to the items of a TripLeg, in both directions. A
 * table gives each field number its screen row, width, type and record item, and in Hobbs mode
 * three rows are swapped for meter figures. setLegScr builds the form from that table and must run
 * first, since recToScr and withFields loop over the form's field count. Both use load to turn a
 * stored item into what the screen shows, and withFields compares that with the entry to decide
 * what to store.
 */
#include "flightlog/logsheet/entry/leg_fields.h"

#include <array>
#include <cmath>
#include <variant>

#include "flightlog/logsheet/entry/stored_fields.h"
#include "toolkit/values/numbers.h"

namespace kova {
namespace {

struct LegRow {
    int row = 0;
    int length = 0;
    FieldType type;
    std::variant<TextField, Int16Field, PackedField> item;
    std::string_view message;
};

// clang-format off
constexpr std::array<LegRow, LegField::FirTime> clockRows{{
    { 3, 4, FieldKind::Code,      TripLeg::from},
    { 4, 4, FieldKind::Code,      TripLeg::to},
    { 5, 5, FieldKind::Number,    TripLeg::distance},
    { 0, 0, FieldKind::Unused,    TripLeg::oldCrewCode(1)},
    { 0, 0, FieldKind::Unused,    TripLeg::oldCrewCode(2)},
    { 6, 5, FieldKind::ClockTime, TripLeg::timeOut},
    { 7, 5, FieldKind::ClockTime, TripLeg::timeOff},
    { 8, 5, FieldKind::ClockTime, TripLeg::timeOn},
    { 9, 5, FieldKind::ClockTime, TripLeg::timeIn},
    {10, 5, FieldKind::ClockTime, TripLeg::blockTime},
    {11, 5, FieldKind::ClockTime, TripLeg::flightTime},
    {12, 5, FieldKind::ClockTime, TripLeg::nightTime},
    {13, 1, FieldKind::YesNo,     TripLeg::nightTakeOff},
    {14, 1, FieldKind::YesNo,     TripLeg::nightLanding},
    {15, 5, FieldKind::ClockTime, TripLeg::instrumentTime},
    {16, 3, FieldKind::Letters,   TripLeg::approach},
    {17, 5, FieldKind::Number,    TripLeg::fuelBought},
    {18, 8, sixDigitMoney,        TripLeg::fuelCost},
    {19, 5, FieldKind::Number,    TripLeg::fuelOut},
    {20, 5, FieldKind::Number,    TripLeg::fuelIn},
    {21, 5, FieldKind::Number,    TripLeg::fuelBurned},
    {22, 5, FieldKind::Number,    TripLeg::fuelFlow},
    {23, 5, FieldKind::ClockTime, TripLeg::firTime},
}};

/// In Hobbs mode these take the place of the clock's fields on their rows.
constexpr std::array<LegRow, 3> hobbsRows{{
    { 7, 7, FieldKind::Number, TripLeg::hobbsOff,  "&K324.OUT"},
    { 8, 7, FieldKind::Number, TripLeg::hobbsOn,   "&K325.OUT"},
    {11, 7, FieldKind::Number, TripLeg::hobbsTime},
}};
// clang-format on

const LegRow& rowOf(int number, bool hobbsMode) {
    // Field numbers start at 1 and the table at 0, so its order must follow LegField, with the two
    // unused rows keeping TimeOut at 6.
    const LegRow& clockRow = clockRows.at(number - 1);
    // The swap goes by screen row, not by field number: field 11 has clock row 11, which finds
    // hobbsTime. The unused rows have row 0 and match nothing.
    const auto* hobbsRow = std::ranges::find(hobbsRows, clockRow.row, &LegRow::row);
    return hobbsMode && hobbsRow != hobbsRows.end() ? *hobbsRow : clockRow;
}

int shownDistance(int stored) {
    return stored >= 1 && stored <= TripLeg::longestDistance ? stored : leftBlank;
}

// Dividing by one hour leaves the rate itself alone, so the stored flow gets the same cut to four
// digits as a computed one.
Figure shownFuelFlow(double stored) {
    return stored < 1 ? Figure{} : fuelFlow(stored, 1);
}

/// A meter reading or time shows its tenths, and holds what it shows.
Figure shownHobbs(double stored) {
    constexpr double leastShown = 0.01;
    if (stored <= leastShown) return {};
    // A stored 1234.56 becomes 12346 tenths and shows as 1234.6.
    const double tenths = std::rint(shiftPoint(stored, 1)) / 10;
    return {tenths, decimalText(static_cast<float>(tenths))};
}

void store(TripLeg& leg, TextField item, const Field& field) {
    leg.set(item, field.text);
}

void store(TripLeg& leg, Int16Field item, const Field& field) {
    leg.set(item, storedNumber(field));
}

void store(TripLeg& leg, PackedField item, const Field& field) {
    leg.set(item, storedAmount(field, leftBlank));
}

}  // namespace

void LegFields::setLegScr(Form& form, int col) const {
    // Without the FIR time field the form ends at FuelFlow, and withFields then leaves the stored
    // FIR time alone.
    const int count = settings_.dayFirst() ? LegField::FirTime : LegField::FuelFlow;
    for (int number = 1; number <= count; ++number) {
        const LegRow& row = rowOf(number, hobbsMode_);
        form.add({row.row, col, row.length, row.type, row.message});
    }
}

void LegFields::recToScr(Form& form, const TripLeg& leg) const {
    for (int number = 1; number <= form.fldCount(); ++number) load(form[number], number, leg);
}

TripLeg LegFields::withFields(TripLeg leg, const Form& form) const {
    for (int number = 1; number <= form.fldCount(); ++number) {
        const Field& field = form[number];
        if (!field.inUse()) continue;
        // The copy is loaded from the record, so its text is what the field shows for the stored
        // item. With 1234.56 stored and 1234.6 still in the field, the texts agree and the
        // hundredths survive.
        Field shown = field;
        load(shown, number, leg);
        const auto storeIfNew = [&](auto item) {
            if (field.text != shown.text || leg.isBlank(item)) store(leg, item, field);
        };
        std::visit(storeIfNew, rowOf(number, hobbsMode_).item);
    }
    // No field holds this number; it is counted anew on each call.
    leg.set(TripLeg::passengers, leg.paxCount());
    return leg;
}

void LegFields::load(Field& field, int number, const TripLeg& leg) const {
    const auto& item = rowOf(number, hobbsMode_).item;
    if (const auto* text = std::get_if<TextField>(&item)) return field.setText(leg[*text]);
    if (const auto* whole = std::get_if<Int16Field>(&item)) {
        return fmtFieldNum(field, number == LegField::Distance ? shownDistance(leg[*whole]) : leg[*whole]);
    }

    const double amount = leg.amount(std::get<PackedField>(item));
    if (number == LegField::FuelCost) return fmtFieldMoney(field, amount, settings_.money);
    const Figure figure = number == LegField::FuelFlow ? shownFuelFlow(amount) : shownHobbs(amount);
    field.setValue(figure.value, figure.text);
}

}  // namespace kova
