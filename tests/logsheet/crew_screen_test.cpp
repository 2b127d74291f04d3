/*
 * Drives crewScreen by key presses and checks the screen rows, the next screen that it returns and
 * what it leaves in the trip. A test builds a Trip, enter() opens it as the sheet and starts the
 * screen, and the keys then work on sheet->trip. Two parts of the screen depend on each other: the
 * duty slots in the header, and a grid in each leg that refers to those slots by number. Many
 * tests therefore change one part and check the other.
 */
#include "flightlog/logsheet/entry/entry_screens.h"
#include "tests/rig/logsheet_test.h"

namespace kova::test {
namespace {

class CrewScreen : public LogsheetTest {
protected:
    // The trip must be complete before this call: open() comes first because crewScreen works on
    // the sheet. The result reaches next when the screen returns, so it is worth checking only
    // after the key that ends the screen.
    void enter(const Trip& trip, LogMode mode = LogMode::Modify) {
        open(trip, mode);
        start([this] { next = crewScreen(*sheet); });
    }

    /// Two legs with ABC in command and DEF as the copilot.
    Trip crewedTrip() const {
        Trip trip = tripVia({"KTEB", "KBED", "KTEB"});
        trip.header.set(TripHdr::crewCode(1), "ABC");
        trip.header.set(TripHdr::crewCode(2), "DEF");
        trip.header.set(TripHdr::gridMark, TripHdr::gridMarked);
        for (Leg& leg : trip.legs()) leg.record.set(TripLeg::crewGrid, 102'000'000);
        return trip;
    }

    const TripHdr& header() const { return sheet->trip.header; }
    // The grid is one number of nine decimal digits, a digit for each position from the left. A
    // digit is a duty slot, and 0 is nobody: 102'000'000 has slot 1 in position 1 and slot 2 in
    // position 3.
    int grid(int legNo) const { return sheet->trip.leg(legNo).record[TripLeg::crewGrid]; }

