/*
 * Lists the airports beside a single page on which their records are added and revised. airportDb
 * draws the headings, builds the page and a DatabaseScreen over the same table, and stays in
 * browse until a key leaves the list. The page turns typed coordinates into the text that gets
 * stored and passes its other fields to KeyPage.
 */
#include "flightlog/databases/database_screen.h"
#include "flightlog/databases/databases.h"
#include "flightlog/field_rules.h"

namespace kova {
namespace {

using R = AirportRec;

// Field numbers count from 1 in the order of airportFields, so its third entry, the latitude, is
// 3. Moving an entry there means changing these numbers too.
enum AirportField { LatitudeField = 3, LongitudeField = 4 };

constexpr RecordField airportFields[] = {
    {2, 59, R::code},
    {3, 50, R::city},
    {4, 59, R::latitude},
    {5, 59, R::longitude},
    {6, 59, R::elevation, FieldKind::Number},
    {7, 59, R::runway, FieldKind::Number},
    {8, 59, R::timeZone},
    {9, 59, R::magneticVariation, FieldKind::Number},
};

constexpr PageLayout airportLayout{ScreenId::AirportRecord, airportFields, {}, onlyPageKeys, firstPageMask};

constexpr ListView airportList{
    .keyLine = "F1/F10=Quit      F3=Add Airport      F4=Delete Airport      F5=Revise Airport",
    .refusedKeys = "2"};

class AirportPage : public KeyPage {
public:
    explicit AirportPage(TripKeep& app)
        : KeyPage(app.station, airportLayout, app.airports), airports_(app.airports) {}

    Verdict fldValidate(Form& form, const CheckedField& field) override {
        const std::string typed = trim(form[field.number].text);
        if (field.number == LatitudeField) return takeCoordinate(field.number, latCheck(typed));
        if (field.number == LongitudeField) return takeCoordinate(field.number, lonCheck(typed));
        return KeyPage::fldValidate(form, field);
    }

private:
    // Gives back the code as the record holds it, not the key as it was typed.
    std::optional<std::string> keyFound(const std::string& key) override {
        const std::optional<AirportRec> airport = findAirport(airports_, key);
        return airport ? std::optional(std::string((*airport)[R::code])) : std::nullopt;
    }

    Verdict takeCoordinate(int field, const std::optional<std::string>& coordinate) {
        if (!coordinate) {
            return refuseField(form_, field, "Invalid coordinate entry...Press a key and enter Another.");
        }
        form_[field].setText(*coordinate);
        form_.showInput(field);
        return Verdict::Accepted;
    }

    Table& airports_;
};

}  // namespace

void airportDb(TripKeep& app) {
    app.console.clear();
    app.console.printAt(1, 12, Clr::Status, "Airport Database");
    app.console.printAt(2, 3, Clr::Data, "Code  Airport Name");
    AirportPage page(app);
    // The screen keeps only a pointer to the page, so the page is declared first and destroyed
    // last.
    DatabaseScreen screen(app.console, app.airports, {.row = 4, .col = 3, .height = 19, .shown = 2}, {&page});
    screen.browse(airportList);
}

}  // namespace kova
