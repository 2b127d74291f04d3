/*
 * Tests the three kinds of list from which a user picks an item: the numbered menu, the scrolling
 * window of memWind and the small list of memWind2. The menu and the small list get their keys
 * typed ahead and run to their end in one call. The scrolling window is started as work that stays
 * open, so that a test can look at its lines after each key; its result reaches pick when memWind
 * returns.
 */
#include "toolkit/screen/menus.h"

#include "tests/rig/console_test.h"

namespace kova::test {
namespace {

class NumberedMenu : public ConsoleTest {
protected:
    // The keys must end with one that closes the menu, since menu returns its choice from this
    // same call.
    template <class... Keys>
    int choose(int first, Keys... keys) {
        constexpr std::string_view items[] = {"Legs", "Crew", "Costs", "Quit"};
        user.typesAhead(keys...);
        return menu(console, 10, items, first);
    }
};

// The last item has the number 0 and the key F10, so F4 and 4 are refused here. A digit just moves
// the highlight: 0, 2 and Enter choose 2. A first item out of range, such as 9, starts at item 1,
// from where Up goes round to the last.
TEST_F(NumberedMenu, ChoosesByKeyNumberOrArrow) {
    EXPECT_EQ(choose(1, Key::F3), 3);
    EXPECT_EQ(screen.at(12, 36, 9), "(3) Costs");
    EXPECT_EQ(screen.at(13, 36, 9), "(0) Quit ");
    EXPECT_EQ(screen.attr(12, 36), settings.colours[Clr::MenuHi]);
    EXPECT_EQ(choose(1, Key::F10), 0);
    EXPECT_EQ(choose(1, keyOf('0'), keyOf('2'), Key::Enter), 2);
    EXPECT_EQ(choose(9, Key::Up, Key::Enter), 0);
    EXPECT_EQ(choose(2, Key::End, Key::Down, Key::Enter), 1);
    EXPECT_EQ(beeps(), 0);
    EXPECT_EQ(choose(2, Key::F4, keyOf('4'), Key::Esc, Key::Enter), 2);
    EXPECT_EQ(beeps(), 3);
}

class PickListTest : public ConsoleTest {
protected:
    void open() {
        start([this] { pick = memWind(console, list, items); });
    }

    /// The three lines, with the highlighted one in brackets.
    std::string lines() const {
        std::string text;
        // Inside the frame that starts at row 5 and column 10, the items fill rows 6 to 8 from
        // column 11. Change these numbers together with list.
        for (int row = 6; row <= 8; ++row) {
            const std::string item = screen.at(row, 11, 1);
            text += screen.attr(row, 11) == settings.colours[Clr::Current] ? "[" + item + "]" : item;
        }
        return text;
    }

    PickList list{.top = 5, .left = 10, .height = 3, .width = 6, .title = "CODE"};
    std::vector<std::string> items{"A", "B", "C", "D", "E", "F", "G"};
    Pick pick;
};

// A page moves the top line by three if an item is there: from D it goes to G, with two blank
// lines below. From E there is none, so PgDn beeps and goes to the window's first line. PgUp from
// B stops at A with a beep. Each count of beeps starts afresh from the last call of beeps().
TEST_F(PickListTest, ScrollsAndBeepsAtTheEnds) {
    const struct {
        Key key;
        const char* lines;
        int beeps;
    } steps[] = {
        {Key::Up, "[A]BC", 1},   {Key::Down, "A[B]C", 0}, {Key::PgDn, "[D]EF", 0}, {Key::Up, "[C]DE", 0},
        {Key::End, "EF[G]", 0},  {Key::Down, "EF[G]", 1}, {Key::PgDn, "[E]FG", 1}, {Key::PgUp, "[B]CD", 0},
        {Key::PgUp, "[A]BC", 1}, {Key::PgDn, "[D]EF", 0}, {Key::PgDn, "[G]  ", 0}, {Key::End, "EF[G]", 0},
        {Key::Home, "[A]BC", 0},
    };
    open();
    EXPECT_EQ(screen.at(5, 12, 4), "CODE");
    for (const auto& step : steps) {
        user.presses(step.key);
        EXPECT_EQ(lines(), step.lines);
        EXPECT_EQ(beeps(), step.beeps) << step.lines;
    }
}

// Positions count from 1, so start 5 puts E on the top line. F3 and Left are refused with a beep
// each. Tab and Escape end the list with index 0, which means no choice.
TEST_F(PickListTest, TheStandardKeysEndItAndTheScreenComesBack) {
    console.printLine(25, Clr::Status, "AS IT WAS");
    const Frame before = console.frame();
    list.start = 5;
    for (const auto& [key, index] :
         {std::pair{Key::Enter, 5}, {Key::F2, 5}, {Key::F10, 5}, {Key::Tab, 0}, {Key::Esc, 0}}) {
        open();
        EXPECT_EQ(lines(), "[E]FG");
        EXPECT_EQ(screen.row(25), "F1/F10/TAB=Exit Window  F2/Return=Select");
        user.presses(Key::F3, Key::Left, key);
        EXPECT_EQ(beeps(), 2);
        EXPECT_EQ(pick.key, key);
        EXPECT_EQ(pick.index, index);
        EXPECT_TRUE(console.frame().cells == before.cells);
    }
}

TEST_F(PickListTest, NothingCanBeChosenFromAnEmptyList) {
    items.clear();
    open();
    user.presses(Key::End, Key::PgDn, Key::Down, Key::Enter);
    EXPECT_TRUE(finished());
    EXPECT_FALSE(pick.chosen());
}

// The highlight stood on the third item. The new list has two, so it moves back to the last of
// them, X.
TEST_F(PickListTest, AHookThatChangesTheListKeepsItOpen) {
    list.help = "F4=Change";
    list.windHook = [](Key /*key*/, int /*index*/) {
        std::vector<std::string> changed{"X", "Y"};
        memWSort(changed, ListOrder::Descending);
        return changed;
    };
    open();
    user.presses(Key::Down, Key::Down, Key::F4);
    EXPECT_EQ(lines(), "Y[X] ");
    user.presses(Key::F6);
    EXPECT_EQ(pick.index, 2);
}

// Blank entries keep their row and their number, so NAME is choice 3 and stands on row 8. Unlike
// memWind, this list leaves its box on the screen when it ends.
TEST_F(PickListTest, TheSmallListPassesOverBlankItems) {
    const auto choose = [this](auto... keys) {
        constexpr std::string_view entries[] = {"DATE", " ", "NAME", ""};
        user.typesAhead(keys...);
        return memWind2(console, {5, 10}, 6, Clr::Frame, entries);
    };
    EXPECT_EQ(choose(Key::Down, Key::Enter), 3);
    EXPECT_EQ(choose(Key::Up, Key::Enter), 3);
    EXPECT_EQ(choose(Key::End, Key::Down, Key::Enter), 1);
    EXPECT_EQ(choose(Key::Esc), std::nullopt);
    EXPECT_EQ(screen.at(8, 10, 8), "\xB3NAME  \xB3");
}

}  // namespace
}  // namespace kova::test
