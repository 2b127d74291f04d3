/*
 * Takes an open logsheet through the work its mode calls for. A new trip goes straight to the leg
 * screen, while a stored one is counted through leg by leg and then modified from a menu, deleted,
 * moved or printed. Each entry screen names the one to follow, and flogScreen goes on until it is
 * told Done. In Modify mode that leads back to the menu, which stays until quitting is allowed or
 * a save succeeds. The one Logsheet is shared by all the steps.
 */
#include "flightlog/logsheet/entry/driver.h"

#include <array>

#include "flightlog/logsheet/entry/entry_screens.h"
#include "flightlog/logsheet/entry/save_dialogs.h"
#include "flightlog/prompts.h"
#include "flightlog/tripsheet/trip_sheet.h"
#include "toolkit/screen/menus.h"
#include "toolkit/values/numbers.h"

namespace kova {
namespace {

/// The first five are the entry screens, by their numbers.
constexpr std::array<std::string_view, 8> modifyItems{
    "Operational Data",
    "Crew Data",
    "Cost Data",
    "Passenger Data",
    "Airframe/Engine Data",
    "Daily Trip Information Report",
    "Save Trip/Quit",
    "Quit",
};
// Choices 6 and 7 are positions in modifyItems counted from 1, and 1 to 5 are cast to EntryScreen.
// Moving an item means changing these numbers too.
enum ModifyChoice { QuitItem = 0, TripSheetItem = 6, SaveItem = 7 };

EntryScreen runScreen(Logsheet& sheet, EntryScreen screen) {
    switch (screen) {
    case EntryScreen::Legs: return legScreen(sheet);
    case EntryScreen::Crew: return crewScreen(sheet);
    case EntryScreen::Costs: return costScreen(sheet);
    case EntryScreen::Passengers: return paxScreen(sheet);
    case EntryScreen::AirframeTimes: return acftScreen(sheet);
    case EntryScreen::Done: break;
    }
    return EntryScreen::Done;
}

/// Runs the entry screens, from one of them on, until the user is done.
void flogScreen(Logsheet& sheet, EntryScreen screen) {
    while (screen != EntryScreen::Done) {
        screen = runScreen(sheet, screen);
        // Done after each screen, whichever key ended it, before the next one starts.
        sheet.noteStores();
    }
}

bool mayQuit(const Logsheet& sheet) {
    // An unchanged trip is left without a question.
    return !sheet.tripChanged() ||
           ynPrompt(sheet.program.console,
                    "This Flight Log Has Been CHANGED!  Are you sure you want to Quit (Y/N)? ");
}

/// True: the logsheet is done with.
bool actOn(Logsheet& sheet, int choice) {
    if (choice == QuitItem) return mayQuit(sheet);
    // If saving does not succeed, the menu comes back and the changes are still in the logsheet.
    if (choice == SaveItem) return saveLogsheet(sheet);
    if (choice == TripSheetItem) {
        tripSheet(sheet);
    } else {
        flogScreen(sheet, static_cast<EntryScreen>(choice));
    }
    return false;
}

void modifyMenu(Logsheet& sheet) {
    Console& console = sheet.program.console;
    // Kept outside the loop so that the menu reopens on the item chosen last.
    int choice = 1;
    do {
        showHeaderScreen(sheet);
        console.printAt(11, 12, Clr::Status, "Please Select Modify Option:");
        choice = menu(console, 13, modifyItems, choice);
    } while (!actOn(sheet, choice));
}

/// Says which leg of a stored trip is being read back, as each is.
void recallLegs(const Logsheet& sheet) {
    Console& console = sheet.program.console;
    console.printAt(11, 12, Clr::Status, "Recalling Logsheet for Leg");
    for (int legNo = 1; legNo <= sheet.trip.legCount(); ++legNo) {
        console.printAt(11, 47, Clr::Status, numberText(legNo));
        console.showFor({});
    }
}

}  // namespace

void flogAdd(Logsheet& sheet) {
    showHeaderScreen(sheet);
    // A new trip has no stored legs to count through.
    if (sheet.mode != LogMode::Add) recallLegs(sheet);
    switch (sheet.mode) {
    case LogMode::Add: return flogScreen(sheet, EntryScreen::Legs);
    case LogMode::Modify: return modifyMenu(sheet);
    case LogMode::Delete:
    case LogMode::ChangeKey: return delTripAsk(sheet);
    case LogMode::TripSheet: return tripSheet(sheet);
    }
}

}  // namespace kova
