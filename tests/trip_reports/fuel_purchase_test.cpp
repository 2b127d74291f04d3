/*
 * Runs the fuel purchase report through its screens and checks the purchase lines, the totals and
 * the cents. The fixture answers in the order the report asks: aircraft first, then a date range
 * covering May and June 1990. The tests then compare the whole report or the lines that contain a
 * given text.
 */
#include "reports/trips/fuel_purchase.h"

#include "tests/trip_reports/trip_reports_test.h"

namespace kova::test {
namespace {

class FuelPurchase : public TripReportsTest {
protected:
    void asksFor(std::initializer_list<std::string_view> aircraft) {
        start([&] { fuelRpt(app, "Fuel Purchase"); });
        chooses(aircraft);
        entersRange("5/1/90", "6/30/90");
    }
};

TEST_F(FuelPurchase, ListsThePurchasesWithTotalsByAirportStateAndAircraft) {
    asksFor({"N100KV", "N200KV", "N300KV"});
    expectReport("trip_reports/expected/fuel_purchase.txt");
}

TEST_F(FuelPurchase, FindsNoRecordsWhereNothingWasBought) {
    flies(TripBuilder(900502, "1").leg("KTEB", "KBED", 160).leg("KBED", "KTEB", 160));
    // Record 1 is the trip header, so the two legs are records 2 and 3. A blank and a negative
    // quantity must both count as no purchase.
    alters<TripLeg>(2, TripLeg::fuelBought, blankInt16);
    alters<TripLeg>(3, TripLeg::fuelBought, -1);
    asksFor({"N300KV"});
    EXPECT_EQ(screen.row(24), "No Records Found");
    user.presses(Key::Enter);
    EXPECT_TRUE(finished());
}

TEST_F(FuelPurchase, KeepsTheCentsWhateverTheDecimalCharacter) {
    settings.money.decChar = ',';
    asksFor({"N100KV"});
    // 401.50 + 1100.25 + 990.10 + 55 + 900 make 3446.85: the 0.75 entered with no fuel is left
    // out, the 55 is not. Divided by 1550 that is 2.22.
    EXPECT_THAT(linesWith("ALL SELECTED"), ElementsAre(HasSubstr(" 1550   3446,85   2,22")));
}

// The last trip has 20 legs like the others, and single precision would lose the cents of this sum.
TEST_F(FuelPurchase, AddsUpHundredsOfAirportsAndStatesToTheCent) {
    keepBooks([](TripKeep& books) {
        for (int log = 0, airport = 0; log < 16; ++log) {
            TripBuilder trip(900502, decimalText(10 + log));
            for (int leg = 0; leg < maxLegs; ++leg, ++airport) {
                const std::string code = 'X' + decimalText(100 + airport);
                // Codes rise while town numbers fall, so an order by town differs from an order by
                // code: X419 with TOWN 680 heads the airport totals.
                sample::addAirport(
                    books, {code, join("TOWN ", decimalText(999 - airport), ", ", twoDigits(airport))});
                trip.leg(code, "KTEB", 100).fuelBought(1000, 9999.99F);
            }
            trip.save(books, "N300KV");
        }
    });
    asksFor({"N300KV"});
    const std::vector<std::string> airports = linesWith("   TOWN");
    ASSERT_THAT(linesWith("N300KV   TOWN"), SizeIs(320));
    ASSERT_THAT(airports, SizeIs(2 * 320));
    EXPECT_EQ(airports[320], "X419   TOWN 680, 19                         1000   9999.99  10.00");
    // The state is the airport number modulo 100. Numbers 0 to 319 give states 00 to 19 four
    // airports each and states 20 to 99 three.
    EXPECT_THAT(linesWith(" 4000  39999.96"), SizeIs(20));
    EXPECT_THAT(linesWith(" 3000  29999.97"), SizeIs(80));
    EXPECT_THAT(linesWith("ALL SELECTED"),
                ElementsAre("ALL SELECTED AIRCRAFT:                   320000 3199996.80  10.00"));
}

}  // namespace
}  // namespace kova::test
