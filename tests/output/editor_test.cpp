/*
 * Edits N1.LOG in a window over screen rows 5 to 18 and compares what the window shows with the
 * bytes in the file. edit() writes the given lines as fixed-width records and starts the editor;
 * changes stay in memory until F1 saves them, and F10 drops them. The tests cover typing, paging,
 * wide and protected lines, printing, failed saves and a second station writing to the same file.
 */
#include "toolkit/output/editor.h"

#include "tests/files/two_stations.h"
#include "tests/output/output_test.h"
#include "toolkit/values/numbers.h"

namespace kova::test {
namespace {

using namespace std::string_literals;

class EditorTest : public OutputTest {
protected:
    using Lines = std::vector<std::string>;

    // Pads each line to the current width, so a test that changes width has to do so before it
    // calls this or edit().
    std::string records(const Lines& lines) const {
        std::string bytes;
        for (const std::string& line : lines) bytes += leftJustify(line, width);
        return bytes;
    }

    void edit(const Lines& lines) {
        data.write("N1.LOG", records(lines));
        edit();
    }

    void edit() {
        // The file is opened inside the job, so it stays open for as long as the editor runs.
        start([this] {
            RecordFile file = files.opener("N1.LOG", width, Sharing::InNetwork);
            editor(console, files, printer, file, window);
        });
    }

    /// A row of the window, from 1.
    std::string shown(int row) const { return trimRight(screen.at(5 + row, 3, 76)); }
    // The frame's top border is row 5, so window row 1 is screen row 6.
    std::string cursorLine() const { return shown(screen.cursor().row - 5); }
    std::string stored() const { return data.read("N1.LOG"); }

