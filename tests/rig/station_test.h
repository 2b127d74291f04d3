#pragma once

#include "tests/rig/console_test.h"
#include "tests/rig/paths.h"
#include "tests/rig/test_station.h"

namespace kova::test {

/// A test with a whole station, set up on an empty data directory. To begin with other files or switches:
///
///     data.write("TICKER.SYS", "OFF");
///     restart({"EURO"});
class StationTest : public TerminalTest {
protected:
    explicit StationTest(OpenWording wording = OpenWording::Full)
        : desk(data.path(), terminal, clock, wording) {
        desk.setUp();
    }

    /// Ends the job and starts the station afresh on the files as they are now. Files and tables that the
    /// test has opened itself must be closed first.
    virtual void restart(std::vector<std::string> switches = {}) {
        terminal.hangUp();
        desk.renew({std::move(switches)});
        desk.setUp();
    }

    ScratchDirectory data;
    TestStation desk;
    FaultyDisk& disk = desk.disk;
    FakePrinters& printers = desk.printers;
    FakeHost& host = desk.host;

    Station& station = desk.station();
    Settings& settings = station.settings;
    Console& console = station.console;
    Files& files = station.files;
    ScreenView screen{console.frame()};
};

/// A test of a program's screens: `app` is the program's state, as start-up leaves it.
template <class App, OpenWording Wording>
class AppTest : public StationTest {
    std::optional<App> app_{std::in_place, station};

protected:
    AppTest() : StationTest(Wording) {}

    void restart(std::vector<std::string> switches = {}) override {
        terminal.hangUp();
        app_.reset();
        StationTest::restart(std::move(switches));
        app_.emplace(station);
    }

    App& app = *app_;
};

}  // namespace kova::test
