/*
 * Tests the pulldown menus from a starting code to the code of the choice. A code is the menu's
 * number times 100 plus the item's, so 502 is the second item of the fifth menu. The fixture runs
 * pulldown as work that waits for keys, and serves as its hooks by laying a cover over row 8. The
 * menus between them have a separator, a single item, items too wide for their place, and no items
 * at all.
 */
#include "toolkit/screen/pulldown.h"

#include "tests/rig/console_test.h"

namespace kova::test {
namespace {

// The blank separator counts as item 2, so Delete has the code 103 and List 104.
constexpr std::string_view withSeparator[] = {"Add", "", "Delete", "List"};
constexpr std::string_view single[] = {"Only"};
constexpr std::string_view wide[] = {"An item of thirty characters..", "Short"};
constexpr Menu menus[] = {
    {"Logsheet.Entry", withSeparator}, {"Database.Files", single}, {"Crew.Logbook", wide},
    {"Operational.Reports", wide},     {"System.Options", wide},   {"Exit.Program", {}},
};

class MenuBar : public ConsoleTest, public MenuHooks {
protected:
    void open(int code) {
        start([this, code] {
            choice = pulldown(console, "RECORDS", menus, static_cast<MenuCode>(code), *this);
        });
    }

    std::optional<Window> menuHook() override {
        // Made before the text is printed, so that giving up the window brings back the empty row
        // and not the word COVER.
        Window cover(console, rows(8, 8));
        console.printAt(8, 30, Clr::Bar, "COVER");
        return cover;
    }

    MenuCode choice{};
};

// There is no menu 9, so the code 950 starts at the bar as 0 does. The dot in a title parts its
// two rows, and the last menu has F10 for its key.
TEST_F(MenuBar, StartsFreshWithTheCoverUntilTheFirstKey) {
    open(950);
    EXPECT_EQ(screen.at(1, 36, 11), "\xB4 RECORDS \xC3");
    EXPECT_EQ(screen.at(2, 2, 76),
              "  Logsheet     Database     Crew        Operational     System      Exit    ");
    EXPECT_EQ(screen.at(3, 70, 7), "Program");
    EXPECT_EQ(screen.at(4, 6, 4), " F1 ");
    EXPECT_EQ(screen.at(4, 71, 5), " F10 ");
    EXPECT_THAT(screen.row(8), HasSubstr("COVER"));
    user.presses(Key::Right);
    EXPECT_EQ(screen.row(8), "");
}

// This menu is 37 columns wide and would pass the edge if it began under its title at column 58.
// It moves left to column 44 and so ends at column 80.
TEST_F(MenuBar, ResumesInAMenuThatIsKeptOnTheScreen) {
    open(502);
    EXPECT_EQ(screen.at(6, 44, 37), "\xB3 Short                           F2\xB3");
    EXPECT_EQ(screen.attr(6, 45), settings.colours[Clr::Current]);
    EXPECT_THAT(screen.text(), Not(HasSubstr("COVER")));
    EXPECT_THAT(screen.row(22), HasSubstr("Use F10 to close menu."));
    user.presses(Key::Enter);
    EXPECT_EQ(choice, menuCode(5, 2));
    EXPECT_EQ(screen.row(6), "");
}

TEST_F(MenuBar, TheCursorMarksTheCurrentTitleUntilItsMenuOpens) {
    open(0);
    user.presses(Key::Right);
    // A reference and not a copy, so that the last check sees the cursor as it is after Enter.
    const Frame& frame = console.frame();
    EXPECT_EQ(screen.at(frame.cursor.row, frame.cursor.col, 8), "Database");
    EXPECT_EQ(frame.cursorShape, CursorShape::Block);
    user.presses(Key::Enter);
    EXPECT_EQ(frame.cursorShape, CursorShape::Hidden);
}

TEST_F(MenuBar, KeysLeadToChoices) {
    // F2 on the bar gives 201 at once, as that menu has one item. In the third menu F3 finds no
    // third item, and F2 then gives 302. From 101, F2 does not choose the separator and Down
    // passes over it to 103. The item 309 does not exist, so Enter takes 301. F10 closes an open
    // menu first and leaves the bar at the second press, with 0; Escape gives -1.
    const struct {
        int start;
        std::vector<Key> keys;
        int choice;
    } cases[] = {
        {0, {Key::Esc}, -1},
        {0, {Key::F6, Key::F10}, 0},
        {0, {Key::F2}, 201},
        {0, {Key::F3, Key::F3, Key::F2}, 302},
        {0, {Key::Left, Key::Down, Key::Enter}, 601},
        {300, {Key::Tab, Key::Enter, Key::Enter}, 401},
        {101, {Key::F2, Key::Down, Key::Enter}, 103},
        {103, {Key::Up, Key::Up, Key::Esc}, -1},
        {101, {Key::End, Key::Down, Key::Enter}, 101},
        {104, {Key::Left, Key::End, Key::Enter}, 601},
        {104, {Key::F10, Key::F10}, 0},
        {309, {Key::Enter}, 301},
    };
    for (const auto& each : cases) {
        open(each.start);
        for (const Key key : each.keys) user.presses(key);
        // Needed because choice keeps the value of the case before until pulldown returns.
        EXPECT_TRUE(finished()) << each.choice;
        EXPECT_EQ(static_cast<int>(choice), each.choice);
    }
}

// The second question mark closes the help and opens it again. Down closes it and opens the first
// menu, where the help is that of step 2, and F4 then chooses item 4 through the help.
TEST_F(MenuBar, HelpClosesAtTheNextKeyWhichStillCounts) {
    open(0);
    user.presses("??");
    EXPECT_EQ(screen.at(14, 15, 39), "USING THE KOVA PULLDOWN MENUS (Step 1):");
    user.presses(Key::Down, "?");
    EXPECT_THAT(screen.row(14), HasSubstr("(Step 2):"));
    EXPECT_EQ(screen.at(17, 27, 14), "Logsheet.Entry");
    user.presses(Key::F4);
    EXPECT_EQ(choice, menuCode(1, 4));
    EXPECT_EQ(screen.row(14), "");
}

}  // namespace
}  // namespace kova::test
