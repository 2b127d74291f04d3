/*
 * Checks the utilization and operations reports, which add up monthly summaries of each aircraft
 * over three periods, and the cost entry that comes before the operations report of a single
 * aircraft. The fixture saves trips, and saving them builds the summaries in files such as
 * N1A.DAT; tests then alter those records directly to reach odd values. run() starts a report,
 * picks aircraft and answers the periods, after which a test either fills in the cost forms or
 * reads the finished text. A second station on the same data directory plays the colleague who
 * saves or holds files meanwhile.
 */
#include "reports/periods/period_reports.h"

#include "records/periods.h"
#include "tests/rig/report_test.h"
#include "tests/rig/snapshot.h"

namespace kova::test {
namespace {

using sample::TripBuilder;

/// N1 has flown in November 1989, February and April 1990, and once before all three periods.
void flyN1(TripKeep& books) {
    // Gives the first summary record, for March 1989. Were a period to reach back too far, its
    // legs and miles would come out too high.
    TripBuilder(890301, "1").leg("KTEB", "KBED", 160).times(900, 905, 950, 955).save(books, "N1");

    TripBuilder november(891120, "2");
    november.leg("KTEB", "KPBI", 900).type(4).times(900, 905, 1135, 1140).fuelBurned(5000, 2000);
    november.fuelBought(400, 1000).save(books, "N1");

    TripBuilder february(900205, "3");
    february.cost(CostItem::Miscellaneous, 10.01F);
    february.leg("KTEB", "KBED", 160).times(900, 905, 950, 955).fuelBurned(3000, 2100).passenger({"ADAMS"});
    february.leg("KBED", "KTEB", 160).type(3).times(1700, 1705, 1750, 1800).fuelBurned(2100, 1200);
    february.passenger({"ADAMS"}).passenger({"BAKER"}).save(books, "N1");

    TripBuilder april(900410, "4");
    april.cost(CostItem::LandingFees, 45.25F).cost(CostItem::ParkingFees, 20);
    april.cost(CostItem::Catering, 85.10F).cost(CostItem::CrewExpenses, 130);
    april.leg("KTEB", "KORD", 640).times(800, 810, 1010, 1020).fuelBurned(5000, 2600).fuelBought(300, 600.5F);
    april.passenger({"ADAMS"}).passenger({"BAKER"}).passenger({"CLARK"});
    // Has no passengers and is of type 2, so it adds miles and hours but stays out of the load
    // factor.
    april.leg("KORD", "KTEB", 640).type(2).times(1500, 1510, 1640, 1650).fuelBurned(2600, 800);
    april.save(books, "N1");
}

/// N2 burns gallons, and has made one flight in April 1990.
void flyN2(TripKeep& books) {
    TripBuilder trip(900415, "1");
    trip.leg("KBED", "KTEB", 160).times(900, 900, 1000, 1000).fuelBurned(300, 200).passenger({"ADAMS"});
    trip.save(books, "N2");
}

class PeriodReports : public ReportTest {
protected:
    // Record numbers in N1A.DAT, counted from 1. They follow from the order in which flyN1() saves
    // its trips: March 1989, November, February, April. Another trip in an earlier month would
    // shift them.
    static constexpr int february = 3;
    static constexpr int april = 4;

    PeriodReports() {
        keepBooks([](TripKeep& books) {
            sample::setOptions(books, {});
            sample::addAircraft(books, {.registration = "N1"});
            sample::addAircraft(books, {.registration = "N2", .fuelUnit = 'G'});
            for (const char* code : {"ADAMS", "BAKER", "CLARK"}) sample::addPassenger(books, {code, code});
            flyN1(books);
            flyN2(books);
        });
    }

    // Without months the periods offered on the screen are taken as they stand.
    void run(void (*report)(OpsTally&, std::string_view), std::initializer_list<std::string_view> aircraft,
             std::initializer_list<std::string_view> months = {}) {
        start([this, report] { report(app, "Period"); });
        chooses(aircraft);
        entersPeriods(months);
    }

    /// The report's first line that begins with a label.
    std::string lineOf(std::string_view label) {
        const std::string text = reportText();
        // The line break before the label keeps it from matching in the middle of a line. If the
        // label is not found, npos + 1 wraps round to 0 and the report's first line is returned,
        // so the comparison fails with readable text.
        const std::size_t start = text.find(join('\n', label)) + 1;
        return text.substr(start, text.find('\n', start) - start);
    }

