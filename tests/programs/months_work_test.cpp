// A flight department's first month with KOVA, from an empty directory, in the real programs on a real
// terminal. The first trip is the one that docs/user-guide.md walks through.
//
// N100KV is charged at 1500 a flight hour, split among its passengers.
//
//     day     log  leg         NM  block  flight  ADAMS, SALES  BAKER, LEGAL
//     14 May  101  KTEB-KBED  182   1:20    1:00        750.00        750.00
//                  KBED-KTEB  182   1:08    0:48        600.00        600.00
//     21 May  102  KTEB-KORD  665   2:20    2:00       3000.00        105.71 (SIFL)
//     in May                 1029   4:48    3:48       4350.00       1350.00 without SIFL
//      3 June 103  KORD-KTEB  665   1:50    1:30       2250.00
//
// The distances are the great circles' 157 and 625 whole miles, plus 25 and 40. The SIFL value is that of 765
// statute miles for an employee on an aircraft of 16,300 lb: (500 x 0.25 + 265 x 0.20) x 0.313 + 50.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "tests/programs/landmarks.h"
#include "tests/rig/tmux.h"
#include "toolkit/values/text.h"

namespace kova::test {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;

constexpr std::string_view viewerMenu = "Display Report on Screen";
constexpr int may = 5;
constexpr int june = 6;

/// The text with one blank in place of each run of blanks and line ends.
std::string wordsOf(const std::string& text) {
    std::istringstream in(text);
    std::string words;
    for (std::string word; in >> word;) words += word + ' ';
    return words;
}

/// The parameter: whether the programs are started with EURO and MONO.
class MonthsWork : public ::testing::TestWithParam<bool> {
protected:
    void setsTheCompanyUp() {
        tmux.waitFor(cover).presses(Key::F5, Key::F1).waitFor("Company Name:");
        tmux.fills("ACME AVIATION", "", "", "Y", "G", "N").presses(Key::F1).waitFor(hints);

        tmux.presses(Key::F5).waitFor("Standard Industry Fare Level").presses(Key::F3);
        tmux.fills(date(1, 1), ".25", ".20", ".15", "50").presses(Key::F10).waitFor(hints);
    }

    void entersTheAircraft() {
        chooses(Key::F2, Key::F1).waitFor("AIRCRAFT SPECIFICS").presses(Key::F3);
        tmux.fills("N100KV", "CITATION V", "C560", "8", "", "", "16300", "", "", "", "", "", "");
        tmux.fills("N", "L", "F", "S", "1500").presses(Key::F1).waitFor("AIRCRAFT TIMES");
        tmux.fills("2000:00", "1500").presses(Key::F1, Key::F10).waitFor(hints);
    }

    void entersTheCrew() {
        chooses(Key::F2, Key::F2).waitFor("OPS SCREEN");
        tmux.presses(Key::F3).fills("ABC", "CARTER, ANN", "CAPTAIN", "Y").presses(Key::F1, Key::F1, Key::F1);
        tmux.presses(Key::F3).fills("DEF", "FOSTER, DAN", "COPILOT", "Y").presses(Key::F1, Key::F1, Key::F1);
        tmux.presses(Key::F10).waitFor(hints);
    }

    void entersTheAirports() {
        chooses(Key::F2, Key::F3).waitFor("Longest Runway:");
        tmux.presses(Key::F3).fills("KTEB", "TETERBORO, NJ", "N4051.0", "W7403.6").presses(Key::F1);
        tmux.presses(Key::F3).fills("KBED", "BEDFORD, MA", "N4228.2", "W7117.3").presses(Key::F1);
        tmux.presses(Key::F3).fills("KORD", "CHICAGO, IL", "N4158.7", "W8754.3").presses(Key::F1);
        tmux.presses(Key::F10).waitFor(hints);
    }

    void entersThePassengers() {
        chooses(Key::F2, Key::F4).waitFor("Passenger Code ID:");
        tmux.presses(Key::F3).fills("ADAMS", "ADAMS, JOHN", "SALES", "C").presses(Key::F1);
        tmux.presses(Key::F3).fills("BAKER", "BAKER, MARY", "LEGAL", "E").presses(Key::F1);
        tmux.presses(Key::F10).waitFor(hints);
    }

    void logsADayInBedford() {
        beginsLogsheet(date(may, 14), "101");
        tmux.fills("KTEB", "KBED", "", "800", "810", "910", "920");
        tmux.fills("", "", "", "200", "1200.00", "4000", "2800").presses(Key::F1);
        tmux.fills("", "KTEB", "", "1600", "1610", "1658", "1708");
        assignsTheCrew(2);
        tmux.fills("", "125.00");
        seatsAdams().presses(Key::Down).fills("BAKER").waitFor(" 750.00");
        tmux.presses(Key::F1).waitFor(typeWindow).presses(Key::Enter).waitFor(" 600.00");
        savesWithAirframeAt("2001:48");
    }

