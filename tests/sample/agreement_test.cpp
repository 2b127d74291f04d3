// Every report on the sample department's last month, April 1990, against figures added up by hand:
//
//              trips  legs  block  flight  miles  pax  pax-miles  gallons  fuel cost  pounds  charges
//     N100KV       3     6  10:12    8:48   2996   12       4667     1790      11049   12400    15120
//     N200KV       1     3   7:24    6:42   2617   10       8008     1920      11758   12900    29600
//     N300KV       2     5   5:36    4:36   1056   10       2254      505       3068    3550     6002
//                  6    14  23:12   20:06   6669   32      14929     4215      25875   28850    50722
//
// The charges are 6.3 flight hours at 2400, 7.4 block hours at 4000, and 692 miles at 6 with 4 x 400 and 250.
// Three of the passengers, with 2611 miles, flew for their pleasure and are not charged. Their SIFL values
// are twice 3 x (150 + 583 x 0.23) + 55 = 907.27, and 4 x (150 + 339 x 0.23) + 55 = 966.88.

#include <sstream>

#include "reports/main_menu.h"
#include "sample/small_department.h"
#include "tests/rig/report_test.h"
#include "toolkit/station/menu_bar.h"

namespace kova::test {
namespace {

using testing::Contains;
using testing::StartsWith;

class SampleDepartment : public ReportTest {
protected:
    SampleDepartment() { keepBooks(sample::addSmallDepartment); }

    /// Chooses a report from the menu, for all aircraft.
    void asksFor(Choice report) {
        start([this] { reptMain(station); });
        for (int item = 1; item < itemNo(menuCode(report)); ++item) user.presses(Key::Down);
        user.presses(Key::Enter);
        if (report == Choice::OtherReports) user.presses(Key::Enter);
        choosesAll();
    }

    void asksForApril(Choice report) {
        asksFor(report);
        entersRange("4/1/90", "4/30/90");
    }

    /// Each text must begin a line of the report, whatever the blanks between its words.
    void expectLines(std::initializer_list<std::string> starts) {
        std::vector<std::string> lines;
        const std::string text = reportText();
        std::istringstream report(text);
        for (std::string line; std::getline(report, line);) {
            std::istringstream words(line);
            lines.emplace_back();
            for (std::string word; words >> word;) lines.back() += word + ' ';
        }
        for (const std::string& start : starts) EXPECT_THAT(lines, Contains(StartsWith(start + ' '))) << text;
    }
};

TEST_F(SampleDepartment, OperationsOfferLastMonthAndTheYear) {
    asksFor(Choice::AircraftOperations);
    entersPeriods();
    expectLines({"NO. OF LOGSHEETS 6 16 16", "NO. OF LEGS 14 32 32", "FLIGHT HOURS 20:06",
                 "MILES FLOWN (N.M.) 6669", "TOTAL LEG-PAX 32", "PASSENGER MILES 14929",
                 "FUEL ADDED (GAL) 4215", "FUEL/OIL $25875.00"});
}

TEST_F(SampleDepartment, Utilization) {
    asksFor(Choice::AircraftUtilization);
    entersPeriods();
    expectLines({"NO. OF LOGSHEETS 6", "NO. OF LEGS 14", "BLOCK 23:12", "FLIGHT 20:06", "NO. OF LEG-PAX 32",
                 "PAX-MILE (N.M.) 14929"});
}

TEST_F(SampleDepartment, TripSummary) {
    asksForApril(Choice::TripSummary);
    entersCities();
    expectLines({"04/90 TOTALS: 6 Legs 10:12 8:48 2996 12", "04/90 TOTALS: 3 Legs 7:24 6:42 2617 10",
                 "04/90 TOTALS: 5 Legs 5:36 4:36 1056 10"});
}

TEST_F(SampleDepartment, AirportPairs) {
    asksForApril(Choice::AirportPairs);
    expectLines({"TOTALS 13 32 1 0 14 6669 20:06 28850"});
}

TEST_F(SampleDepartment, FuelPurchase) {
    asksForApril(Choice::FuelPurchase);
    expectLines({"N100KV CITATION XLS 1790 11049.00", "N200KV CHALLENGER 350 1920 11758.00",
                 "N300KV KING AIR 350 505 3068.00", "ALL SELECTED AIRCRAFT: 4215 25875.00"});
}

TEST_F(SampleDepartment, DepartmentUtilization) {
    setCompany<ReportOptions>(ReportOptions::rptDeptWide1, 'Y');
    setCompany<ReportOptions>(ReportOptions::rptDeptWide2, 'Y');
    asksForApril(Choice::DepartmentUtilization);
    user.presses(Key::F1, "Y");  // with the SIFL values: 50722 + 2781.42
    expectLines({"Number of Logsheets Examined: 6", "Actual Total Legs Flown: 14",
                 "Actual Total Time Flown: 20:06", "Actual Total Distance Flown: 6669",
                 "TOTALS 23 467 32 14929 100.0% 100.0% 33:18 100.0% $53,503.42"});
}

TEST_F(SampleDepartment, PassengerSummaryListsThePersonalFlightsApart) {
    asksForApril(Choice::PassengerSummary);
    choosesAll();
    expectLines({"TOTALS: 22 461 29 12318 30:48 50722.00", "4/10/90 SAMPLE, JOE KMDW KDAL 966.88",
                 "4/14/90 SAMPLE, ANN KTEB KPBI 907.27", "4/14/90 SAMPLE, JOE KTEB KPBI 907.27"});
}

TEST_F(SampleDepartment, OldPassengerSummary) {
    setCompany<ReportOptions>(ReportOptions::rptOldPax, 'Y');
    asksForApril(Choice::PassengerSummary);
    choosesAll();
    // Not every aircraft is charged to one party a leg, so each passenger adds his leg's time, there as in
    // the departments: 10:18 + 14:36 + 13:48 + 7:12 on the legs with passengers, and 2:18 more on the others.
    expectLines({"6 13 467 32 14929 45:54", "6 14 48:12 53,503.42"});
}

TEST_F(SampleDepartment, PassengerSurveySharesOutTheMiles) {
    asksForApril(Choice::PassengerSurvey);
    choosesAll();
    // The ferry counts for her to whom it is charged. Of 14929 + 941 miles: 2 x 941 + 2617, and 941 + 729.
    expectLines({"SAMPLE, ANN EXECUTIVE 4499 11:30 28.3", "SAMPLE, JOE EXECUTIVE 1670 4:30 10.5"});
}

TEST_F(SampleDepartment, SiflSummaryIsInTheReportList) {
    asksForApril(Choice::OtherReports);
    choosesAll();
    expectLines({"SAMPLE, ANN 941 907.27", "SAMPLE, JOE 1670 1874.15", "SAMPLE, ANN 2611 2781.42"});
}

}  // namespace
}  // namespace kova::test
