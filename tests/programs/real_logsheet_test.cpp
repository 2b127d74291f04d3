// A logsheet from its entry to its deletion, in the real program on a real terminal.

#include "tests/programs/landmarks.h"
#include "tests/rig/logsheet_test.h"
#include "tests/rig/schedule_entry.h"
#include "tests/rig/tmux.h"

namespace kova::test {
namespace {

// Drives TRIPKEEP with typed keys, then judges it by the records it left in the data files.
// launch() has to come first, because goTo() and airframeMinutes() use the terminal that it puts
// in tmux_. In an aircraft's file a trip is a header record followed by a record for each leg,
// with trips in order of date, so record numbers shift as legs and trips come and go.
class LogsheetOnATerminal : public LogsheetTest {
protected:
    /// Starts the program, and picks the aircraft for a new logsheet.
    Tmux& launch(const char* option = "") {
        Tmux& tmux = tmux_.emplace(
            Launch{.program = binDirectory() / "TRIPKEEP", .directory = data.path(), .arguments = {option}});
        tmux.waitFor(cover).presses(Key::Enter).waitFor(logsheetMenu).presses(Key::F1);
        return tmux.waitFor(aircraftPick).presses(Key::Enter);
    }

    /// Leaves one item of the logsheet menu for another, and picks the aircraft.
    void goTo(Key item) {
        // F10 leaves the aircraft pick for the logsheet menu, so this works only once the previous
        // job has returned to that pick.
        tmux_->waitFor(aircraftPick).presses(Key::F10).waitFor(logsheetMenu).presses(item);
        tmux_->waitFor(aircraftPick).presses(Key::Enter);
    }

    template <class Layout>
    Layout stored(int number, std::string_view file = "N100KV.DAT") const {
        // Records count from 1 and so do the positions of mid(): record 3 begins at 2 * length +
        // 1.
        return recordOf<Layout>(mid(data.read(file), (number - 1) * Layout::length + 1, Layout::length));
    }

