/*
 * Draws the frame, questions and progress lines that the report screens share. Questions and key
 * hints go on the status row and progress on the message row. Both letter questions pass through
 * ask(), which also takes Esc, and each caller decides what Esc means.
 */
#include "reports/selection/prompts.h"

#include <string>
#include <vector>

#include "toolkit/screen/glyphs.h"
#include "toolkit/screen/menus.h"

namespace kova {
namespace {

/// Sets a title into the top line of a double frame; `col` is that of its first character.
void frameTitle(Console& console, int col, std::string_view title) {
    // Draws title and brackets in the label colour, then the title again in its own. The other way
    // round, the title would lose its colour.
    console.printAt(1, col - 1, Clr::Label, join(glyph::doubleTitleOpen, title, glyph::doubleTitleClose));
    console.printAt(1, col, Clr::Title, title);
}

/// Asks on line 25 for one of the letters or Esc.
char ask(Console& console, std::string_view question, std::string_view letters) {
    console.printLine(statusRow, Clr::Status, question);
    const char answer =
        console.inChar(statusRow, lengthOf(question) + 1, join(letters, characterOf(Key::Esc)));
    console.cursorOff();
    return answer;
}

}  // namespace

void rptFrame(Console& console, std::string_view title) {
    constexpr int afterTitle = 77;
    // Adds the word only if the title lacks it in any case: "Trip" becomes " Trip Report ", 13
    // characters from column 64 to 76.
    const std::string shown = join(' ', title, contains(upper(title), "REPORT") ? " " : " Report ");
    console.boxDouble(rows(1, 23), Clr::Label);
    frameTitle(console, 4, " Operational Reports ");
    frameTitle(console, afterTitle - lengthOf(shown), shown);
}

bool siflAsk(Console& console) {
    // Esc counts as No.
    return ask(console, "Include SIFL Charges/Departments in this Report (Y/N): ", "YN") == 'Y';
}

std::optional<SortOrder> sortOrder(Console& console) {
    switch (ask(console, "Press 'A' for Ascending Sort or 'D' for Decending Sort or ESC for ABORT: ", "AD")) {
    case 'A': return SortOrder::Ascending;
    case 'D': return SortOrder::Descending;
    default: return std::nullopt;
    }
}

void noRecords(Console& console) {
    console.printLine(messageRow, Clr::Status, "No Records Found");
    console.anyKeyWait();
}

void showBusy(Console& console, std::string_view activity) {
    console.printLine(statusRow, Clr::Status, activity);
    console.plsWait();
}

void workingAcft(Console& console, std::string_view registration) {
    // Clears the whole line first, so the trip date of the aircraft before doesn't stay beside the
    // new registration.
    console.printLine(messageRow, Clr::Status, "");
    console.printAt(messageRow, 1, Clr::Data, "WORKING ON AIRCRAFT:");
    console.printAt(messageRow, 22, Clr::Status, registration);
}

void workingTrip(Console& console, std::string_view dateText) {
    // Writes only the right part of the line, so the aircraft shown by workingAcft stays.
    console.printAt(messageRow, 40, Clr::Data, "WORKING ON TRIP:");
    console.printAt(messageRow, 57, Clr::Status, dateText);
}

SortField sortFieldSel(Console& console, Position corner, std::span<const SortField> fields) {
    constexpr int listWidth = 20;
    std::vector<std::string_view> captions;
    for (const SortField& field : fields) captions.push_back(field.caption);

    console.printAt(corner.row - 1, corner.col + 1, Clr::Status, "Select Sort Field");
    console.printLine(statusRow, Clr::Help, "Highlight Field to Sort and Press Enter...Press ESC to ABORT");
    // The window's answer counts from 1, and Esc gives none, which becomes 1 and so fields[0].
    // `fields` must not be empty.
    return fields[memWind2(console, corner, listWidth, Clr::Frame, captions).value_or(1) - 1];
}

}  // namespace kova
