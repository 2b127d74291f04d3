/*
 * Tests the passenger screen and its printed listing. The COMPANY file sets how wide the company
 * and department parts are, and with them which rows the screen has and how the report heads its
 * column. install() writes that file and restarts the program to have it read; listing() then
 * prints with F6 and returns the report's lines.
 */
#include <sstream>

#include "tests/databases/database_test.h"
#include "toolkit/values/numbers.h"

namespace kova::test {
namespace {

class PassengerScreen : public DatabaseTest {
protected:
    void install(char company, char department, std::vector<std::string> switches = {}) {
        // The two widths are stored as single bytes after the 72 bytes of the name, so 14 is the
        // character with that code and not the digits.
        data.write("COMPANY",
                   leftJustify(join(leftJustify("ACME", 72), company, department, "\x0C\x0C"), 80));
        restart(std::move(switches));
    }

    std::string label(int row) const { return trim(screen.at(row, 41, 20)); }

    std::vector<std::string> listing() {
        open(paxDb);
        user.presses(Key::F6);
        EXPECT_THAT(screen.text(), HasSubstr("Print Report"));
        std::vector<std::string> lines;
        std::istringstream text(files.openWork("T101345.PRT").contents());
        for (std::string line; std::getline(text, line);) {
            // Without a carriage return, find() gives npos and the whole line is taken.
            lines.push_back(trimRight(line.substr(0, line.find('\r'))));
        }
        return lines;
    }
};

TEST_F(PassengerScreen, AddsAPassengerWithoutACompanyLine) {
    open(paxDb);
    EXPECT_EQ(label(4), "Department Code:");
    user.presses(Key::F3).fills("adams", "adams, john", "sales", "x");
    expectRefused(25, "You may only enter 'C', 'E' and 'N'...Press a key and enter Another.", {5, 63});
    user.fills("e", "555-0100", "555-0101", "usa", "7/4/50", "z123", "180").presses(Key::F1);
    EXPECT_EQ(stored("PASSEN.DAT", 1, 109),
              "ADAMSADAMS, JOHN                SALES         E555-0100    555-0101    USA          7/ 4/50"
              "Z123           180");
}

TEST_F(PassengerScreen, TheRowsFollowTheInstalledWidths) {
    install(14, 0);
    open(paxDb);
    // A department width of 0 drops that row, so the control employee moves up to row 5.
    EXPECT_EQ(label(3), "Name:");
    EXPECT_EQ(label(4), "Company Name:");
    EXPECT_EQ(label(5), "Control Employee:");

    install(4, 10, {"EURO"});
    open(paxDb);
    EXPECT_EQ(label(12), "Passenger Weight:");
    user.presses(Key::F3).fills("b", "baker", "acme", "legal", "c").presses(Key::F1);
    const std::vector<std::string> lines = listing();
    EXPECT_THAT(lines.at(6), StartsWith("ID    PASSENGER NAME              COMPANY/DEPT   KEY PHONE"));
    EXPECT_EQ(lines.at(8), "B     BAKER                       ACME/LEGAL     C");
}

TEST_F(PassengerScreen, ListsFortyNinePassengersToAPage) {
    open(paxDb);
    // With no passengers on file there is nothing to print, and F6 ends the screen.
    user.presses(Key::F6);
    EXPECT_TRUE(finished());

    for (int number = 1; number <= 60; ++number) {
        app.passengers.add(join("P", twoDigits(number), "  ", leftJustify("NAME " + twoDigits(number), 27),
                                "SALES         E555-0100    555-0101"));
    }
    const std::vector<std::string> lines = listing();
    // Eight heading lines, 49 passengers, a form feed, eight headings again and the remaining 11
    // passengers make 77. It is an ASSERT because the indexes below would otherwise run past the
    // end.
    ASSERT_EQ(lines.size(), 8 + 49 + 1 + 8 + 11);
    EXPECT_THAT(std::span(lines).first(9),
                ElementsAre("", blanks(27) + "Passenger Listing Report             Date: 05-15-90",
                            blanks(64) + "Time: 10:13", blanks(64) + "Page:  1", "", "",
                            " ID    PASSENGER NAME              DEPT           KEY PHONE        ALT PHONE",
                            " ----- --------------------------- -------------- --- ------------ ------------",
                            " P01   NAME 01                     SALES          E   555-0100     555-0101"));
    EXPECT_EQ(lines[57], "\f");
    EXPECT_EQ(trim(lines[61]), "Page:  2");
    // Page 2 starts at index 58, after the form feed at 57; its eight headings put P50 at 66.
    EXPECT_THAT(lines[66], StartsWith(" P50"));
}

}  // namespace
}  // namespace kova::test
