// The crew screen. The legs name their crew by slot, so the slots and the grid go into the trip together or
// not at all.

#include "flightlog/logsheet/crew/duty_form.h"
#include "flightlog/logsheet/crew/grid_form.h"
#include "flightlog/logsheet/entry/entry_screens.h"
#include "flightlog/prompts.h"

namespace kova {
namespace {

class CrewScreen {
public:
    explicit CrewScreen(Logsheet& sheet) : sheet_(sheet), duties_(sheet), grid_(crewGridLoad(sheet.trip)) {}

    EntryScreen run() {
        showEntryScreen(sheet_, "FLOG2.OUT");
        logHeader(sheet_);
        while (true) {
            const Key key = edit();
            if (key != Key::F4 && key != Key::F5 && key != Key::F10) {
                changePart();
            } else if (!store()) {
                refuseMismatch();
            } else if (key != Key::F10) {
                return key == Key::F4 ? EntryScreen::Costs : EntryScreen::Legs;
            } else if (savePrompt(sheet_)) {
                return EntryScreen::Done;
            }
        }
    }

private:
    Key edit() {
        if (inGrid_) return crewGrid(sheet_, grid_, duties_.pickList());
        crewGridRows(sheet_, grid_);
        return duties_.edit();
    }

    void changePart() {
        if (grid_.empty()) {
            sheet_.program.console.beep();
        } else {
            inGrid_ = !inGrid_;
        }
    }

    /// False when the grid names somebody who is not on the duty form.
    bool store() {
        Trip trip = sheet_.trip;
        trip.header = duties_.storedIn(trip.header);
        const std::optional<Trip> stored = crewGridSave(trip, grid_);
        if (stored) sheet_.trip = *stored;
        sheet_.noteStores();
        return stored.has_value();
    }

    void refuseMismatch() {
        flogMsg(sheet_.program.console,
                "Crew Flight Time Assignments do not match Crew Duty Times Assignments!", messageRow);
        inGrid_ = true;
    }

    Logsheet& sheet_;
    DutyForm duties_;
    CrewGrid grid_;
    bool inGrid_ = false;
};

}  // namespace

EntryScreen crewScreen(Logsheet& sheet) {
    return CrewScreen(sheet).run();
}

}  // namespace kova
