/*
 * Checks the three ways out of savePrompt: saving, throwing the logsheet away and going back to
 * the screen. The answer is true when the logsheet is finished with and false when the user stays
 * on it. Each test also checks the trip file, since an answer alone does not show whether anything
 * was stored.
 */
#include "flightlog/logsheet/entry/entry_screens.h"
#include "sample/trip_builder.h"
#include "tests/rig/logsheet_test.h"

namespace kova::test {
namespace {

class SavePrompt : public LogsheetTest {
protected:
    void ask() {
        // Without this, the answer of an earlier prompt could pass for that of the new one.
        done.reset();
        start([this] { done = savePrompt(*sheet); });
    }

    /// Stores another trip under the key of the one that is open.
    void takeTheKey() { sample::TripBuilder(900510, "101").leg("KORD", "KPBI", 990).save(app, *aircraft); }

    void SetUp() override { open(tripVia({"KTEB", "KBED"})); }

    std::optional<bool> done;
};

TEST_F(SavePrompt, OnlyQThrowsTheLogsheetAway) {
    for (const Key back : {keyOf('n'), Key::F10, Key::Right}) {
        ask();
        // Reading the count also clears it, so the five below belong to the five refused keys.
        beeps();
        user.presses(Key::Up, Key::F1, Key::Esc, Key::Enter, "Y");
        EXPECT_FALSE(finished());
        EXPECT_EQ(beeps(), 5);
        user.presses(back);
        EXPECT_EQ(done, false);
    }
    ask();
    user.presses("q");
    EXPECT_EQ(done, true);
    EXPECT_EQ(aircraft->tripFile.lastRec(), 0);
}

TEST_F(SavePrompt, AFailedSaveLeavesTheUserOnTheScreenToTryAgain) {
    console.printLine(25, Clr::Help, "the screen's keys");
    disk.failAt(2);
    ask();
    user.presses("S", Key::Space);
    EXPECT_EQ(done, false);
    EXPECT_EQ(screen.row(25), "the screen's keys");
    EXPECT_EQ(aircraft->tripFile.lastRec(), 0);

    ask();
    user.presses("S");
    EXPECT_EQ(done, true);
    // One header and one leg. The failed attempt left no record behind, or the count would be
    // higher.
    EXPECT_EQ(aircraft->tripFile.lastRec(), 2);
}

TEST_F(SavePrompt, ADuplicateIsSavedUnderAnotherKeyOrKept) {
    takeTheKey();
    const Trip entered = sheet->trip;
    console.printLine(10, Clr::Data, "the entry screen");
    ask();
    user.presses("S");
    EXPECT_THAT(screen.row(24), StartsWith(" THIS DATE AND LOG NUMBER COMBINATION ALREADY EXISTS."));
    // The first two entries repeat the key that is taken and are refused again. F10 then gives up
    // halfway through a new key, so the date already typed must not reach the trip.
    user.fills("5/10/90", "101", "5/11/90").presses(Key::F10);
    EXPECT_EQ(done, false);
    EXPECT_EQ(sheet->trip, entered);
    EXPECT_EQ(screen.row(10), "the entry screen");

    ask();
    user.presses("S").fills("5/11/90", "102");
    EXPECT_EQ(done, true);
    // The trip stored by takeTheKey() fills records 1 and 2, which makes record 3 the new header.
    EXPECT_THAT(aircraft->tripFile.get(3), StartsWith("900511 5/11/90  102"));
}

}  // namespace
}  // namespace kova::test
