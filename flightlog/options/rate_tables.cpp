// The SIFL and the city pair rate tables.

#include "flightlog/options/option_screen.h"
#include "flightlog/options/options.h"
#include "records/rates.h"
#include "toolkit/tables/record_editor.h"

namespace kova {
namespace {

constexpr int effectiveDateField = 1;

// Both rate tables use this layout. The first `fields` columns are shown and asked for, and a
// definition may list further ones that the user doesn't see.
TableView rateView(int fields, std::string name, std::string help) {
    return {.row = 8,
            .col = 20,
            .height = 12,
            .shown = fields,
            .nAsk = fields,
            .name = std::move(name),
            .help = std::move(help),
            .options = "26789"};
}

// Five of the seven fields are on view. The user finds a record by its date in field 1, while the
// order comes from field 7, the date key that SiflDateKey fills in. The fields' order therefore
// matters: moving one changes what these numbers refer to.
TableDef siflDefinition() {
    using R = SiflRec;
    return {
        .fileName = std::string(siflFile),
        .recLen = R::length,
        .fields =
            {
                {R::effectiveDate, "L14", "Enter Effective Date : "},
                {R::rateTo500, "R03", "Enter Rate for 0 to 500 Miles: "},
                {R::rateTo1500, "R03", "Enter Rate for 501 to 1500 Miles: "},
                {R::rateBeyond, "R03", "Enter Rate for Greater than 1500 Miles: "},
                {R::terminalCharge, "R03", "Enter Terminal Charge: "},
                {R::spare},
                {R::dateKey},
            },
        .keyFld = effectiveDateField,
        .sortFld = 7,
        .sharing = Sharing::InNetwork,
        .view = rateView(5, "CHARGE CODE", "F1/F10=Done   F3=Add   F4=Delete   F5=Revise"),
    };
}

// The key runs from field 1 to field 2, the departure and the destination code.
TableDef cityPairDefinition() {
    using R = CityPairRec;
    return {
        .fileName = std::string(cityPairFile),
        .recLen = R::length,
        .fields =
            {
                {R::from, "L1", "Enter Departure City Code: "},
                {R::to, "L1", "Enter Destination City Code: "},
                {R::comment, "", "Enter Comment: "},
                {R::charge, "R03", "Enter Passenger Charge: "},
            },
        .keyFld = 2,
        .firstKeyFld = 1,
        .sortFld = 3,
        .sharing = Sharing::InNetwork,
        .view = rateView(4, "CITY PAIR", "F1/F10=Done  F3=Add  F4=Delete  F5=Revise"),
    };
}

/// Gives a record the key of its effective date. The editor itself refuses an impossible date.
class SiflDateKey : public TableHooks {
public:
    explicit SiflDateKey(Console& console) : console_(console) {}

private:
    // Runs on an entry before it is taken, and only the effective date needs work. A refused entry
    // is asked for again and leaves the record as it was.
    Entry tblHook1(int field, std::string& entry, std::string& record) override {
        if (field != effectiveDateField) return Entry::Take;
        // A blank date would read as month 0 of this year, and its rates would quietly charge this year's
        // trips.
        if (isBlank(entry)) {
            refuseEntry(console_, invalidDateMessage({.text = entry}));
            return Entry::AskAgain;
        }
        // The key is written into the same record as the date it comes from, so the two are saved
        // together. Without this step a revised date would leave the record sorted under its old
        // one.
        setField(record, SiflRec::dateKey, dateKey(dateStr(entry, console_.settings()).value));
        return Entry::Take;
    }

    // Serves both for the messages and for the settings by which a date text is read.
    Console& console_;
};

}  // namespace

void siflTable(TripKeep& app) {
    // Lives here because the table editor works with a pointer to it until browsing ends.
    SiflDateKey rules(app.console);
    editTable(app, "flog108.out", siflDefinition(), &rules);
}

void cityPairTbl(TripKeep& app) {
    // No hooks are needed, as no field of a city pair is derived from another.
    editTable(app, "citypair.out", cityPairDefinition());
}

}  // namespace kova
