/*
 * Tests what drawing leaves in the cells of the screen: text, colours, scrolling, frames and boxes
 * that give back what they covered. Each test draws straight on the console and reads the cells
 * back by row and column, both counted from 1.
 */
#include "tests/rig/console_test.h"
#include "toolkit/screen/box.h"

namespace kova::test {
namespace {

using Drawing = ConsoleTest;

// Text from row 0, column 80 loses its G, and its H lands on row 1, column 1. CD runs on to row 2,
// where the fill then changes the colour of the D alone.
TEST_F(Drawing, TextRunsAcrossRowEndsAndIsDroppedOutsideTheScreen) {
    console.printAt(1, 79, Clr::Error, "ABCD");
    console.printAt(25, 80, Clr::Data, "EF");
    console.printAt(0, 80, Clr::Data, "GH");
    console.attrFill(2, 2, Attr{0x5A}, 1);
    EXPECT_EQ(screen.at(1, 79, 4), "ABCD");
    EXPECT_EQ(screen.at(25, 80, 1), "E");
    EXPECT_EQ(screen.at(1, 1, 2), "H ");
    EXPECT_EQ(screen.attr(2, 1), Attr{0x4F});
    EXPECT_EQ(screen.attr(2, 2), Attr{0x5A});
}

// Column 1 moves up and column 2 down, each leaving a blank, while column 3 keeps A, B and C.
TEST_F(Drawing, ScrollsOnlyItsRectangle) {
    for (int row = 1; row <= 3; ++row) console.printAt(row, 1, Clr::Data, std::string(3, 'A' + row - 1));
    console.scrollWin(1, {1, 1, 3, 1}, Clr::Data);
    console.scrollWin(-1, {1, 2, 3, 2}, Clr::Data);
    EXPECT_THAT(screen.text(), StartsWith("B A\nCAB\n BC\n\n"));
}

TEST_F(Drawing, AFrameLeavesItsInsideAlone) {
    console.printAt(6, 11, Clr::Data, "IN");
    console.boxDouble({5, 10, 7, 13}, Clr::Frame);
    EXPECT_EQ(screen.at(5, 10, 4), "\xC9\xCD\xCD\xBB");
    EXPECT_EQ(screen.at(6, 10, 4), "\xBAIN\xBA");
    EXPECT_EQ(screen.at(7, 10, 4), "\xC8\xCD\xCD\xBC");
}

TEST_F(Drawing, ABoxExplodesToItsFrameAndTitleAndIsTakenAwayAgain) {
    for (int row = 1; row <= screenRows; ++row) console.printLine(row, Clr::Data, std::string(80, '.'));
    const Frame before = console.frame();
    {
        const Window box =
            openBox(console, {.area = {5, 10, 7, 16}, .fill = Fill::Explode, .title = "HI", .titleCol = 12});
        EXPECT_EQ(screen.at(5, 9, 9), ".\xDA\xB4HI\xC3\xC4\xBF.");
        EXPECT_EQ(screen.at(6, 9, 9), ".\xB3     \xB3.");
        // Reaches past row 25 and column 80 and overlaps the first box. It goes first at the end
        // of the block, so each window puts back what it found.
        const Window overTheEdge = openBox(console, {.area = {6, 12, 30, 90}});
    }
    EXPECT_TRUE(console.frame().cells == before.cells);
}

}  // namespace
}  // namespace kova::test
