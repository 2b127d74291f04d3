// The leg screen: five legs side by side, of which one at a time is a form.

#include <algorithm>

#include "flightlog/charging/leg_settings.h"
#include "flightlog/charging/pax_grid.h"
#include "flightlog/logsheet/books/aircraft_times.h"
#include "flightlog/logsheet/entry/entry_screens.h"
#include "flightlog/logsheet/entry/leg_columns.h"
#include "flightlog/logsheet/entry/leg_form.h"
#include "flightlog/logsheet/entry/trip_costs.h"
#include "flightlog/prompts.h"
#include "toolkit/screen/box.h"
#include "toolkit/screen/glyphs.h"
#include "toolkit/values/numbers.h"

namespace kova {
namespace {

constexpr LegColumns columns{.headingRow = 2, .firstCol = 22, .spacing = 8};
/// The FIR time, where there is one, stands in the frame's bottom line.
constexpr int frameBottom = 23;

/// Says that the airframe and engine increments are not those of the legs. True: the user wants to see them.
bool timesAlert(Console& console) {
    console.cursorOff();
    const Window box = openBox(console, {.area = {10, 14, 15, 65}, .ink = Clr::Error});
    console.printAt(11, 15, Clr::Error, "ALERT: Airframe / Engine Times Screen Totals");
    console.printAt(12, 15, Clr::Error, "DO NOT match the Operational Screen Times Totals.");
    console.printAt(13, 15, Clr::Error, "To CHECK Airframe / Engines Times Press  C.");
    console.printAt(14, 22, blinking(console.attrOf(Clr::Error)), "Press any other key to Continue.");
    console.beep();
    const Key key = console.getKey();
    console.cursorOn();
    return upper(characterOf(key)) == 'C';
}

class LegScreen {
public:
    explicit LegScreen(Logsheet& sheet)
        : sheet_(sheet),
          trip_(sheet.trip),
          console_(sheet.program.console),
          asFound_(sheet.trip),
          timesSetByHand_(acftTimeFlag(sheet.trip, sheet.aircraft.type)) {}

    EntryScreen run() {
        if (sheet_.mode == LogMode::Add) measureLegs();
        while (true) {
            const Key key = enterLeg();
            if (key != Key::F4 && key != Key::F10) continue;
            finishLegs();
            if (timesDisagree() && timesAlert(console_)) return EntryScreen::AirframeTimes;
            if (key == Key::F4) return EntryScreen::Crew;
            if (savePrompt(sheet_)) return EntryScreen::Done;
        }
    }

private:
    /// Legs from a schedule come without their distances.
    void measureLegs() {
        for (Leg& each : trip_.legs()) {
            TripLeg& leg = each.record;
            if (leg.count(TripLeg::distance) > 0) continue;
            const auto miles = distanceBetween(sheet_.program, leg[TripLeg::from], leg[TripLeg::to]);
            if (miles) leg.set(TripLeg::distance, *miles);
        }
    }

    /// What a key leads to on the leg that the user is in.
    enum class Outcome {
        Leave,   ///< another leg, the same one afresh, or another screen
        Stay,    ///< the form again from its first field
        Resume,  ///< back into the field that the key left
    };

    /// Runs the current leg's form until a key leads away from it, and returns that key.
    Key enterLeg() {
        LegForm form(sheet_, legNo_, columns.col(legNo_, legNo_), lastLeft_);
        draw();
        Key key = form.run();
        while (true) {
            // F5 and F6 leave the leg unchecked and unstored, and it hands nothing on.
            if (key != Key::F5 && key != Key::F6) lastLeft_ = form.handOver();
            switch (act(key)) {
            case Outcome::Leave: return key;
            case Outcome::Resume: key = form.resume(); break;
            case Outcome::Stay:
                draw();
                key = form.run();
                break;
            }
        }
    }

    Outcome act(Key key) {
        switch (key) {
        case Key::F1: return hasRoute(trip_.leg(legNo_).record) ? moveTo(legNo_ + 1) : refuse();
        case Key::F3: return moveTo(legNo_ - 1);
        case Key::F4:
        case Key::F10: return Outcome::Leave;
        case Key::F5: return deleteLeg();
        case Key::F6: return insertLeg();
        default: return refuse();
        }
    }

