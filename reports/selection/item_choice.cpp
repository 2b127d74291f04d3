/*
 * Lets the user gather up to ten aircraft or passengers for a report, with the table on one side
 * and the chosen items in a box on the other. Both screens run the same ItemChoice loop and differ
 * in an ItemScreen of constants. Each pass redraws the box, waits for a key in the browser and
 * lets act change the chosen rows or end the loop. The caller receives the key that ended it and
 * owns the vector of rows, which is not cleared here.
 */
#include "reports/selection/item_choice.h"

#include <algorithm>
#include <string>

#include "reports/selection/prompts.h"
#include "toolkit/screen/box.h"
#include "toolkit/screen/glyphs.h"
#include "toolkit/screen/menus.h"
#include "toolkit/tables/browser.h"

namespace kova {
namespace {

// Serves as the height of the list, the height of the removal window and the limit on chosen
// items. The boxes are sized to match: rows 8 to 19 leave 19 - 8 - 1 = 10 lines inside the border,
// so a larger limit needs taller boxes.
constexpr int mostItems = 10;
constexpr Attr blueOnWhite{113};

/// What differs between the two screens.
struct ItemScreen {
    std::string_view name;
    Position list;
    Rect chosenBox;
    bool canGoBack = false;
    std::string_view keyLine;
    std::string_view searchedBy;  ///< the field that typing looks for: the one the list is in order of

    // The columns inside the border: 68 - 43 - 1 = 24 for aircraft and 73 - 42 - 1 = 30 for
    // passengers.
    int itemWidth() const { return chosenBox.right - chosenBox.left - 1; }
};

// canGoBack keeps its default of false, so F5 does not leave this screen.
constexpr ItemScreen aircraftScreen{
    .name = "AIRCRAFT",
    .list = {9, 13},
    .chosenBox = {8, 43, 19, 68},
    .keyLine = "F1=Report    F2/ENTER=Select    F3=Report ALL    F4=Remove    F10=Quit",
    .searchedBy = "ID",
};

constexpr ItemScreen passengerScreen{
    .name = "PASSENGER",
    .list = {11, 6},
    .chosenBox = {10, 42, 21, 73},
    .canGoBack = true,
    .keyLine = "F1=Report  F2/ENTER=Select  F3=Report ALL  F4=Remove  F5=Prev  F10=Quit",
    .searchedBy = "NAME",
};

// Holds references to everything it works on, so the console, table, screen and vector must
// outlive it. Changes to the chosen rows reach the caller's vector at once.
class ItemChoice {
public:
    ItemChoice(Console& console, Table& table, const ItemScreen& screen, std::vector<TableRow>& chosen)
        : console_(console), table_(table), screen_(screen), chosen_(chosen) {}

    /// Runs the list beside the box of chosen items until a key leaves the screen.
    Key selectItems() {
        Browser browser(console_, table_, listView());
        TableChoice choice;
        do {
            console_.printLine(statusRow, Clr::Help, screen_.keyLine);
            showChosen();
            // Reopens the list at the row last used, so that several items can be picked in a row.
            // Record numbers start at 1, and max covers a choice that has no row yet.
            choice = browser.window(std::max(choice.row.number, 1));
        } while (!act(choice));
        console_.printLine(messageRow, Clr::Status, "");
        return choice.key;
    }

private:
    TableView listView() const {
        return {.row = screen_.list.row,
                .col = screen_.list.col,
                .height = mostItems,
                .shown = 2,
                .name = std::string(screen_.name),
                .sortName = std::string(screen_.searchedBy)};
    }

    /// True when the key leaves the screen.
    bool act(const TableChoice& choice) {
        const Key key = choice.key;
        // F3 leaves whether or not anything is chosen, and rows already chosen stay in the vector.
        // The caller must therefore go by the returned key to tell a report on all from a report
        // on the chosen items.
        if (key == Key::F3 || key == Key::F10 || (key == Key::F5 && screen_.canGoBack)) return true;
        if (key == Key::F1 && !chosen_.empty()) return true;

        if (key == Key::F1) {
            demandChoice();
        } else if (key == Key::F4 && !chosen_.empty()) {
            // The tests run in order, and what matches none of them ends in a beep: F4 with
            // nothing to remove, an eleventh item, or an item chosen before.
            removeOne();
        } else if (choice.selected() && std::ssize(chosen_) < mostItems && !isChosen(choice.row)) {
            chosen_.push_back(choice.row);
        } else {
            console_.beep();
        }
        return false;
    }

