/*
 * Tests the tool that turns a text of pictures and help topics into the library of compressed
 * screens. The tests go in at three depths: build() runs the whole command on files, draw() parses
 * a text and shows its packed pictures on the console, and the table of mistakes uses the parser
 * alone. Expected characters are bytes of code page 437, although the sources are UTF-8.
 */
#include <sstream>

#include "tests/rig/console_test.h"
#include "tests/rig/paths.h"
#include "toolkit/forms/screen_library.h"
#include "toolkit/values/text.h"
#include "tools/command.h"
#include "tools/screen_source.h"

namespace kova::test {
namespace {

using namespace std::string_literals;

// Since draw() fills the screen with dots first, a dot in an expected row marks a cell that the
// picture left alone, and a blank marks one that it wrote.
class ScreenTool : public ConsoleTest {
protected:
    /// Draws every topic of a source over a screen full of dots.
    void draw(std::string_view text) {
        ScreenSource source;
        source.read("a.txt", text);
        // Inside a helper ASSERT leaves only the helper. The test itself goes on, and its
        // expectations then fail against a screen on which nothing was drawn.
        ASSERT_THAT(source.mistakes, ElementsAre());
        console.printAt(1, 1, Clr::Menu, repeated('.', screenRows * screenColumns));
        // Goes through the packed form, so packing and unpacking are tested together. Topics are
        // drawn in source order, a later one over an earlier one.
        for (const Topic& topic : source.topics) scrLoad(console, topic.picture.packScreen());
    }

    int build(std::string_view text) {
        directory.write("a.txt", text);
        const std::vector<std::string> words{directory.path() / "kova.hlp", directory.path() / "a.txt"};
        // The library's path comes first, then the source. The result is 0 on success and 1 when
        // the source has mistakes, which are written to errors.
        return screensCommand(words, errors);
    }

