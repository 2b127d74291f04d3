/*
 * Tests the passenger entry screen by pressing keys and reading back rows of the display. A test
 * opens a trip and starts the screen through visit, which leaves the screen to go to afterwards in
 * a shared field. The order of the keys matters, because the cursor decides which field a text
 * goes to and a message may need a key of its own before entry goes on. Several tests end by
 * saving, reopening and walking through the trip again, to show that a second visit alters
 * nothing.
 */
#include "flightlog/logsheet/entry/entry_screens.h"
#include "sample/department.h"
#include "tests/charging/charging_test.h"

namespace kova::test {
namespace {

class PaxScreen : public ChargingTest {
protected:
    /// Starts on a new trip whose legs have no type yet.
    void begin(std::initializer_list<std::string_view> airports = {"KTEB", "KBED"}) {
        Trip trip = flown(airports);
        // A leg without a type makes the screen ask for one first, which is why the tests that
        // call this go on with Enter.
        for (Leg& leg : trip.legs()) leg.record.blank(TripLeg::legType);
        open(trip);
        visit();
    }
    void visit() {
        start([&] { next = paxScreen(*sheet); });
    }
    // Down accepts the code and moves to the next seat, so the cursor ends up one seat below the
    // last code if there is one.
    void seats(std::initializer_list<std::string_view> codes) {
        for (const std::string_view code : codes) user.presses(code, Key::Down);
    }

    /// What stands inside the frame, with one blank between words.
    std::string words(int row) const {
        std::string text;
        for (const char character : screen.at(row, 2, 78)) {
            // Characters above 127, such as those that draw lines, count as blanks, and a run of
            // gaps becomes one.
            const bool gap = character == ' ' || codeOf(character) > 127;
            if (!gap || !text.ends_with(' ')) text += gap ? ' ' : character;
        }
        return trim(text);
    }

    /// A second look at every leg of the saved trip must change nothing.
    void expectToComeBackUnchanged() {
        // The visit must have ended before the trip is saved and opened again.
        ASSERT_TRUE(finished());
        saveAndReopen();
        visit();
        for (int legNo = 1; legNo <= sheet->trip.legCount(); ++legNo) {
            // A leg whose mode names a party needs an F3 before the screen lets go of its
            // settings.
            if (namesParty(sheet->trip.leg(legNo).record[TripLeg::chargeToMode])) user.presses(Key::F3);
            user.presses(legNo < sheet->trip.legCount() ? Key::F1 : Key::F10);
        }
        EXPECT_TRUE(finished());
        EXPECT_FALSE(sheet->tripChanged());
    }

