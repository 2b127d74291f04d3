/*
 * Drives the report viewer the way a user does: a report goes into a work file, the viewer starts
 * on it, keys are pressed, and then the screen, the printed bytes or the written file are
 * compared. The fixture holds one ReportView, which a test adjusts before it calls open(), because
 * open() starts a fresh viewer with those settings. After that each step continues from the screen
 * the previous keys left, so the order of the presses matters. Writing to a file also serves to
 * read back what the viewer now holds as the report.
 */
#include "toolkit/output/viewer.h"

#include "tests/output/output_test.h"
#include "toolkit/values/numbers.h"

namespace kova::test {
namespace {

using namespace std::string_literals;

// These names hold at the menu only. In the display and the editor the same keys act differently,
// which is why the tests spell them there as Key::F1, Key::F4 or Key::F10: in the editor F1 saves,
// F10 abandons and F4 deletes a line.
constexpr Key display = Key::F1;
constexpr Key edit = Key::F2;
constexpr Key print = Key::F3;
constexpr Key write = Key::F4;
constexpr Key sort = Key::F5;
constexpr Key leave = Key::F10;

std::string numberedLines(int count) {
    std::string text;
    for (int number = 1; number <= count; ++number) text += "line " + decimalText(number) + "\r\n";
    return text;
}

// A count of zero or less gives an empty string.
std::string times(int count, std::string_view text) {
    std::string all;
    while (count-- > 0) all += text;
    return all;
}

class ViewerTest : public OutputTest {
protected:
    // Can be called again within a test: the session still running is ended first, and the earlier
    // print is dropped so that printed holds only what the new viewer sends.
    void open(std::string_view text) {
        terminal.hangUp();
        printers.printed.clear();
        writeWork(view.report, text);
        start([this] { reptDisp(console, files, printer, view); });
    }

    /// A row of the display, from 1.
    std::string shown(int row) const { return trimRight(screen.at(1 + row, 3, 76)); }
    bool atMenu() const { return screen.at(8, 26, 13) == "Enter Option:"; }

    /// What "Write Report to File" makes of the report.
    std::string filed() {
        // With the old file gone the viewer has nothing to ask about overwriting, so Enter is the
        // last key needed.
        std::filesystem::remove(data.path() / "OUT.TXT");
        user.presses(write, "out.txt", Key::Enter);
        return data.read("OUT.TXT");
    }