    void logsAFlightWithAPersonalSeat() {
        beginsLogsheet(date(may, 21), "102");
        tmux.fills("KTEB", "KORD", "", "900", "910", "1110", "1120");
        assignsTheCrew(1);
        seatsAdams().presses(Key::Down).fills("BAKER", "P", "S").waitFor("3105.71");
        savesWithAirframeAt("2003:48");
    }

    void logsTheWayBackInJune() {
        beginsLogsheet(date(june, 3), "103");
        tmux.fills("KORD", "KTEB", "", "900", "910", "1040", "1050");
        assignsTheCrew(1);
        seatsAdams().waitFor("2250.00");
        savesWithAirframeAt("2005:18");
    }

    void printsTheFirstTripsSheet() {
        chooses(Key::F1, Key::F5).waitFor(aircraftPick).fills("", date(may, 14), "101");
        EXPECT_THAT(printout(), AllOf(HasSubstr("ACME AVIATION DAILY TRIP INFORMATION SHEET"),
                                      HasSubstr("ADAMS, JOHN SALES 1.80 364 1350.00"),
                                      HasSubstr("TOTAL CHARGE FOR THIS TRIP = 2700.00")));
    }

    /// May, the year up to May and the whole year stand side by side.
    void runsThePeriodReports() {
        choosesReport(Key::F1).waitFor("Time Period 1:").fills("5/24", "1/24", "5/24", "1/24", "12/24");
        tmux.presses(Key::F1).waitFor("Update the Direct Costs").presses(Key::F1);
        tmux.waitFor("Enter the Fixed Costs").fills("", "2475.00").presses(Key::F1);
        // Fuel, landing fees and hangar make 3800, for 3.8 hours in May and 5.3 in the year.
        EXPECT_THAT(printout(), HasSubstr(GetParam() ? "COST PER FLIGHT HOUR 1000.00 1000.00 716.98"
                                                     : "COST PER FLIGHT HOUR $1000.00 $1000.00 $716.98"));

        choosesReport(Key::F3).waitFor("Time Period 1:").presses(Key::F1);
        EXPECT_THAT(printout(), HasSubstr("BLOCK 4:48 4:48 6:38 FLIGHT 3:48 3:48 5:18"));
    }

    void runsTheTripReports() {
        choosesReport(Key::F2);
        asksForMay().waitFor("Destination City:").presses(Key::F1);
        EXPECT_THAT(printout(), AllOf(HasSubstr("102 KTEB/KORD PAX 2:20 2:00 665 2 ABC/DEF"),
                                      HasSubstr("TOTALS: 4:48 3:48 1029 6")));

        choosesReport(Key::F4);
        asksForMay();
        EXPECT_THAT(printout(), HasSubstr("TOTALS 3 6 0 0 3 1029 3:48 1200"));

        choosesReport(Key::F6);
        asksForMay();
        EXPECT_THAT(printout(), HasSubstr("ALL SELECTED AIRCRAFT: 200 1200.00 6.00"));
    }

    /// Without the personal seat there are 1393 passenger miles, and Legal has flown two legs of three.
    void runsDepartmentUtilization() {
        choosesReport(Key::F5);
        asksForMay().waitFor("Toggle leg types").presses(Key::F1).waitFor("Include SIFL").presses("N");
        EXPECT_THAT(printout(), HasSubstr("LEGAL 2 182 2 364 40.0% 26.1% 66.7%"));
    }

    void runsThePassengerReports() {
        choosesReport(Key::F7);
        asksForMay();
        EXPECT_THAT(printoutForAllPassengers(), AllOf(HasSubstr("SALES 3 343 3 1029 3:48 4350.00"),
                                                      HasSubstr("TOTALS: 5 279 5 1393 5:36 5700.00")));

        choosesReport(Key::F8);
        asksForMay();
        EXPECT_THAT(printoutForAllPassengers(), HasSubstr("BAKER, MARY LEGAL 1029 3:48 50.0"));
    }

    void listsAndRunsTheSiflSummary() {
        chooses(Key::F4, Key::F9).waitFor("Select Report Name").presses(Key::F3);
        tmux.fills("SIFL SUMMARY", "", "#INT#SIFL").presses(Key::Enter);
        takesTheWholeFleet();
        asksForMay();
        EXPECT_THAT(printoutForAllPassengers(), HasSubstr("KTEB KORD 665 105.71 BAKER, MARY"));
    }

    void runsThePassengerSummaryInItsOldFormat() {
        chooses(Key::F5, Key::F2).waitFor("OLD KOVA PAX Report Format");
        tmux.fills("", "", "", "", "", "", "", "Y").presses(Key::F1).waitFor(hints);
        choosesReport(Key::F7);
        asksForMay();
        // This format puts the SIFL value down to the department.
        EXPECT_THAT(printoutForAllPassengers(), HasSubstr("2 3 3:48 1,455.71 <=== ALL FLIGHTS"));
    }

