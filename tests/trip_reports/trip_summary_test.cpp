/*
 * Runs the aircraft trip summary through its screens and checks which legs it lists and how it
 * adds them up. The answers must come in the order of the screens: aircraft, date range, cities,
 * and a search option when two cities were given. Several tests first store odd trips for N300KV,
 * such as blank numbers, impossible times or no crew grid, and then look at single lines of the
 * report.
 */
#include "reports/trips/trip_summary.h"

#include "tests/trip_reports/trip_reports_test.h"

namespace kova::test {
namespace {

class TripSummary : public TripReportsTest {
protected:
    void asksFor(std::initializer_list<std::string_view> aircraft) {
        start([&] { tripSumRpt(app, "Aircraft Trip Summary"); });
        chooses(aircraft);
        entersRange("5/1/90", "6/30/90");
    }

    std::vector<std::string> routes() {
        std::vector<std::string> found;
        for (const std::string& line : linesWith("/")) {
            // Dates contain a slash too, so only a slash in column 22 marks a leg. The route is
            // the nine characters from column 18, with codes padded to four, as in "TEB /DEN ".
            if (mid(line, 22, 1) == "/") found.push_back(mid(line, 18, 9));
        }
        return found;
    }
};

TEST_F(TripSummary, ListsTheLegsWithTotalsByMonthAndAircraft) {
    asksFor({"N100KV", "N200KV", "N300KV"});
    entersCities();
    expectReport("trip_reports/expected/trip_summary.txt");
}

TEST_F(TripSummary, ListsOnlyTheLegsOfTheCitiesGiven) {
    const struct {
        std::string_view departure, destination, option;
        std::vector<std::string> routes;
    } cases[] = {
        {"KTEB", "", "", {"KTEB/KBED", "TEB /DEN ", "KTEB/KDEN"}},
        {"", "DEN", "", {"TEB /DEN ", "KTEB/KDEN"}},
        {"", "INTL", "", {"KDEN/MYNN"}},
        {"KDEN", "KTEB", "2", {"KDEN/KTEB"}},
        {"INTL", "KBED", "1", {"KTEB/KBED", "MYNN/PHNL"}},
        {"INTL", "KBED", "2", {}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(join(each.departure, '-', each.destination, ' ', each.option));
        asksFor({"N100KV"});
        entersCities(each.departure, each.destination);
        // The option is empty where only one city was given, because the question of 1 (either
        // city) or 2 (both) belongs to a search with two.
        user.presses(each.option);
        EXPECT_EQ(routes(), each.routes);
        leavesViewer();
    }
}

TEST_F(TripSummary, NamesTheCitiesAndDatesTheFirstLegListedOfEachTrip) {
    asksFor({"N100KV"});
    entersCities("KBED", "KTEB");
    EXPECT_EQ(screen.row(25), "Select Search Option - 1. KBED OR KTEB....2. KBED AND KTEB....ESC to ABORT:");
    user.presses("1");
    // Only the second leg of each trip matches, KBED to KTEB and KDEN to KTEB, yet it carries the
    // date and trip number because it is the first one listed.
    EXPECT_THAT(linesWith("KTEB"),
                ElementsAre("Trips Headed to:      KTEB", StartsWith(" 5/ 1/90   101   KBED"),
                            StartsWith(" 5/20/90   102   KDEN")));
    EXPECT_THAT(linesWith("Departing"), ElementsAre("Trips Departing from: KBED"));
    // Block times of 1:05 and 3:40 make 4:45, flight times of 0:45 and 3:20 make 4:05, and 160 +
    // 1400 make 1560.
    EXPECT_THAT(linesWith("TOTALS"),
                ElementsAre(StartsWith("05/90"), HasSubstr(" 4:45    4:05    1560    0")));
}

TEST_F(TripSummary, EscapeEndsItAtTheSearchOption) {
    asksFor({"N100KV"});
    entersCities("KBED", "KTEB");
    user.presses(Key::Esc);
    EXPECT_TRUE(finished());
}

TEST_F(TripSummary, CountsBlankNumbersAndImpossibleTimesAsZero) {
    // The second leg flies from 0:05 to 20:05, which counts as 20:00, but its block time of 20:10
    // is taken as impossible and counts as 0:00.
    flies(TripBuilder(900502, "1").leg("KTEB", "KBED", -1).leg("KBED", "KTEB", 160).times(0, 5, 2005, 2010));
    alters<TripLeg>(2, TripLeg::passengers, blankInt16);
    alters<TripLeg>(3, TripLeg::passengers, -1);
    alters<TripLeg>(3, TripLeg::distance, blankInt16);
    asksFor({"N300KV"});
    entersCities();
    EXPECT_THAT(linesWith("Legs"),
                ElementsAre("05/90  TOTALS:   2  Legs            0:00   20:00    0       0"));
}

// Dates from 2000 to 2009 have shorter keys, which must neither end the range nor shift the month.
TEST_F(TripSummary, NamesEachMonthRightlyInEitherCentury) {
    // These are 12/31/99, 1/1/00 and 2/3/05. They are written without leading zeros because C++
    // would read 050203 as an octal number.
    for (const NumericDate date : {991231, 101, 50203}) {
        flies(TripBuilder(date, "9").leg("KTEB", "KBED", 160));
    }
    start([&] { tripSumRpt(app, "Aircraft Trip Summary"); });
    chooses({"N300KV"});
    entersRange("12/1/99", "2/28/05");
    entersCities();
    EXPECT_THAT(linesWith("TOTALS"),
                ElementsAre(StartsWith("12/99  TOTALS:   1  Legs"), StartsWith("01/ 0  TOTALS:   1  Legs"),
                            StartsWith("02/ 5  TOTALS:   1  Legs"),
                            "12/ 1/99 -  2/28/ 5    TOTALS:      0:00    0:00    480     0"));
}

TEST_F(TripSummary, ShowsTheTwoPilotsOfATripWithoutACrewGrid) {
    flies(TripBuilder(900502, "1").leg("KTEB", "KBED", 160).leg("KBED", "KTEB", 160));
    alters<TripHdr>(1, TripHdr::gridMark, ' ');
    // One field spans both old three-letter crew codes, so a single write sets the pair. With the
    // first code blank, only the slash and the second code are shown.
    const TextField pilots = stretch(TripLeg::oldCrewCode(1), TripLeg::oldCrewCode(2));
    alters<TripLeg>(2, pilots, "ABCDEF");
    alters<TripLeg>(3, pilots, "   GHI");
    asksFor({"N300KV"});
    entersCities();
    EXPECT_THAT(linesWith("PAX"), ElementsAre(HasSubstr("0   ABC/DEF"), HasSubstr("0   /GHI")));
}

TEST_F(TripSummary, TurnsThePageAndKeepsEveryDigitOfALongTotal) {
    for (int day = 1; day <= 3; ++day) {
        TripBuilder trip(900500 + day, "1");
        // Each leg has a block time of 19:40 and a flight time of 19:20, both short enough to
        // count. Sixty legs make 1180 and 1160 hours and a distance of 540000.
        for (int leg = 0; leg < maxLegs; ++leg) trip.leg("KTEB", "KBED", 9000).times(0, 10, 1930, 1940);
        flies(trip);
    }
    setCompany<ReportOptions>(ReportOptions::rptTimeFmt, '2');
    asksFor({"N300KV"});
    entersCities();
    const std::string text = reportText();
    const std::string firstPage = text.substr(0, text.find("<FF>"));
    // The first page holds 10 lines of heading and 46 of legs; the other 14 legs go to a second
    // page, which repeats the aircraft heading.
    EXPECT_EQ(std::ranges::count(firstPage, '\n'), 10 + 46);
    EXPECT_THAT(linesWith("Aircraft: N300KV"), SizeIs(2));
    EXPECT_THAT(routes(), SizeIs(60));
    EXPECT_THAT(linesWith("Legs"),
                ElementsAre("05/90  TOTALS:   60  Legs        1180.00  1160.00   540000  0"));
}

}  // namespace
}  // namespace kova::test
