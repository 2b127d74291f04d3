/*
 * Joins a station to a disk, printers and a host for tests; renew() only constructs it, so setUp()
 * must follow each renewal.
 */
#include "tests/rig/test_station.h"

#include "tests/rig/paths.h"
#include "toolkit/station/program.h"

namespace kova::test {

TestStation::TestStation(const std::filesystem::path& directory, Terminal& terminal, Clock& clock,
                         OpenWording wording)
    : disk(directory, binDirectory()), machine_{terminal, clock, disk, printers, host}, wording_(wording) {
    renew();
}

void TestStation::renew(Switches switches) {
    // The old station is destroyed before the new one is built in the same storage.
    station_.emplace(machine_, std::move(switches), wording_);
}

void TestStation::setUp() {
    setColor(*station_);
    station_->screens.helpOpen(screenLibraryFile);
}

}  // namespace kova::test