    Outcome refuse() {
        console_.beep();
        return Outcome::Stay;
    }

    Outcome moveTo(int legNo) {
        if (legNo < 1 || legNo > maxLegs) return refuse();
        legNo_ = legNo;
        return Outcome::Leave;
    }

    Outcome deleteLeg() {
        if (!ynPrompt(console_, "Delete Leg" + numberText(legNo_))) return Outcome::Resume;
        if (legNo_ > trip_.legCount()) return Outcome::Leave;
        console_.plsWait();
        sheet_.legDelete(legNo_);
        if (hasLegCosts(trip_)) addUpLegCosts(trip_);
        return Outcome::Leave;
    }

    /// With twenty legs nothing is inserted, and the leg shows afresh all the same.
    Outcome insertLeg() {
        if (trip_.legCount() == maxLegs) return Outcome::Leave;
        console_.printLine(statusRow, Clr::Status, "Inserting Leg" + numberText(legNo_));
        console_.plsWait();
        if (legNo_ == 1) releaseTripCharge(sheet_);
        sheet_.legInsert(legNo_);
        return Outcome::Leave;
    }

    /// Brings up to date what follows from the legs.
    void finishLegs() {
        if (trip_ != asFound_) dropEmptyLastLegs();
        if (trip_ != asFound_ && !timesSetByHand_) trip_.header.blank(TripHdr::incrementsMark);
        if (hasEntries(sheet_)) updCostPax(sheet_);
    }

    void dropEmptyLastLegs() {
        while (trip_.legCount() > 0 && isEmptyLeg(trip_.legs().back().record)) {
            sheet_.legDelete(trip_.legCount());
        }
        legNo_ = std::min(legNo_, trip_.legCount() + 1);
    }

    bool timesDisagree() const { return hasEntries(sheet_) && acftTimeFlag(trip_, sheet_.aircraft.type); }

    void draw() {
        showEntryScreen(sheet_, "FLOG3.OUT", frameBottom);
        drawLabels();
        for (const int legNo : LegColumns::others(legNo_, trip_.legCount())) drawLeg(legNo);
        columns.showCurrentHeading(console_, legNo_, columns.col(legNo_, legNo_) - 1);
    }

    void drawLabels() {
        if (console_.settings().dayFirst()) {
            console_.printAt(frameBottom, 2, Clr::Label,
                             join(glyph::doubleTitleOpen, blanks(67), glyph::doubleTitleClose));
            console_.printAt(frameBottom, 3, Clr::Data, "FIR Time:");
        }
        if (trip_.header.hobbsMode()) {
            console_.printAt(7, 3, Clr::Data, "Hobbs Off:");
            console_.printAt(8, 3, Clr::Data, "Hobbs On:");
        }
        if (sheet_.program.company.litres) {
            for (const int col : {15, 75}) console_.printAt(17, col, Clr::Data, "Lit");
        }
    }

    void drawLeg(int legNo) {
        const int col = columns.col(legNo, legNo_);
        const LegFields fields(trip_.header.hobbsMode(), console_.settings());
        Form form = sheet_.program.station.form({});
        fields.setLegScr(form, col);
        fields.recToScr(form, trip_.leg(legNo).record);
        // The fuel cost fills its column, and so has to keep clear of the current leg's brackets.
        form[LegField::FuelCost].col += legNo < legNo_ ? -1 : 1;

        columns.showHeading(console_, legNo, col - 1);
        for (const Field& field : form.fields()) {
            if (field.inUse()) console_.printAt(field.row, field.col, Clr::Caption, field.text);
        }
    }

    Logsheet& sheet_;
    Trip& trip_;
    Console& console_;
    Trip asFound_;
    bool timesSetByHand_;  ///< the airframe and engine increments do not follow the legs
    int legNo_ = 1;
    LegHandOver lastLeft_;
};

}  // namespace

EntryScreen legScreen(Logsheet& sheet) {
    return LegScreen(sheet).run();
}

}  // namespace kova
