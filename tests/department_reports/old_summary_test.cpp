/*
 * Tests the older passenger summary, switched on by a company option. Flights are booked first,
 * then a report is run for May 1990 and its lines are compared, either with an expected file or by
 * picking those with a certain text. F1 groups by company, F2 by department and F3 by both.
 * Further tests cover leaving early, running out of disk space and the work file that holds the
 * lines while the report is compiled.
 */
#include "reports/common/work_records.h"
#include "reports/passengers/old_lines.h"
#include "tests/passenger_reports/pax_report_test.h"
#include "toolkit/values/numbers.h"

namespace kova::test {
namespace {

using ::testing::EndsWith;

class OldSummary : public PaxReportTest {
protected:
    OldSummary() { setCompany<ReportOptions>(ReportOptions::rptOldPax, 'Y'); }

    void reports(Key format = Key::F3) { runs(ReptKind::PassengerSummary, format); }
    bool backAtSelection() const { return contains(screen.text(), "Select Aircraft"); }

    /// Trips of 20 full legs, each of one hour and 100 miles, with 250 people who are not on file.
    void fliesCrowds(int trips) {
        keepBooks([&](TripKeep& books) {
            sample::addAircraft(books, {.registration = "N300KV", .seats = paxSlots});
            for (int logNumber = 1; logNumber <= trips; ++logNumber) {
                TripBuilder trip(900503, decimalText(logNumber));
                for (int number = 0; number < maxLegs * paxSlots; ++number) {
                    // A new leg is begun whenever the one before is full, and it has to exist
                    // before its first passenger is added. The middle two times, 10:00 and 11:00,
                    // give the hour of flight.
                    if (number % paxSlots == 0) trip.leg("KTEB", "KBED", 100).times(950, 1000, 1100, 1110);
                    // Numbers repeat after 250, so the 360 seats of a trip are taken by 250
                    // different people.
                    trip.passenger({"P" + decimalText(number % 250)});
                }
                trip.save(books, "N300KV");
            }
        });
    }
};

TEST_F(OldSummary, ListsMayByCompanyAndDepartment) {
    fliesMay();
    reports();
    expectReport("department_reports/expected/old_summary.txt");
    leavesViewer();
    EXPECT_TRUE(finished());
}

TEST_F(OldSummary, AWideOneNamesTheCitiesAndTheOtherPartInFull) {
    setCompany<ReportOptions>(ReportOptions::rptPaxWidth, 'Y');
    // GHOST is not on file and falls under NO DEPT; KPBI is not on file either, so its code is
    // printed in place of a city.
    flies("N100KV", hop(900503, "101", {"DAVIS", "CLARK", "GHOST"}, "KPBI"));
    reports(Key::F1);
    EXPECT_THAT(linesWith("FOR DEPARTMENT"), ElementsAre(EndsWith(": ACME"), EndsWith(": BOLT"),
                                                         EndsWith(": NO DEPT"), EndsWith(": ALL DEPT")));
    EXPECT_THAT(reportText(), HasSubstr("  TETERBORO, NJ               KPBI                          200   "
                                        "1:00   400.00  CLARK, SUE               LEGAL\n"));
    reports(Key::F2);
    // The blank after the amount picks lines on which more text follows. Other lines may match
    // too, hence a superset.
    EXPECT_THAT(linesWith("400.00 "),
                ::testing::IsSupersetOf({EndsWith("CLARK, SUE ACME"), EndsWith("GHOST")}));
    EXPECT_THAT(linesWith("FOR DEPARTMENT"), ElementsAre(EndsWith(": LEGAL"), EndsWith(": SALES"),
                                                         EndsWith(": NO DEPT"), EndsWith(": ALL DEPT")));
}

TEST_F(OldSummary, CountsTimeOncePerLegForRequestersAndPassengersOncePerTrip) {
    setCompany<CompanyOptions>(CompanyOptions::rec2Pos18, 'Y');
    setCompany<ReportOptions>(ReportOptions::rptTimeFmt, '2');
    TripBuilder trip = hop(900503, "201", {"ADAMS", "BAKER"});
    // The second leg flies from 12:00 to 12:20, with ADAMS on board for the second time.
    flies("N200KV", trip.leg("KBED", "KTEB", 200).times(1150, 1200, 1220, 1230).passenger({"ADAMS"}));
    start([this] { paxSummary(app, ReptKind::PassengerSummary, "Passengers"); });
    chooses({"N200KV"});
    entersRange("5/1/90", "5/31/90");
    choosesAll();
    user.presses(Key::F3);
    // ADAMS flies 400 miles and BAKER 200, together 600, which is 300 for each of the two. The
    // time is 1:00 + 0:20 = 1.33 hours, not multiplied by the passengers. The line appears twice,
    // for the department and for the sum of all.
    EXPECT_EQ(linesWith("PAX FLIGHTS"), Lines(2, "1 2 300 2 600 1.33 <=== PAX FLIGHTS ONLY"));
}

TEST_F(OldSummary, AllDepartmentsAddUpTheFiguresOfTheGroupsTimeIncluded) {
    flies("N100KV", hop(900503, "101", {"ADAMS", "BAKER", "DAVIS"}));
    reports();
    EXPECT_THAT(linesWith("SUMMARY FOR"),
                ElementsAre(EndsWith("ACME /SALES"), EndsWith("BOLT /SALES"), EndsWith("ALL DEPT")));
    // Passengers, miles and hours add up, 2:00 + 1:00 = 3:00, but the trip and its leg are shared
    // by both groups and stay at 1.
    EXPECT_THAT(linesWith("PAX FLIGHTS"),
                ElementsAre(StartsWith("1 1 200 2 400 2:00"), StartsWith("1 1 200 1 200 1:00"),
                            StartsWith("1 1 200 3 600 3:00")));
    EXPECT_THAT(linesWith("ALL FLIGHTS"),
                ElementsAre(StartsWith("1 1 2:00 800.00"), StartsWith("1 1 1:00 400.00"),
                            StartsWith("1 1 3:00 1,200.00")));
}

TEST_F(OldSummary, ADepartmentFilterLeavesOutTheOthersAndTheirSum) {
    fliesMay();
    asksForMay(ReptKind::PassengerSummary, {"", "LEGAL"});
    choosesAll();
    user.presses(Key::F3);
    // A single match also shows that no ALL DEPT summary is printed.
    EXPECT_THAT(linesWith("SUMMARY FOR"), ElementsAre("SUMMARY FOR DEPARTMENT: ACME /LEGAL"));
}

TEST_F(OldSummary, ATripOfMoreThanTwoHundredPassengersContinuesOverPagesAndCountsOnce) {
    setCompany<CompanyOptions>(CompanyOptions::rec2Pos18, 'Y');
    fliesCrowds(1);
    reports();
    // 360 lines at 45 to a page fill eight pages, and all but the first are marked as continued.
    EXPECT_EQ(linesWith("(CONT'D)"), Lines(7, "DEPARTMENT: NO DEPT (CONT'D)"));  // 45 lines to a page
    // 360 passenger legs of 100 miles make 36000, which divided by 250 people is 144. Each leg
    // lasts an hour, hence 360:00.
    EXPECT_EQ(linesWith("PAX FLIGHTS"), Lines(2, "1 20 144 250 36000 360:00 <=== PAX FLIGHTS ONLY"));
}

TEST_F(OldSummary, KeepsCentsWithADecimalCommaAndCountsBlanksAsNothing) {
    flies("N100KV", hop(900503, "101", {"ADAMS"}), [](Trip& trip) {
        // Distance and flight time are blank in the record and not zero; the report must add them
        // as 0 and 0:00.
        trip.leg(1).record.blank(TripLeg::distance);
        trip.leg(1).record.blank(TripLeg::flightTime);
        trip.leg(1).extension.set(TripXLeg::charge(1), 12.34F);
    });
    settings.money.decChar = ',';
    reports();
    EXPECT_THAT(linesWith("JUNE"), ElementsAre("5/ 3/90 N100KV KTEB KBED 0 12,34 ADAMS, JUNE"));
    EXPECT_EQ(linesWith("ALL FLIGHTS"), Lines(2, "1 1 0:00 12.34 <=== ALL FLIGHTS"));
}

TEST_F(OldSummary, CustomerQzvHasItsOwnLinesAndCanLeave) {
    flies("N100KV", hop(900503, "101", {"ADAMS", "BAKER"}));
    setCompany<CompanyInstallation>(CompanyInstallation::customerCode, "QZV");
    asksForMay(ReptKind::PassengerSummary);
    choosesAll();
    expectReport("department_reports/expected/old_summary_qzv.txt");
    leavesViewer();
    EXPECT_TRUE(finished());
}

TEST_F(OldSummary, NothingFoundOrEscLeadsBackToTheSelection) {
    reports();
    EXPECT_THAT(screen.row(24), StartsWith("No Records Found"));
    user.presses(Key::Enter);
    EXPECT_TRUE(backAtSelection());

    fliesMay();
    asksForMay(ReptKind::PassengerSummary);
    choosesAll();
    // F3 is only queued, so that Esc is already waiting when the report begins.
    user.typesAhead(Key::F3).presses(Key::Esc);
    EXPECT_TRUE(backAtSelection());
}

TEST_F(OldSummary, AFullDiskEndsItWithAMessage) {
    fliesCrowds(30);  // too many lines for the work file to stay in memory
    asksForMay(ReptKind::PassengerSummary);
    choosesAll();
    // Set after the selection, so that the count of writes starts with the report. Thirty trips
    // give 30 * 360 = 10800 lines.
    disk.failWorkFiles = true;
    disk.failAt(2);
    user.presses(Key::F3);
    EXPECT_THAT(screen.row(24), StartsWith(" INSUFFICIENT DISK SPACE TO COMPILE THIS REPORT"));
    user.presses(Key::Enter);
    EXPECT_TRUE(finished());
}

TEST_F(OldSummary, StopsShortOfTheFreeSpaceThatTheDiskHad) {
    fliesMay();
    asksForMay(ReptKind::PassengerSummary);
    choosesAll();
    // Here no write fails: the report has to compare its lines with the free space it was told of
    // and stop by itself.
    disk.freeSpace = DiskSpace{.total = 1 << 20, .free = OldPaxRec::length * 12};  // room for two lines
    user.presses(Key::F3);
    EXPECT_THAT(screen.row(24), StartsWith(" INSUFFICIENT DISK SPACE TO COMPILE THIS REPORT"));
    user.presses(Key::Enter);
    EXPECT_TRUE(finished());
}

TEST(DiskSpace, CountsTheRecordsThatFitWithoutRoundingDown) {
    // 4 * 512 * 100 = 204800 bytes hold 204800 / 85 = 2409.41 records; the fraction is kept.
    EXPECT_NEAR(diskSpace({.total = 1 << 20, .free = 4 * 512 * 100}, 85), 2409.41, 0.005);
    EXPECT_FLOAT_EQ(diskSpace({.total = 1 << 20, .free = 0}, 106), 0);
}

using WorkRecordsTest = OpsTallyTest;

/// A record that has been read stays as it was while others are read after it, from other batches.
TEST_F(WorkRecordsTest, KeepWhatWasReadWhateverIsReadAfterIt) {
    WorkRecords<OldPaxRec> lines(app, "TEMP.RPT");
    constexpr int count = 2'000;  // a few batches
    for (int number = 1; number <= count; ++number) lines.append(recordOf<OldPaxRec>(decimalText(number)));
    // These are references and not copies, and all three are taken before any is compared. If
    // reading a later batch reused the memory, the first would now show another record.
    const OldPaxRec& first = lines.get(1);
    const OldPaxRec& later = lines.get(count / 2);
    const OldPaxRec& last = lines.get(count);
    EXPECT_TRUE(first == recordOf<OldPaxRec>("1"));
    EXPECT_TRUE(later == recordOf<OldPaxRec>(decimalText(count / 2)));
    EXPECT_TRUE(last == recordOf<OldPaxRec>(decimalText(count)));
}

}  // namespace
}  // namespace kova::test