    ScratchDirectory directory;
    std::ostringstream errors;
};

// Each index record is a 12-character name and a four-byte number, lowest byte first; the first
// record holds the count, 3. The numbers are positions counted from 1: 4 * 16 + 1 = 65, or 41 in
// hexadecimal. K1 and B.SCR name one picture and share its position, and C follows 16 bytes later.
TEST_F(ScreenTool, WritesTheIndexAndTheCompressedScreens) {
    // Row 5, column 2 leaves 4 * 80 + 1 = 321 cells before the text, written as runs of 254 and
    // 67. A run is FF, count, character, colour, so BBB takes four bytes; the single A takes two,
    // and FF FF ends a picture. The expected text needs its s suffix because it contains zero
    // bytes.
    EXPECT_EQ(build("== k1 B.SCR at=5,2\nABBB\n== C\n░\n"), 0);

    // Four records, then 321 transparent cells in two runs.
    EXPECT_EQ(directory.read("kova.hlp"),
              "            \3\0\0\0"
              "K1.OUT      \x41\0\0\0"
              "B.SCR       \x41\0\0\0"
              "C.OUT       \x51\0\0\0"
              "\xFF\xFE\1\7\xFF\x43\1\7A\2\xFF\3B\2\xFF\xFF"
              "\xB0\2\xFF\xFF"s);
}

TEST_F(ScreenTool, KeepsTheOldLibraryWhenTheSourceHasAMistake) {
    directory.write("kova.hlp", "old");
    EXPECT_EQ(build("\nstray\n"), 1);
    EXPECT_THAT(errors.str(), HasSubstr("a.txt:2: text outside a topic"));
    EXPECT_EQ(directory.read("kova.hlp"), "old");
}

TEST_F(ScreenTool, APictureIsTransparentOutsideItsText) {
    // Braces take a column each, shown as blanks. The "#" line makes no row, but the empty line
    // does. Blanks before the text and "~" are transparent, while a blank between words is
    // written. A size, as for B, makes the whole area opaque.
    draw(
        "== A at=2,3\r\n┌{Top}┐\r\n# no row\n\n  a b~c NM\n@Caption NM\n== B at=10,2 size=2x3 "
        "ink=Title\nx\n");

    EXPECT_EQ(screen.at(2, 1, 11), "..\xDA Top \xBF..");
    EXPECT_EQ(screen.at(3, 1, 11), "...........");
    EXPECT_EQ(screen.at(4, 1, 13), "....a b.c NM.");
    EXPECT_EQ(screen.at(10, 1, 5) + screen.at(11, 1, 5), ".x  ..   .");
    EXPECT_EQ(screen.attr(2, 3), console.attrOf(Clr::Label));
    EXPECT_EQ(screen.attr(2, 5), console.attrOf(Clr::Status));
    EXPECT_EQ(screen.attr(4, 5), console.attrOf(Clr::Data));
    EXPECT_EQ(screen.attr(4, 12), console.attrOf(Clr::Caption));
    EXPECT_EQ(screen.attr(10, 2), console.attrOf(Clr::Title));
}

TEST_F(ScreenTool, HelpBlanksItsAreaAndIsWrappedIntoIt) {
    // The names end at the first colon, so "Type:" stays in the text. Without an @help line the
    // text goes to row 24; after one, the topics that follow use its area. In 7 columns "three"
    // wraps, "four" keeps its own line, and the unused fourth row is blanked.
    draw("? A: Type: a code.\n\n@help at=5,2 size=4x7\n? B: one two three\nfour\n");

    EXPECT_EQ(screen.row(24), "Type: a code.");
    EXPECT_EQ(screen.attr(24, 1), console.attrOf(Clr::Status));
    EXPECT_EQ(screen.at(5, 1, 9), ".one two.");
    EXPECT_EQ(screen.at(6, 1, 9), ".three  .");
    EXPECT_EQ(screen.at(7, 1, 9), ".four   .");
    EXPECT_EQ(screen.at(8, 1, 9), ".       .");
}

TEST_F(ScreenTool, HelpOnAFrameLineMendsTheLineBehindIt) {
    // With a blank on either side, "longest" fills all 9 columns and "short" only 7. The other two
    // get the rule character in the colour of a label, which covers what the longer text left
    // there.
    draw("@help at=24,2 size=1x9 rule=═\n? A: longest\n? B: short\n");

    EXPECT_EQ(screen.at(24, 1, 11), ". short \xCD\xCD.");
    EXPECT_EQ(screen.attr(24, 3), console.attrOf(Clr::Status));
    EXPECT_EQ(screen.attr(24, 9), console.attrOf(Clr::Label));
}

// ElementsAre with one matcher demands exactly one mistake per source. Several cases sit just past
// a limit: column 78 leaves 3 columns for "abcd", and ABCDEFGHI.OUT has 13 characters where the
// index holds 12.
TEST(ScreenSourceMistakes, AreToldOnceByFileAndLine) {
    const std::pair<std::string, std::string_view> cases[] = {
        {"== A at=1,78\nabcd", "a.txt:2: too wide: 4 columns where 3 fit"},
        {"== A at=25,1\na\nb", "a.txt:3: too long: there is room for 1 row of 80 columns"},
        {"? A: " + repeated('x', 81), "a.txt:1: too wide: 81 columns where 80 fit"},
        {"? A: " + repeated('x', 79) + " y", "a.txt:1: too long"},
        {"== A\n? a.out: x", "a.txt:2: duplicate topic A.OUT, first at a.txt:1"},
        {"== A ink=Mauve\ntext", "a.txt:1: unknown colour \"Mauve\""},
        {"== A\nx\n@Title y", "a.txt:3: \"y\" is not in the topic above"},
        {"== A\n5 €", "a.txt:2: unknown character \"€\""},
        {"== A\n\xE2\x94", "a.txt:2: unknown character"},
        {"== A\n\tx", "a.txt:2: a tab"},
        {"== A\n{x", "a.txt:2: \"{\" without \"}\""},
        {"== A at=26,1", "a.txt:1: \"26,1\" is not within 25,80"},
        {"== A at=24,1 size=3x5", "a.txt:1: the area does not fit"},
        {"== A row=1", "a.txt:1: unknown option"},
        {"== ABCDEFGHI", "a.txt:1: the name ABCDEFGHI.OUT is too long"},
        {"== at=1,1", "a.txt:1: a topic needs a name"},
        {"? A text\nmore", "a.txt:1: the names of a help topic end with"},
    };
    for (const auto& [text, mistake] : cases) {
        // A new source for each case, since the topic A recurs and would otherwise be reported as
        // a duplicate.
        ScreenSource source;
        source.read("a.txt", text);
        EXPECT_THAT(source.mistakes, ElementsAre(StartsWith(std::string(mistake)))) << text;
    }
}

}  // namespace
}  // namespace kova::test
