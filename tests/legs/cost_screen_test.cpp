/*
 * Checks the cost screens in the three modes that the company's cost options select: seven totals
 * for "NN", a trip charge with itemised costs for "NY" and costs by leg for "YY". flown() sets the
 * option and builds a trip with round sums of time, distance and fuel, so that charges and taxes
 * can be worked out by hand. Keys then drive the screen, and the tests compare what is on it with
 * the amounts stored in the trip's header and extensions.
 */
#include "tests/legs/entry_screen_test.h"

namespace kova::test {
namespace {

class CostScreen : public EntryScreenTest<costScreen> {
protected:
    /// 2.5 flight hours, 3 block hours, 1,000 nautical miles and fuel for 150.
    Trip flown(std::string_view costOptions) {
        app.company.costOptions = costOptions;
        Trip flight = tripVia({"KTEB", "KBED", "KORD"});
        for (Leg& leg : flight.legs()) {
            // 1:15 on each leg, and 1:30 of block time below.
            leg.record.set(TripLeg::flightTime, 115);
            leg.record.set(TripLeg::blockTime, 130);
            leg.record.set(TripLeg::distance, 500);
        }
        flight.leg(1).record.set(TripLeg::fuelCost, 100);
        flight.leg(2).record.set(TripLeg::fuelCost, 50);
        return flight;
    }

