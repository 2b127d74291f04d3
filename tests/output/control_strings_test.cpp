/*
 * Checks how printer control strings are read from a code file, kept when a line is cut to width,
 * and swapped for another printer's.
 */
#include "toolkit/output/control_strings.h"

#include "tests/output/output_test.h"

namespace kova::test {
namespace {

using namespace std::string_view_literals;

TEST(ControlStrings, ACodeFileReplacesTheStandardStringsThatItGives) {
    // A record that starts with a zero byte keeps the standard string, an empty one clears it, and
    // a zero byte later on ends the text.
    const PrinterCodes codes = printerCodesOf(codeFile({"<FF>", "\0kept"sv, "", "<B>\0rest"sv}) + "<cut sh");

    EXPECT_EQ(codes,
              (PrinterCodes{.formFeed = "<FF>", .compressedOff = "", .boldOn = "<B>", .boldOff = "<cut sh"}));
}

TEST(ControlStrings, CuttingKeepsEveryColumnAndEveryControlString) {
    // Only printing characters count toward the four columns.
    EXPECT_EQ(cutToWidth("\033EABCD\033F", 4, {}), "\033EABCD\033F");
    EXPECT_EQ(cutToWidth("\033-1ABCDEF\033-0G", 4, {}), "\033-1ABCD\033-0");
}

TEST(ControlStrings, AReplacementIsNeverReplacedAgain) {
    const PrinterCodes saved{.compressedOn = "", .boldOn = "<B>", .boldOff = "<B>off", .underlineOn = "<U>"};
    const PrinterCodes current{.boldOn = "x<B><U>", .boldOff = "[/b]", .underlineOn = ""};

    // Text put in is not searched again, and the longer "<B>off" wins over "<B>".
    EXPECT_EQ(rptCodeFix("<B>1<B>off<U><U>2", saved, current), "x<B><U>1[/b]2");
}

}  // namespace
}  // namespace kova::test
