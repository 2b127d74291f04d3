/*
 * Checks the passenger summary from saved trips to finished text: its formats, filters, groups,
 * page breaks and totals, and how it copes with damaged numbers and files. A test saves trips
 * first, then sets options or restarts the program, then runs the report and reads the viewer.
 * Many tests end on the one line of grand totals, because a leg lost, merged or charged twice
 * shows up there. The usual hop is 200 miles in one hour, charged 1200.00 on N100KV and 1500.00 on
 * N200KV, and most expected sums follow from that.
 */
#include "tests/passenger_reports/pax_report_test.h"
#include "tests/rig/page_printer.h"

namespace kova::test {
namespace {

using ::testing::IsEmpty;

// Hides the inherited runs() with one that is bound to this report, where the key picks the format
// and F3 is the default. The colon in "TOTALS:" keeps totals() off the "TOTALS FOR" lines of the
// groups, and at(0) makes a test fail when the report has no such line.
class PassengerSummary : public PaxReportTest {
protected:
    void runs(Key format = Key::F3) { PaxReportTest::runs(ReptKind::PassengerSummary, format); }
    /// Legs, average leg, passengers, their miles, time and charges of the whole report.
    std::string totals() { return linesWith("TOTALS:").at(0); }

    // Puts the whole charge on the authorizer, at 1200 per flight hour, whoever sits in the
    // aircraft.
    static TripBuilder authorizedBy(std::string_view code, TripBuilder trip) {
        return trip.charged(ChargeBasis::FlightHour, "1200", ChargeTo::Authorizer, code);
    }
};

TEST_F(PassengerSummary, ListsDepartmentsRequestersAndAuthorizers) {
    fliesMay();
    runs();
    expectReport("passenger_reports/expected/summary.txt");
    leavesViewer();
    EXPECT_TRUE(finished());
}

TEST_F(PassengerSummary, HasCitiesAndNamesOnAWidePage) {
    fliesMay();
    setCompany<ReportOptions>(ReportOptions::rptPaxWidth, 'Y');
    runs(Key::F1);
    expectReport("passenger_reports/expected/summary_wide.txt");
}

TEST_F(PassengerSummary, PrintsItsWidePagesWholeOnAQueueForPlainText) {
    fliesMay();
    // The printer codes must be in the data directory before the report is printed from the
    // viewer.
    data.write("PRTCODES", readFile(binDirectory() / "PRTCODES.TXT"));
    setCompany<ReportOptions>(ReportOptions::rptPaxWidth, 'Y');
    runs(Key::F1);
    user.presses(Key::F3, "Y");
    expectWholePages(printers.printed[1], 3);
}

TEST_F(PassengerSummary, GroupsByDepartmentAcrossCompanies) {
    flies("N100KV", hop(900503, "101", {"ADAMS", "DAVIS"}));
    runs(Key::F2);
    EXPECT_THAT(linesWith("600.00"), ElementsAre("5/ 3/90 N100KV KTEB KBED 200 1:00 600.00 ADAMS, JUNE ACME",
                                                 "600.00 DAVIS, RAY BOLT"));
    // ADAMS is with ACME and DAVIS with BOLT, yet both are in SALES, so this format must give one
    // group and not two.
    EXPECT_THAT(linesWith("TOTALS FOR"), ElementsAre("TOTALS FOR DEPARTMENT: - SALES"));
}

TEST_F(PassengerSummary, KeepsToTheCompanyAndDepartmentAskedFor) {
    fliesMay();
    const struct {
        std::string_view company, department, totals;
    } cases[] = {
        {"BOLT", "", "TOTALS: 2 530 3 1960 3:15 4050.00"},
        {"", "SALES", "TOTALS: 4 345 6 2440 4:40 5150.00"},
        {"ACME", "LEGAL", "TOTALS: 2 620 3 1860 3:30 4350.00"},
    };
    for (const auto& each : cases) {
        asksForMay(ReptKind::PassengerSummary, {each.company, each.department});
        user.presses(Key::F3, Key::F3);
        EXPECT_EQ(totals(), each.totals);
    }
}

TEST_F(PassengerSummary, FiltersByTheWidthsAsStored) {
    fliesGlobexWithWideStoredWidths();
    asksForMay(ReptKind::PassengerSummary, {"GLOBEX", "AUDIT"});
    user.presses(Key::F3, Key::F3);
    // FROST must be found and GRANT left out, so a filter that lets everybody through fails here
    // as surely as one that matches nobody.
    EXPECT_THAT(linesWith("FROST"), Not(IsEmpty()));
    EXPECT_THAT(linesWith("GRANT"), IsEmpty());
}

TEST_F(PassengerSummary, LosesNoLegOfAChosenPassenger) {
    fliesMay();
    asksForMay(ReptKind::PassengerSummary);
    chooses({"DAVIS"});
    user.presses(Key::F3);
    // "KV K" spans the end of a registration and the start of an airport, so it picks the flight
    // lines of both aircraft. They add up to the totals below: 620, 900 and 160 miles are 1680, an
    // average of 560, in 5:15.
    EXPECT_THAT(linesWith("KV K"), ElementsAre("5/10/90 N100KV KTEB KORD 620 2:00 DAVIS, RAY",
                                               "5/12/90 N200KV KTEB KPBI 900 2:30 3750.00 DAVIS, RAY (R)",
                                               "5/ 3/90 N100KV KBED KTEB 160 0:45 300.00 DAVIS, RAY"));
    EXPECT_EQ(totals(), "TOTALS: 3 560 3 1680 5:15 4050.00");
}

TEST_F(PassengerSummary, TellsLegsApartThatShareAnAirport) {
    // All three hops share a day, an aircraft and a passenger, and the first two share both
    // airports as well; only the trip number tells those two apart. Merging them would give fewer
    // than 3 legs and less than 3600.00.
    flies("N100KV", hop(900503, "101", {"ADAMS"}));
    flies("N100KV", hop(900503, "102", {"ADAMS"}));
    flies("N100KV", hop(900503, "103", {"ADAMS"}, "KORD"));
    runs();
    EXPECT_THAT(linesWith("THIS LEG: 1200.00"), testing::SizeIs(3));
    EXPECT_EQ(totals(), "TOTALS: 3 200 3 600 3:00 3600.00");
}

TEST_F(PassengerSummary, OneBadChargeLeavesTheOthersAlone) {
    // The return type has to be spelled out as a reference. A deduced one would hand back a copy,
    // and the damage done to it would never reach the trip that is saved.
    const auto charges = [](Trip& trip) -> TripXLeg& { return trip.leg(1).extension; };
    flies("N100KV", hop(900501, "1", {"ADAMS", "BAKER"}),
          [&](Trip& trip) { charges(trip).blank(TripXLeg::charge(1)); });
    flies("N100KV", hop(900502, "2", {"ADAMS", "BAKER"}),
          [&](Trip& trip) { charges(trip).set(TripXLeg::charge(1), -1); });
    // The passenger entered with sifl() is not counted in this report, so BAKER alone makes up
    // this leg's passengers and bears its 1200. That is why four legs have 6 passengers and not 7.
    flies("N100KV", hop(900503, "3", {}).passenger(sifl("ADAMS", "ADAMS")).passenger({"BAKER"}),
          [&](Trip& trip) { charges(trip).set(TripXLeg::charge(1), 0); });
    flies("N200KV", hop(900504, "4", {"ADAMS"}),
          [](Trip& trip) { trip.extension.blank(TripXHdr::partyAmount(1)); });
    runs();
    EXPECT_EQ(totals(), "TOTALS: 4 200 6 1200 4:00 3900.00");  // 600 + 600 + 1200 + 1500
}

TEST_F(PassengerSummary, CountsBlankNumbersAsNothing) {
    flies("N100KV", hop(900501, "1", {"ADAMS"}), [](Trip& trip) {
        trip.leg(1).record.set(TripLeg::distance, -1);
        trip.leg(1).record.blank(TripLeg::flightTime);
    });
    flies("N100KV", hop(900502, "2", {"ADAMS"}), [](Trip& trip) {
        trip.leg(1).record.blank(TripLeg::distance);
        trip.leg(1).record.set(TripLeg::flightTime, 175);
    });
    runs();
    // A distance of -1 counts as 0 and is not subtracted. The charges stay at 1200 a leg, since
    // the damaged distance and time do not alter them.
    EXPECT_EQ(totals(), "TOTALS: 2 0 2 0 1:20 2400.00");  // the first leg's block time; 1:75 is no time
}

TEST_F(PassengerSummary, TakesHobbsTimesAndTheCompanysUnit) {
    keepBooks([](TripKeep& books) { sample::addAircraft(books, {.registration = "N3H", .hobbs = true}); });
    // The meter runs from 10 to 11.5, which is 1:30, and 100 nautical miles are 185 kilometres.
    flies("N3H", TripBuilder(900501, "1").leg("KTEB", "KBED", 100).hobbs(10, 11.5).passenger({"ADAMS"}));
    setCompany<CompanyOptions>(CompanyOptions::distUnit, 'K');
    runs();
    EXPECT_THAT(linesWith("A/C ID"), ElementsAre("DATE A/C ID FROM TO KILO TIME CHARGE PASSENGER"));
    EXPECT_EQ(totals(), "TOTALS: 1 185 1 185 1:30 1500.00");
}

TEST_F(PassengerSummary, KeepsTheCentsWithADecimalComma) {
    flies("N100KV",
          hop(900501, "1", {"ADAMS", "BAKER"}).charged(ChargeBasis::FlatRate, "100.70", ChargeTo::Split));
    // Set after the trip is saved, so the comma concerns the report alone. The two shares of 50,35
    // must add up to 100,70.
    settings.money.decChar = ',';
    runs();
    EXPECT_EQ(totals(), "TOTALS: 1 200 2 400 1:00 100,70");
}

TEST_F(PassengerSummary, ChargesAnAuthorizerWhosePassengersAreAllListedElsewhere) {
    flies("N100KV", authorizedBy("CLARK", hop(900501, "1", {})).passenger(sifl("EVANS", "EVANS")));
    flies("N100KV", hop(900502, "2", {"DAVIS"}));
    runs();
    EXPECT_THAT(linesWith("N100KV KTEB KBED"),
                ElementsAre("5/ 1/90 N100KV KTEB KBED 200 1:00 1200.00 CLARK, SUE (A)",
                            "5/ 2/90 N100KV KTEB KBED 200 1:00 1200.00 DAVIS, RAY"));
    // CLARK's group has a leg, an hour and a charge but no passengers and no passenger miles.
    // Without this line the 1200.00 would be missing from the grand totals.
    EXPECT_EQ(linesWith("CLARK CLARK"), Lines(2, "CLARK CLARK, SUE (A) 1 200 0 0 1:00 1200.00"));
    EXPECT_EQ(totals(), "TOTALS: 2 200 1 200 2:00 2400.00");
}

TEST_F(PassengerSummary, ReadsLegsWithoutChargeRecords) {
    // Blanks the leg's link to its charge record; the files with those records are removed further
    // down as well, so the report has to do without them.
    const auto withoutRecord = [](Trip& trip) { trip.leg(1).record.blank(TripLeg::chargeRecord); };
    flies("N100KV", hop(900501, "1", {"ADAMS"}).passenger({.code = "BAKER", .companyDept = "BOLT  PLANT"}),
          withoutRecord);
    flies("N100KV", authorizedBy("CLARK", hop(900502, "2", {"CLARK", "DAVIS"})), withoutRecord);
    flies("N200KV", hop(900503, "3", {"DAVIS", "ADAMS"}), withoutRecord);
    files.remove("N100KV.PUR");
    files.remove("N200KV.PUR");
    runs();
    EXPECT_THAT(linesWith("TOTALS FOR"), ElementsAre("TOTALS FOR Authorizer: ACME /LEGAL - CLARK, SUE",
                                                     "TOTALS FOR COMPANY/DEPARTMENT: - ACME /SALES",
                                                     "TOTALS FOR COMPANY/DEPARTMENT: - BOLT /PLANT",
                                                     "TOTALS FOR Requester: BOLT /SALES - DAVIS, RAY"));
    // Three flights give 4 legs and 4:00 because ADAMS and BAKER belong to different departments
    // here, and their shared leg counts once in each group. The charges are still split and not
    // doubled: 1200 + 1200 + 1500 = 3900.
    EXPECT_EQ(totals(), "TOTALS: 4 200 6 1200 4:00 3900.00");
}

TEST_F(PassengerSummary, DeptReqLeavesARequestersPassengersWithTheDepartment) {
    flies("N200KV", hop(900503, "1", {"DAVIS", "ADAMS"}));
    // Both passengers must end up under BOLT, the requester's side, with no trace of a requesters'
    // group. The same result is expected from the start-up word and from the company's option.
    const auto expectUngrouped = [&] {
        runs();
        EXPECT_THAT(linesWith("TOTALS FOR"), ElementsAre("TOTALS FOR COMPANY/DEPARTMENT: - BOLT /SALES"));
        EXPECT_THAT(reportText(), Not(testing::ContainsRegex("\\(R\\)|REQUESTERS")));
        EXPECT_EQ(totals(), "TOTALS: 1 200 2 400 1:00 1500.00");
    };
    restart({"DEPTREQ"});
    expectUngrouped();
    // Starts without the word again, so that the second check rests on the option alone.
    restart();
    setCompany<ReportOptions>(ReportOptions::rptDeptReq, 'Y');
    expectUngrouped();
}

TEST_F(PassengerSummary, RecalcReadsEveryChargeAsZero) {
    fliesMay();
    restart({"RECALC"});
    runs();
    // No digit, point, digit anywhere means that no amount is printed at all, while legs, miles
    // and times below stay as they were.
    EXPECT_THAT(reportText(), Not(testing::ContainsRegex("[0-9]\\.[0-9]")));
    EXPECT_EQ(totals(), "TOTALS: 7 397 10 4460 8:55");
}

TEST_F(PassengerSummary, RepeatsAGroupsHeadingOnEachPage) {
    TripBuilder trip(900501, "1");
    for (int leg = 0; leg < 20; ++leg) {
        trip.leg("KTEB", "KBED", 10).times(950, 1000, 1100, 1110).passenger({"ADAMS"}).passenger({"BAKER"});
    }
    flies("N100KV", trip);
    runs();
    // Ten lines of headings and 12 legs of four lines; the next leg's two passengers still fit.
    const Lines lines = linesWith("");
    EXPECT_THAT(Lines(lines.begin() + 60, lines.begin() + 63),
                ElementsAre("PAX FLIGHT TOTAL CHARGES THIS LEG: 1200.00", "", "<FF>"));
    // Lines count from 0. The form feed at 62 ends the first page, so this is the seventh line of
    // the second page, where the group's heading comes back.
    EXPECT_EQ(lines.at(69), "COMPANY/DEPARTMENT: - ACME /SALES");
    EXPECT_EQ(totals(), "TOTALS: 20 10 40 400 20:00 24000.00");
}

TEST_F(PassengerSummary, KeepsOversizedTotalsWithinThePage) {
    TripBuilder trip(900501, "1");
    for (int leg = 0; leg < 20; ++leg) {
        trip.leg("KTEB", "KBED", 100).charged(ChargeBasis::FlatRate, "9000000", ChargeTo::EachInFull);
        for (int seat = 0; seat < 8; ++seat) trip.passenger({"ADAMS"});
    }
    flies("N100KV", trip);
    runs();
    // 160 passengers at 9,000,000 each make 1,440,000,000. The text is compared with its spacing,
    // and the line breaks at both ends prove that the long amount neither shifts the line nor runs
    // over.
    EXPECT_THAT(reportText(), HasSubstr(join("\n", leftJustify("TOTALS:", 34),
                                             "  20  100  160   16000    0:00 1440000000.00\n")));
}

TEST_F(PassengerSummary, CanGiveEachGroupAPageWithItsTotalsAtTheFoot) {
    flies("N100KV", hop(900503, "101", {"ADAMS", "DAVIS"}));
    setCompany<ReportOptions>(ReportOptions::rptChgSum, 'Y');
    runs();
    const Lines lines = linesWith("");
    EXPECT_EQ(lines.at(51), "TOTALS FOR COMPANY/DEPARTMENT: - ACME /SALES");
    EXPECT_EQ(lines.at(59), "<FF>");
    EXPECT_EQ(lines.at(60 + 51), "TOTALS FOR COMPANY/DEPARTMENT: - BOLT /SALES");
    EXPECT_THAT(linesWith("PAGE"), ElementsAre("PAGE 1", "PAGE 2", "PAGE 3"));
}

TEST_F(PassengerSummary, AsksAgainWhenNothingIsFound) {
    // A flight in June lies outside the May that the report asks for.
    flies("N100KV", hop(900601, "101", {"ADAMS"}));
    runs();
    EXPECT_EQ(screen.row(24), "No Records Found");
    user.presses(Key::Enter);
    EXPECT_THAT(screen.text(), HasSubstr("Select Aircraft"));
    user.presses(Key::F10);
    EXPECT_TRUE(finished());
}

TEST_F(PassengerSummary, EscAbandonsIt) {
    fliesMay();
    asksForMay(ReptKind::PassengerSummary);
    choosesAll();
    // Both keys are waiting before the report starts: F3 picks the format and Esc is found while
    // the report is being made.
    user.typesAhead(Key::F3).presses(Key::Esc);
    EXPECT_TRUE(finished());
}

TEST_F(PassengerSummary, SurvivesGarbledFiles) {
    fliesMay();
    for (const char* name : {"N100KV.DAT", "N100KVX.DAT", "N100KV.PUR"}) {
        const std::string sound = data.read(name);
        // With an empty file nothing would be garbled, and the test would pass without testing
        // anything.
        ASSERT_FALSE(sound.empty()) << name;
        for (const int stride : {3, 7, 13, 29}) {
            // Cuts the file short by one stride and overwrites every stride-th byte with a value
            // that depends on its place. With stride 3, byte 3 becomes 111, byte 6 becomes 222 and
            // byte 9 becomes 77, so a failure can be repeated exactly.
            std::string garbled = sound.substr(0, sound.size() - stride);
            for (std::size_t at = stride; at < garbled.size(); at += stride) {
                garbled[at] = static_cast<char>(at * 37);
            }
            restart();
            data.write(name, garbled);
            runs();
            // Only N100KV's files are damaged, so N200KV's flight must still be listed, and just
            // once.
            EXPECT_THAT(linesWith("N200KV KTEB KPBI"), testing::SizeIs(1)) << name << stride;
        }
        // Puts the sound file back, so that only one file is damaged at a time.
        data.write(name, sound);
    }
}

}  // namespace
}  // namespace kova::test
