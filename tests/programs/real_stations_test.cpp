// Two real programs that want the same aircraft.

#include <csignal>

#include "tests/programs/landmarks.h"
#include "tests/rig/logsheet_test.h"
#include "tests/rig/tmux.h"

namespace kova::test {
namespace {

constexpr std::string_view holdingIt = "Enter Flight Date";
constexpr std::string_view inUsePrompt = "RE-TRY (Y/N)?";

class RealStations : public LogsheetTest {
protected:
    static Tmux& picksTheAircraft(Tmux& station) {
        station.waitFor(cover).presses(Key::F1, Key::F1);
        return station.waitFor(aircraftPick).presses(Key::Enter);
    }

    ScratchDirectory temporary;
    const Launch launch{.program = binDirectory() / "TRIPKEEP",
                        .directory = data.path(),
                        .environment = {{"TMPDIR", temporary.path()}}};
};

TEST_F(RealStations, GetAnAircraftOnlyOnceTheOtherHasLeftItOrDied) {
    Tmux first(launch);
    Tmux second(launch);
    picksTheAircraft(first).waitFor(holdingIt);
    picksTheAircraft(second).waitFor(inUsePrompt);

    first.presses(Key::F3).waitFor(aircraftPick);
    second.presses("Y").waitFor(holdingIt);
    first.presses(Key::Enter).waitFor(inUsePrompt);

    EXPECT_EQ(second.signal(SIGKILL).exitStatus(), 128 + SIGKILL);
    first.presses("Y").waitFor(holdingIt);
}

}  // namespace
}  // namespace kova::test
