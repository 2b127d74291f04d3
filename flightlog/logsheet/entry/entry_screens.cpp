/*
 * Draws the frame and header that the logsheet's screens share, and asks how a new trip is to be
 * left. Both ways of drawing a screen clear it first and then add the title, which depends on the
 * mode.
 */
#include "flightlog/logsheet/entry/entry_screens.h"

#include "flightlog/logsheet/entry/save_dialogs.h"
#include "flightlog/prompts.h"
#include "flightlog/tripsheet/trip_sheet.h"
#include "toolkit/screen/glyphs.h"
#include "toolkit/station/menu_bar.h"

namespace kova {

void screenTitle(Console& console, LogMode mode, int bottom) {
    // The first modes stand in the same order as the menu choices from AddLogsheet on, so mode 1
    // gets the text of AddLogsheet itself. Modes after Modify get an empty title.
    const int item = static_cast<int>(Choice::AddLogsheet) + static_cast<int>(mode) - 1;
    screenTitle(console, mode <= LogMode::Modify ? itemText(static_cast<Choice>(item)) : "", bottom);
}

void logHeader(const Logsheet& sheet) {
    Console& console = sheet.program.console;
    const auto show = [&](int row, std::string_view label, std::string_view value) {
        // Twenty columns from column 5 fill the row right up to the value at 25.
        console.printAt(row, 5, Clr::Data, leftJustify(label, 20));
        console.printAt(row, 25, Clr::Caption, value);
    };
    show(3, "Aircraft Reg. No. :", sheet.aircraft.acftReg());
    show(4, "Aircraft Type:", sheet.aircraft.record[AircraftRec::typeText]);
    show(5, "Date of Departure:", sheet.trip.header[TripHdr::dateText]);
    show(6, "Log Number:", sheet.trip.header[TripHdr::logNumber]);
}

void showHeaderScreen(const Logsheet& sheet) {
    Console& console = sheet.program.console;
    console.clear();
    screenTitle(console, sheet.mode);
    logHeader(sheet);
    console.printAt(8, 2, Clr::Data, repeated(glyph::line, screenColumns - 2));
}

void showEntryScreen(const Logsheet& sheet, std::string_view background, int bottom) {
    sheet.program.console.clear();
    sheet.program.station.screens.help(background);
    screenTitle(sheet.program.console, sheet.mode, bottom);
}

bool hasEntries(const Logsheet& sheet) {
    return sheet.mode == LogMode::Add || sheet.differsFromOpened();
}

bool savePrompt(Logsheet& sheet) {
    if (sheet.mode == LogMode::Modify) return true;
    const char answer = ynPrompt(
        sheet.program.console, "Press S=Save Log,  P=Print Daily Trip Report/Save,  Q=Quit,  N=None", "NQPS");
    if (answer == 'N') return false;
    // Quitting counts as done, so the caller leaves its screen with nothing saved.
    if (answer == 'Q') return true;
    // Printing goes on to the save below, whose result decides whether the user may leave.
    if (answer == 'P') tripSheet(sheet);
    return saveLogsheet(sheet);
}

}  // namespace kova
