/*
 * Runs the department utilization report with simulated key presses and checks its rows, its
 * options, its limit on departments and the spreadsheet file it can write. A test first books
 * flights, then begins() or reports() starts the program and answers its prompts in screen order,
 * and linesWith() picks rows out of the result. Many checks find the data rows by their "$", which
 * works because the fixture switches the charge columns on. Company settings carry over from one
 * run to the next within a test, so a change has to come before the run that is to show it.
 */
#include <filesystem>

#include "reports/departments/usage_report.h"
#include "tests/passenger_reports/pax_report_test.h"
#include "toolkit/values/numbers.h"

namespace kova::test {
namespace {

using ::testing::IsEmpty;

constexpr Key byCompany = Key::F1;
constexpr Key byDepartment = Key::F2;
constexpr Key byBoth = Key::F3;

class Utilization : public PaxReportTest {
protected:
    Utilization() { widens('Y', 'Y'); }

    void widens(char hours, char charges) {
        setCompany<ReportOptions>(ReportOptions::rptDeptWide1, hours);
        setCompany<ReportOptions>(ReportOptions::rptDeptWide2, charges);
    }

    /// Goes through the selection for May as far as the leg types.
    void begins() {
        // Ends the session of an earlier run, so that one test can ask for several reports in
        // turn.
        terminal.hangUp();
        start([this] { deptUtilRpt(app, "Department Utilization"); });
        choosesAll();
        entersRange("5/1/90", "5/31/90");
    }

    void reports(Key format = byBoth, std::string_view withSifl = "N") {
        begins();
        user.presses(Key::F1);
        // The format key is pressed only if its prompt is up; otherwise it would land on the
        // question that comes next. In that case the format argument has no effect.
        if (contains(screen.text(), "Select Format Option")) user.presses(format);
        user.presses(withSifl);
    }