    /// Waits until the work on a logsheet is done.
    int airframeMinutes() {
        // The pick comes back when the program is done with the logsheet; a read before that could
        // find the old total.
        tmux_->waitFor(aircraftPick);
        return stored<AircraftRec>(1, "AIRCRAFT.DAT").storedTotal(1);
    }

private:
    // Empty until launch(), so that a test can first write the files the program is to find.
    std::optional<Tmux> tmux_;
};

/// The parameter is a command-line switch.
class RealLogsheet : public LogsheetOnATerminal, public ::testing::WithParamInterface<const char*> {
protected:
    // Runs before the test body, which therefore begins with the aircraft already picked.
    Tmux& tmux = launch(GetParam());
};

TEST_P(RealLogsheet, IsAddedModifiedMovedAndDeleted) {
    tmux.fills("5/10/90", "101").fills("KTEB", "KBED", "", "800", "810", "850", "900").presses(Key::F1);
    tmux.fills("", "KORD", "", "1000", "1010", "1210", "1220").presses(Key::F4).waitFor("CREW DUTY TIMES");
    tmux.fills("ABC", "700", "1530", "", "DEF").presses(Key::F1).fills("ABC", "", "DEF").presses(Key::Down);
    tmux.fills("DEF").presses(Key::F4).waitFor("Landing Fees").fills("", "12500").presses(Key::F4);
    tmux.waitFor(typeWindow).fills("", "ADAMS").presses(Key::F1).fills("", "BAKER");
    tmux.presses(Key::F4).waitFor("A/C Landings").presses(Key::F10, "S");
    // Flight time counts, from the inner pair of times: 810 to 850 is 40 minutes and 1010 to 1210
    // is 120. The outer pairs would give 60 and 140.
    EXPECT_EQ(airframeMinutes(), 40 + 120);
    // Digits typed without a point take two decimals: 12500 is 125.00.
    EXPECT_EQ(stored<TripHdr>(1).amount(TripHdr::cost(CostItem::LandingFees)), 125);
    // Duty from 700 to 1530 is 8 hours 30 minutes, kept as 830.
    EXPECT_EQ(stored<TripHdr>(1)[TripHdr::dutyTime(2)], 830);
    EXPECT_EQ(stored<TripLeg>(2)[TripLeg::crewGrid], 102'011'001);
    EXPECT_EQ(stored<TripLeg>(3)[TripLeg::paxCode(1)], "BAKER");

    goTo(Key::F3);
    tmux.fills("5/10/90", "").presses(Key::F1, Key::F5, "Y", Key::F10).waitFor(modifyMenu).presses(Key::F7);
    // Deleting the first leg takes its 40 minutes back off the airframe: 160 - 40.
    EXPECT_EQ(airframeMinutes(), 120);

    goTo(Key::F4);
    tmux.fills("", "101", "6/1/90").waitFor("Enter New Log No.").fills("7");
    EXPECT_EQ(airframeMinutes(), 120);
    // The move changes the date and the log number but not the airframe time. The record opens
    // with the date as year, month and day.
    EXPECT_THAT(data.read("N100KV.DAT"), StartsWith("900601 6/ 1/90    7"));
    // With the first leg gone, the leg to KORD has moved up from record 3 to record 2.
    EXPECT_EQ(stored<TripLeg>(2)[TripLeg::to], "KORD");

    goTo(Key::F2);
    tmux.presses(Key::F4, Key::Enter).waitFor("Do you want to delete this trip?").presses("Y");
    EXPECT_EQ(airframeMinutes(), 0);
    EXPECT_FALSE(inUse(data.read("N100KV.DAT")));
}

TEST_P(RealLogsheet, IsFilledFromTheScheduleBothWays) {
    // The program is already running, so it has to find this file when the schedule is asked for.
    data.write("SCHEDULE.SCH",
               scheduleOf({ScheduleEntry("900510 5/10/90", "KTEBKBED").with(76, "ABC").with(193, "ADAMS"),
                           {"900512 5/12/90", "KBEDKPBI"}}));
    tmux.presses(Key::F5).waitFor("KBED->KPBI").fills("", "1").waitFor("LEG 1").presses(Key::F10, "S");
    // The other way round: a date typed by hand matches a schedule entry, and the program offers
    // to recall it.
    tmux.waitFor(aircraftPick).fills("", "5/12/90", "2").waitFor("recall the scheduling data");
    tmux.presses("Y", Key::F10, "S").waitFor(aircraftPick);
    EXPECT_EQ(stored<TripHdr>(1)[TripHdr::crewCode(1)], "ABC");
    EXPECT_EQ(stored<TripLeg>(2)[TripLeg::paxCode(1)], "ADAMS");
    // The first trip takes records 1 and 2, so the second has its header in 3 and its leg in 4.
    EXPECT_EQ(stored<TripLeg>(4)[TripLeg::to], "KPBI");
}

INSTANTIATE_TEST_SUITE_P(InColourAndMonochrome, RealLogsheet, ::testing::Values("", "MONO"));

// Does not launch by itself: the company options and the aircraft have to be on disk before the
// program starts.
class RealCosts : public LogsheetOnATerminal {
protected:
    void keepCostsAs(std::string_view costOptions) {
        CompanyOptions options;
        options.set(CompanyOptions::costOptions, costOptions);
        data.write("COMPANY", join(CompanyRecord().bytes(), options.bytes()));
    }

