/*
 * Drives the leg screen through typing, moving between legs, inserting, deleting and leaving, and
 * checks the trip that results. Most tests enter a trip made by tripVia() or storedTrip(), send
 * keys, and read the record with leg(), the airports with route() and the totals column with
 * total(). A recurring question is what each key does with the leg on the screen: F1, F3 and F4
 * check and store it, F5 and F6 skip the check, and F10 checks before it leaves.
 */
#include "flightlog/logsheet/books/aircraft_times.h"
#include "flightlog/logsheet/entry/leg_form.h"
#include "tests/legs/entry_screen_test.h"

namespace kova::test {
namespace {

using L = TripLeg;

class LegScreen : public EntryScreenTest<legScreen> {
protected:
    const TripLeg& leg(int legNo = 1) { return trip().leg(legNo).record; }
    std::string total(int row) const { return shown(row, 65, 10); }

    std::string route() {
        std::string text;
        for (const Leg& each : trip().legs()) {
            text += join(each.record[L::from], '-', each.record[L::to], ' ');
        }
        return text;
    }

    /// Two legs, of which the first has a distance and a block time other than those that would be derived.
    Trip storedTrip() {
        Trip stored = tripVia({"KTEB", "KBED", "KORD"});
        TripLeg& first = stored.leg(1).record;
        // KTEB to KBED would be measured as 182, and 1000 to 1100 would give a block time of 1:00,
        // so a needless recalculation shows at once. The fuel flow has more digits than a derived
        // one would keep.
        first.set(L::distance, 200);
        first.set(L::timeOut, 1000);
        first.set(L::timeIn, 1100);
        first.set(L::blockTime, 115);
        first.set(L::fuelFlow, 348.667F);
        // The stored increments equal the calculated ones, so they do not count as set by hand.
        acftTimeStore(stored, {}, acftTimeCalc(stored, {}));
        return stored;
    }
};

TEST_F(LegScreen, WorksOutAndStoresALeg) {
    enter(tripVia());
    user.fills("TEB", "KBED");
    EXPECT_EQ(shown(3, 22, 4), "KTEB");
    EXPECT_EQ(shown(4, 28, 24), "BEDFORD, MA");
    // The blank entry lets the distance be worked out. Block and flight times are passed over
    // because the four clock times give them, so 45 is already the night time.
    user.fills("", "2330", "2340", "110", "115", "45", "N", "Y", ".5", "ILS", "300", "1250.", "4000", "3477");
    const std::vector totals{total(5),  total(10), total(11), total(12), total(15),
                             total(17), total(18), total(21), total(22), shown(2, 75, 4)};
    // Totals are rounded, unlike the leg's own figures: 1:45 shows as 1.8 hours, and the fuel flow
    // is 348.7 here but stored as 348.6 below.
    EXPECT_THAT(totals,
                ElementsAre("182", "1.8", "1.5", "0.8", "0.5", "300.0", "$1250.00", "523", "348.7", "1"));

    user.presses(Key::F4);
    EXPECT_EQ(next, EntryScreen::Crew);
    const std::vector numbers{leg()[L::distance],   leg()[L::timeOut],    leg()[L::timeOff],
                              leg()[L::timeOn],     leg()[L::timeIn],     leg()[L::blockTime],
                              leg()[L::flightTime], leg()[L::nightTime],  leg()[L::instrumentTime],
                              leg()[L::fuelBought], leg()[L::fuelBurned], leg()[L::passengers]};
    // From 2330 to 115 is 1:45 across midnight, stored as 145, and from 2340 to 110 is 1:30. The
    // .5 typed for the instrument time becomes 30.
    EXPECT_THAT(numbers, ElementsAre(182, 2330, 2340, 110, 115, 145, 130, 45, 30, 300, 523, 0));
    EXPECT_EQ(leg()[stretch(L::nightTakeOff, L::nightLanding)], "NY");
    EXPECT_EQ(leg().amount(L::fuelFlow), 348.6);
    EXPECT_TRUE(leg().isBlank(L::hobbsTime) && leg().isBlank(L::firTime) && leg().isBlank(L::crewGrid));
    EXPECT_EQ(trip().header.amount(TripHdr::cost(CostItem::FuelOil)), 1250);
}

TEST_F(LegScreen, SaysOnTheWholeStatusLineThatItCarriesTheFuelCostsIntoTheTrip) {
    std::vector<std::string> lines;
    terminal.onShow = [&](const Frame& frame) {
        const std::string line = ScreenView(frame).row(25);
        // Row 25 is taken as a whole, so remains of an earlier message behind the text would make
        // the comparison fail.
        if (line.starts_with("Updating Direct")) lines.push_back(line);
    };
    enter(tripVia());
    user.fills("TEB", "KBED", "", "2330", "2340", "110", "115", "45", "N", "Y", ".5", "ILS", "300", "1250.");
    user.presses(Key::F4);
    // The callback refers to lines, which is gone when the test ends, so it must be removed before
    // then.
    terminal.onShow = nullptr;
    EXPECT_THAT(lines, ElementsAre("Updating Direct Cost Data"));
    EXPECT_EQ(trip().header.amount(TripHdr::cost(CostItem::FuelOil)), 1250);
}

TEST_F(LegScreen, CarriesTheArrivalAndTheMeterReadingToTheNextLeg) {
    plane.set(AircraftRec::hobbs, "Y");
    enter(tripVia());
    EXPECT_EQ(shown(7, 3, 12), "Hobbs Off:");
    user.fills("KTEB", "KBED", "", "", "1234.5", "1236.25").presses(Key::F1);
    EXPECT_EQ(shown(3, 30, 4), "KBED");
    EXPECT_EQ(shown(7, 30, 7), "1236.25");
    // The blank entries accept the carried airport and the carried reading. F1 then opens a third
    // leg, which F4 must not keep.
    user.fills("", "KORD", "", "", "", "1238.3").presses(Key::F1, Key::F4);

    EXPECT_EQ(route(), "KTEB-KBED KBED-KORD ");
    EXPECT_EQ(leg(1).amount(L::hobbsTime), 1.7);
    EXPECT_EQ(leg(2).amount(L::hobbsOff), 1236.25);
    // 1238.3 less 1236.25 is 2.05, cut to 2.0.
    EXPECT_EQ(leg(2).amount(L::hobbsTime), 2);
    EXPECT_EQ(leg(2)[L::timeOut], -1);
    EXPECT_TRUE(leg(2).isBlank(L::flightTime));
    EXPECT_EQ(trip().leg(3), Leg{});
}

TEST_F(LegScreen, TheHobbsTimeKeepsTheHelpOfTheFlightTime) {
    plane.set(AircraftRec::hobbs, "Y");
    enter(tripVia());
    passes(8);
    EXPECT_THAT(screen.row(24), StartsWith("Type the flight time as 130, 1:30 or 1.5 (Hobbs: 1.5)"));
}

TEST_F(LegScreen, AMeterReadingHoldsTheDigitsThatItShows) {
    plane.set(AircraftRec::hobbs, "Y");
    Trip stored = tripVia({"KTEB", "KBED"});
    TripLeg& first = stored.leg(1).record;
    first.set(L::hobbsOff, 1234.5F);
    first.set(L::hobbsOn, 1236.27F);
    first.set(L::hobbsTime, 1.7F);
    enter(stored, LogMode::Modify);
    EXPECT_EQ(shown(8, 22, 7), "1236.3");
    // Changing the first reading forces a new Hobbs time. It is worked out from the 1236.3 on the
    // screen; the stored 1236.27 would give 1.67 and so 1.6.
    user.fills("", "", "", "").presses(Key::Esc).fills("1234.6");
    EXPECT_EQ(shown(11, 22, 7), "1.7") << "1236.3 less 1234.6";
    user.presses(Key::F4);
    EXPECT_EQ(leg().amount(L::hobbsTime), 1.7);
    EXPECT_EQ(leg().amount(L::hobbsOn), 1236.27) << "a reading that was not retyped keeps its digits";
}

TEST_F(LegScreen, HasAFirTimeOnlyInDayFirstOrder) {
    restart({"EURO"});
    enter(tripVia({"KTEB", "KBED"}));
    EXPECT_EQ(shown(23, 3, 12), "FIR Time:");
    // End reaches the FIR time, the last field when the day comes first.
    user.presses(Key::End, "125", Key::F4);
    EXPECT_EQ(leg()[L::firTime], 125);
}

TEST_F(LegScreen, ALegCountsWithoutADistanceButNotWithoutItsAirports) {
    // This airport has no position on record, so no distance to it can be worked out.
    app.airports.add(recordOf<AirportRec>("HOMEPRIVATE STRIP").bytes());
    enter(tripVia());
    user.fills("KTEB").presses(Key::F1);
    // With just one airport there is no leg to go on from, so F1 beeps.
    EXPECT_EQ(beeps(), 1);
    // An out time makes the leg count, and now the missing airport is refused. The cursor goes to
    // that field, which is why HOME can be typed straight away.
    user.fills("", "", "", "900").presses(Key::F4);
    EXPECT_THAT(screen.row(25), StartsWith(" ENTER BOTH AIRPORTS"));
    user.fills("HOME").presses(Key::F4);
    EXPECT_EQ(route(), "KTEB-HOME ");
    EXPECT_EQ(leg()[L::distance], -1);
}

TEST_F(LegScreen, ChecksAStoredLegOnEveryLeaveThoughNothingChanged) {
    Trip stored = storedTrip();
    // Ten minutes before the out time. Read as the next day it would be 23:50 later, far beyond
    // the limit between the two.
    stored.leg(1).record.set(L::timeOff, 950);
    for (const Key key : {Key::F1, Key::F3, Key::F4}) {
        enter(stored, LogMode::Modify);
        user.presses(key);
        EXPECT_EQ(screen.row(25), " TIME OFF MUST BE GREATER THAN TIME OUT");
        EXPECT_EQ(screen.cursor().row, 6);
        EXPECT_FALSE(finished());
    }
}

TEST_F(LegScreen, F5AndF6LeaveTheLegUncheckedAndUnstored) {
    enter(storedTrip(), LogMode::Modify);
    // 2599 is not a time, but F5 asks its question without checking it. The entry is still there
    // after the N, and F1 then refuses it.
    user.fills("", "", "").presses(Key::Esc, "2599", Key::F5);
    EXPECT_THAT(screen.row(21), HasSubstr("Delete Leg 1"));
    user.presses("N");
    EXPECT_EQ(screen.cursor().row, 6) << "back where the user was";
    user.presses(Key::F1);
    EXPECT_THAT(screen.row(25), StartsWith("INVALID TIME = 2599"));

    user.presses(Key::Esc, "0930", Key::F6);
    // The blank leg goes in before the current one, which moves to second place with its stored
    // out time of 1000; the 0930 on the screen is dropped.
    EXPECT_EQ(route(), "    -     KTEB-KBED KBED-KORD ");
    EXPECT_EQ(leg(2)[L::timeOut], 1000);
}

TEST_F(LegScreen, F10StillChecksWhatTheSaveWouldStore) {
    enter(tripVia({"KTEB", "KBED"}), LogMode::Modify);
    user.fills("").presses(Key::Esc, "ZZZZ", Key::F10);
    EXPECT_THAT(screen.row(25), StartsWith("Cannot find AIRPORT CODE = ZZZZ"));
    EXPECT_FALSE(sheet->tripChanged());

    // Left at once, the form would have gone to the save prompt and then through the quiet checks, which pass
    // an unknown code and see no order in the times.
    Form form = app.station.form({});
    const LegFields fields(false, app.station.settings);
    fields.setLegScr(form, 22);
    AirportCodes airports(app.airports);
    form[LegField::To].codes = &airports;
    fields.recToScr(form, leg());
    form[LegField::To].setText("ZZZZ");
    form[LegField::TimeOut].setText("1020");
    form[LegField::TimeOff].setText("1000");
    // The quiet check lets both the unknown code and the times through, so the two expectations
    // below show what leaving at once would have put into the trip.
    form.fldChkAll(Checking::Quiet);
    const TripLeg saved = fields.withFields(leg(), form);
    EXPECT_EQ(saved[L::to], "ZZZZ");
    EXPECT_TRUE(findLegFault(saved, false));
}

TEST_F(LegScreen, MeasuresTheLegsOfASchedule) {
    enter(tripVia({"KORD", "KTEB", "KBED"}));
    // The cursor has been on leg 1 alone, yet leaving measures the second leg as well.
    user.presses(Key::F4);
    EXPECT_EQ(leg(2)[L::distance], 182);
}

TEST_F(LegScreen, LookingAtAStoredTripChangesNothing) {
    app.company.chgPax = true;
    Trip stored = storedTrip();
    // An unknown airport that was stored before and is not typed again must neither be refused nor
    // blanked.
    stored.leg(2).record.set(L::from, "GONE");
    enter(stored, LogMode::Modify);
    passes(22);
    user.presses(Key::F1, Key::F10);
    EXPECT_TRUE(finished());
    EXPECT_FALSE(sheet->tripChanged());
}

TEST_F(LegScreen, DerivesAFigureAgainOnlyWhenItsSourcesChange) {
    enter(storedTrip(), LogMode::Modify);
    // The airports are typed again but stay the same, since BED becomes KBED. The off time is no
    // source of the block time. So nothing is derived anew.
    user.fills("KTEB", "BED", "", "", "1005").presses(Key::F10);
    EXPECT_EQ(leg()[L::distance], 200);
    EXPECT_EQ(leg()[L::blockTime], 115);
    EXPECT_EQ(leg().amount(L::fuelFlow), 348.667);

    reenter();
    // Now the airports differ and the out time moves: 9:50 to 11:00 is 1:10.
    user.fills("KBED", "KTEB", "", "950").presses(Key::F10);
    EXPECT_EQ(leg()[L::distance], 182);
    EXPECT_EQ(leg()[L::blockTime], 110);
    // The increments no longer fit the times and were not set by hand, so they are dropped.
    EXPECT_FALSE(trip().header.hasIncrements());
}

TEST_F(LegScreen, F10KeepsWhatWasTypedOnceItIsSound) {
    enter(storedTrip(), LogMode::Modify);
    // A clock time may not have 75 minutes, unlike a duration on the airframe screen.
    user.fills("", "", "").presses(Key::Esc, "1075", Key::F10);
    EXPECT_THAT(screen.row(25), StartsWith("INVALID TIME = 1075"));
    // A valid time, but later than the stored 1100 at which the leg ends. The cursor therefore
    // goes to the time in, which is where 12:15 is typed next.
    user.presses(Key::Esc, "1130", Key::F10);
    EXPECT_EQ(screen.row(25), " TIME IN MUST BE GREATER THAN TIME OUT");
    EXPECT_EQ(screen.cursor().row, 9);
    EXPECT_FALSE(sheet->tripChanged());

    user.presses("12:15", Key::F10);
    EXPECT_TRUE(finished());
    EXPECT_EQ(leg()[L::blockTime], 45);
}

TEST_F(LegScreen, AFaultyLegDoesNotKeepTheUserFromQuitting) {
    enter(tripVia());
    user.fills("KTEB", "KBED", "", "1020", "1000").presses(Key::F10);
    EXPECT_EQ(screen.row(25), " TIME OFF MUST BE GREATER THAN TIME OUT");
    // A second F10 on the same fault leads to the question about leaving. N returns to the leg,
    // where F4 is still refused.
    user.presses(Key::F10, "N", Key::F4);
    EXPECT_EQ(screen.row(25), " TIME OFF MUST BE GREATER THAN TIME OUT") << "the way on stays shut";
    EXPECT_EQ(shown(7, 22, 5), "10:00");
    user.presses(Key::F10, "Q");
    EXPECT_TRUE(finished());
}

TEST_F(LegScreen, RefusesWhatTheRecordCannotHold) {
    struct Case {
        int fieldsBefore;
        std::string_view typed;
        std::string_view message;
    };
    for (const auto& [fieldsBefore, typed, message] : std::initializer_list<Case>{
             {2, "40000", "0 to 20000"},
             {2, "8224", "stored as a blank"},
             {12, "-5", "0 to 32767"},
             {12, "32001", "LESS THAN 32000"},
             {12, "32768", "LESS THAN 32000"},
             {13, "-1.00", "negative amount"},
         }) {
        enter(tripVia({"KTEB", "KBED"}), LogMode::Modify);
        passes(fieldsBefore);
        user.presses(typed, Key::F4);
        EXPECT_THAT(screen.row(25), HasSubstr(message)) << typed;
    }

    enter(tripVia({"KTEB", "KBED"}), LogMode::Modify);
    passes(14);
    // The derived figure meets the same limit, as 10000 less 1776 is 8224. One more pound or
    // gallon can be typed instead.
    user.fills("10000", "1776").presses(Key::F4);
    EXPECT_THAT(screen.row(25), StartsWith("8224 would be stored as a blank"));
    user.presses(Key::Space, "8225", Key::F4);
    EXPECT_EQ(leg()[L::fuelBurned], 8225);
}

TEST_F(LegScreen, TakesAFuelCostOnlyAsItIsStored) {
    struct Case {
        int decimals;
        std::string_view typed;
        double stored;  ///< 0: refused, with this message
        std::string_view message;
    };
    // Six significant digits survive storing: 12345.67 has seven and is refused, while 1234560
    // passes without decimals because its last digit is zero. Here the messages do offer F10,
    // which leaves without the refused amount.
    for (const auto& [decimals, typed, stored, message] : std::initializer_list<Case>{
             {2, "1234567", 0,
              "CENTS WOULD BE LOST = 12345.67 (Largest 9999.99, ESC to re-enter or F10 to Quit)"},
             {2, "999999", 9'999.99, ""},
             {2, "12345.6", 12'345.6, ""},
             {0, "1234567", 0,
              "DIGITS WOULD BE LOST = 1234567 (Largest 999999, ESC to re-enter or F10 to Quit)"},
             {0, "123456", 123'456, ""},
             {0, "1234560", 1'234'560, ""},
         }) {
        settings.money.dolDecimals = decimals;
        enter(tripVia({"KTEB", "KBED"}), LogMode::Modify);
        passes(13);
        user.presses(typed, Key::Enter);
        if (stored == 0) {
            EXPECT_EQ(screen.row(25), message);
            EXPECT_EQ(shown(18, 22, 8), typed) << "kept as typed, to be corrected";
            user.presses(Key::F4);
            EXPECT_EQ(screen.cursor().row, 18) << "the way on stays shut";
            user.presses(Key::F10);
            EXPECT_EQ(leg().amount(L::fuelCost), 0) << typed;
            continue;
        }
        const std::string text = trim(dolDec(stored, 8, settings.money).text);
        EXPECT_EQ(shown(18, 22, 8), text);
        user.presses(Key::F4);
        EXPECT_EQ(leg().amount(L::fuelCost), stored) << typed;
        // Compared as an amount, because the total carries a currency sign.
        EXPECT_EQ(amountOf(total(18), settings.money), stored) << "in the totals";
    }
}

TEST_F(LegScreen, ScrollsAndKeepsToTwentyLegs) {
    Trip longest = tripVia();
    longest.setLegCount(maxLegs);
    for (Leg& each : longest.legs()) {
        each.record = recordOf<TripLeg>("KTEBKBED");
        each.record.set(L::fuelCost, 12'345.6F);
    }
    enter(longest, LogMode::Modify);
    user.presses(Key::F3, Key::F6, Key::F1);
    EXPECT_EQ(beeps(), 1) << "only F3: F6 merely shows the leg again";
    // The amounts are eight wide and leave no gap for the brackets of leg 2, so the legs beside it
    // move out by a column: leg 1 starts at column 21 and not at 22.
    EXPECT_EQ(screen.at(18, 21, 26),
              "12345.60\xDD"
              "12345.60\xDE"
              "12345.60");

    // Leg 2 is current already, so eighteen of these nineteen presses reach leg 20 and the last
    // one asks for a leg beyond it.
    for (int legNo = 2; legNo <= maxLegs; ++legNo) user.presses(Key::F1);
    EXPECT_EQ(beeps(), 1);
    EXPECT_EQ(screen.at(2, 21, 39), " LEG 16  LEG 17  LEG 18  LEG 19 LEG 20 ");
    EXPECT_EQ(screen.cursor().col, 54);
    EXPECT_FALSE(sheet->tripChanged());
}

TEST_F(LegScreen, InsertsAndDeletesLegs) {
    enter(storedTrip(), LogMode::Modify);
    // Inserts KBED to KPBI before the second leg, with KBED carried over, then changes the start
    // of the leg after it to KPBI.
    user.presses(Key::F1, Key::F6).fills("", "KPBI").presses(Key::F1, "KPBI", Key::F3, Key::F3);
    EXPECT_EQ(route(), "KTEB-KBED KBED-KPBI KPBI-KORD ");

    user.fills("", "").presses(Key::Esc, "210", Key::F5);
    EXPECT_THAT(screen.row(21), HasSubstr("Delete Leg 1"));
    // The N keeps leg 1, and F1 stores its typed distance. The Y deletes the inserted leg, and the
    // blank one that F6 adds at the end is dropped on leaving.
    user.presses("N", Key::F1, Key::F5, "Y", Key::F1, Key::F6, Key::F4);
    EXPECT_EQ(route(), "KTEB-KBED KPBI-KORD ");
    EXPECT_EQ(leg()[L::distance], 210);
}

TEST_F(LegScreen, ADeletedLegTakesItsCostsAlong) {
    app.company.costOptions = "YY";
    Trip stored = storedTrip();
    stored.header.set(TripHdr::extensionMark, 'X');
    // The sum of the two legs' amounts below, of which 30 has to remain.
    stored.header.set(TripHdr::costItem(2), 130);
    stored.leg(1).extension.set(TripXLeg::costItem(2), 100);
    stored.leg(2).extension.set(TripXLeg::costItem(2), 30);
    enter(stored, LogMode::Modify);
    user.presses(Key::F5, "Y", Key::F10);
    EXPECT_EQ(trip().header.amount(TripHdr::costItem(2)), 30);
}

TEST_F(LegScreen, KeepsIncrementsSetByHandAndSaysSo) {
    Trip stored = storedTrip();
    // Differs from what the legs give, which marks the increments as set by hand.
    stored.header.set(TripHdr::minutesAdded(2), 90);
    enter(stored, LogMode::Modify);
    user.fills("", "", "", "950").presses(Key::F4);
    EXPECT_THAT(screen.row(11), HasSubstr("ALERT: Airframe / Engine Times Screen Totals"));
    user.presses("c");
    EXPECT_EQ(next, EntryScreen::AirframeTimes);
    // Index 2 is the second time, after the first time and its landings. The 90 has survived the
    // change of the out time.
    EXPECT_EQ(acftTimeCalc(trip(), {})[2], 90);
}

}  // namespace
}  // namespace kova::test
