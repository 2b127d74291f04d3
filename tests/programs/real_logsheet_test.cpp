// A logsheet from its entry to its deletion, in the real program on a real terminal.

#include "tests/rig/logsheet_test.h"
#include "tests/rig/schedule_entry.h"
#include "tests/rig/tmux.h"

namespace kova::test {
namespace {

constexpr std::string_view aircraftPick = "Move Cursor to Aircraft Number";
constexpr std::string_view logsheetMenu = "Change Logsheet Date/Number";

/// The parameter is a command-line switch.
class RealLogsheet : public LogsheetTest, public ::testing::WithParamInterface<const char*> {
protected:
    /// Leaves one item of the logsheet menu for another, and picks the aircraft.
    void goTo(Key item) {
        tmux.waitFor(aircraftPick).presses(Key::F10).waitFor(logsheetMenu).presses(item);
        tmux.waitFor(aircraftPick).presses(Key::Enter);
    }

    template <class Layout>
    Layout stored(int number) const {
        return recordOf<Layout>(
            mid(data.read("N100KV.DAT"), (number - 1) * Layout::length + 1, Layout::length));
    }

    /// Waits until the work on a logsheet is done.
    int airframeMinutes() {
        tmux.waitFor(aircraftPick);
        return recordOf<AircraftRec>(data.read("AIRCRAFT.DAT")).storedTotal(1);
    }

    void SetUp() override {
        tmux.waitFor("K O V A").presses(Key::Enter).waitFor(logsheetMenu).presses(Key::F1);
        tmux.waitFor(aircraftPick).presses(Key::Enter);
    }

    Tmux tmux{{.program = binDirectory() / "TRIPKEEP", .directory = data.path(), .arguments = {GetParam()}}};
};

TEST_P(RealLogsheet, IsAddedModifiedMovedAndDeleted) {
    tmux.fills("5/10/90", "101").fills("KTEB", "KBED", "", "800", "810", "850", "900").presses(Key::F1);
    tmux.fills("", "KORD", "", "1000", "1010", "1210", "1220").presses(Key::F4).waitFor("CREW DUTY TIMES");
    tmux.fills("ABC", "700", "1530", "", "DEF").presses(Key::F1).fills("ABC", "", "DEF").presses(Key::Down);
    tmux.fills("DEF").presses(Key::F4).waitFor("Landing Fees").fills("", "12500").presses(Key::F4);
    tmux.waitFor("Select Type of Leg").fills("", "ADAMS").presses(Key::F1).fills("", "BAKER");
    tmux.presses(Key::F4).waitFor("A/C Landings").presses(Key::F10, "S");
    EXPECT_EQ(airframeMinutes(), 40 + 120);
    EXPECT_EQ(stored<TripHdr>(1).amount(TripHdr::cost(CostItem::LandingFees)), 125);
    EXPECT_EQ(stored<TripHdr>(1)[TripHdr::dutyTime(2)], 830);
    EXPECT_EQ(stored<TripLeg>(2)[TripLeg::crewGrid], 102'011'001);
    EXPECT_EQ(stored<TripLeg>(3)[TripLeg::paxCode(1)], "BAKER");

    goTo(Key::F3);
    tmux.fills("5/10/90", "")
        .presses(Key::F1, Key::F5, "Y", Key::F10)
        .waitFor("Modify Option")
        .presses(Key::F7);
    EXPECT_EQ(airframeMinutes(), 120);

    goTo(Key::F4);
    tmux.fills("", "101", "6/1/90").waitFor("Enter New Log No.").fills("7");
    EXPECT_EQ(airframeMinutes(), 120);
    EXPECT_THAT(data.read("N100KV.DAT"), StartsWith("900601 6/ 1/90    7"));
    EXPECT_EQ(stored<TripLeg>(2)[TripLeg::to], "KORD");

    goTo(Key::F2);
    tmux.presses(Key::F4, Key::Enter).waitFor("Do you want to delete this trip?").presses("Y");
    EXPECT_EQ(airframeMinutes(), 0);
    EXPECT_FALSE(inUse(data.read("N100KV.DAT")));
}

TEST_P(RealLogsheet, IsFilledFromTheScheduleBothWays) {
    data.write("SCHEDULE.SCH",
               scheduleOf({ScheduleEntry("900510 5/10/90", "KTEBKBED").with(76, "ABC").with(193, "ADAMS"),
                           {"900512 5/12/90", "KBEDKPBI"}}));
    tmux.presses(Key::F5).waitFor("KBED->KPBI").fills("", "1").waitFor("LEG 1").presses(Key::F10, "S");
    tmux.waitFor(aircraftPick).fills("", "5/12/90", "2").waitFor("recall the scheduling data");
    tmux.presses("Y", Key::F10, "S").waitFor(aircraftPick);
    EXPECT_EQ(stored<TripHdr>(1)[TripHdr::crewCode(1)], "ABC");
    EXPECT_EQ(stored<TripLeg>(2)[TripLeg::paxCode(1)], "ADAMS");
    EXPECT_EQ(stored<TripLeg>(4)[TripLeg::to], "KPBI");
}

INSTANTIATE_TEST_SUITE_P(InColourAndMonochrome, RealLogsheet, ::testing::Values("", "MONO"));

}  // namespace
}  // namespace kova::test