    PeriodRec summary(int number) const {
        // Reads the file's bytes directly, so a test sees what is really stored and not what the
        // program under test remembers.
        return recordOf<PeriodRec>(data.read("N1A.DAT").substr((number - 1) * PeriodRec::length));
    }

    // Rewrites one cost of a stored summary through a second station and leaves the rest of the
    // record as it was. The file is opened unshared, so call this before the report is started.
    void setCost(int number, LongPackedField cost, double amount) {
        PeriodRec changed = summary(number);
        changed.set(cost, amount);
        Colleague(data.path()).station.files.opener("N1A.DAT", 500, Sharing::Unshared).put(number, changed);
    }
};

TEST_F(PeriodReports, UtilizationOfOneAircraftChangesNothingAndHoldsNoFile) {
    const Snapshot before = dataFiles(data.path());
    run(utilRpt, {"N1"});
    expectReport("period_reports/expected/utilization.txt");
    EXPECT_EQ(dataFiles(data.path()), before);
    // The report is still on the screen here, so this fails if it keeps the logsheet file open
    // while it is being read.
    EXPECT_NO_THROW(Colleague(data.path()).station.files.opener("N1.DAT", 1, Sharing::Unshared));
}

TEST_F(PeriodReports, OperationsCountsTheCostsJustEntered) {
    run(opsRpt, {"N1"});
    EXPECT_EQ(screen.row(5), blanks(16) + "Update the Direct Costs for  4/90 Below");
    // The 600.50 paid for fuel in April is already filled in from the trip.
    EXPECT_EQ(screen.at(10, 40, 10), "    600.50");
    // Goes into the sixth field; F1 stores the form and brings up the fixed costs.
    user.fills("", "", "", "", "", "250.00").presses(Key::F1);
    EXPECT_EQ(screen.row(4), blanks(16) + "No Fixed Costs Have been Entered for 02/90");
    user.fills("12000.00", "99999").presses(Key::F1);
    expectReport("period_reports/expected/operations.txt");
}

TEST_F(PeriodReports, SeveralAircraftAreCombinedWithoutCostEntryOrSeats) {
    run(opsRpt, {"N2", "N1"});
    EXPECT_EQ(lineOf("COMBINED"), "COMBINED           AIRCRAFT OPERATIONS REPORT          05-15-1990");
    // April has 4 passengers on 2 legs. The second period has 7 on 4, which is 1.75 and shows as
    // 1.8. Legs of types 2 and 4 are left out, or the third figure would be lower.
    EXPECT_EQ(lineOf("LOAD"), "LOAD FACTOR              2.0             1.8             1.8");
    // 4,200, 6,000 and 9,000 pounds, and 100 gallons.
    EXPECT_EQ(lineOf("FUEL CONSUMED"), "FUEL CONSUMED (GAL)      719             985            1427");
}

TEST_F(PeriodReports, FollowTheCompanysUnitsAndOptions) {
    setCompany<CompanyOptions>(CompanyOptions::distUnit, 'K');
    setCompany<CompanyOptions>(CompanyOptions::fuelUnit, 'L');
    setCompany<ReportOptions>(ReportOptions::rptLfDist, 'Y');
    setCompany<ReportOptions>(ReportOptions::rptTimeFmt, '2');
    restart({"EURO"});
    // Only the first period moves, to March, when nothing was flown. The other two still take in
    // April: 1:30 in February and 3:30 in April are 5.00 hours, and November's 2:30 makes 7.50.
    run(opsRpt, {"N1"}, {"3/90"});
    EXPECT_EQ(lineOf("FLIGHT"), "FLIGHT HOURS            0.00            5.00            7.50");
    // 1600 and 2500 nautical miles.
    EXPECT_EQ(lineOf("KILOMETERS"), "KILOMETERS FLOWN           0            2963            4630");
    // 2,400 passenger miles in 960 miles.
    EXPECT_EQ(lineOf("LOAD"), "LOAD FACTOR              0.0   0%        2.5  31%        2.5  31%");
    EXPECT_EQ(lineOf("FUEL ADDED"), "FUEL ADDED (GAL)           0             300             700");
    EXPECT_EQ(lineOf("FUEL CONSUMED"), "FUEL CONSUMED (LIT)        0            3348            5022");
    EXPECT_EQ(lineOf("CATERING"), "CATERING/SERVICE            0.00           85.10           85.10");
}

TEST_F(PeriodReports, FiguresTooLongForTheirColumnsStayWithinThePage) {
    PeriodRec busy = summary(april);
    busy.set(PeriodRec::directCost(1), 1234567.89);
    busy.set(PeriodRec::legs, 2000);
    busy.set(PeriodRec::legsInBand(6), 1500);
    // Replaces the whole file with this one record, so April is the only month left and all three
    // periods show the same figures.
    data.write("N1A.DAT", std::string(busy.bytes()));
    run(opsRpt, {"N1", "N2"});
    EXPECT_EQ(lineOf("FUEL/OIL"), "FUEL/OIL             $1234567.89     $1234567.89     $1234567.89");
    leavesViewer();
    // April's legs of 640 miles belong to this band; 1500 of 2000 legs are 75 percent.
    run(utilRpt, {"N1"});
    // 4,200 pounds in three and a half hours.
    EXPECT_EQ(lineOf(" 500- 699"), " 500- 699 1500 75  1200 100 1500  75  1200 100 1500  75  1200 100");
}

TEST_F(PeriodReports, HoursTooLongForTheirColumnsStayWholeAndInPlace) {
    PeriodRec busy = summary(april);
    busy.set(PeriodRec::flightHours, 123456);
    busy.set(PeriodRec::hoursOfType(1), 123456);
    data.write("N1A.DAT", std::string(busy.bytes()));
    run(utilRpt, {"N1"});
    EXPECT_EQ(lineOf("FLIGHT"), "FLIGHT             123456:00       123456:00       123456:00");
    // Hours of type 1 equal all the hours, hence 100 percent, and the percentage keeps its column
    // beside the long figure.
    EXPECT_EQ(lineOf("PAX FLIGHT"), "PAX FLIGHT         123456:00 100%  123456:00 100%  123456:00 100%");
}

TEST_F(PeriodReports, CountANumberLeftBlankAsNothing) {
    PeriodRec changed = summary(april);
    changed.set(PeriodRec::legs, -1);
    changed.blank(PeriodRec::trips);
    changed.blank(PeriodRec::distance);
    Colleague(data.path()).station.files.opener("N1A.DAT", 500, Sharing::Unshared).put(april, changed);
    run(utilRpt, {"N1"});
    EXPECT_EQ(lineOf("NO. OF LOGSHEETS"), "NO. OF LOGSHEETS           0               1               2");
    EXPECT_EQ(lineOf("NO. OF LEGS"), "NO. OF LEGS                0               2               3");
    // 320 miles in February's two legs, and 900 in November's one.
    EXPECT_EQ(lineOf("AVG LEG"), "AVG LEG LENGTH (NM)        0             160             407");
}

TEST_F(PeriodReports, APeriodRunsIntoTheNextCentury) {
    keepBooks([](TripKeep& books) {
        // Written as year, month, day without leading zeros: 101 is January 1, 2000, and 201 is
        // February 1.
        for (const NumericDate date : {991130, 991231, 101, 201}) {
            TripBuilder(date, "9").leg("KTEB", "KBED", 160).save(books, "N2");
        }
    });
    // The first month stands alone and the other four are two ranges: December to January finds 2
    // legs, and January 1999 to December 2000 finds all 4. Comparing two-digit years as plain
    // numbers would put 00 before 99 and find nothing.
    run(utilRpt, {"N2"}, {"1/00", "12/99", "1/00", "1/99", "12/00"});
    EXPECT_EQ(lineOf("NO. OF LEGS"), "NO. OF LEGS                1               2               4");
}

TEST_F(PeriodReports, DoNotWaitForAnAircraftWhoseLogsheetIsOpen) {
    Colleague colleague(data.path());
    // Stays open until the test ends, so the report has to do its work while the logsheet is
    // locked.
    const RecordFile held = colleague.station.files.opener("N1.DAT", 1, Sharing::Unshared);
    run(utilRpt, {"N1"});
    EXPECT_TRUE(inViewer());
}

using CostEntry = PeriodReports;

TEST_F(CostEntry, OffersTheFixedCostsOfTheSummaryBefore) {
    setCost(february, PeriodRec::fixedCost(2), 1234567.89);
    run(opsRpt, {"N1"});
    user.presses(Key::F1);
    EXPECT_EQ(screen.row(5), "      Fixed Costs Shown Below Were Entered for 02/90. Change as necessary.");
    user.presses(Key::F1);
    // The amount offered from February is stored for April too, so the period with both months
    // shows it twice: 2 x 1234567.89 = 2469135.78.
    EXPECT_THAT(lineOf("TOTAL FIXED"), StartsWith("TOTAL FIXED COSTS    $1234567.89     $2469135.78"));
}

TEST_F(CostEntry, KeepsCentsAndQuittingKeepsOnlyTheScreenBefore) {
    setCost(april, PeriodRec::directCost(8), 12.345);
    setCost(april, PeriodRec::directCost(9), 0.004);
    setCost(april, PeriodRec::directCost(10), -7.5);
    // Has eleven characters when written out, one more than the ten columns of the field, and must
    // still come through unharmed.
    setCost(april, PeriodRec::directCost(11), 25'000'000.75);
    settings.money.decChar = ',';
    run(opsRpt, {"N1"});
    // Category 8 is on row 17, 9 on 18 and 10 on 19. 12.345 is rounded to the cent, and 0.004
    // rounds to nothing and leaves its field blank.
    EXPECT_EQ(screen.at(17, 40, 10) + screen.at(18, 40, 10) + screen.at(19, 40, 10),
              "     12,35               -7,50");
    // F1 stores the direct costs and moves on; F10 quits from the fixed costs, so the 500 typed
    // there is dropped.
    user.presses(Key::Esc, "700,25", Key::F1, "500", Key::F10);

    EXPECT_TRUE(finished());
    std::vector<double> stored;
    for (const int category : {1, 8, 9, 10, 11}) {
        stored.push_back(summary(april)[PeriodRec::directCost(category)]);
    }
    EXPECT_THAT(stored, ElementsAre(700.25, 12.35, 0, -7.5, 25'000'000.75));
    EXPECT_EQ(summary(april)[PeriodRec::fixedCost(1)], 0);
}

TEST_F(CostEntry, LosesNothingOfATripSavedMeanwhile) {
    run(opsRpt, {"N1"});
    {
        Colleague colleague(data.path());
        colleague.desk.setUp();
        TripKeep books(colleague.station);
        TripBuilder(900420, "5").cost(CostItem::Catering, 10).leg("KTEB", "KBED", 160).save(books, "N1");
    }
    user.presses(Key::Esc, "1.00", Key::F1);
    EXPECT_EQ(summary(april)[PeriodRec::legs], 3);
    EXPECT_EQ(summary(april)[PeriodRec::directCost(1)], 1);
    // The form was opened when catering stood at 85.10. Storing it must not put that old amount
    // over the 95.10 that the colleague's trip has made of it.
    EXPECT_EQ(summary(april)[PeriodRec::directCost(5)], 95.10);
}

TEST_F(CostEntry, AFailedWriteLeavesTheFormToBeStoredAgain) {
    run(opsRpt, {"N1"});
    user.presses(Key::Esc, "1.00");
    // Makes the next write fail. Space then answers the message, and the second F1 stores the 1.00
    // that is still in the form.
    disk.failAt(1);
    user.presses(Key::F1, Key::Space);
    EXPECT_EQ(summary(april)[PeriodRec::directCost(1)], 600.5);
    user.presses(Key::F1);
    EXPECT_EQ(summary(april)[PeriodRec::directCost(1)], 1);
}

TEST_F(CostEntry, SurvivesAGarbledSummary) {
    for (const char filler : {'\xFF', '\x7F', ' ', '\x99'}) {
        // The leading 9004 marks the record as April 1990, so the report does pick it up and has
        // to work with the filler in all its numbers.
        data.write("N1A.DAT", "9004" + repeated(filler, 600));
        run(opsRpt, {"N1"});
        user.presses(Key::F1, Key::F1);
        EXPECT_TRUE(inViewer());
        leavesViewer();
    }
}

}  // namespace
}  // namespace kova::test