    ReportView view{.report = "TEMP.SEQ", .scratch = "TEMP.BUF"};
};

// The 70 x's and THEEND fill the 76 columns of a display row exactly, so a control string that
// took up a column would push the last letters off. No sortFieldSel is set, hence no sort option
// on the menu.
TEST_F(ViewerTest, ShowsAShortReportWithoutItsControlStrings) {
    open("\033E" + repeated('x', 70) + "THEEND\033F\r\n\f\r\n\r\nno line end\x12");
    EXPECT_THAT(screen.text(), Not(HasSubstr("Sort Report")));
    user.presses(display, Key::Down, Key::PgDn, Key::End);

    // The key line is one character wider than the screen, and its closing bracket falls off the end.
    EXPECT_EQ(screen.row(25),
              "EDITING KEYS:  Home  PgUp  PgDn  End  Tab \x18 \x19 \x1B \x1A  (use F1/F10 to return to menu");
    EXPECT_EQ(shown(1), repeated('x', 70) + "THEEND");
    EXPECT_EQ(shown(2), "--- page end ---");
    EXPECT_EQ(shown(4), "no line end");
    EXPECT_EQ(shown(22), "----- end of report -----");
    user.presses(Key::F1);
    EXPECT_TRUE(atMenu());
}

// Each step starts from where the one before left the display. The window holds 21 lines and a
// page key moves 18, as from 2 to 20. The last possible top is 250,000 - 20 = 249,980, where Down
// and PgDn stop.
TEST_F(ViewerTest, ScrollsThroughALongReport) {
    open(numberedLines(250'000));
    user.presses(display);
    const struct {
        Key key;
        int top;
        bool more;
    } steps[] = {
        {Key::Up, 1, true},          {Key::Down, 2, true},        {Key::PgDn, 20, true},
        {Key::End, 249'980, false},  {Key::Down, 249'980, false}, {Key::Up, 249'979, true},
        {Key::PgDn, 249'980, false}, {Key::PgUp, 249'962, true},  {Key::Home, 1, true},
    };
    for (const auto& step : steps) {
        user.presses(step.key);
        EXPECT_EQ(shown(1), "line " + decimalText(step.top));
        EXPECT_EQ(shown(21), "line " + decimalText(step.top + 20));
        EXPECT_EQ(shown(22), step.more ? "---- more ----" : "----- end of report -----");
    }
}

// Of the 88 columns 76 are visible, so the view can shift by 12 at most. Right moves 1 and Tab 10:
// the first two keys reach 11, the next Right reaches 12 without a beep, and the two keys after
// that beep once each. The text past column 88 is never shown.
TEST_F(ViewerTest, ScrollsAWideReportSideways) {
    view.width = 88;
    open("\x0F" + times(8, "0123456789") + "ABCDEFGHcut");
    user.presses(display, Key::Right, Key::Tab);
    EXPECT_THAT(shown(1), StartsWith("1234"));
    user.presses(Key::Right);
    EXPECT_EQ(beeps(), 0);
    user.presses(Key::Right, Key::Tab);
    EXPECT_EQ(beeps(), 2);
    EXPECT_THAT(shown(1), testing::EndsWith("ABCDEFGH"));
    user.presses(Key::ShiftTab, Key::CtrlLeft);
    EXPECT_THAT(shown(1), StartsWith("0123"));
}

TEST_F(ViewerTest, AnEmptyReportCanBeShownEditedAndFiled) {
    open("");
    user.presses(display, Key::End, Key::F10, edit, Key::End, Key::F4, Key::F1);
    EXPECT_EQ(filed(), "");
    EXPECT_TRUE(atMenu());
}

// Typing replaces what is there. At a width of 6 the seventh character of "No more" is refused
// with the one beep, and End with F4 removes the line "three". The first edit, left by F10, leaves
// no trace.
TEST_F(ViewerTest, EditsCountOnceSavedAndLeaveControlLinesWhole) {
    view.width = 6;
    open("one\r\n\033ETOTALS\033F\r\nthree");
    user.presses(edit, "lost", Key::F10, edit);
    EXPECT_THAT(screen.row(1), HasSubstr(" KOVA REPORT EDITOR "));
    user.presses("No more", Key::End, Key::F4, Key::F1);
    EXPECT_EQ(beeps(), 1);
    EXPECT_EQ(filed(), "No mor\r\n\033ETOTALS\033F\r\n");
}

TEST_F(ViewerTest, SortingReadsTheTextAnewAndLeavingClearsUp) {
    view.keepScreen = true;
    // Stands in for a sort by replacing the report file's contents, so the display can only show
    // the new lines if it reads the file again after the earlier edit and display.
    view.sortFieldSel = [this] {
        writeWork(view.report, "sorted\r\nand longer\r\n");
        return true;
    };
    console.printLine(3, Clr::Data, "underneath");
    open("unsorted\r\n");
    user.presses(edit, Key::F1, display, Key::F1, sort, display);
    EXPECT_EQ(shown(2), "and longer");

    user.presses(Key::F10, leave);
    EXPECT_TRUE(finished());
    EXPECT_EQ(screen.row(3), "underneath");
    EXPECT_EQ(files.openWork(view.report).size() + files.openWork(view.scratch).size(), 0);
}

// The left margins in Report style fit centring: (80 - 65) / 2 = 7 blanks, and (132 - 102) / 2 =
// 15 when compressed. Blanks at the end of a line are dropped, and so is the line end after the
// form feed.
TEST_F(ViewerTest, PrintsInEachStyleAndWidth) {
    const PrinterCodes escP;
    const PrinterCodes plainText{"\f", "", "", "", "", "", ""};
    const struct {
        ViewerStyle style;
        int width;
        bool compress;
        const PrinterCodes& codes;
        std::string printed;
    } cases[] = {
        {ViewerStyle::Sheet, 80, true, escP, "\x12\r\nA\r\n\r\n\f\x12\r\n"},
        {ViewerStyle::Sheet, 78, true, escP, "\x12\r\nA\r\n\r\n\f\x12\r\n"},
        {ViewerStyle::Sheet, 132, true, escP, "\033F\x0F\r\nA\r\n\r\n\f\x12\r\n"},
        {ViewerStyle::Report, 65, true, escP, "       A\r\n\r\n\x12\033-0\f"},
        {ViewerStyle::Report, 102, true, escP, "\033F\x0F\r\n" + blanks(15) + "A\r\n\r\n\x12\033-0\f"},
        {ViewerStyle::Report, 190, false, escP, "   A\r\n\r\n\x12\033-0\f"},
        // A page printer would feed a blank sheet out for a line end after the last form feed.
        {ViewerStyle::Sheet, 132, true, plainText, "\r\nA\r\n\r\n\f"},
        {ViewerStyle::Report, 102, true, plainText, "\r\n" + blanks(15) + "A\r\n\r\n\f"},
    };
    for (const auto& each : cases) {
        view.style = each.style;
        view.width = each.width;
        view.compress = each.compress;
        settings.prtCode = each.codes;
        open("A  \r\n\r\n\f\r\n");
        // Answering N must send nothing, or the text compared below would hold more than the one
        // print.
        user.presses(print, "N", print, "Y");
        EXPECT_EQ(printers.printed[1], each.printed);
    }
}

TEST_F(ViewerTest, AReportFollowsAChangeOfPrinter) {
    view.style = ViewerStyle::Report;
    settings.portTypes = "D1      ";
    settings.netPrintOn = true;
    data.write("PRTCODES.2", codeFile({"<FF>", "", "<N>", "<B>", "</B>", "", ""}));
    open("\033ETOTAL\033F\r\n\f\r\n");

    user.presses(print, "2", display);
    // The s suffix keeps the zero byte and what follows it; a plain literal would end there in the
    // comparison.
    EXPECT_EQ(printers.printed[2], "<B>TOTAL</B>\r\n\0<N><FF>"s);
    EXPECT_EQ(shown(1), "TOTAL");
    user.presses(Key::F1, edit);
    EXPECT_THAT(shown(1), StartsWith("BOLD PRINT"));
}

TEST_F(ViewerTest, EscStopsAPrintAndGivesADeadPrinterUp) {
    open(numberedLines(3));
    // Y is typed ahead so that Esc comes before the first line is printed: only the opening code
    // and its line end go out.
    user.presses(print).typesAhead(keyOf('Y')).presses(Key::Esc);
    EXPECT_EQ(printers.printed[1], "\x12\r\n");

    printers.refuse(offLine);
    user.presses(print, "Y");
    EXPECT_EQ(printerMessage(), "Check Printer!");
    user.presses(Key::Esc);
    EXPECT_THAT(screen.text(), HasSubstr("Print Report"));
}

// At a width of 4 "longer" is cut to "long", and the plain form pads " a" to four columns. The
// trimmed forms drop blanks on both sides.
TEST_F(ViewerTest, WritesEachFormOfFile) {
    const struct {
        ViewerStyle style;
        FileOutput form;
        std::string_view file;
    } cases[] = {
        {ViewerStyle::Sheet, FileOutput::Plain, " a  \r\nlong\r\n\f   \r\n"},
        {ViewerStyle::Sheet, FileOutput::Trimmed, "a\r\nlong\r\n\f\r\n"},
        {ViewerStyle::Report, FileOutput::Plain, " a  \r\nlong\r\n\f"},
        {ViewerStyle::Report, FileOutput::Trimmed, "a\r\nlong\r\n\f"},
        {ViewerStyle::Report, FileOutput::TrimmedLf, "a\nlong\n\f\n"},
    };
    view.width = 4;
    for (const auto& each : cases) {
        view.style = each.style;
        view.fileOutput = each.form;
        open(" a\r\nlonger\r\n\f\r\n");
        EXPECT_EQ(filed(), each.file);
    }
}

// Pages are filled up to 66 lines with empty lines instead of form feeds: 5 of top margin + 60 +
// 1, then b + 65. The top margin comes once, at the start of the file, while the 5 blanks on the
// left precede each line of text.
TEST_F(ViewerTest, AFormattedFileHasMarginsAndFullPages) {
    view.width = 1;
    view.fileOutput = FileOutput::Formatted;
    open(times(60, "a\r\n") + "\f\r\nb\r\n\f\r\nc\r\n");
    EXPECT_EQ(filed(), times(5, "\r\n") + times(60, "     a\r\n") + "\r\n     b\r\n" + times(65, "\r\n") +
                           "     c\r\n");
}

TEST_F(ViewerTest, AFileNameIsCheckedAndMayBeAPath) {
    view.fileOutput = FileOutput::Trimmed;
    std::filesystem::create_directory(data.path() / "out");
    open("text");
    user.presses(write, Key::Enter);
    EXPECT_EQ(screen.row(25), " Improper file name :");
    user.presses(Key::Space, write, "a b", Key::Enter);
    EXPECT_EQ(screen.row(25), " Improper file name : a b");
    user.presses(Key::Space, write, "quit", Key::F10);
    EXPECT_FALSE(data.has("QUIT") || data.has("quit"));

    user.presses(write, "none/R.TXT", Key::Enter);
    EXPECT_THAT(upper(screen.row(25)), HasSubstr("R.TXT"));
    user.presses(Key::Space, write, "out/R.TXT", Key::Enter);
    EXPECT_EQ(data.read("out/R.TXT"), "text\r\n");
}

TEST_F(ViewerTest, AFileIsOverwrittenOnlyWhenTheUserAgrees) {
    view.fileOutput = FileOutput::Trimmed;
    data.write("CREW.DAT", "the crew");
    open("text");
    // All three spellings must lead to the same existing file, whatever the case, the "./" or the
    // backslash.
    for (const char* name : {"crew.dat", "./Crew.dat", ".\\CREW.DAT"}) {
        user.presses(write, name, Key::Enter, "N");
        EXPECT_EQ(data.read("CREW.DAT"), "the crew");
    }
    user.presses(write, "crew.dat", Key::Enter, "Y");
    EXPECT_EQ(data.read("CREW.DAT"), "text\r\n");
}

TEST_F(ViewerTest, AFullDiskIsToldAndLeavesTheReportWhole) {
    view.fileOutput = FileOutput::Trimmed;
    disk.failWorkFiles = true;
    open("text");
    user.presses(edit, "n", Key::F1, edit, "lost");
    // Set only after the typing, so that it is the save by F1 that fails. The editor then stays
    // open with the unsaved text.
    disk.failAt(1);
    user.presses(Key::F1);
    EXPECT_THAT(upper(screen.row(25)), HasSubstr("FULL"));
    user.presses(Key::Space);
    EXPECT_EQ(shown(1), "lost");

    data.write("OUT.TXT", "");
    user.presses(Key::F10, write, "OUT.TXT");
    disk.failAt(1);
    user.presses(Key::Enter);
    EXPECT_THAT(upper(screen.row(25)), HasSubstr("FULL"));
    user.presses(Key::Space);
    // The report still holds the first, saved edit ("n" typed over "text"), neither the abandoned
    // "lost" nor anything cut short by the failed write.
    EXPECT_EQ(filed(), "next\r\n");
}

}  // namespace
}  // namespace kova::test
