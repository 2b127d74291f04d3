#pragma once

#include <filesystem>
#include <optional>

#include "tests/rig/fake_devices.h"
#include "tests/rig/faulty_disk.h"
#include "tests/rig/user.h"
#include "toolkit/station/station.h"

namespace kova::test {

/// A station on a data directory, with a disk that can be made to fail and with printers and a host that are
/// only pretended. Several can share one directory. It begins as a program would find it, not yet set up.
class TestStation {
public:
    TestStation(const std::filesystem::path& directory, Terminal& terminal, Clock& clock,
                OpenWording wording = OpenWording::Full);

    /// Puts a new station, not yet set up, in the old one's place, so that references to it stay good.
    void renew(Switches switches = {});
    /// Reads the settings and opens the screen library, as a program does first.
    void setUp();

    Station& station() { return *station_; }

    FaultyDisk disk;
    FakePrinters printers;
    FakeHost host;

private:
    Machine machine_;
    OpenWording wording_;
    std::optional<Station> station_;
};

/// Somebody else, at another terminal on the same data.
struct Colleague {
    explicit Colleague(const std::filesystem::path& directory) : desk(directory, terminal, clock) {}
    ~Colleague() { terminal.hangUp(); }

    FixedClock clock;
    ScriptedTerminal terminal;
    User user{terminal, clock};
    TestStation desk;
    Station& station = desk.station();
    ScreenView screen{station.console.frame()};
};

}  // namespace kova::test