    /// The crew logs block time.
    void comesBackToSeeTheCaptainsTime() {
        chooses(Key::F2, Key::F2).waitFor("CARTER, ANN");
        tmux.waitUntil([&] { return contains(wordsOf(tmux.screen()), "PIC: 6:38"); }, "her time in command");
        tmux.presses(Key::F10).waitFor(hints).waitFor("FLIGHT LOG RECORDKEEPING");
    }

    void goesHome() {
        EXPECT_EQ(tmux.presses(Key::Esc, Key::F10).exitStatus(), 0);
        EXPECT_TRUE(tmux.terminalRestored());
    }

    /// The warning takes the next key and goes, so it is looked for in all that was ever drawn.
    void TearDown() override {
        const std::string drawn = tmux.transcript();
        EXPECT_TRUE(contains(drawn, "PROGRAM")) << "nothing was transcribed";
        EXPECT_FALSE(contains(drawn, "WARNING")) << "a background or a help topic is missing";
    }

private:
    /// A day of 2024, as it is typed.
    static std::string date(int month, int day) {
        const bool dayFirst = GetParam();
        return std::to_string(dayFirst ? day : month) + '/' + std::to_string(dayFirst ? month : day) + "/24";
    }

    /// Closes the menu that is open, and takes an item of another.
    Tmux& chooses(Key menu, Key item) { return tmux.presses(Key::Esc, menu, item); }

    void beginsLogsheet(const std::string& day, std::string_view logNumber) {
        chooses(Key::F1, Key::F1).waitFor(aircraftPick).fills("", day, logNumber).waitFor("LEG 1");
    }

    /// Leads from the legs to the costs.
    void assignsTheCrew(int legs) {
        tmux.presses(Key::F4).waitFor("CREW DUTY TIMES").fills("ABC", "700", "1800", "", "DEF");
        tmux.presses(Key::F1).fills("ABC", "", "DEF");
        for (int leg = 2; leg <= legs; ++leg) tmux.presses(Key::Down).fills("ABC", "", "DEF");
        tmux.presses(Key::F4).waitFor("Landing Fees");
    }

    /// Leads from the costs to the first leg, a passenger flight.
    Tmux& seatsAdams() { return tmux.presses(Key::F4).waitFor(typeWindow).fills("", "ADAMS"); }

    void savesWithAirframeAt(std::string_view total) {
        tmux.presses(Key::F4).waitFor("A/C Landings").waitFor(total).presses(Key::F10, "S");
        tmux.waitFor(aircraftPick).presses(Key::F10).waitFor(hints);
    }

    Tmux& choosesReport(Key item) {
        chooses(Key::F4, item);
        return takesTheWholeFleet();
    }

    Tmux& takesTheWholeFleet() { return tmux.waitFor("Select Aircraft for Reporting").presses(Key::F3); }

    Tmux& asksForMay() {
        return tmux.waitFor("Starting Date:").fills(date(may, 1), date(may, 31)).presses(Key::F1);
    }

    /// Looks at the report, prints it, and leaves it for the menu bar. Gives the words on the paper.
    std::string printout() {
        std::filesystem::remove(data.path() / "LPT1.PRN");
        tmux.waitFor(viewerMenu).presses(Key::F1).waitFor("ACME AVIATION").presses(Key::F10);
        tmux.presses(Key::F3).waitFor("PRINTER READY").presses("Y", Key::F10).waitFor(hints);
        return wordsOf(data.read("LPT1.PRN"));
    }

    std::string printoutForAllPassengers() {
        tmux.waitFor("Passengers on File").presses(Key::F3);
        return printout();
    }

    static std::vector<std::string> switches() {
        if (GetParam()) return {"EURO", "MONO"};
        return {};
    }

    ScratchDirectory data;
    Tmux tmux{{.program = binDirectory() / "TRIPKEEP",
               .directory = data.path(),
               .arguments = switches(),
               .transcribed = true}};
};

TEST_P(MonthsWork, GoesFromAnEmptyDirectoryToEveryReport) {
    setsTheCompanyUp();
    entersTheAircraft();
    entersTheCrew();
    entersTheAirports();
    entersThePassengers();

    logsADayInBedford();
    logsAFlightWithAPersonalSeat();
    logsTheWayBackInJune();
    printsTheFirstTripsSheet();

    runsThePeriodReports();
    runsTheTripReports();
    runsDepartmentUtilization();
    runsThePassengerReports();
    listsAndRunsTheSiflSummary();
    runsThePassengerSummaryInItsOldFormat();

    comesBackToSeeTheCaptainsTime();
    goesHome();
}

INSTANTIATE_TEST_SUITE_P(PlainAndWithEuroAndMono, MonthsWork, ::testing::Bool());

}  // namespace
}  // namespace kova::test
