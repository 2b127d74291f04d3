/*
 * Runs the airframe and engine times screen on a trip of three legs and checks the increments it
 * shows, accepts and stores. The fixture writes an aircraft record with known totals; enter() then
 * opens the trip and starts the screen, sum() reads one row of the arithmetic and stored() fetches
 * the six figures that ended up in the trip. Those six alternate between minutes and landings, so
 * even indexes are times and odd ones are counts.
 */
#include "flightlog/logsheet/books/aircraft_times.h"
#include "tests/legs/entry_screen_test.h"

namespace kova::test {
namespace {

class AirframeScreen : public EntryScreenTest<acftScreen> {
protected:
    AirframeScreen() {
        // In minutes: 10,000 shows as 166:40.
        plane.set(AircraftRec::total(1), 10'000);
        plane.set(AircraftRec::total(2), 500);
        plane.set(AircraftRec::lastLogUpdate, " 5/01/90");
        app.aircraft.rewrite(1, plane.bytes());
    }

    /// Three legs of 3:45 in all, one of them with a block time only.
    Trip flown() {
        // One hour, 30 minutes of block time and 2:15 make 225 minutes. The second leg shows that
        // the block time stands in where a leg has no flight time.
        Trip flight = tripVia({"KTEB", "KBED", "KORD", "KTEB"});
        flight.leg(1).record.set(TripLeg::flightTime, 100);
        flight.leg(1).record.set(TripLeg::hobbsTime, 1);
        flight.leg(2).record.set(TripLeg::blockTime, 30);
        flight.leg(3).record.set(TripLeg::flightTime, 215);
        flight.leg(3).record.set(TripLeg::hobbsTime, 2.25);
        return flight;
    }

    /// The total before the trip, the increment and the new total.
    std::string sum(int row) const {
        return join(shown(row, 29, 10), " + ", shown(row, 46, row == 11 ? 2 : 5), " = ", shown(row, 57, 10));
    }

    AirframeTimes stored() {
        // Without this check the figures prove nothing, because acftTimeCalc() also works them out
        // from the legs of a trip that holds no increments.
        EXPECT_TRUE(trip().header.hasIncrements());
        return acftTimeCalc(trip(), {});
    }
};

TEST_F(AirframeScreen, ShowsAndStoresTheIncrements) {
    enter(flown());
    EXPECT_EQ(sum(10), "166:40 + 3:45 = 170:25");
    EXPECT_EQ(sum(11), "500 + 3 = 503");
    EXPECT_EQ(shown(18, 13, 27), "Last Log Update     5/01/90");

    user.fills("200", "-1");
    EXPECT_THAT(screen.row(25), HasSubstr("0 to 255"));
    // 1:75 is taken as a duration of 135 minutes, the third figure stored below. The blank entry
    // after it leaves that count at 3.
    user.presses(Key::Space).fills("4", "1:75", "", "99999");
    EXPECT_THAT(screen.row(25), StartsWith("INVALID TIME = 99999")) << "999:99 is too long for the field";
    user.presses(Key::Esc, Key::AltB).fills("3.5", "0");
    EXPECT_TRUE(console.bracketsOff);
    EXPECT_EQ(sum(10), "166:40 + 2:00 = 168:40");
    user.presses(Key::F1, "N", Key::F5);
    EXPECT_EQ(next, EntryScreen::Passengers);
    EXPECT_EQ(stored(), (AirframeTimes{120, 4, 135, 3, 210, 0}));
}

TEST_F(AirframeScreen, ShowsTheNewTotalsThatTheSaveWrites) {
    plane.set(AircraftRec::total(2), 2);
    app.aircraft.rewrite(1, plane.bytes());
    open(flown(), LogMode::Modify, 1);
    reenter();
    // The stored trip is already part of the total, so its 225 minutes come out first: 10,000 less
    // 225 is 9,775, or 162:55.
    EXPECT_EQ(sum(10), "162:55 + 3:45 = 166:40");
    // Taking 3 landings from 2 would go below zero, so the first column shows the 2 itself, and
    // the new total is 2 - 3 + 3.
    EXPECT_EQ(sum(11), "2 + 3 = 2") << "the stored trip's landings come out of the total as it stands";
}

TEST_F(AirframeScreen, APlainNumberIsHoursAndMinutes) {
    // The last two digits are minutes: 1234 is 12 hours and 34 minutes, or 754 minutes. A decimal
    // point makes the entry hours instead, so 3.0 gives 180.
    for (const auto& [typed, minutes, text] : {std::tuple{"130", 90, " 1:30"},
                                               {"45", 45, " 0:45"},
                                               {"1234", 754, "12:34"},
                                               {"3.0", 180, " 3:00"}}) {
        enter(flown(), LogMode::Modify);
        user.fills(typed);
        EXPECT_EQ(screen.at(10, 46, 5), text) << typed;
        EXPECT_THAT(screen.row(25), Not(HasSubstr("INVALID"))) << typed;
        user.presses(Key::F10);
        EXPECT_TRUE(finished());
        EXPECT_EQ(stored()[0], minutes) << typed;
    }
}

TEST_F(AirframeScreen, KeepsTheMinutesThatHobbsTenthsLeaveOut) {
    plane.set(AircraftRec::hobbs, "Y");
    enter(flown(), LogMode::Modify);
    // Each figure is cut to tenths by itself, so the row need not add up: 10,000 minutes are
    // 166.66 hours, 225 are 3.75 and their sum is 170.41.
    EXPECT_EQ(sum(10), "166.6 + 3.7 = 170.4");
    user.fills("", "", "-2");
    EXPECT_THAT(screen.row(25), StartsWith("INVALID TIME"));
    // With a Hobbs meter a plain 120 means 120 hours, stored as 7,200 minutes, and not 1:20.
    user.presses(Key::Esc).fills("120", "").presses(Key::Esc, "3.9", Key::F10);
    EXPECT_EQ(sum(13), "0.0 + 120.0 = 120.0");
    // The first time stays 225 although the screen shows 3.7, which read back would give only 222
    // minutes.
    EXPECT_EQ(stored(), (AirframeTimes{225, 3, 7200, 3, 234, 3}));
}

TEST_F(AirframeScreen, ACountTypedAgainAfterARefusalIsNotLost) {
    enter(flown(), LogMode::Modify);
    // The count has to be typed again even though it equals the one from the legs, because the
    // refused -1 has replaced it in the field.
    user.fills("", "-1").presses(Key::Space, " 3", Key::F10);
    EXPECT_EQ(stored()[1], 3);
}

TEST_F(AirframeScreen, F10StoresNoIncrementThatItsCheckRefuses) {
    struct Case {
        int fieldsBefore;
        std::string_view typed;
        std::string_view message;
        std::vector<Key> toLeave;  ///< after the message
        int kept;
    };
    // The refused time is given up by a second F10, while the message about the count wants a key
    // of its own before F10 works. In both cases the figure from the legs stays.
    for (const Case& c : {Case{0, "99999", "INVALID TIME", {Key::F10}, 225},
                          Case{1, "-1", "0 to 255", {Key::Space, Key::F10}, 3}}) {
        enter(flown(), LogMode::Modify);
        passes(c.fieldsBefore);
        user.presses(c.typed, Key::F10);
        EXPECT_THAT(screen.row(25), HasSubstr(c.message));
        // Leaving at once, as F10 of a plain mask would, stores the field as it is on the screen.
        EXPECT_EQ(shown(10 + c.fieldsBefore, 46, lengthOf(c.typed)), c.typed)
            << "what leaving at once stores";
        for (const Key key : c.toLeave) user.presses(key);
        EXPECT_TRUE(finished());
        EXPECT_EQ(stored().at(c.fieldsBefore), c.kept) << c.typed;
    }
}

TEST_F(AirframeScreen, TakesNoEntriesForATripBeforeAManualUpdate) {
    plane.set(AircraftRec::manualUpdate, " 5/11/90");
    app.aircraft.rewrite(1, plane.bytes());
    enter(flown(), LogMode::Modify);
    EXPECT_EQ(screen.row(24), "Warning...Times were manually modified on  5/11/90...Time update not allowed");
    user.presses(Key::Space).fills("9").presses(Key::F10);
    EXPECT_TRUE(finished());
    // The typed 9 is ignored, yet the increments worked out from the legs are stored.
    EXPECT_EQ(stored()[0], 225);
}

TEST_F(AirframeScreen, GoesOnWithoutTheAircraftsRecord) {
    ASSERT_TRUE(app.aircraft.remove(app.aircraft.row(1)).done());
    enter(flown());
    EXPECT_THAT(screen.row(24), StartsWith("ERROR...Cannot find aircraft: N100KV"));
    user.presses(Key::Space);
    // The total before the trip stays blank, and the new total is the increment alone.
    EXPECT_EQ(sum(10), " + 3:45 = 3:45");
}

}  // namespace
}  // namespace kova::test