    /// A trip of full legs on which each passenger is charged to another department.
    void fliesDepartments(int count) {
        TripBuilder trip(900503, "101");
        for (int number = 0; number < count; ++number) {
            // A new leg starts at passenger 0, paxSlots, 2 * paxSlots and so on, so no leg gets
            // more passengers than it has slots.
            if (number % paxSlots == 0) trip.leg("KTEB", "KBED", 100).times(950, 1000, 1100, 1110);
            // "ACME" is padded to six columns, where the department begins. The numbers from 100
            // up give each passenger a row of his own.
            trip.passenger(
                {.code = "P" + decimalText(number), .companyDept = "ACME  " + decimalText(100 + number)});
        }
        keepBooks([&](TripKeep& books) {
            sample::addAircraft(books, {.registration = "N300KV", .seats = paxSlots});
            trip.save(books, "N300KV");
        });
    }
};

TEST_F(Utilization, SharesMayOutAmongCompaniesAndDepartments) {
    fliesMay();
    reports();
    expectReport("department_reports/expected/utilization.txt");
    leavesViewer();
    EXPECT_TRUE(finished());
    EXPECT_FALSE(files.exists("SPRDSHT.DEF"));
}

TEST_F(Utilization, GroupsAsAsked) {
    flies("N100KV", hop(900503, "101", {"ADAMS", "CLARK", "DAVIS"}));
    reports(byCompany);
    EXPECT_THAT(linesWith("UTILIZATION BY"), ElementsAre(StartsWith("AIRCRAFT UTILIZATION BY COMPANY")));
    // One leg of 200 miles and one hour costs $1,200, or $400 for each of three passengers. ACME
    // has two of them, hence 2 * 200 = 400 passenger miles, 400 / 600 = 66.7% and $800. The leg
    // and its hour count in full for both companies, so the totals show 2 legs and 2:00 for a
    // single flight, and each company has 50.0% of the hours.
    EXPECT_THAT(linesWith("$"), ElementsAre("ACME 1 200 2 400 66.7% 66.7% 100.0% 1:00 50.0% $800.00 66.67%",
                                            "BOLT 1 200 1 200 33.3% 33.3% 100.0% 1:00 50.0% $400.00 33.33%",
                                            "TOTALS 2 200 3 600 100.0% 100.0% 2:00 100.0% $1,200.00"));
    reports(byDepartment);
    EXPECT_THAT(linesWith("$"), ElementsAre(StartsWith("LEGAL 1 200 1 "), StartsWith("SALES 1 200 2 "),
                                            StartsWith("TOTALS")));
    // A company width of 0 leaves the stored code undivided: company and department print as one
    // name, without the slash that parts them otherwise.
    setCompanyWidth(0);
    reports();
    EXPECT_THAT(linesWith("$"), ElementsAre(StartsWith("ACME LEGAL 1"), StartsWith("ACME SALES 1"),
                                            StartsWith("BOLT SALES 1"), StartsWith("TOTALS")));
}

TEST_F(Utilization, DividesCompanyAndDepartmentAsTheWidthsAreStored) {
    fliesGlobexWithWideStoredWidths();
    begins();
    // The keys are pressed here one by one because reports() would silently pass over a missing
    // format prompt, and its appearance is what the next line checks.
    user.presses(Key::F1);
    EXPECT_THAT(screen.text(), HasSubstr("Select Format Option"));
    user.presses(byCompany, "N");
    // Both reports show the same leg. By company its two passengers share a row with 400 miles; by
    // department they fall into two rows of one passenger each.
    EXPECT_THAT(linesWith("$"), ElementsAre(StartsWith("GLOBEX 1 200 2 400 "), StartsWith("TOTALS")));
    reports(byDepartment);
    EXPECT_THAT(linesWith("$"),
                ElementsAre(StartsWith("AUDIT 1 200 1 "), StartsWith("TAX 1 200 1 "), StartsWith("TOTALS")));
}

TEST_F(Utilization, IncludesSiflOnlyOnRequestAndLeavesOutLegTypes) {
    fliesMay();
    reports(byCompany, "Y");
    // 8000 and the SIFL values 571.20, 571.20 and 86.47, as in the old passenger summary.
    EXPECT_THAT(linesWith("TOTALS"), ElementsAre(HasSubstr("$9,228.87")));
    EXPECT_THAT(linesWith("SIFL"), ElementsAre("*****This Report Does Include SIFL Charges.*****"));

    begins();
    // Typing "1" before F1 changes the choice of leg types, and Esc stands where reports() types
    // the SIFL answer. The passenger figures drop to zero while the legs flown still come to 7,
    // and totals of zero must print 100.0% as their share.
    user.presses("1", Key::F1, byCompany, Key::Esc);
    EXPECT_THAT(linesWith("TOTALS"), ElementsAre("TOTALS 0 0 0 0 100.0% 100.0% 0:00 100.0% $0.00"));
    EXPECT_THAT(linesWith("Legs Flown"), ElementsAre("Actual Total Legs Flown: 7"));
}

TEST_F(Utilization, NamesItsKeysAuthorizersOnlyWhenEveryAircraftChargesThem) {
    keepBooks([](TripKeep& books) {
        sample::addAircraft(books, {.registration = "N300KV", .mode = ChargeTo::Authorizer});
        sample::addAircraft(books, {.registration = "N400KV", .mode = ChargeTo::Authorizer});
    });
    flies("N300KV", hop(900503, "101", {"ADAMS"}));
    // Only N300KV gets a flight here, so the caption has to follow from the aircraft selected and
    // not from the flights found: N400KV beside it keeps AUTHORIZER, N100KV turns it into
    // DEPARTMENT.
    const struct {
        std::initializer_list<std::string_view> aircraft;
        std::string_view caption;
    } cases[] = {{{"N300KV", "N400KV"}, "AUTHORIZER"}, {{"N300KV", "N100KV"}, "DEPARTMENT"}};
    for (const auto& each : cases) {
        terminal.hangUp();
        start([this] { deptUtilRpt(app, "Department Utilization"); });
        // The steps of begins() are repeated in this loop because begins() selects all aircraft,
        // which would make both cases alike.
        chooses(each.aircraft);
        entersRange("5/1/90", "5/31/90");
        user.presses(Key::F1, byBoth, "N");
        EXPECT_THAT(linesWith("UTILIZATION BY"),
                    ElementsAre(StartsWith(join("AIRCRAFT UTILIZATION BY ", each.caption))));
        EXPECT_THAT(linesWith("PAX MILES"), ElementsAre(StartsWith(join(each.caption, " LEGS N.M."))));
    }
}

TEST_F(Utilization, CountsAPassengerOncePerTripEvenAfterAPositioningLeg) {
    setCompany<CompanyOptions>(CompanyOptions::rec2Pos18, 'Y');
    TripBuilder trip(900503, "101");
    // Of three legs of 100 miles, 200 passenger miles are counted, with one leg and one passenger,
    // so the average is 200 / 1. The hours take in all three legs, and 2:00 at $1,200 an hour make
    // $2,400.
    for (const int type : {2, 1, 1}) {
        trip.leg("KTEB", "KBED", 100).times(950, 1000, 1040, 1050).type(type).passenger({"ADAMS"});
    }
    flies("N100KV", trip);
    reports(byCompany);
    // Three times 0:40 are 2:00, though three times 0.67 hours are not.
    EXPECT_THAT(linesWith("ACME"),
                ElementsAre("ACME 1 200 1 200 100.0% 100.0% 100.0% 2:00 100.0% $2,400.00 100.00%"));
}

TEST_F(Utilization, KeepsAnAuthorizersAmountWhenTheFirstPassengerIsLeftOut) {
    flies("N100KV", hop(900503, "101", {})
                        .charged(ChargeBasis::FlightHour, "1200", ChargeTo::Authorizer, "CLARK")
                        .passenger(sifl("EVANS", "EVANS"))
                        .passenger({"DAVIS"})
                        .passenger({"ADAMS"}));
    setCompanyWidth(0);
    reports();
    // The authorizer's department takes both counted passengers and the whole $1,200. EVANS, the
    // first passenger, is the one left out: the row has 2 passengers and 2 * 200 = 400 miles, not
    // 3 and 600. The shares of 100.0% show that no other row has taken a part.
    EXPECT_THAT(linesWith("ACME"),
                ElementsAre("ACME LEGAL 1 200 2 400 100.0% 100.0% 100.0% 1:00 100.0% $1,200.00 100.00%"));
}

// A passenger who is not on file goes by the department that a leg names, and so does one whose department is
// blank; on a leg that names none, the blank department is the passenger's own.
TEST_F(Utilization, TakesEachLegsNamedDepartmentForPassengersWithoutOne) {
    keepBooks([](TripKeep& books) { sample::addPassenger(books, {"BLANK", "BLANK, BO", ""}); });
    flies("N100KV", TripBuilder(900503, "101")
                        .leg("KTEB", "KBED", 200)
                        .times(950, 1000, 1100, 1110)
                        .passenger({.code = "XENO", .companyDept = "ACME  LEGAL"})
                        .passenger({.code = "BLANK", .companyDept = "ACME  LEGAL"})
                        .leg("KBED", "KTEB", 200)
                        .times(1150, 1200, 1300, 1310)
                        .passenger({.code = "XENO", .companyDept = "BOLT  PLANT"})
                        .passenger({"BLANK"}));
    reports(byDepartment);
    // Two one-hour legs cost $2,400, and with two passengers on each leg every passenger carries
    // $600 a leg. The first leg puts both under LEGAL; on the second, XENO goes to PLANT and BLANK
    // to the row without a name, which therefore starts with its figures. That second hour counts
    // for two rows, hence 3:00 in the totals for two hours flown.
    EXPECT_THAT(linesWith("$"), ElementsAre("1 200 1 200 25.0% 25.0% 50.0% 1:00 33.3% $600.00 25.00%",
                                            "LEGAL 1 200 2 400 50.0% 50.0% 50.0% 1:00 33.3% $1,200.00 50.00%",
                                            "PLANT 1 200 1 200 25.0% 25.0% 50.0% 1:00 33.3% $600.00 25.00%",
                                            "TOTALS 3 200 4 800 100.0% 100.0% 3:00 100.0% $2,400.00"));
}

TEST_F(Utilization, CountsBlankNumbersAsNothing) {
    flies("N100KV", hop(900503, "101", {"ADAMS"}));
    flies("N100KV", hop(900504, "102", {"ADAMS"}), [](Trip& trip) {
        trip.leg(1).record.blank(TripLeg::distance);
        trip.leg(1).record.blank(TripLeg::flightTime);
        trip.leg(1).extension.blank(TripXLeg::charge(1));
    });
    reports(byCompany);
    // Trip 102 still counts as a leg with a passenger but adds no miles, time or charge, so the
    // average falls to 200 / 2 = 100 while the totals stay at 1:00 and $1,200.
    EXPECT_THAT(linesWith("TOTALS"), ElementsAre("TOTALS 2 100 2 200 100.0% 100.0% 1:00 100.0% $1,200.00"));
    EXPECT_THAT(linesWith("Flown"), ElementsAre(HasSubstr(": 200"), HasSubstr(": 1:00"), HasSubstr(": 2")));
}

TEST_F(Utilization, ANarrowReportShowsNoPartOfAFigure) {
    TripBuilder trip(900503, "101");
    for (int leg = 0; leg < 10; ++leg) {
        // From 0100 to 1200 is 11:00, so ten legs make 110:00 and 30000 miles, figures long enough
        // to show if a column is cut short.
        trip.leg("KTEB", "EGLL", 3000).times(50, 100, 1200, 1210).passenger({"ADAMS"});
    }
    flies("N100KV", trip);
    widens('Y', 'N');
    reports();
    EXPECT_THAT(linesWith("ACME TOTALS"),
                ElementsAre("ACME TOTALS 3000 10 30000 100.0% 100.0% 110:00 100.0%"));
    // Charges are asked for without hours, and neither appears: the charge columns need the hour
    // columns beside them.
    widens('N', 'Y');
    reports();
    EXPECT_THAT(linesWith("ACME TOTALS"), ElementsAre("ACME TOTALS 3000 10 30000 100.0% 100.0%"));
}

TEST_F(Utilization, TakesThreeHundredDepartmentsOverSeveralPages) {
    setCompanyWidth(0);
    fliesDepartments(300);
    reports();
    // 300 is 6 * 44 + 36, so seven pages hold the rows and the eighth holds the footer.
    EXPECT_EQ(linesWith("ACME").size(), 300);
    // 44 lines fit under a heading with three leg types, and the last 36 leave no room for the footer.
    EXPECT_EQ(linesWith("PAGE").size(), 8);
}

TEST_F(Utilization, RefusesMoreAndKeepsTheOlderSpreadsheet) {
    fliesDepartments(301);
    data.write("SPRDSHT.DEF", blanks(20));
    // Serves as a marker: if the file were opened for writing before the departments had been
    // counted, this text would be gone.
    data.write("DEPTUTIL.PRN", "older");
    reports();
    EXPECT_THAT(screen.row(24), StartsWith(" NUMBER OF DEPARTMENTS EXCEEDS MAXIMUM OF 300"));
    user.presses(Key::Enter);
    EXPECT_TRUE(finished());
    EXPECT_EQ(readFile(data.path() / "DEPTUTIL.PRN"), "older");
}

TEST_F(Utilization, WritesTheSpreadsheetFile) {
    setCompanyWidth(0);
    keepBooks([](TripKeep& books) { sample::addPassenger(books, {"FROST", "FROST, AL", "THE \"A\" TEAM"}); });
    flies("N100KV", hop(900503, "101", {"ADAMS", "BAKER", "FROST"}));
    std::filesystem::create_directory(data.path() / "out");
    // The line break after the directory must not become part of the path.
    data.write("SPRDSHT.DEF", "out\n");
    reports();
    EXPECT_THAT(screen.row(24), StartsWith("Lotus 1-2-3 Import File has been written to: out\\DEPTUTIL.PRN"));
    user.presses(Key::Enter);
    EXPECT_TRUE(inViewer());
    // Text is quoted and padded, and a quote inside it is doubled. The average and the passenger
    // miles go out as text, the other figures as bare numbers. The totals have a quoted blank for
    // the share of legs and stop at the charge. The first raw string needs the delimiter x because
    // the )" after NM would otherwise close it.
    EXPECT_EQ(readFile(data.path() / "out/DEPTUTIL.PRN"),
              R"x("DEPARTMENT","# LEGS","AVG N.M.","# PAX","# PAX-MILES (NM)","% PAX","% PAX-MILES (NM)",)x"
              R"("% LEGS","HOURS","% HOURS","CHARGE","% CHARGE")"
              "\r\n\r\n"
              R"("ACME  SALES   ",1,"  200",2,"       400",66.67,66.67,100,1,50,800,66.67)"
              "\r\n"
              R"("THE ""A"" TEAM  ",1,"  200",1,"       200",33.33,33.33,100,1,50,400,33.33)"
              "\r\n"
              R"("TOTALS",1,"  200",3,"       600",100,100," ",2,100,1200)"
              "\r\n");
}

TEST_F(Utilization, ASpreadsheetThatFailsIsToldAndTheReportKept) {
    flies("N100KV", hop(900503, "101", {"ADAMS"}));
    // "missing" names a directory that is not there, whereas "." is the data directory itself, so
    // in that round the failure has to come from the fault set by failAt(2).
    for (const char* directory : {"missing", "."}) {
        data.write("SPRDSHT.DEF", directory);
        disk.failAt(2);
        reports();
        EXPECT_THAT(screen.row(25), HasSubstr("NOT DONE")) << directory;
        EXPECT_THAT(screen.text(), Not(HasSubstr("has been written")));
        user.presses(Key::Enter);
        // A failure costs only the spreadsheet: once the message is dismissed, the report must
        // still be there to read.
        EXPECT_THAT(linesWith("ACME /SALES"), Not(IsEmpty()));
    }
}

}  // namespace
}  // namespace kova::test
