/*
 * Drives the single-line editor with keys and compares the text, the screen and the key that ended
 * it. Each test sets up line, calls edit() to start fldEdit() on the fixture's text and then sends
 * keys; text is edited in place, and end is filled in when the editor returns.
 */
#include "toolkit/forms/line_editor.h"

#include "tests/rig/console_test.h"
#include "toolkit/values/text.h"

namespace kova::test {
namespace {

class LineEditor : public ConsoleTest {
protected:
    void edit(std::string_view initial) {
        text = initial;
        start([this] { end = fldEdit(console, line, text); });
    }

    LineEdit line{.row = 5, .col = 10, .length = 6};
    std::string text;
    LineEditEnd end;
};

TEST_F(LineEditor, EachTypeTakesItsOwnCharacters) {
    // Eighteen characters, one or more from each group that some type treats apart. The literal is
    // split because the 7 would otherwise be read as part of the hex escape.
    constexpr std::string_view typed =
        "apnsewy\x81"
        "7-.,:/#(!{";
    const std::pair<FieldType, std::string_view> cases[] = {
        {FieldKind::Letters, "APNSEWY\x9A"},
        {mixedCaseLetters, "apnsewy\x81"},
        {FieldKind::Text,
         "APNSEWY\x9A"
         "7-.,:/#(!"},
        {mixedCaseText,
         "apnsewy\x81"
         "7-.,:/#(!"},
        {FieldKind::Code,
         "APNSEWY\x9A"
         "7-.,:/#(!"},
        {FieldKind::Number, "7-."},
        {unsignedInteger, "7"},
        {signedInteger, "7-"},
        {FieldKind::Date, "7-./"},
        {FieldKind::MonthYear, "7-./"},
        {FieldKind::ClockTime, "AP7.:"},
        {FieldKind::YesNo, "NY"},
        {FieldKind::Money, "7-,"},
        {FieldKind::Duration, "7.:"},
        {FieldKind::LongDuration, "7.:"},
        {FieldKind::Phone, "W7-,#("},
        {FieldKind::Latitude, "NS7."},
        {FieldKind::Longitude, "EW7."},
        {FieldKind::DisplayOnly, ""},
    };
    // Makes the comma the decimal sign of money, which is why Money below takes the comma and
    // refuses the point, while Number still takes the point.
    settings.money.decChar = ',';
    // Longer than the eighteen characters typed, so a full field cannot add to the beeps. Number,
    // for example, takes three characters and must beep for the other fifteen.
    line.length = 20;
    for (const auto& [type, taken] : cases) {
        line.type = type;
        edit("");
        user.fills(typed);
        EXPECT_EQ(text, leftJustify(taken, 20));
        EXPECT_EQ(beeps(), lengthOf(typed) - lengthOf(taken));
    }
}

TEST_F(LineEditor, EnterCutsAChangedTextAtTheCursor) {
    edit("ABCDEF");
    user.presses(Key::Right, Key::Right, Key::Enter);
    EXPECT_EQ(text, "ABCDEF");

    edit("ABCDEF");
    user.presses("xy", Key::Tab);
    EXPECT_EQ(text, "XY    ");
    EXPECT_EQ(end.key, Key::Tab);

    edit("ABCDEF");
    // Down leaves the rest of the old text alone, unlike Tab above, which cuts it.
    user.presses("xy", Key::Down);
    EXPECT_EQ(text, "XYCDEF");

    line.editNoBlank = true;
    edit("ABCDEF");
    user.fills("xy");
    EXPECT_EQ(text, "XYCDEF");
}

TEST_F(LineEditor, InsertsDeletesAndStartsOver) {
    edit("ABCDEF");
    user.presses(Key::Right, Key::Ins, "x");
    // Column 9 and column 16 hold the brackets around the six columns of text. The inserted X
    // pushes the F out at the end.
    EXPECT_EQ(screen.at(5, 9, 8),
              "\xDD"
              "AXBCDE\xDE");
    EXPECT_EQ(console.frame().cursorShape, CursorShape::Block);
    user.presses(Key::Enter);
    // Nothing is cut here although the cursor stands behind the X: after an insertion, Enter keeps
    // the whole text.
    EXPECT_EQ(text, "AXBCDE");
    EXPECT_EQ(console.frame().cursorShape, CursorShape::Underline);

    edit("ABCDEF");
    // Del takes the B under the cursor, then Backspace takes the A before it.
    user.presses(Key::Right, Key::Del, Key::Backspace);
    EXPECT_EQ(screen.at(5, 10, 6), "CDEF  ");
    user.presses("12", Key::Esc);
    EXPECT_EQ(screen.at(5, 10, 6), "      ");
    EXPECT_EQ(screen.cursor(), (Position{5, 10}));
}

TEST_F(LineEditor, IsLeftOnlyAtItsEnds) {
    edit("");
    user.presses("1234567");
    EXPECT_EQ(beeps(), 1);
    // The full field leaves the cursor behind its sixth character, so Backspace removes the 6 and
    // steps back to position 6. Right then leaves from there.
    user.presses(Key::Backspace, Key::Right);
    EXPECT_EQ(text, "12345 ");
    EXPECT_EQ(end.key, Key::Right);
    EXPECT_EQ(end.editPosOut, 6);

    line.editPos = 2;
    edit("AB");
    // Left moves from position 2 to 1 and stays in the field; it is Backspace at position 1 that
    // leaves.
    user.presses(Key::Left, Key::Backspace);
    EXPECT_EQ(end.key, Key::Backspace);
}

TEST_F(LineEditor, BracketsStayInTheirRow) {
    // The field fills the row, so brackets beside it would fall at the end of row 4 and the start
    // of row 6.
    line = {.row = 5, .col = 1, .length = 80, .anyCharacter = true};
    edit("");
    user.types("ls | wc");
    EXPECT_EQ(screen.row(4) + screen.row(5) + screen.row(6), "ls | wc");
}

}  // namespace
}  // namespace kova::test
