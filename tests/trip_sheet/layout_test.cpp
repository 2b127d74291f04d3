/*
 * Checks the printed form of the trip sheet: its wording, units, number formats, cost lists and
 * page lengths. Each test sets company options or aircraft data first, then enters a trip and
 * reads the sheet from the viewer. One test compares a whole sheet with a stored file; the others
 * look for single lines, mostly after runs of blanks and ruled lines have been reduced, so that
 * column widths do not matter to them.
 */
#include "records/rates.h"
#include "tests/trip_sheet/sheet_test.h"

namespace kova::test {
namespace {

using ::testing::EndsWith;

class SheetLayout : public SheetTest {
protected:
    static int pageLengthFrom(const std::string& text, std::size_t at) {
        // The search starts one character further on, so a position that is itself at a form feed
        // finds the next one. On the last page nothing is found, and substr then takes the rest of
        // the text.
        return count(text.substr(at, text.find("<FF>", at + 1) - at), "\n");
    }
};

TEST_F(SheetLayout, AWholeTrip) {
    sample::setOptions(app, {.chgPax = true, .costOptions = "YY"});
    reasonOpen(console, files).add(recordOf<ReasonRec>("BMBoard meeting").bytes());
    sample::TripBuilder trip = newTrip();
    trip.includeFlags("YYNYYYY").leg("KTEB", "KBED", 160).times(900, 910, 955, 1000);
    trip.legCost(CostItem::LandingFees, 50)
        .legCost(CostItem::ParkingFees, 999)
        .legCost(CostItem::Catering, 200);
    trip.passenger({.code = "CLARK", .purpose = Purpose::Civic}).passenger({.code = "ADAMS", .reason = "BM"});
    trip.passenger({.code = "BAKER", .reason = "??"});
    trip.leg("KBED", "KORD", 740).times(1100, 1110, 1330, 1340);
    trip.charged(ChargeBasis::StatuteMile, "2.50", ChargeTo::Authorizer, "BAKER").passenger({"ADAMS"});
    trip.passenger({"CLARK", ChargeMethod::Sifl, Purpose::Personal, "", "ADAMS"});
    trip.leg("KORD", "XYZ", 90).times(1400, 1405, 1435, 1440).type(4);
    trip.leg("XYZ", "KTEB", 600).times(1500, 1510, 1700, 1705).type(2);
    trip.charged(ChargeBasis::BlockHour, "600", ChargeTo::Split).passenger({"NOONE"});
    trip.passenger({.code = "CLARK", .chargeTo = "ADAMS"});

    EXPECT_EQ(sheetOf(trip), readFile(sourceDirectory() / "tests/trip_sheet/expected/whole_trip.txt"));
}

TEST_F(SheetLayout, ATripChargeListsTheCostsThatAreIncluded) {
    sample::setOptions(app, {.chgPax = true, .costOptions = "NY"});
    sample::TripBuilder trip = thereAndBack().tripCharge(ChargeBasis::FlightHour, 800);
    // The second flag is N, and it keeps the landing fees of 40 off the sheet. The tax percentage
    // gets no line of its own; only the tax amount of 20 is listed.
    trip.includeFlags("YNYYYYYYYYY").cost(CostItem::FuelOil, 300.5).cost(CostItem::LandingFees, 40);
    trip.cost(CostItem::Limousine, 75).cost(CostItem::TaxPercent, 5).cost(CostItem::Tax, 20);
    const std::string text = sheetOf(trip);
    EXPECT_THAT(text, HasSubstr("TRIP CHARGES INCLUDE:\n"
                                "Fuel/Oil                       300.50\n"
                                "Limousine                       75.00\n"
                                "TAX                             20.00\n\n"));
    // Two flight hours at 800 make 1600, and 300.50 + 75 + 20 bring the total to 1995.50.
    EXPECT_THAT(text, HasSubstr("TOTAL CHARGE FOR THIS TRIP =    1995.50\n"));
}

TEST_F(SheetLayout, FollowsTheCompanysSettings) {
    plane.set(AircraftRec::hobbs, "Y");
    app.company.companyCode = "C  ";
    // The department code is split after four characters, so EXECUTIVE prints as EXEC/UTIVE and
    // SALES as SALE/S.
    app.company.paxWidths = {.company = 4, .department = 10};
    app.company.distUnit = DistUnit::Kilometres;
    app.company.reportOptions.set(ReportOptions::rptOpt7, 'Y');
    // The comma applies to money only: hours and meter readings keep their point, as in "1.30 296
    // 1300,00".
    settings.money = {.currSymbol = "F", .decChar = ','};
    const std::string text = sheetOf(newTrip()
                                         .leg("KTEB", "KBED", 160)
                                         .hobbs(1200.2, 1201.5)
                                         .passenger({.code = "BAKER", .chargeTo = "ADAMS"}));

    for (const char* expected : {
             " 296 Kilometers Time = 1.3 hr\n",
             " HOBBS TIME ON: 1201.5\n TIME OFF: 1200.2\n",
             "Company/Dept Reason for Flight Purpose Class F Charge Charge To\n",
             "\nBaker, Mary SALE/S ______________________________ Business Employee 1300,00 EXEC/UTIVE\n",
             "\nBaker, Mary EXEC/UTIVE 1.30 296 1300,00\n",
             "BY COMPANY/DEPARTMENT:\n\nCOMPANY/DEPT TOTAL CHARGES\nEXEC/UTIVE 1300,00\n",
         }) {
        EXPECT_THAT(words(text), HasSubstr(expected));
    }
    // The printer is set back to normal once, as the very last thing.
    EXPECT_THAT(text, EndsWith("1300,00\n<NORMAL>"));
    EXPECT_EQ(count(text, "<NORMAL>"), 1);
}

TEST_F(SheetLayout, MeasuresEachLegByItsChargeAndLeavesTheCompanysUnitAlone) {
    app.company.distUnit = DistUnit::StatuteMiles;
    sample::TripBuilder trip = newTrip();
    trip.leg("KTEB", "KBED", 160).times(900, 910, 1010, 1020).passenger({"ADAMS"});
    // Only this leg is charged by the kilometre, so its 160 nautical miles show as 296 kilometres.
    // The legs before and after show 184 statute miles, which proves that the unit is put back
    // after the leg.
    trip.leg("KBED", "KTEB", 160).charged(ChargeBasis::Kilometre, "3", ChargeTo::Split).passenger({"BAKER"});
    trip.leg("KTEB", "KBED", 160).times(1500, 1510, 1610, 1620).passenger({"CLARK"});
    const std::string text = words(sheetOf(trip));
    EXPECT_EQ(count(text, " 184 Statute Miles Time ="), 2);
    EXPECT_EQ(count(text, " 296 Kilometers Time ="), 1);
    EXPECT_THAT(text, HasSubstr("Aircraft Charge Rate: 3.00 /KM"));
    EXPECT_EQ(app.company.distUnit, DistUnit::StatuteMiles);
}

TEST_F(SheetLayout, WithoutChargingLeavesRoomToWriteAndIgnoresOldAmounts) {
    // The trip is entered while charging is still on, so it holds amounts when the option is
    // turned off. sheetOf would enter and print in one go and leave no room for the change.
    enter(thereAndBack());
    app.company.chgPax = false;
    startSheet();
    const std::string text = words(viewed());
    EXPECT_THAT(text, HasSubstr("_ ________ _______________ __________ EXECUTIVE\n"));
    EXPECT_THAT(text, EndsWith("TOTAL CHARGES\n\nTOTAL CHARGE FOR THIS TRIP =\n"));
}

TEST_F(SheetLayout, ALegThatNobodyCanBeChargedForOwesItsPartyNothing) {
    constexpr int training = 6;
    struct Case {
        ChargeTo mode;
        const char* party;
        const char* paidBy;
    };
    for (const Case& c : {Case{ChargeTo::Authorizer, "ADAMS", "Authorizer Adams, John - Dept: EXECUTIVE"},
                          Case{ChargeTo::Client, "ACME", "Client Acme Holdings International"},
                          Case{ChargeTo::Requestor, "", "Requestor Baker, Mary - Dept: SALES"}}) {
        SCOPED_TRACE(c.paidBy);
        sample::TripBuilder trip = newTrip();
        trip.leg("KTEB", "KBED", 160).times(900, 910, 1010, 1020).type(training);
        trip.charged(ChargeBasis::FlatRate, "300", c.mode, c.party).passenger({"BAKER"});
        const std::string text = words(sheetOf(trip));
        // The flat rate of 300 must not reach the party: the sheet still names who would pay, but
        // with 0.00.
        EXPECT_THAT(text, HasSubstr("TRAINING\n ****NO CHARGES ASSESSED****\n"));
        EXPECT_THAT(text, HasSubstr(join("\n*** Total Charges to be Paid by ", c.paidBy, ": 0.00 ***\n")));
    }
}

TEST_F(SheetLayout, TheLargestTripLosesNobodyAndOverrunsNoPage) {
    constexpr int linesOnPaper = 66;
    plane.set(AircraftRec::seats, "18");
    sample::TripBuilder trip = newTrip();
    for (int legNo = 1; legNo <= maxLegs; ++legNo) {
        trip.leg("KTEB", "KBED", 160).charged(ChargeBasis::FlatRate, "12345.67", ChargeTo::EachInFull);
        for (int slot = 1; slot <= paxSlots; ++slot) {
            // The leg number times 100 plus the slot gives each passenger a code of their own,
            // from P101 to P2018, so no two lines are merged in the summary.
            trip.passenger({.code = join('P', std::to_string(legNo * 100 + slot)), .companyDept = "SALES"});
        }
    }
    const std::string text = sheetOf(trip);
    // 20 legs with 18 seats make 360 passengers. Each amount appears twice, on the leg and in the
    // summary by passenger, and 360 x 12345.67 = 4444441.20.
    EXPECT_EQ(count(text, "  12345.67"), 2 * 360);
    EXPECT_THAT(text, HasSubstr("TOTAL CHARGE FOR THIS TRIP = 4444441.20\n"));
    // Starts at the top of the text and then moves from one form feed to the next, so the last
    // page is measured too.
    for (std::size_t at = 0; at != std::string::npos; at = text.find("<FF>", at + 1)) {
        EXPECT_LE(pageLengthFrom(text, at), linesOnPaper);
    }
}

TEST_F(SheetLayout, PagesAreLongerWhereDatesAreWrittenDayFirst) {
    // Only the first page is measured: 55 lines by default and 59 with the day first.
    EXPECT_EQ(pageLengthFrom(sheetOf(thereAndBack()), 0), 55);
    settings.dateOrder = DateOrder::DayFirst;
    EXPECT_EQ(pageLengthFrom(sheetOf(thereAndBack()), 0), 59);
}

}  // namespace
}  // namespace kova::test
