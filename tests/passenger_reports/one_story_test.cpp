// What the trip sheet bills, worked out afresh, against what the reports add up from the stored amounts.

#include "flightlog/logsheet/books/trip_file.h"
#include "flightlog/tripsheet/sheet_sums.h"
#include "reports/departments/usage_report.h"
#include "tests/passenger_reports/pax_report_test.h"

namespace kova::test {
namespace {

using ::testing::EndsWith;

struct Story {
    ChargeTo mode;
    std::string party;
    double billed;
    std::string reported;
    bool crewed = true;  ///< otherwise the crew screen was never opened, and the legs name no crew
};

/// Reads the totals of the department utilization, by company and department, of every leg type and
/// without SIFL.
class ChargedLegs : public PaxReportTest {
protected:
    ChargedLegs() {
        for (const CharField wide : {ReportOptions::rptDeptWide1, ReportOptions::rptDeptWide2}) {
            setCompany<ReportOptions>(wide, 'Y');
        }
    }

    std::string departmentTotals() {
        terminal.hangUp();
        start([this] { deptUtilRpt(app, "Departments"); });
        choosesAll();
        entersRange("5/1/90", "5/31/90");
        user.presses(Key::F1, Key::F3, "N");
        std::string totals = linesWith("TOTALS ").back();
        std::erase(totals, ',');
        return totals;
    }
};

using OlderLayout = ChargedLegs;

class OneStory : public ChargedLegs, public ::testing::WithParamInterface<Story> {
protected:
    double billedOnTheSheet() {
        double total = 0;
        keepBooks([&](TripKeep& books) {
            LogAircraft aircraft(books, sample::aircraftRecord(books, "N100KV"));
            const Logsheet sheet(books, aircraft, LogMode::TripSheet, readTrip(aircraft, 1), 1);
            const SheetFigures figures = sheetFigures(sheet);
            AccountOrder accounts;
            for (const Account& account : figures.accounts) accounts.push_back(&account);
            for (const DepartmentCharge& charge : departmentCharges(accounts, figures)) {
                total += charge.amount;
            }
        });
        return total;
    }
};

/// The leg costs 900.01, Evans has a typed charge of 50, and Clark's SIFL value is billed to nobody.
TEST_P(OneStory, TheSheetAndTheReportsAgree) {
    const Story& story = GetParam();
    flies("N100KV",
          hop(900510, "101", {"ADAMS", "BAKER", "DAVIS"})
              .charged(ChargeBasis::FlightHour, "900.01", story.mode, story.party)
              .passenger({.code = "EVANS", .method = ChargeMethod::UserDefined, .charge = 50})
              .passenger(sifl("CLARK", "CLARK")),
          [&](Trip& trip) {
              if (story.crewed) return;
              trip.header.set(TripHdr::gridMark, ' ');
              for (Leg& leg : trip.legs())
                  leg.record.set(stretch(TripLeg::oldCrewCode(1), TripLeg::oldCrewCode(2)), "");
          });
    EXPECT_DOUBLE_EQ(billedOnTheSheet(), story.billed);

    runs(ReptKind::PassengerSummary);
    EXPECT_THAT(linesWith("TOTALS:"), ElementsAre(EndsWith(' ' + story.reported)));
    leavesViewer();
    EXPECT_THAT(departmentTotals(), EndsWith('$' + story.reported));
}

// What a client owes for the aircraft is no department's charge, and is on the sheet only.
INSTANTIATE_TEST_SUITE_P(UnderEveryMode, OneStory,
                         ::testing::Values(Story{ChargeTo::Split, "", 950.01, "950.01"},
                                           Story{ChargeTo::Group, "", 950.01, "950.01"},
                                           Story{ChargeTo::EachInFull, "", 2750.03, "2750.03"},
                                           Story{ChargeTo::Requestor, "", 950.01, "950.01"},
                                           Story{ChargeTo::Authorizer, "BOSS", 950.01, "950.01"},
                                           Story{ChargeTo::Authorizer, "BAKER", 950.01, "950.01"},
                                           Story{ChargeTo::Authorizer, "EVANS", 950.01, "950.01"},
                                           Story{ChargeTo::Authorizer, "CLARK", 950.01, "950.01"},
                                           Story{ChargeTo::Client, "ACME", 950.01, "50.00"},
                                           Story{ChargeTo::Split, "", 950.01, "950.01", false},
                                           Story{ChargeTo::Authorizer, "BOSS", 950.01, "950.01", false}),
                         [](const auto& each) {
                             return join(static_cast<char>(each.param.mode), each.param.party,
                                         each.param.crewed ? "" : "WithoutCrew");
                         });

/// A trip of the older layout, without a crew grid, holds each passenger's share in the passenger's slot, and
/// no amount of the authorizer's. A charge record of the leg does not change that.
TEST_F(OlderLayout, IsChargedSlotBySlotInEveryReport) {
    flies("N100KV",
          hop(900510, "101", {"ADAMS", "DAVIS"})
              .charged(ChargeBasis::FlightHour, "1200", ChargeTo::Authorizer, "CLARK"),
          [](Trip& trip) {
              trip.header.set(TripHdr::gridMark, ' ');
              trip.leg(1).extension.set(TripXLeg::charge(1), 300);
              trip.leg(1).extension.set(TripXLeg::charge(2), 200);
          });
    runs(ReptKind::PassengerSummary);
    EXPECT_THAT(linesWith("TOTALS FOR"), ElementsAre("TOTALS FOR Authorizer: ACME /LEGAL - CLARK, SUE"));
    EXPECT_THAT(linesWith("TOTALS:"), ElementsAre("TOTALS: 1 200 2 400 1:00 500.00"));
    leavesViewer();

    EXPECT_THAT(departmentTotals(), EndsWith("$500.00"));
    leavesViewer();

    setCompany<ReportOptions>(ReportOptions::rptOldPax, 'Y');
    runs(ReptKind::PassengerSummary);
    EXPECT_EQ(linesWith("ALL FLIGHTS"), Lines(2, "1 1 2:00 500.00 <=== ALL FLIGHTS"));
}

}  // namespace
}  // namespace kova::test
