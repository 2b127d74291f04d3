/*
 * Runs the program as a loop between the menu bar and the screen behind each choice. Start-up
 * signs on, picks up a menu code that another program may have handed over, and builds the state
 * that the screens share. Each code then goes to a screen here or, if no screen claims it, to
 * another program. When a screen returns, the menu comes back with the last code, until an exit
 * code ends the loop.
 */
#include "flightlog/main_menu.h"

#include "flightlog/databases/databases.h"
#include "flightlog/logsheet/selection/log_select.h"
#include "flightlog/options/options.h"
#include "flightlog/trip_keep.h"
#include "toolkit/screen/box.h"
#include "toolkit/station/dos_command.h"
#include "toolkit/station/hot_keys.h"
#include "toolkit/station/menu_bar.h"

namespace kova {
namespace {

/// Handed-over codes from here on are ignored.
constexpr MenuCode beyondTheMenus = menuCode(exitMenu + 1, 0);

/// The box that greets the user.
Window coverBox(Console& console) {
    // The texts fill columns 15 to 64, and the box is one column wider on either side, 14 to 65.
    // Each padded line must come to 50 characters: 21 + 7 + 22 for the name, and 9 + 4 + 12 + 25
    // for a version of four characters.
    constexpr int left = 15;
    constexpr int width = 50;
    Window window = openBox(console, {.area = {6, left - 1, 11, left + width}, .ink = Clr::Bar});
    console.printAt(7, left, Clr::Help, leftJustify(" Flight Department Records", width));
    console.printAt(8, left, Clr::Bar, blanks(21) + "K O V A" + blanks(22));
    console.printAt(9, left, Clr::Help, " THE KOVA PROGRAM ");
    console.printAt(10, left, Clr::Help,
                    join(" Version ", recordkeeping.version, blanks(12), "Flight Log Recordkeeping "));
    return window;
}

/// Passes a choice on, if it belongs to another program.
void handOver(Station& station, MenuCode code) {
    // The code travels along, so that the other program can start at the choice made here.
    const auto to = [&](const ProgramName& target, std::string_view message) {
        runProgram(station, Caller::TripKeep, target, message, code);
    };
    if (menuNo(code) == crewLogbookMenu) {
        to(dutyBookProgram, "Loading Crewmember Logbook Program");
    } else if (menuNo(code) == reportsMenu || choiceOf(code) == Choice::SetupReports) {
        // This one choice is tested by itself, because it goes to the reports program whatever its
        // menu number is.
        to(opsTallyProgram, "Loading Operational Reports Program");
    } else if (choiceOf(code) == Choice::Archive) {
        to(archiveProgram, "Loading Archive/Restore Program");
    }
}

// The screens run to their end before this returns. A code without a case falls through to
// handOver, which does nothing if it doesn't know the code either, so the user is back at the
// menu.
void dispatch(TripKeep& app, MenuCode code) {
    switch (choiceOf(code)) {
    case Choice::AddLogsheet: return logSelect(app, LogMode::Add);
    case Choice::DeleteLogsheet: return logSelect(app, LogMode::Delete);
    case Choice::ModifyLogsheet: return logSelect(app, LogMode::Modify);
    case Choice::ChangeLogsheetKey: return logSelect(app, LogMode::ChangeKey);
    case Choice::TripSheet: return logSelect(app, LogMode::TripSheet);
    case Choice::AircraftDatabase: return acftDb(app);
    case Choice::CrewDatabase:
    case Choice::CrewInformation: return crewDb(app);
    case Choice::AirportDatabase: return airportDb(app);
    case Choice::PassengerDatabase: return paxDb(app);
    case Choice::SystemControl: return sysControl(app);
    case Choice::LegTypes: return legTypes(app);
    case Choice::CostCategories: return costCats(app);
    case Choice::SiflRates: return siflTable(app);
    case Choice::CityPairRates: return cityPairTbl(app);
    case Choice::RadiusRates: return radiusTbl(app);
    case Choice::DosCommand: return dosCmd(app.station);
    default: return handOver(app.station, code);
    }
}

void mainLoop(TripKeep& app, MenuCode handedOver) {
    // Quit itself and codes below it don't count as handed over, so such a start shows the menu
    // first.
    const bool handOverStart = handedOver > MenuCode::Quit && handedOver < beyondTheMenus;
    const auto choose = [&](MenuCode last) {
        MenuScreen screen{.program = recordkeeping, .companyName = app.company.companyName};
        // After a handed-over start the cover stays off for the whole run, not just for the first
        // menu.
        if (!handOverStart) screen.cover = [&] { return coverBox(app.console); };
        return chooseFromBar(app.station, screen, last);
    };
    for (MenuCode code = handOverStart ? handedOver : choose(MenuCode::Quit); !isExit(code);
         code = choose(code)) {
        dispatch(app, code);
    }
}

}  // namespace

void flogMain(Station& station) {
    if (station.settings.switches.has("TESTNET")) traceOpens(station);
    runSignedOn(station, recordkeeping, [&] {
        const MenuCode handedOver = takeHandedOver(station, recordkeeping.id);
        TripKeep app(station);
        // Built after the state it refers to, and so destroyed before it. The registration is
        // fetched through a function, so a hot key sees the one chosen last and not the one at
        // start-up.
        const HotKeys hotKeys(station, app.aircraft, [&] { return app.acftReg; });
        mainLoop(app, handedOver);
    });
}

}  // namespace kova