    std::optional<EntryScreen> next;
};

TEST_F(CrewScreen, TakesDutyTimesAndSharesOutTheFlying) {
    Trip trip = tripVia({"KTEB", "KBED", "KORD"});
    // Only leg 2 has instrument time, which is why its grid ends up with a pilot in position 7 and
    // that of leg 1 does not.
    trip.leg(2).record.set(TripLeg::instrumentTime, 20);
    enter(trip, LogMode::Add);
    EXPECT_EQ(screen.at(19, 7, 14), "  2 KBED-\x1AKORD");

    user.fills("ABC", "2230", "615", "1", "DEF");
    EXPECT_EQ(screen.at(8, 10, 33), "Carter, Ann               Captain");
    // Duty may run past midnight: 22:30 to 24:00 is 1:30, and 6:15 more makes 7:45.
    EXPECT_EQ(screen.at(8, 67, 5), " 7:45");
    // Only the code DEF was typed in slot 2; its times are brought from slot 1.
    EXPECT_EQ(screen.at(9, 53, 5), "22:30");

    user.presses(Key::F4);
    EXPECT_EQ(beeps(), 1) << "a new trip goes on through the grid";
    user.presses(Key::F1).fills("ABC", "", "DEF").presses(Key::Down).fills("DEF").presses(Key::F4);

    EXPECT_EQ(next, EntryScreen::Costs);
    using namespace std::string_view_literals;
    // Each slot takes ten bytes: the code, three little-endian 16-bit numbers and one character.
    // B6 08 is 0x08B6, or 2230. An empty slot has -1 for both times but 0 for the duty time. The
    // literal is split before each "1" because a hex escape would take that digit in, and it needs
    // sv because it contains zero bytes.
    EXPECT_EQ(header().bytes().substr(21, 30),
              "ABC\xB6\x08\x67\x02\xE9\x02"
              "1"  // 2230, 615, 745
              "DEF\xB6\x08\x67\x02\xE9\x02"
              "1"
              "   \xFF\xFF\xFF\xFF\0\0 "sv);
    EXPECT_TRUE(header().hasCrewGrid());
    EXPECT_EQ(grid(1), 102'011'001);
    // DEF is slot 2, so the one code typed for this leg also fills positions 5, 6, 7 and 9 with 2.
    EXPECT_EQ(grid(2), 200'022'202);
}

TEST_F(CrewScreen, PassingACodeLeavesWhatWasTypedBesideIt) {
    Trip trip = crewedTrip();
    trip.header.set(TripHdr::dutyOn(1), 700);
    trip.header.set(TripHdr::dutyOn(2), 900);
    enter(trip);
    // Enter passes the code of slot 2 unchanged. Bringing slot 1's times in at that moment would
    // replace 900 with 700.
    user.presses(Key::Down, Key::Enter, Key::F5);
    EXPECT_EQ(next, EntryScreen::Legs);
    EXPECT_EQ(header()[TripHdr::dutyOn(2)], 900);
}

TEST_F(CrewScreen, TheCrewPickRefusesABlankCodeWithItsOwnMessage) {
    enter(crewedTrip());
    user.presses(Key::F2, Key::F3).fills("");
    EXPECT_EQ(screen.row(25), "You cannot enter a blank record.  Press any key.");
    user.presses(Key::Space);
    EXPECT_THAT(screen.row(25), StartsWith("TABLE HELP:"));
}

TEST_F(CrewScreen, NobodyLogsTheSameHoursTwice) {
    enter(crewedTrip());
    user.presses(Key::F3).fills("", "ABC");
    EXPECT_EQ(screen.row(25), "You may not assign this pilot any more PIC or SIC Time!!");
    // DEF already holds position 3, so position 2 is refused to both pilots.
    user.presses(Key::Space, "DEF", Key::Down);
    EXPECT_EQ(screen.row(25), "You may not assign this pilot any more PIC or SIC Time!!");
    // The empty entries pass positions 2 to 6, DEF is accepted in position 7, and the same code in
    // position 8 is refused. F10 then drops the refused entry and keeps the 2 in position 7.
    user.presses(Key::Space).fills("", "", "", "", "", "DEF", "DEF");
    EXPECT_EQ(screen.row(25), "You may not assign this pilot any more Instrument Time!!");
    user.presses(Key::Space, Key::F10);
    EXPECT_EQ(next, EntryScreen::Done);
    EXPECT_EQ(grid(1), 102'000'200);
}

TEST_F(CrewScreen, AStoredDoubleAssignmentRefusesOnlyTheFieldsThatArePartOfIt) {
    Trip trip = crewedTrip();
    // Slot 1 stands in both positions 7 and 8, a state that typing could not produce.
    trip.leg(1).record.set(TripLeg::crewGrid, 100'000'110);
    enter(trip);
    user.presses(Key::F3).fills("", "", "", "", "DEF");
    EXPECT_THAT(screen.row(25), Not(HasSubstr("You may not assign")))
        << "positions 1 and 5 have no part in it";
    user.fills("", "");
    EXPECT_EQ(screen.row(25), "You may not assign this pilot any more Instrument Time!!");
    user.presses(Key::Space, Key::F10);
    EXPECT_EQ(next, EntryScreen::Done);
    // Position 5 took DEF, position 7 was emptied by the refusal, and position 8 keeps slot 1.
    EXPECT_EQ(grid(1), 100'020'010);
}

TEST_F(CrewScreen, TheGridOffersAndTakesOnlyTheTripsCrew) {
    enter(crewedTrip());
    user.presses(Key::F3).fills("", "GHI");
    EXPECT_THAT(screen.row(25), StartsWith("Cannot find GHI"));
    user.presses(Key::Esc, Key::Enter, Key::Enter, Key::F2);
    EXPECT_THAT(screen.row(6), HasSubstr("Please Select Crew Member"));
    EXPECT_EQ(screen.at(8, 26, 16), "DEF  Foster, Dan");
    // The pick puts DEF in position 4, and the five empty entries pass positions 5 to 9 of leg 1.
    // That ends the screen, although the trip has a second leg.
    user.presses(Key::Down, Key::Enter).fills("", "", "", "", "");
    EXPECT_EQ(next, EntryScreen::Costs);
    EXPECT_EQ(grid(1), 102'200'000);
}

TEST_F(CrewScreen, FlyingStaysWithItsPilotWhenTheSlotsChange) {
    enter(crewedTrip());
    user.presses("DEF", Key::Down, "ABC", Key::F4);
    EXPECT_EQ(next, EntryScreen::Costs);
    // ABC moved from slot 1 to slot 2 and DEF the other way, so the digits of 102'000'000 are
    // exchanged to keep the same pilots in the same positions.
    EXPECT_EQ(grid(2), 201'000'000);
}

TEST_F(CrewScreen, APilotWhoLeavesTheCrewMustLeaveTheGrid) {
    enter(crewedTrip());
    user.presses("GHI", Key::F10);
    EXPECT_EQ(screen.row(24), "Crew Flight Time Assignments do not match Crew Duty Times Assignments!");
    user.presses(Key::Space, "GHI", Key::F10);
    EXPECT_THAT(screen.row(24), StartsWith("Crew Flight Time Assignments do not match")) << "leg 2 is left";
    // A refused F10 must leave the trip as it was, even though leg 1 has been put right on the
    // screen.
    EXPECT_FALSE(sheet->tripChanged());

    user.presses(Key::Space, Key::Down, "GHI", Key::F10);
    EXPECT_EQ(next, EntryScreen::Done);
    EXPECT_EQ(crewOf(header(), sheet->trip.leg(2).record)[0], "GHI");
}

TEST_F(CrewScreen, F10ChecksTheGridFieldThatItLeaves) {
    Trip trip = crewedTrip();
    trip.header.set(TripHdr::crewCode(2), "OLD");
    trip.leg(1).record.set(TripLeg::crewGrid, 201'000'000);
    enter(trip);
    user.presses(Key::F3, Key::F10);
    EXPECT_THAT(screen.row(25), StartsWith("Cannot find OLD")) << "no longer in the crew database";
    EXPECT_FALSE(finished());
    user.presses(Key::Esc, Key::F10);
    EXPECT_EQ(next, EntryScreen::Done);
    // This is 001'000'000: position 1 lost the unknown pilot, while slot 1 stays in position 3.
    EXPECT_EQ(grid(1), 1'000'000);
}

TEST_F(CrewScreen, F10StoresNoDutyEntryThatItsCheckRefuses) {
    for (const auto& [fieldsBefore, typed, message] :
         {std::tuple{0, "ZZZ", "Cannot find CREWMEMBER ID = ZZZ"}, {1, "2575", "INVALID TIME = 2575"}}) {
        enter(crewedTrip());
        for (int field = 0; field < fieldsBefore; ++field) user.presses(Key::Enter);
        user.presses(typed, Key::F10);
        EXPECT_THAT(screen.row(25), StartsWith(message));
        // Leaving at once, as F10 of a plain mask would, stores the field as it is on the screen.
        EXPECT_EQ(screen.at(8, 5 + 48 * fieldsBefore, lengthOf(typed)), typed)
            << "what leaving at once stores";
        user.presses(Key::F10);
        EXPECT_EQ(next, EntryScreen::Done);
        EXPECT_EQ(header()[TripHdr::crewCode(1)], "ABC");
        EXPECT_NE(header()[TripHdr::dutyOn(1)], 2575);
    }
}

// An unknown code brings slot 1's times into its slot, as a known one would; when it is taken back, by F10 or
// by Esc, the times go with it.
TEST_F(CrewScreen, ARefusedCodeThatIsTakenBackTakesTheTimesThatItBrought) {
    for (const std::vector<Key>& takenBack :
         {std::vector{Key::F10}, std::vector{Key::Esc, Key::Enter, Key::F10}}) {
        Trip trip = crewedTrip();
        trip.header.set(TripHdr::dutyOn(1), 700);
        trip.header.set(TripHdr::dutyOff(1), 1800);
        trip.header.set(TripHdr::dutyTime(1), 1100);
        enter(trip);
        user.presses(Key::Down, Key::Down, "ZZZ", Key::F10);
        EXPECT_THAT(screen.row(25), StartsWith("Cannot find CREWMEMBER ID = ZZZ"));
        EXPECT_EQ(screen.at(10, 53, 5) + screen.at(10, 60, 5) + screen.at(10, 67, 5), " 7:0018:0011:00");

        for (const Key key : takenBack) user.presses(key);
        EXPECT_EQ(next, EntryScreen::Done);
        EXPECT_EQ(screen.at(10, 53, 5) + screen.at(10, 60, 5) + screen.at(10, 67, 5), blanks(15));
        // Slots start at byte 21 and are ten bytes long, so slot 3 is at 41 and slot 4 at 51.
        EXPECT_EQ(header().bytes().substr(41, 10), header().bytes().substr(51, 10))
            << "slot 3 as empty as slot 4";
        // Slot 2 was given no times in this trip, so passing its code was enough to bring in 700.
        EXPECT_EQ(header()[TripHdr::dutyOn(2)], 700) << "a known code keeps what it brought";
    }
}

TEST_F(CrewScreen, GivesAGridToATripOfTheOlderLayout) {
    Trip trip = crewedTrip();
    trip.header.blank(TripHdr::gridMark);
    for (Leg& leg : trip.legs()) {
        leg.record.set(TripLeg::oldCrewCode(1), "DEF");
        leg.record.set(TripLeg::oldCrewCode(2), "ABC");
    }
    enter(trip);
    user.presses(Key::F4);
    EXPECT_TRUE(header().hasCrewGrid());
    // The digits come from the old codes of the leg, looked up in the duty slots: DEF is slot 2
    // and ABC slot 1. The 102'000'000 set by crewedTrip() counts for nothing once the mark is
    // blank.
    EXPECT_EQ(grid(1), 210'022'200);
}

TEST_F(CrewScreen, ScrollsThroughMoreThanSixLegs) {
    enter(tripVia({"KTEB", "KBED", "KTEB", "KBED", "KTEB", "KBED", "KORD", "KPBI"}));
    user.presses("ABC", Key::F1, Key::Up);
    EXPECT_EQ(beeps(), 1);
    // Six presses reach leg 7 and the seventh beeps. Rows 18 to 23 show six legs, so the window
    // now starts at leg 2.
    for (int leg = 1; leg <= 7; ++leg) user.presses(Key::Down);
    EXPECT_EQ(beeps(), 1);
    EXPECT_EQ(screen.at(18, 7, 3), "  2");
    EXPECT_EQ(screen.at(23, 7, 14), "  7 KORD-\x1AKPBI");

    user.presses("ABC", Key::F3);
    EXPECT_EQ(screen.at(18, 7, 3), "  1");
    EXPECT_EQ(screen.at(23, 23, 3), "   ");
    user.presses(Key::F4);
    EXPECT_EQ(grid(6), 0);
    EXPECT_EQ(grid(7), 100'011'001);
}

TEST_F(CrewScreen, SavesWhatWasTypedJustBeforeF10) {
    enter(tripVia({"KTEB", "KBED"}), LogMode::Add);
    // The time off duty is left by F10 itself, which must both store the field and work out the
    // duty time, 1530 less 700, before the save.
    user.fills("ABC", "700").presses("1530", Key::F10, "S");
    EXPECT_EQ(next, EntryScreen::Done);
    const auto stored = aircraft->tripFile.get<TripHdr>(1);
    EXPECT_EQ(stored[TripHdr::dutyOff(1)], 1530);
    EXPECT_EQ(stored[TripHdr::dutyTime(1)], 830);
}

}  // namespace
}  // namespace kova::test