    int width = 78;
    EditorWindow window{.frame = rows(5, 18), .title = " N1 Log "};
};

TEST_F(EditorTest, SavesWhatWasTypedInsertedAndDeletedButNoLinesMerelyVisited) {
    // Printed where the window will lie, to show that closing it brings the old screen back.
    console.printLine(7, Clr::Data, "underneath");
    edit({"one", "two", "three"});
    EXPECT_EQ(screen.at(5, 37, 8), " N1 Log ");
    EXPECT_EQ(screen.row(24),
              "F1=Save          F3=Insert          F4=Delete          F9=Print         F10=Quit");

    // "O" types over the first letter of "one", F4 removes "two", and the inserted line takes its
    // place. Two steps past "three" leave one empty line before "last", and that one is saved as a
    // blank record.
    user.presses("O", Key::Enter, Key::F4, Key::F3, "New line", Key::Enter, Key::Down, Key::Down, "last");
    // Lines beyond "last" are only visited, or inserted and deleted again, so they must not
    // lengthen the file.
    user.presses(Key::Down, Key::Down, Key::F3, Key::F4, Key::F1);

    EXPECT_TRUE(finished());
    EXPECT_EQ(stored(), records({"One", "New line", "three", "", "last"}));
    EXPECT_EQ(screen.row(7), "underneath");
    EXPECT_EQ(screen.row(24), "");
}

TEST_F(EditorTest, QuittingChangesNothing) {
    edit({"one", "two"});
    user.presses("xx", Key::Down, Key::F4, Key::F10);
    EXPECT_TRUE(finished());
    EXPECT_EQ(stored(), records({"one", "two"}));
}

TEST_F(EditorTest, UnusedRecordsAreBlankLinesAndTheFileShrinks) {
    // A record that begins with a zero byte or with 0x1A is unused, whatever follows that byte.
    // Once the first line is deleted, the unused one in the middle is saved as blanks and the one
    // at the end is dropped, so four records become two.
    edit({"one", "\0junk"s, "three", "\x1Ajunk"});
    EXPECT_EQ(shown(2), "");
    EXPECT_EQ(shown(4), "");
    user.presses(Key::F4, Key::F1);
    EXPECT_EQ(stored(), records({"", "three"}));
}

TEST_F(EditorTest, ShowsAndKeepsALastLineThatWasCutShort) {
    // The last record is three bytes long instead of 78; it is still shown, and the save pads it
    // to full width.
    data.write("N1.LOG", records({"one"}) + "two");
    edit();
    EXPECT_EQ(shown(2), "two");
    user.presses("O", Key::F1);
    EXPECT_EQ(stored(), records({"One", "two"}));
}

TEST_F(EditorTest, PagesThroughALongText) {
    Lines lines;
    for (int number = 1; number <= 30; ++number) lines.push_back(decimalText(number));
    edit(lines);

    const struct {
        Key key;
        std::string_view top, current;
        int beeps;
    } steps[] = {
        {Key::Up, "1", "1", 1},     {Key::PgDn, "13", "13", 0}, {Key::PgDn, "25", "25", 0},
        {Key::PgDn, "25", "25", 0}, {Key::Up, "24", "24", 0},   {Key::PgUp, "12", "12", 0},
        {Key::PgUp, "1", "1", 1},   {Key::End, "19", "30", 0},  {Key::Down, "20", "", 0},
        {Key::Home, "1", "1", 0},
    };
    for (const auto& step : steps) {
        user.presses(step.key);
        EXPECT_EQ(shown(1), step.top);
        EXPECT_EQ(cursorLine(), step.current);
        EXPECT_EQ(beeps(), step.beeps);
    }
}

TEST_F(EditorTest, KeepsTheHiddenPartsOfAWideLine) {
    width = 132;
    edit({repeated('L', 10) + repeated('m', 76) + repeated('R', 46), "short"});
    // The window shows 76 of the 132 columns. Shift-Tab has nothing to its left and beeps; Tab
    // moves the view ten columns on, past the L's.
    user.presses(Key::ShiftTab, Key::Tab);
    EXPECT_EQ(beeps(), 1);
    EXPECT_EQ(shown(1), repeated('m', 76));

    // Esc clears the visible part of the line only, so the L's and R's survive. The view stays
    // shifted on the next line, where "far" lands in column 11.
    user.presses(Key::Esc, "new", Key::Enter, "far", Key::F1);
    EXPECT_EQ(stored(),
              records({repeated('L', 10) + "new" + blanks(73) + repeated('R', 46), "short     far"}));
}

TEST_F(EditorTest, ControlLinesCannotBeTypedOver) {
    const Lines lines{"\033ETOTAL", "x\033-0", "\f"};
    edit(lines);
    EXPECT_EQ(shown(1), "BOLD PRINT (WARNING: PRINTER CONTROL CODE...DO NOT MODIFY!!)");
    EXPECT_THAT(shown(2), StartsWith("CANCEL UNDERLINE PRINT"));
    EXPECT_THAT(shown(3), StartsWith("--- page end ---"));

    // Typing, Esc and Del beep once each and change nothing, while Down still moves; even the save
    // must give back the same bytes.
    user.presses("x", Key::Esc, Key::Down, Key::Del, Key::F1);
    EXPECT_EQ(beeps(), 3);
    EXPECT_EQ(stored(), records(lines));
}

TEST_F(EditorTest, RefusesForbiddenKeys) {
    // Function key numbers run together, here 9 and 10.
    window.forbidden = "910";
    window.keyLine = "F1=Save";
    edit({"one"});
    for (const Key key : {Key::F9, Key::F10}) {
        user.presses(key);
        EXPECT_EQ(screen.row(25), "FUNCTION NOT PERMITTED...PRESS ANY KEY TO CONTINUE");
        user.presses(Key::Space);
        EXPECT_EQ(screen.row(25), "F1=Save");
    }
    user.presses(Key::F1);
    EXPECT_TRUE(finished());
}

TEST_F(EditorTest, PrintsTheUnsavedTextUnderItsHeading) {
    window.headings = {{"DATE  REMARK"}};
    edit({"one", "two", "\f"});
    // The first question is answered with N and prints nothing; after Y the paper has "One",
    // although the file still says "one".
    user.presses("O", Key::F9, "N", Key::F9, "Y");

    EXPECT_EQ(printers.printed[1], blanks(31) + " N1 LOG  REPORT\r\n" + blanks(62) + "Date: 05-15-1990\r\n" +
                                       blanks(62) + "Time: 10:13\r\n\0\r\n\0\r\n"s +
                                       "DATE  REMARK\r\nOne\r\ntwo\r\n\f\x12\r\n");
    EXPECT_THAT(screen.row(25), HasSubstr("PAGE UP/DOWN"));
}

TEST_F(EditorTest, AKeyStopsThePrint) {
    edit({"one"});
    // Y and x are both waiting when the print begins, so it stops before the first line. The x is
    // used up by that and does not end up in the text.
    user.presses(Key::F9).typesAhead(keyOf('Y')).presses("x");
    EXPECT_EQ(printers.printed[1], "\f\x12\r\n");
    EXPECT_EQ(shown(1), "one");
}

TEST_F(EditorTest, AFailedSaveSaysSoAndLosesNeitherText) {
    edit({"one", "two"});
    user.presses("O");
    // Each round makes a later write fail until a save gets through. Every failure must leave the
    // old text in the file and the new text on the screen, and the check after the loop makes sure
    // that at least one failure really happened.
    int write = 1;
    for (;; ++write) {
        disk.failAt(write);
        user.presses(Key::F1);
        if (finished()) break;
        EXPECT_THAT(upper(screen.row(25)), HasSubstr("FULL"));
        EXPECT_EQ(stored(), records({"one", "two"}));
        user.presses(Key::Space);
        EXPECT_EQ(shown(1), "One");
        EXPECT_THAT(screen.row(25), HasSubstr("PAGE UP/DOWN"));
    }
    EXPECT_GT(write, 1);
    EXPECT_EQ(stored(), records({"One", "two"}));
}

TEST_F(EditorTest, ShowsWhatAnotherStationHasSavedInsteadOfWritingOverIt) {
    settings.netMode = true;
    edit({"oil added", "two"});
    user.presses(Key::End, Key::Down, "mine");
    OtherStation other(data.path());
    // Writes records 3 to 5 behind the editor's back; record 3, where "mine" was typed, is blank
    // in that write.
    other.files.opener("N1.LOG", width, Sharing::Always).write(3, records({"", "oil added", "theirs"}));

    user.presses(Key::F1);
    EXPECT_THAT(screen.row(24), StartsWith("Another station has saved"));
    EXPECT_EQ(shown(5), "theirs");
    EXPECT_EQ(stored(), records({"oil added", "two", "", "oil added", "theirs"}));
    // The first F1 wrote nothing and only showed the other station's lines. The second saves
    // "mine" into the blank third record and keeps both "oil added" lines, equal though they are.
    user.presses(Key::Space, Key::F1);
    EXPECT_TRUE(finished());
    EXPECT_EQ(stored(), records({"oil added", "two", "mine", "oil added", "theirs"}));
}

}  // namespace
}  // namespace kova::test