    double cost(CostItem item) const { return stored<TripHdr>(1).amount(TripHdr::cost(item)); }
};

TEST_F(RealCosts, AreOneChargeForATripInHobbsMode) {
    keepCostsAs("NY");
    plane.set(AircraftRec::hobbs, "Y");
    app.aircraft.rewrite(1, plane.bytes());
    Tmux& tmux = launch();
    tmux.fills("5/10/90", "101").fills("KTEB", "KBED", "", "", "1234.5", "1235.2").presses(Key::F1);
    tmux.fills("", "KORD", "", "", "", "1237").presses(Key::F4).fills("ABC").presses(Key::F1).fills("ABC");
    tmux.presses(Key::F4).waitFor("TRIP CHARGE AND COSTS").fills("", "", "", "", "100.", "N");
    tmux.presses(Key::End, "7.5", Key::F4).waitFor(typeWindow).fills("", "ADAMS").presses(Key::F1);
    tmux.fills("", "ADAMS").presses(Key::F4);
    tmux.waitFor("A/C Landings").fills("", "", "3").presses(Key::F10, "S");

    // Hobbs readings are in hours: 1235.2 - 1234.5 is 0.7, or 42 minutes, and 1237 - 1235.2 is
    // 1.8, or 108.
    EXPECT_EQ(airframeMinutes(), 42 + 108);
    EXPECT_EQ(stored<TripHdr>(1)[TripHdr::minutesAdded(2)], 180);
    // Left empty on entry, the second leg's first reading is carried over from the end of the leg
    // before.
    EXPECT_EQ(stored<TripLeg>(3).amount(TripLeg::hobbsOff), 1235.2);
    EXPECT_TRUE(stored<TripLeg>(3).isBlank(TripLeg::flightTime));
    EXPECT_EQ(cost(CostItem::TripCharge), 2500);
    EXPECT_EQ(cost(CostItem::LandingFees), 100);
    // 7.5 percent of the 2500 trip charge. The N typed after the landing fee keeps that 100 out of
    // the tax, and is the second of the flags below.
    EXPECT_EQ(cost(CostItem::Tax), 187.5);
    EXPECT_EQ(stored<TripXHdr>(1, "N100KVX.DAT")[TripXHdr::includeFlags], "YNYYYYYYYYY    ");
}

TEST_F(RealCosts, StayWithTheirLegsWhenATripBeforeAnotherGrowsAndShrinks) {
    keepCostsAs("YY");
    Tmux& tmux = launch();
    const auto add = [&](std::string_view date, std::string_view landingFee) {
        tmux.fills(date, "1").fills("KTEB", "KBED", "", "", "810", "850").presses(Key::F4, Key::F1, Key::F4);
        tmux.waitFor("COSTS BY LEG").presses(Key::F1).fills("", landingFee).presses(Key::F10, "S");
        tmux.waitFor(aircraftPick);
    };
    const auto landingFeeAt = [&](int record) {
        return stored<TripXLeg>(record, "N100KVX.DAT").amount(TripXLeg::costItem(2));
    };
    // The later trip goes in first, so that the earlier one has to push it down, costs included.
    add("5/12/90", "70.");
    tmux.presses(Key::Enter);
    add("5/10/90", "20.");

    goTo(Key::F3);
    tmux.fills("5/10/90", "").presses(Key::F1, Key::F6).fills("KORD", "KTEB", "", "", "500", "700");
    tmux.presses(Key::F10).waitFor(modifyMenu).presses(Key::F3, Key::F1).fills("", "5.");
    tmux.presses(Key::F10).waitFor(modifyMenu).presses(Key::F7);
    EXPECT_EQ(airframeMinutes(), 120 + 40 + 40);
    EXPECT_EQ(cost(CostItem::LandingFees), 25);
    // The new leg is record 2, the old one 3, and the next trip's header 4 and leg 5. The trip's
    // own fees are 5 + 20.
    EXPECT_THAT((std::array{landingFeeAt(2), landingFeeAt(3), landingFeeAt(5)}), ElementsAre(5, 20, 70));

    tmux.fills("", "5/10/90", "").presses(Key::F1, Key::F1, Key::F5, "Y", Key::F10);
    tmux.waitFor(modifyMenu).presses(Key::F7);
    EXPECT_EQ(airframeMinutes(), 120 + 40);
    EXPECT_EQ(cost(CostItem::LandingFees), 5);
    // Without the leg in record 3 the next trip moves up by one, and its 70 must come along to
    // record 4.
    EXPECT_THAT((std::array{landingFeeAt(2), landingFeeAt(4)}), ElementsAre(5, 70));
}

}  // namespace
}  // namespace kova::test