    // Starts on a value that no test here expects, so a first visit that has not ended cannot look
    // like a result.
    EntryScreen next = EntryScreen::Legs;
};

TEST_F(PaxScreen, ChargesPassengersAsTheyAreKeyedAndCarriesThemToTheNextLeg) {
    begin({"KTEB", "KBED", "KORD"});
    EXPECT_EQ(words(3), "Leg: 1 From: TETERBORO, NJ To: BEDFORD, MA");
    // Three fields run together: 100 miles, 1:00 hours and the basis F.
    EXPECT_EQ(screen.at(5, 64, 3) + screen.at(6, 64, 4) + screen.at(7, 64, 1), "1001:00F");
    user.presses(Key::Enter);
    seats({"adams", "BAKER", "CLARK"});
    // 1000 among three is 333.33 each, and the first passenger takes the odd cent.
    EXPECT_EQ(screen.at(17, 3, 76),
              "1  ADAMS  Adams, John             B  N      ADAMS  EXECUTIVE          333.34");
    EXPECT_EQ(words(19), "3 CLARK Clark, Paul B N CLARK GUEST 333.33");
    EXPECT_EQ(words(23), "Total Charges: 1000.00");

    // Leg 2 gets the third type in the list, and the passengers come along. Its 2000 among three
    // rounds to 666.67, so the first passenger pays a cent less, 666.66, to keep the total.
    user.presses(Key::F1, Key::Down, Key::Down, Key::Enter);
    EXPECT_THAT(words(14), StartsWith("Type of Leg: PERSONAL"));
    EXPECT_EQ(words(18), "2 BAKER Baker, Mary B N BAKER SALES 666.67");
    // Clearing the first code takes Adams out and the others move up. Typed in again, he gets
    // purpose P from the personal leg, while those carried over keep their B.
    user.presses(Key::Esc, Key::Enter, Key::Down, Key::Down, "ADAMS", Key::Up);
    EXPECT_EQ(words(17), "1 BAKER Baker, Mary B N BAKER SALES 666.66");
    EXPECT_EQ(words(19), "3 ADAMS Adams, John P N ADAMS EXECUTIVE 666.67");

    user.presses(Key::F4);
    EXPECT_EQ(next, EntryScreen::AirframeTimes);
    EXPECT_THAT(charges(1), ElementsAre(333.34, 333.33, 333.33));
    expectToComeBackUnchanged();
}

TEST_F(PaxScreen, KeepsATypedChargeAndDepartmentWithAnyDecimalCharacter) {
    settings.money.decChar = ',';
    // The widths 4 and 10 divide the 14 characters of a text, which is why the file below holds
    // ACME directly followed by LEGAL.
    app.company.paxWidths = {.company = 4, .department = 10};
    begin();
    EXPECT_THAT(screen.row(16), HasSubstr("CHG TO   COMPANY/DEPT "));
    user.presses(Key::Enter).fills("BAKER", "C", "U", "").presses(Key::Esc).fills("");
    user.presses(Key::Esc, "ACME", Key::Enter, Key::Esc).fills("LEGAL", "12,34");
    EXPECT_EQ(screen.at(17, 37, 42), "C  U             ACME LEGAL          12,34");
    EXPECT_EQ(screen.cursor().row, 18);

    // Home goes back from the rate to the basis, for the N. 100 miles at 0,50 are 50, and all of
    // it falls on Adams because Baker has a typed charge.
    user.presses("ADAMS", Key::F7, Key::Enter, Key::Esc, "0,50", Key::Home, "N", Key::F3, Key::F5);
    EXPECT_EQ(next, EntryScreen::Costs);
    EXPECT_THAT(charges(1), ElementsAre(12.34, 50));
    EXPECT_EQ(data.read("N100KVD.DAT"), "ACMELEGAL     ");
    expectToComeBackUnchanged();
}

TEST_F(PaxScreen, TakesATypedChargeOnlyAsItIsStored) {
    begin();
    // Digits without a decimal character count as cents, so 1234567 means 12345.67, which is above
    // the largest amount.
    user.presses(Key::Enter).fills("BAKER", "C", "U", "").presses(Key::Esc).fills("", "", "1234567");
    EXPECT_EQ(screen.row(25), "CENTS WOULD BE LOST = 12345.67 (Largest 9999.99, ESC to re-enter)");
    // F4 does not get past the refused amount: the text and the cursor stay, and the leg has no
    // passenger stored yet.
    user.presses(Key::F4);
    EXPECT_EQ(screen.at(17, 71, 7), "1234567");
    EXPECT_EQ(screen.cursor().col, 71);
    EXPECT_THAT(charges(1), testing::IsEmpty());

    // Read as 9999.99, this is exactly the largest amount and is taken.
    user.presses(Key::Esc).fills("999999");
    EXPECT_EQ(words(17), "1 BAKER Baker, Mary C U SALES 9999.99");
    user.presses(Key::F4);
    EXPECT_EQ(next, EntryScreen::AirframeTimes);
    EXPECT_THAT(charges(1), ElementsAre(9'999.99));
}

// Where either width is 0, the company and department are one text, and all of it shows.
TEST_F(PaxScreen, WithoutChargingAsksOnlyForCodeAndDepartment) {
    struct Case {
        int company;
        int department;
        const char* own;  ///< the passenger's text, where it is one field
        const char* typed;
    };
    app.company.chgPax = false;
    for (const Case& c : {Case{0, 14, "SALES     ", "LEGAL     "}, Case{4, 10, nullptr, "SALE LEGAL"},
                          Case{14, 0, "SALES     ", "LEGAL     "}}) {
        SCOPED_TRACE(c.company);
        app.company.paxWidths = {.company = c.company, .department = c.department};
        begin();
        user.presses(Key::Enter).fills("BAKER");
        if (c.own != nullptr) {
            EXPECT_EQ(screen.at(17, 37, 10), c.own);
        }
        // With widths 4 and 10, Baker's own SALES leaves SALE in the company part. End goes to the
        // department part, so LEGAL replaces that alone.
        user.presses(Key::End, Key::Esc).fills("LEGAL");
        EXPECT_EQ(screen.at(17, 37, 10), c.typed);
        // Baker has taken one of the aircraft's eight seats.
        EXPECT_EQ(words(23), "7");
        // Reading the count also resets it, so the next reading counts the beep of F7 alone.
        beeps();
        user.presses(Key::F7);
        EXPECT_EQ(beeps(), 1);
        user.presses(Key::F4);
        EXPECT_EQ(sheet->trip.leg(1).record.paxCount(), 1);
    }
    // Checks the trip of the last case, the one that is still open.
    expectToComeBackUnchanged();
}

TEST_F(PaxScreen, WithoutChargingStillNeedsTheAuthorizer) {
    app.company.chgPax = false;
    plane.set(AircraftRec::chargeToMode, "A");
    begin();
    user.presses(Key::Enter);
    EXPECT_THAT(screen.row(25), HasSubstr("F3/ENTER=Save/Pax Entry"));
    // Enter cannot leave the settings while the mode calls for an authorizer and none is named.
    user.presses(Key::Enter);
    EXPECT_EQ(screen.row(24), "You must Select an Authorizer");
    user.presses(" ").fills("ADAMS", "BAKER");
    EXPECT_THAT(words(11), HasSubstr("Authorizer: ADAMS"));
    // Baker shows the authorizer's department, EXECUTIVE, instead of his own SALES.
    EXPECT_EQ(words(17), "1 BAKER Baker, Mary EXECUTIVE");
}

TEST_F(PaxScreen, ChargesWhomTheModeSays) {
    app.company.quoteClients = true;
    sample::addClient(app, {"ACME", "ACME HOLDINGS INCORPORATED"});
    begin();
    user.presses(Key::Enter);
    seats({"ADAMS", "BAKER"});

    // The empty text leaves the rate at 1000, and 5000 without a decimal point is 50.00. The
    // requestor Adams pays the whole 1050.00, so Baker stands at 0.00.
    user.presses(Key::F7).fills("X", "", "R", "5000").presses(Key::F3);
    EXPECT_EQ(words(18), "2 BAKER Baker, Mary B N ADAMS EXECUTIVE 0.00");
    EXPECT_EQ(words(23), "Charges to be Paid by Requestor ADAMS: 1050.00 Total Charges: 1050.00");
    // The requestor is whoever has the first seat, so putting Clark there also changes Baker's
    // charge-to and department.
    user.presses(Key::Up, Key::Up, "CLARK", Key::Enter);
    EXPECT_EQ(words(18), "2 BAKER Baker, Mary B N CLARK GUEST 0.00");

    user.presses(Key::F7).fills("", "", "A", "BAKER").presses(Key::F3);
    EXPECT_EQ(words(18), "2 BAKER Baker, Mary B N BAKER SALES 1050.00");

    user.presses(Key::F7).fills("", "", "C").presses(Key::F3);
    EXPECT_EQ(screen.row(24), "You must Select an Client");
    // F2 and Enter pick ACME from a list. The client's name is cut to the 14 characters of the
    // department.
    user.presses(" ", Key::F2, Key::Enter, Key::F3);
    EXPECT_EQ(words(17), "1 CLARK Clark, Paul B N ACME ACME HOLDINGS 0.00");

    user.presses(Key::F4);
    EXPECT_EQ(partyAmount(1), 1050);
    expectToComeBackUnchanged();
    visit();
    // The saved mode names a client, so F3 comes before F7. G shares by department: GUEST and
    // SALES bear 525.00 each.
    user.presses(Key::F3, Key::F7).fills("", "", "G").presses(Key::F3);
    EXPECT_EQ(words(18), "2 BAKER Baker, Mary B N BAKER SALES 525.00");
}

// An authorizer's code is no client's, nor the other way round.
TEST_F(PaxScreen, AnotherPartyModeEmptiesTheParty) {
    app.company.quoteClients = true;
    sample::addClient(app, {"ACME", "ACME HOLDINGS INCORPORATED"});
    begin();
    user.presses(Key::Enter);
    seats({"ADAMS"});
    user.presses(Key::F7).fills("", "", "A", "BAKER").presses(Key::F3);
    EXPECT_EQ(words(17), "1 ADAMS Adams, John B N BAKER SALES 0.00");

    // The keys stop after the mode letter, so the check sees the party field as the change from A
    // to C left it.
    user.presses(Key::F7).fills("", "", "C");
    EXPECT_EQ(screen.at(10, 64, 5), "     ");
    user.presses("ACME", Key::F3);
    EXPECT_EQ(words(17), "1 ADAMS Adams, John B N ACME ACME HOLDINGS 0.00");

    user.presses(Key::F7).fills("", "", "A");
    EXPECT_EQ(screen.at(10, 64, 5), "     ");
    user.presses("CLARK", Key::F3);
    EXPECT_EQ(words(17), "1 ADAMS Adams, John B N CLARK GUEST 0.00");
}

TEST_F(PaxScreen, RefusesWhatItDoesNotKnow) {
    begin();
    user.presses(Key::Enter, "NOONE", Key::Enter);
    EXPECT_THAT(screen.row(25), StartsWith("Cannot find PASSENGER ID = NOONE"));
    // Up gives up the unknown code and leaves the seat blank, and a blank seat cannot be left
    // downwards.
    user.presses(Key::Up);
    EXPECT_EQ(words(17), "1");
    user.presses(Key::Down);
    EXPECT_EQ(screen.row(25), "Blank Passenger Entries Not Permitted");
    user.presses(" ").fills("ADAMS", "", "Q");
    EXPECT_THAT(screen.row(25), StartsWith("Cannot find Q"));
    user.presses(Key::Esc).fills("N", "99");
    EXPECT_THAT(screen.row(25), StartsWith("Cannot find REASON CODE = 99"));

    user.presses(Key::Esc, Key::F7, Key::Enter, Key::Esc).fills("Q");
    EXPECT_THAT(screen.row(25), StartsWith("You may only enter T, R, Z or a Number."));
    // Mode C is refused because this test has not turned quoteClients on, as the client tests do.
    user.presses(" ").fills("5", "C");
    EXPECT_THAT(screen.row(24), StartsWith("Client Charges NOT ALLOWED"));
    // The rate of 5 is dropped along with the settings, so Adams still pays 1000.00. N at the
    // question of F10 stays on the screen, and Q leaves it.
    user.presses(" ", Key::Esc, Key::F10, "N");
    EXPECT_EQ(words(17), "1 ADAMS Adams, John B N ADAMS EXECUTIVE 1000.00");
    user.presses(Key::F10, "Q");
    EXPECT_EQ(next, EntryScreen::Done);
}

TEST_F(PaxScreen, ARateThatWasClearedDoesNotComeBack) {
    begin();
    // Clearing the rate has to count as a choice for this leg. The recalculation gives 0 and does
    // not fall back on 1000 an hour.
    user.presses(Key::Enter, "ADAMS", Key::F7, Key::Enter, Key::Esc, Key::F3, Key::F4);
    updPaxChg(*sheet);
    EXPECT_THAT(charges(1), ElementsAre(0));
}

TEST_F(PaxScreen, DirectCostsThatWereTypedStandUntilTheCostsAreAllocatedAgain) {
    app.company.costOptions = "YY";
    Trip& trip = open(flown({"KTEB", "KBED"})).trip;
    // The Y includes the 80 of cost item 2. Allocated, the leg costs 1080, but with the typed
    // 125.00 it costs 1125.
    trip.extension.set(TripXHdr::includeFlags, "NY");
    trip.leg(1).extension.set(TripXLeg::costItem(2), 80);
    visit();
    // The legs already have a type here, so the first text goes straight to the passenger code.
    user.presses("ADAMS", Key::F7).fills("", "", "", "").presses(Key::Esc, "125.00", Key::F3, Key::F4);
    EXPECT_THAT(charges(1), ElementsAre(1125));
    EXPECT_EQ(chargeTrip(*sheet)[0].grid.totalCharges, 1125);  // as the trip sheet prints it
    expectToComeBackUnchanged();

    updPaxChg(*sheet);
    EXPECT_THAT(charges(1), ElementsAre(1080));
}

TEST_F(PaxScreen, AnotherBasisForALaterLegLeavesTheTripChargeAlone) {
    app.company.costOptions = "NY";
    open(flown({"KTEB", "KBED", "KORD"})).trip.extension.set(TripXHdr::rate, 1200);
    visit();
    // BAKER is typed over the passenger carried from leg 1, so leg 2 has one passenger. 200 miles
    // at 2 are 400, while leg 1 keeps the trip's 1200 for its hour.
    user.presses("ADAMS", Key::F1, "BAKER", Key::F7).fills("N").presses(Key::Esc, "2", Key::F3, Key::F4);
    updPaxChg(*sheet);
    EXPECT_THAT(charges(1), ElementsAre(1200));
    EXPECT_THAT(charges(2), ElementsAre(400));
}

TEST_F(PaxScreen, APointToPointPassengerPaysOnceForTheWholeWay) {
    app.company.rec2Pos18 = true;
    plane.set(AircraftRec::chargeBasis, "N");
    plane.set(AircraftRec::rate, "    2");
    begin({"KTEB", "KBED", "KORD"});
    user.presses(Key::Enter, "ADAMS", Key::Down);
    EXPECT_THAT(screen.row(25), StartsWith("You Must Select A Final Destination"));
    user.presses(Key::Enter, Key::Down, Key::Enter, Key::Up);  // from Bedford on to Chicago
    // Chicago is 625 miles from Teterboro, and 40 are allowed for routing: 665 at 2 are 1330,
    // though leg 1 itself is 100 miles long.
    EXPECT_EQ(words(17), "1 ADAMS Adams, John B P ADAMS EXECUTIVE 1330.00");
    EXPECT_EQ(words(24), "FINAL DESTINATION: KORD - CHICAGO, IL");

    user.presses(Key::F1, Key::Enter);
    // The way was paid for on leg 1, so Adams rides on as X, at no charge and with no destination
    // to show.
    EXPECT_EQ(words(17), "1 ADAMS Adams, John B X ADAMS EXECUTIVE 0.00");
    EXPECT_EQ(words(24), "");
}

TEST_F(PaxScreen, ScrollsAsFarAsThereAreSeats) {
    begin();
    user.presses(Key::Enter);
    seats({"ADAMS", "BAKER", "CLARK", "ADAMS", "BAKER", "CLARK", "ADAMS"});
    beeps();
    seats({"BAKER"});
    // The eighth code is taken, but its Down has no further seat to go to.
    EXPECT_EQ(beeps(), 1);
    // Six rows show seats 3 to 8, and each of the eight passengers pays 125.00 of the 1000.
    EXPECT_EQ(words(17), "3 CLARK Clark, Paul B N CLARK GUEST 125.00");
    EXPECT_THAT(words(22), StartsWith("8 BAKER"));
    // Seven steps reach the first seat and the eighth beeps. F1 with no leg to follow and F3
    // outside the settings make the other two beeps.
    for (int up = 0; up < 8; ++up) user.presses(Key::Up);
    user.presses(Key::F1, Key::F3);
    EXPECT_EQ(beeps(), 3);
    EXPECT_THAT(words(17), StartsWith("1 ADAMS"));
}

TEST_F(PaxScreen, NeedsATypeForEveryLegAndPassengersOnlyForSome) {
    begin({"KTEB", "KBED", "KORD", "KTEB"});
    user.presses(Key::Enter, "ADAMS", Key::F4);
    // The screen cannot be left for the next one until every leg has a type, and the message names
    // those that lack it.
    EXPECT_EQ(screen.row(24), "Legs 2, 3 have no TYPE OF FLIGHT defined...You must define the Type of Leg!");
    user.presses(" ", Key::Down, Key::Enter);
    EXPECT_EQ(words(13), "PAX FERRY - ENTER OPTIONAL");
    user.presses("BAKER", Key::F4);
    EXPECT_THAT(screen.row(24), StartsWith("Leg 3 has no TYPE"));
    // End takes the last type in the list, which carries no passengers, so leg 3 is complete
    // without a name.
    user.presses(" ", Key::End, Key::Enter);
    EXPECT_THAT(screen.row(24), StartsWith("This Flight Type has been defined under System Options for no"));
    user.presses(" ", Key::F4);

    EXPECT_EQ(next, EntryScreen::AirframeTimes);
    // Baker pays for two hours at 1000, yet on a ferry leg he does not add to the passenger count.
    EXPECT_THAT(charges(2), ElementsAre(2000));
    EXPECT_EQ(sheet->trip.leg(2).record.paxCount(), 0);
    EXPECT_EQ(sheet->trip.leg(3).record[TripLeg::legType], 7);
}

TEST_F(PaxScreen, WarnsOfMissingFiguresAndSeats) {
    plane.set(AircraftRec::seats, " 0");
    // This trip has no distance and no times. The warnings come one after the other, each waiting
    // for a key, and none of them keeps the screen from being left with F5.
    open(tripVia({"KTEB", "NONE"}));
    visit();
    for (const char* message : {"Warning...No Flight Distance Exists for this Leg!!!",
                                "Warning...No Block/Flight Times Exists for this Leg!!!",
                                "No Seats Are Available for this aircraft"}) {
        EXPECT_EQ(screen.row(24), message);
        user.presses(" ");
    }
    user.presses(" ", " ", Key::F5);
    EXPECT_EQ(next, EntryScreen::Costs);
}

}  // namespace
}  // namespace kova::test
