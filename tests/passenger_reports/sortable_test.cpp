/*
 * Builds two passenger reports from one set of May flights and checks the viewer's text as built
 * and after sorting. The fixture saves the flights before each test, and two aliases of it give
 * each report its own test suite. A test runs a report or answers its questions step by step, then
 * reads the text back, so sorting can only follow a report that is open.
 */
#include "tests/passenger_reports/pax_report_test.h"

namespace kova::test {
namespace {

class ReportInViewer : public PaxReportTest {
protected:
    ReportInViewer() { fliesMay(); }

    /// Chooses "Sort Report", a column counted from 1, and an order.
    template <class Order>
    void sortsBy(int column, Order order) {
        // Counts on the list opening at its first entry in every call: column 5 takes four presses
        // of Down.
        user.presses(Key::F5);
        for (int above = 1; above < column; ++above) user.presses(Key::Down);
        user.presses(Key::Enter, order);
    }
};

using PassengerSurvey = ReportInViewer;
using SiflSummary = ReportInViewer;

TEST_F(PassengerSurvey, SharesTheMilesAmongThePassengersAlone) {
    runs(ReptKind::PassengerSurvey);
    expectReport("passenger_reports/expected/survey.txt");
}

TEST_F(PassengerSurvey, SortsInTheViewer) {
    runs(ReptKind::PassengerSurvey);
    const std::string byName = reportText();
    sortsBy(3, Key::Esc);
    EXPECT_EQ(reportText(), byName);

    sortsBy(3, "D");
    EXPECT_THAT(linesWith(", "), ElementsAre(StartsWith("EVANS"), StartsWith("DAVIS"), StartsWith("CLARK"),
                                             StartsWith("ADAMS"), StartsWith("BAKER")));
    EXPECT_THAT(linesWith("N100KV"), ElementsAre("Aircraft considered in this report: N100KV"));
}

TEST_F(PassengerSurvey, GivesNoShareOfNoMiles) {
    flies(
        "N100KV",
        TripBuilder(900520, "104").leg("KTEB", "KTEB", 0).passenger({.code = "ZED", .companyDept = "ZULU"}));
    asksForMay(ReptKind::PassengerSurvey, {"ZULU"});
    choosesAll();
    // The only leg has 0 miles, so the share is 0 of 0 and must read 0.0.
    EXPECT_THAT(linesWith("ZED"), ElementsAre("ZED UNKNOWN 0 0:00 0.0"));
}

TEST_F(SiflSummary, ListsTheFlightsAndTotalsThem) {
    runs(ReptKind::SiflSummary);
    expectReport("passenger_reports/expected/sifl.txt");
}

TEST_F(SiflSummary, SortsItsTotalsWithItsRows) {
    runs(ReptKind::SiflSummary);
    const auto totals = [&] {
        const Lines lines = linesWith(", ");
        // Drops the three flights. The rest are two pairs of totals over the same 2700 miles and
        // 1228.87, and sorting keeps a line within its pair.
        return Lines(lines.begin() + 3, lines.end());
    };
    sortsBy(5, "D");  // miles
    EXPECT_THAT(totals(), ElementsAre("EVANS, KIM 1800 657.67", "CLARK, SUE 900 571.20",
                                      "CLARK, SUE 1800 1142.40", "EVANS, KIM 900 86.47"));
    sortsBy(8, "A");  // charge to
    EXPECT_THAT(totals(), ElementsAre("CLARK, SUE 900 571.20", "EVANS, KIM 1800 657.67",
                                      "EVANS, KIM 900 86.47", "CLARK, SUE 1800 1142.40"));
    sortsBy(6, "A");  // charge
    EXPECT_THAT(linesWith(", ").at(0), HasSubstr("KPBI KTEB 900 86.47 EVANS, KIM"));
    EXPECT_THAT(reportText(), Not(HasSubstr("<COMPRESSED>")));
}

TEST_F(SiflSummary, KeepsTheCentsWithADecimalComma) {
    settings.money.decChar = ',';
    runs(ReptKind::SiflSummary);
    // The flights have 900 miles each, so " 1800 " finds totals only; 571,20 and 86,47 must add up
    // to 657,67.
    EXPECT_THAT(linesWith(" 1800 "), ElementsAre("EVANS, KIM 1800 657,67", "CLARK, SUE 1800 1142,40"));
}

TEST_F(SiflSummary, FindsNothingForAPassengerWhoFlewOnBusiness) {
    asksForMay(ReptKind::SiflSummary);
    chooses({"ADAMS"});
    EXPECT_EQ(screen.row(24), "No Records Found");
}

}  // namespace
}  // namespace kova::test
