// Two real programs that want the same aircraft, with network mode off and on.

#include <csignal>

#include "tests/programs/landmarks.h"
#include "tests/rig/logsheet_test.h"
#include "tests/rig/tmux.h"

namespace kova::test {
namespace {

// On screen once a station has the aircraft; the prompt below appears while the other station
// holds it.
constexpr std::string_view holdingIt = "Enter Flight Date";
constexpr std::string_view inUsePrompt = "RE-TRY (Y/N)?";

class RealStations : public LogsheetTest, public ::testing::WithParamInterface<bool> {
protected:
    RealStations() {
        RecordFile company = openCompany(files);
        // Stored before either program starts. The test expects the same behaviour for both
        // values.
        storeSetting(company, CompanyInstallation::number, CompanyInstallation::network,
                     GetParam() ? 'N' : ' ');
    }

    static Tmux& picksTheAircraft(Tmux& station) {
        station.waitFor(cover).presses(Key::F1, Key::F1);
        return station.waitFor(aircraftPick).presses(Key::Enter);
    }

    // Shared by both stations. It has to be declared before launch, which takes its path while the
    // members are initialised in order.
    ScratchDirectory temporary;
    const Launch launch{.program = binDirectory() / "TRIPKEEP",
                        .directory = data.path(),
                        .environment = {{"TMPDIR", temporary.path()}}};
};

TEST_P(RealStations, GetAnAircraftOnlyOnceTheOtherHasLeftItOrDied) {
    Tmux first(launch);
    Tmux second(launch);
    picksTheAircraft(first).waitFor(holdingIt);
    picksTheAircraft(second).waitFor(inUsePrompt);

    first.presses(Key::F3).waitFor(aircraftPick);
    second.presses("Y").waitFor(holdingIt);
    first.presses(Key::Enter).waitFor(inUsePrompt);

    // SIGKILL cannot be caught, so the second station gets no chance to give the aircraft back,
    // yet the first must still obtain it. The status is 128 + 9 = 137.
    EXPECT_EQ(second.signal(SIGKILL).exitStatus(), 128 + SIGKILL);
    first.presses("Y").waitFor(holdingIt);
}

INSTANTIATE_TEST_SUITE_P(InNetworkMode, RealStations, ::testing::Bool());

}  // namespace
}  // namespace kova::test