    std::vector<double> items(int count) {
        std::vector<double> amounts;
        // Items count from 1, so the first amount returned is item 1, the fuel.
        for (int item = 1; item <= count; ++item) {
            amounts.push_back(trip().header.amount(TripHdr::costItem(item)));
        }
        return amounts;
    }
};

TEST_F(CostScreen, TakesSevenTotalsAndLeavesTheOtherItems) {
    Trip flight = flown("NN");
    // This stale amount has to give way to the 150 that the legs add up to, while the wait time,
    // item 8, is not among the seven totals and must survive.
    flight.header.set(TripHdr::cost(CostItem::FuelOil), 999);
    flight.header.set(TripHdr::cost(CostItem::WaitTime), 80);
    enter(flight, LogMode::Modify);
    user.fills("", "-5");
    EXPECT_THAT(screen.row(25), HasSubstr("negative amount"));
    // Digits without a point are read as cents, so 2550 is 25.50, whereas "7." is seven whole
    // dollars. End jumps to the last of the seven.
    user.presses(Key::Space).fills("2550").presses(Key::End, "7.", Key::F10);
    EXPECT_EQ(next, EntryScreen::Done);
    EXPECT_THAT(items(8), ElementsAre(150, 25.5, 0, 0, 0, 0, 7, 80));
    EXPECT_FALSE(trip().header.hasExtension());
}

TEST_F(CostScreen, TakesACostOnlyAsItIsStored) {
    struct Case {
        std::string_view costOptions;  ///< "NN" seven totals, "NY" a trip charge
        int decimals;
        int fieldsBefore;  ///< the first item's or the trip charge's and those after it
        std::string_view typed;
        CostItem item;
        double stored;  ///< 0: refused
    };
    // The cases follow one rule: a stored amount keeps six significant digits. 9999.99 and 12345.6
    // fit, but 12345.67 needs seven and would lose its last cent. Without decimals 123456 fits and
    // 1234567 does not.
    for (const auto& [costOptions, decimals, fieldsBefore, typed, item, stored] : std::initializer_list<Case>{
             {"NN", 2, 1, "1234567", CostItem::LandingFees, 0},
             {"NN", 2, 1, "999999", CostItem::LandingFees, 9'999.99},
             {"NN", 0, 1, "123456", CostItem::LandingFees, 123'456},
             {"NY", 2, 0, "1234567", CostItem::TripCharge, 0},
             {"NY", 2, 0, "12345.6", CostItem::TripCharge, 12'345.6},
             {"NY", 0, 3, "1234567", CostItem::LandingFees, 0},
             {"NY", 2, 3, "999999", CostItem::LandingFees, 9'999.99},
         }) {
        settings.money.dolDecimals = decimals;
        enter(flown(costOptions), LogMode::Modify);
        // The flat rate makes the trip charge a field that can be typed.
        if (costOptions == "NY") user.presses(Key::Home).fills("X", "");
        passes(fieldsBefore);
        user.presses(typed, Key::Enter);
        const SCOPED_TRACE(typed);
        // A refused amount must reach the header neither through F4 nor through F10, so 0 is
        // expected there.
        if (stored == 0) {
            EXPECT_THAT(screen.row(25),
                        StartsWith(decimals > 0 ? "CENTS WOULD BE LOST = " : "DIGITS WOULD BE LOST = "));
            user.presses(Key::F4, Key::F10);
        } else {
            user.presses(Key::F4);
            EXPECT_EQ(next, EntryScreen::Passengers);
        }
        EXPECT_EQ(trip().header.amount(TripHdr::cost(item)), stored);
    }

    settings.money.dolDecimals = 2;
    enter(flown("YY"), LogMode::Modify);
    // F1 goes on to the costs of the legs, where the same limit holds for each leg's amounts.
    user.presses(Key::F1).fills("", "1234567");
    EXPECT_THAT(screen.row(25), StartsWith("CENTS WOULD BE LOST = 12345.67"));
    EXPECT_EQ(screen.cursor().row, 11);
    user.presses(Key::Esc).fills("999999").presses(Key::F1);
    EXPECT_EQ(trip().leg(1).extension.amount(TripXLeg::costItem(2)), 9'999.99);
}

// F10 leaves the trip's costs only from an entry that its check has passed.
TEST_F(CostScreen, ARefusedAmountNamesOnlyTheKeysThatWorkHere) {
    enter(flown("NN"), LogMode::Modify);
    passes(1);
    user.presses("12345678", Key::Enter);
    // Eight digits are 123456.78, too large for the field itself, which is a different refusal
    // from the lost cents below. Neither message offers F10, because F10 does not leave from a
    // refused amount here.
    EXPECT_EQ(screen.row(25), "AMOUNT TOO LARGE = 123456.78 (Press ESC to re-enter amount)");
    user.presses(Key::F10);
    EXPECT_FALSE(finished());
    EXPECT_EQ(screen.row(25), "AMOUNT TOO LARGE = 123456.78 (Press ESC to re-enter amount)");
    user.presses(Key::Esc, "1234567", Key::Enter);
    EXPECT_EQ(screen.row(25), "CENTS WOULD BE LOST = 12345.67 (Largest 9999.99, ESC to re-enter)");
    user.presses(Key::Esc, Key::F10);
    EXPECT_TRUE(finished());
}

TEST_F(CostScreen, GoesNoFurtherWithoutLegs) {
    app.company.costOptions = "YY";
    enter(tripVia());
    // A trip without airports has no legs to take costs for, so F1 is turned down and the screen
    // stays open.
    user.presses(Key::F1);
    EXPECT_THAT(screen.row(24), StartsWith("You may Not Proceed Further"));
    user.presses(Key::Space, Key::F5);
    EXPECT_EQ(next, EntryScreen::Crew);
}

TEST_F(CostScreen, ChargesTheTripByItsBasis) {
    enter(flown("NY"));
    // The trip has 2.5 flight hours and 3 block hours, charged at 1,000 an hour.
    for (const auto& [basis, unit, charge] : std::initializer_list<std::array<std::string_view, 3>>{
             {"F", "/flt hr", "2500.00"},
             {"B", "/blk hr", "3000.00"},
         }) {
        user.presses(Key::Home).fills(basis);
        EXPECT_EQ(shown(11, 21, 7), unit);
        EXPECT_EQ(shown(12, 15, 8), charge);
    }
    // Sets the rate to 2 and then the basis to statute miles: 1,000 nautical miles are 1,150.8
    // statute miles, which gives 2301.60.
    user.fills("2").presses(Key::Home).fills("S", "");
    EXPECT_EQ(shown(11, 21, 7), "/SM");
    EXPECT_EQ(shown(12, 15, 8), "2301.60");
    // The cursor has passed over the charge, which is worked out and not typed on this basis.
    EXPECT_EQ(screen.cursor().col, 56);

    // On a flat rate the charge is the next stop after the rate, and the typed amount is kept as
    // item 15.
    user.presses(Key::Home).fills("X", "", "4000.").presses(Key::F4);
    EXPECT_EQ(next, EntryScreen::Passengers);
    EXPECT_EQ(trip().extension[TripXHdr::chargeBasis], ChargeBasis::FlatRate);
    EXPECT_EQ(items(15).back(), 4000);
}

TEST_F(CostScreen, TaxesWhatIsChargedButFuelAndCatering) {
    app.company.cost13Default = 7.5;
    enter(flown("NY"));
    // The two N entries exclude the 40 and the 30 before them from what is charged, so neither is
    // taxed or added to the total.
    user.fills("", "", "", "", "100.", "", "40.", "N", "", "", "60.", "", "", "", "200.", "", "30.", "N");
    // 7.5 percent of 2,800.
    EXPECT_EQ(shown(22, 55, 8), "210.00");   // of 2,500 + 100 + 200
    // 2,800 + 210 + 150 + 60.
    EXPECT_EQ(shown(23, 55, 8), "3220.00");  // those, the tax, fuel and catering
    user.presses(Key::F4);
    // Item 7 holds 230, the sum of items 8 and 9, and so includes the 30 that is not charged.
    // Items 13 to 15 are the tax rate, the tax and the trip charge.
    EXPECT_THAT(items(15), ElementsAre(150, 100, 40, 0, 60, 0, 230, 200, 30, 0, 0, 0, 7.5, 210, 2500));
    EXPECT_EQ(trip().extension.bytes().substr(0, 3), "FNY");
    EXPECT_EQ(trip().extension.amount(TripXHdr::rate), 1000);
    // Item 7 is a sum without a flag of its own, so the flags close up behind it: the third
    // belongs to item 3, but the eighth to item 9.
    EXPECT_EQ(trip().extension[TripXHdr::includeFlags], "YYNYYYYNYYY    ");
    EXPECT_TRUE(trip().header.hasExtension());
}

TEST_F(CostScreen, AddsUpTheCostsOfTheLegs) {
    enter(flown("YY"));
    user.fills("", "N").presses(Key::F4);
    EXPECT_EQ(trip().extension[TripXHdr::includeFlags], "YNYYYYY        ");
    // The legs' fuel is not in the header yet, since F4 left before the legs' own costs were
    // visited.
    EXPECT_THAT(items(2), ElementsAre(0, 0));

    reenter();
    user.presses(Key::F1).fills("", "20.").presses(Key::F3, Key::F1);
    EXPECT_EQ(screen.at(11, 17, 11), "N     20.00");
    // Column 29 belongs to leg 2, so the 5.25 typed next is added to leg 1's 20 and does not
    // replace it.
    EXPECT_EQ(screen.cursor().col, 29);
    user.fills("", "5.25").presses(Key::End, "9.", Key::F1);
    EXPECT_EQ(next, EntryScreen::Passengers);
    EXPECT_THAT(items(7), ElementsAre(150, 25.25, 0, 0, 0, 0, 9));
    EXPECT_EQ(trip().leg(2).extension.amount(TripXLeg::costItem(1)), 50);
}

TEST_F(CostScreen, LookingAtAStoredTripChangesNothing) {
    app.company.chgPax = true;
    for (const std::string_view costOptions : {"NN", "NY", "YY"}) {
        app.company.costOptions = costOptions;
        Trip stored = tripVia({"KTEB", "KBED"});
        for (int item = 1; item <= TripHdr::costItem.count; ++item) {
            // Has more decimals than the screen shows, so storing a field merely because it was
            // passed would change the amount.
            stored.header.set(TripHdr::costItem(item), 12.345F);
        }
        enter(stored, LogMode::Modify);
        user.presses(Key::F1);
        passes(26);
        user.presses(Key::F10);
        EXPECT_TRUE(finished());
        EXPECT_FALSE(sheet->tripChanged()) << costOptions;
    }
}

}  // namespace
}  // namespace kova::test