    // Compares the table keys and not the whole rows, so an item whose other fields were edited
    // after it was chosen still counts as the same one.
    bool isChosen(const TableRow& row) const {
        return std::ranges::any_of(
            chosen_, [&](const TableRow& other) { return table_.key(other.bytes) == table_.key(row.bytes); });
    }

    void demandChoice() {
        // Covers just the message row and lasts until a key has been pressed.
        const Window line(console_, rows(messageRow, messageRow));
        console_.beep();
        console_.printLine(messageRow, Clr::Status, join("YOU MUST SELECT ", screen_.name, " FIRST!"));
        console_.anyKeyWait();
    }

    // The removal window opens at the corner of the chosen box and lists the same texts in the
    // same order, so the index picked is also the position in the vector.
    void removeOne() {
        const PickList list{
            .top = screen_.chosenBox.top,
            .left = screen_.chosenBox.left,
            .height = mostItems,
            .width = screen_.itemWidth(),
            .title = "Select Item to Remove",
            .help = join(glyph::arrowUp, glyph::arrowDown,
                         " Highlight Item to Remove:  F2/ENTER=Select   F10=Exit Window"),
            .options = "D><TLTR13456789",
        };
        if (const Pick pick = memWind(console_, list, itemTexts()); pick.chosen()) {
            // The index counts from 1: picking the third item erases begin() + 2. Leaving the
            // window without a pick changes nothing.
            chosen_.erase(chosen_.begin() + pick.index - 1);
        }
    }

    // Used for both the box and the removal window. It must give one text per chosen row, in
    // order, or removeOne would erase the wrong item.
    std::vector<std::string> itemTexts() const {
        std::vector<std::string> texts;
        for (const TableRow& row : chosen_) {
            texts.push_back(leftJustify(join(table_.field(row.bytes, 1), ' ', table_.field(row.bytes, 2)),
                                        screen_.itemWidth()));
        }
        return texts;
    }

    void showChosen() {
        const Rect& box = screen_.chosenBox;
        const Ink ink = console_.settings().colours.monochrome ? Ink(Clr::Help) : Ink(blueOnWhite);
        drawBox(console_, {.area = box, .ink = ink, .border = Border::Double});
        int row = box.top;
        // The row is raised before printing, so the first item stands just below the top border:
        // with the box at row 8, ten items fill rows 9 to 18.
        for (const std::string& text : itemTexts()) console_.printAt(++row, box.left + 1, ink, text);
    }

    Console& console_;
    Table& table_;
    const ItemScreen& screen_;
    std::vector<TableRow>& chosen_;
};

void showRange(Console& console, const DateRange& range) {
    console.printAt(2, 6, Clr::Data, "Search Starting Date:");
    console.printAt(2, 29, Clr::Caption, range.first.rangeText);
    console.printAt(2, 44, Clr::Data, "Search Ending Date:");
    console.printAt(2, 65, Clr::Caption, range.last.rangeText);
}

}  // namespace

Key selectAircraft(OpsTally& program, std::string_view title, std::vector<TableRow>& chosen) {
    Console& console = program.console;
    console.clear();
    // Held in a named variable so that the window lasts until selectItems has returned.
    const Window box = openBox(console, {.area = {4, 10, 20, 70},
                                         .ink = Clr::Label,
                                         .fill = Fill::Explode,
                                         .title = "Select Aircraft for Reporting",
                                         .titleCol = 27,
                                         .titleInk = brightWhite});
    program.station.screens.help("cselect2.out");
    rptFrame(console, title);
    return ItemChoice(console, program.aircraft, aircraftScreen, chosen).selectItems();
}

// Differs from the aircraft screen in showing the search dates above the list and in accepting F5,
// which is returned like the other leaving keys so that the caller can step back.
Key selectPassengers(OpsTally& program, std::string_view title, const DateRange& range,
                     std::vector<TableRow>& chosen) {
    Console& console = program.console;
    console.clear();
    program.station.screens.help("cselect1.out");
    console.printAt(4, 51, Clr::Status, "Passengers ");
    console.printAt(5, 29, Clr::Status, "Passenger ");
    console.printAt(6, 43, Clr::Status, "Passengers ");
    showRange(console, range);
    rptFrame(console, title);
    return ItemChoice(console, program.passengers, passengerScreen, chosen).selectItems();
}

}  // namespace kova
