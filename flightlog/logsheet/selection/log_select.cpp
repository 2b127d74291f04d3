/*
 * Takes the user from the list of aircraft to an open logsheet, and round again until they quit.
 * Each pass picks an aircraft, opens its files, asks for a trip and looks it up; the mode and the
 * result then decide whether a new trip is made, a stored one opened or a notice shown. The
 * registration and the last log number are kept in the program object, so the next pass can offer
 * that number again.
 */
#include "flightlog/logsheet/selection/log_select.h"

#include <algorithm>

#include "flightlog/logsheet/books/trip_file.h"
#include "flightlog/logsheet/entry/driver.h"
#include "flightlog/logsheet/entry/entry_screens.h"
#include "flightlog/logsheet/selection/key_dialog.h"
#include "flightlog/logsheet/selection/schedule_recall.h"
#include "toolkit/screen/box.h"
#include "toolkit/tables/browser.h"

namespace kova {
namespace {

constexpr int aircraftRow = 5;
constexpr Position verdictAt{13, 25};

// The list grows with the number of aircraft within limits: 2 aircraft still get 3 lines, and 25
// get 10 lines to scroll in.
TableView aircraftList(const Table& aircraft) {
    return {.row = aircraftRow,
            .col = 24,
            .height = std::clamp(aircraft.count(), 3, 10),
            .shown = 2,
            .options = "E"};
}

/// The record on the line that the user left the list at, not in use when there are no aircraft. Nothing
/// when the user quits.
std::optional<TableRow> pickAircraft(TripKeep& program) {
    Console& console = program.console;
    const Window screen(console, wholeScreen);
    for (int start = 1;;) {
        console.printLine(statusRow, Clr::Help,
                          " Move Cursor to Aircraft Number and Press Enter or F10=Quit");
        const TableChoice choice =
            Browser(console, program.aircraft, aircraftList(program.aircraft)).window(start);
        if (choice.key == Key::F10 || choice.key == Key::Esc) return std::nullopt;
        // Handed back as it is, since there is no registration to check. logSelect sees that the
        // row is not in use and starts over without a visit.
        if (!choice.row.inUse()) return choice.row;
        start = choice.row.number;

        // The registration becomes the stem of the aircraft's file names, so it is checked before
        // any of them is opened. A row that fails is reported and the list reopens on the same
        // row, because start was set to it.
        const std::string stem = trim(choice.row.as<AircraftRec>()[AircraftRec::registration]);
        if (stem.empty()) {
            console.beep();
        } else if (!isPlainName(stem)) {
            program.files.report(DiskError(DosError::BadFileName, acftFileNames(stem).tripFileName));
        } else {
            return choice.row;
        }
    }
}

/// Three lines in a box, until a key is pressed.
void notice(Console& console, int left, int right, const std::array<std::string, 3>& lines) {
    // The box covers rows 16 to 20: borders on the first and last, the three lines on 17 to 19.
    constexpr int top = 16;
    const Window box = openBox(console, {.area = {top, left, top + 4, right}, .ink = Clr::Error});
    int row = top;
    for (const std::string& line : lines) console.printAt(++row, left + 1, Clr::Error, line);
    console.beep();
    console.getKey();
}

void sayItExists(Console& console, std::string_view acftReg, const TripKey& key) {
    // The last line is 65 characters long and exactly fills columns 8 to 72 between the borders,
    // so longer wording needs a wider box.
    notice(console, 7, 73,
           {join("A flight log for Aircraft ", acftReg, " for Date ", key.tripDateText),
            join("and Logsheet No. ", key.tripLogNo, " already exists."),
            "You must enter another date/log number or use modify a Flight Log"});
}

void sayItIsMissing(Console& console, std::string_view acftReg, const TripKey& key) {
    notice(console, 14, 65,
           {join("A flight for Aircraft ", acftReg, " for Date ", key.tripDateText),
            join("and Log Sheet No. ", key.tripLogNo, " cannot be found."), "Please Enter Another."});
}

// A blank number means different things by mode. For a new trip it clashes just with a stored trip
// whose number is blank too; otherwise it matches any number, so a date alone can find the trip.
std::optional<int> search(Console& console, const LogAircraft& aircraft, const TripKey& key, LogMode mode) {
    const Window keyLine(console, rows(statusRow, statusRow));
    console.plsWait();
    return findTrip(aircraft.tripFile, key,
                    mode == LogMode::Add ? BlankLogNumber::MatchesBlank : BlankLogNumber::MatchesAny);
}

void enterNewTrip(TripKeep& program, LogAircraft& aircraft, TripRequest request) {
    program.console.printAt(verdictAt.row, verdictAt.col, Clr::Status, "NEW FLIGHT LOG");
    // Asked just when no schedule was fetched with F5 in the dialog, so the user is not offered
    // the same data twice.
    if (!request.scheduled) request.scheduled = schedRecall(program, aircraft.record, request.key.tripDate);
    ScheduledTrip planned = request.scheduled.value_or(
        ScheduledTrip{.trip = newLog(program.company, aircraft.record, request.key)});
    // What the user entered wins over the schedule, whose trip comes with a blank log number.
    // Without this the new trip would lose the number.
    planned.trip.setKey(request.key);

    Logsheet sheet(program, aircraft, LogMode::Add, planned.trip);
    // Has to be in place before flogAdd, which works on the sheet from here on.
    sheet.schedPaxInfo = planned.schedPaxInfo;
    flogAdd(sheet);
    // Read back from the sheet rather than from the request, so a number changed during entry is
    // the one offered next time.
    program.tripLogNo = sheet.trip.key().tripLogNo;
}

void openStoredTrip(TripKeep& program, LogAircraft& aircraft, LogMode mode, int tripRec) {
    program.console.printAt(verdictAt.row, verdictAt.col, Clr::Status, "FLIGHT LOG LOCATED");
    Logsheet sheet(program, aircraft, mode, readTrip(aircraft, tripRec), tripRec);
    flogAdd(sheet);
    program.tripLogNo = sheet.trip.key().tripLogNo;
}

/// Holds an aircraft's files for one logsheet. True: the user goes on to pick an aircraft again.
bool visit(TripKeep& program, const AircraftRec& chosen, LogMode mode) {
    Console& console = program.console;
    program.acftReg = chosen[AircraftRec::registration];
    console.printAt(aircraftRow, 22, Clr::Caption, program.acftReg);
    LogAircraft aircraft(program, chosen);

    TripRequest request = askForTrip(program, aircraft, mode);
    // Kept even when the user backs out, so a number typed before F3 or F10 is offered in the next
    // dialog.
    program.tripLogNo = request.key.tripLogNo;
    if (request.outcome != TripRequest::Outcome::Given) {
        return request.outcome == TripRequest::Outcome::OtherAircraft;
    }
    // A trip selected in the browser is already a record number and needs no search. When adding,
    // the browser selects nothing, so the search for a duplicate is always made.
    const std::optional<int> found =
        request.tripRec ? request.tripRec : search(console, aircraft, request.key, mode);

    if (mode == LogMode::Add && found) {
        sayItExists(console, aircraft.acftReg(), request.key);
    } else if (mode == LogMode::Add) {
        enterNewTrip(program, aircraft, std::move(request));
    } else if (found) {
        openStoredTrip(program, aircraft, mode, *found);
    } else {
        sayItIsMissing(console, aircraft.acftReg(), request.key);
    }
    // The trip sheet ends after one trip that was found; a failed search lets the user try again.
    // The other modes go on in either case.
    return mode != LogMode::TripSheet || !found;
}

}  // namespace

void logSelect(TripKeep& program, LogMode mode) {
    while (true) {
        program.console.clear();
        screenTitle(program.console, mode);
        program.console.printAt(aircraftRow, 5, Clr::Data, "Select Aircraft:");
        const std::optional<TableRow> picked = pickAircraft(program);
        if (!picked) return;
        if (picked->inUse() && !visit(program, picked->as<AircraftRec>(), mode)) return;
    }
}

}  // namespace kova
