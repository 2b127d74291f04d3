/*
 * Runs the aircraft database, a list of aircraft with two pages of detail, between which F6
 * switches. SpecificsPage adds its own rules to the general key page: a limit on passengers, a
 * check of the rate, and a question before a registration with logsheets is changed. Its form is
 * laid out by a table of fields, which the code addresses by number.
 */
#include "flightlog/databases/aircraft_times_page.h"
#include "flightlog/databases/database_screen.h"
#include "flightlog/databases/databases.h"
#include "flightlog/databases/own_files.h"
#include "flightlog/field_rules.h"
#include "flightlog/prompts.h"
#include "toolkit/values/numbers.h"

namespace kova {
namespace {

using R = AircraftRec;

// Positions in specificsFields, counted from 1, so a field inserted there shifts the numbers here.
// The last three follow on from 15, which makes RateField 18, the table's last entry.
enum SpecificsField {
    SeatsField = 4,
    TypicalLoadField = 12,
    FuelUnitField = 15,
    ChargeBasisField,
    ChargeToField,
    RateField,
};

constexpr RecordField specificsFields[] = {
    {5, 63, R::registration},
    {6, 63, R::typeText},
    {7, 63, R::typeCode},
    {8, 63, R::seats, FieldKind::Number},
    {9, 63, R::emptyWeight, FieldKind::Number},
    {10, 63, R::landingWeight, FieldKind::Number},
    {11, 63, R::grossWeight, FieldKind::Number},
    {12, 63, R::fuelCapacity, FieldKind::Number},
    {13, 63, R::fuelPerHour, FieldKind::Number},
    {14, 63, R::cruiseSpeed, FieldKind::Number},
    {15, 63, R::range, FieldKind::Number},
    {16, 63, R::typicalLoad, FieldKind::Number},
    {17, 63, R::maxEndurance, FieldKind::Duration},
    {18, 63, R::hobbs, FieldKind::YesNo},
    {19, 63, R::fuelUnit, FieldKind::Code},
    {20, 63, R::chargeBasis, FieldKind::Code},
    {21, 63, R::chargeToMode, FieldKind::Code},
    {22, 63, R::rate},
};

constexpr PageLayout specificsLayout{
    ScreenId::AircraftSpecifics, specificsFields, {}, firstPageKeys, firstPageMask};

constexpr ListView specificsView{
    0, "F1/F10=Quit   F2=Help   F3=Add   F4=Delete   F5=Revise   F6=Aircraft Times", "2789"};
constexpr ListView timesView{1, "F1/F10=Quit   F4=Delete   F5=Revise   F6=Aircraft Specifics", "23789"};

/// The corner of a field's pick window.
constexpr Position above(SpecificsField field, int rowsAbove) {
    // The fuel unit, for example, is entry 15 at index 14, on row 19; 4 rows above puts its window
    // at row 15, column 41.
    return {specificsFields[field - 1].row - rowsAbove, 41};
}

class SpecificsPage : public KeyPage {
public:
    explicit SpecificsPage(TripKeep& app)
        : KeyPage(app.station, specificsLayout, app.aircraft),
          app_(app),
          chargeToModes_(above(ChargeToField, 6), app.company.quoteClients) {
        // The form holds the addresses of these lists, which is why they are members and live as
        // long as the page.
        form_[FuelUnitField].codes = &fuelUnits_;
        form_[ChargeBasisField].codes = &chargeBases_;
        form_[ChargeToField].codes = &chargeToModes_;
    }

    Verdict fldValidate(Form& form, const CheckedField& field) override {
        switch (field.number) {
        case SeatsField:
        case TypicalLoadField: return checkPassengers(field.number);
        case RateField: return checkRate(form, RateField);
        default: return KeyPage::fldValidate(form, field);
        }
    }

private:
    Verdict checkPassengers(int field) {
        // Takes the larger of the two fields, whichever is being checked: with 8 seats, a typical
        // load of 20 is refused. The refusal is shown at the field passed in.
        if (std::max(valueOf(form_[SeatsField].text), valueOf(form_[TypicalLoadField].text)) <= paxSlots) {
            return Verdict::Accepted;
        }
        return refuseField(form_, field, "You may not specify more than 18 passengers...Press Any Key");
    }

    Verdict checkNewKey(const std::string& registration) override {
        if (const std::optional<std::string> fault = registrationFault(app_, registration, formerKey())) {
            return refuseField(form_, keyField, *fault);
        }
        // The question is put only if logsheets exist under the former registration, and only
        // after the new one has passed the check above.
        if (!hasLogsheets(app_.files, formerKey()) || leavesLogsheetsBehind()) return Verdict::Accepted;
        // When the user declines, the former registration is put back and shown again, so the form
        // does not keep the rejected one.
        form_[keyField].setText(formerKey());
        form_.showInput(keyField);
        return Verdict::Refused;
    }

    bool leavesLogsheetsBehind() {
        return ynPrompt(app_.console, join("The logsheets stay filed under ", trim(formerKey()),
                                           ". Change the registration?"));
    }

    TripKeep& app_;
    ListCodes fuelUnits_ = fuelUnitCodes(above(FuelUnitField, 4));
    ListCodes chargeBases_ = chargeBasisCodes(above(ChargeBasisField, 11));
    ChargeToCodes chargeToModes_;
};

}  // namespace

void acftDb(TripKeep& app) {
    app.console.clear();
    app.console.printAt(2, 11, Clr::Status, "Aircraft Database");
    app.console.printAt(3, 2, Clr::Data, "Reg No   Aircraft Type   Code");
    // Both pages are declared before the screen that gets their addresses, so they are destroyed
    // after it.
    SpecificsPage specifics(app);
    AircraftTimesPage times(app.station);
    DatabaseScreen screen(app.console, app.aircraft, {.row = 5, .col = 2, .height = 7, .shown = 3},
                          {&specifics, &times});
    // Points at one of the two views and is switched by comparing addresses; any key but F6 that
    // browse returns ends the loop.
    const ListView* view = &specificsView;
    while (screen.browse(*view) == Key::F6) view = view == &specificsView ? &timesView : &specificsView;
}

}  // namespace kova
