#pragma once

#include <filesystem>

#include "toolkit/platform/posix_host.h"
#include "toolkit/platform/posix_printers.h"
#include "toolkit/platform/process.h"
#include "toolkit/platform/system_clock.h"
#include "toolkit/station/station.h"

namespace kova::sample {

/// A station on the real machine, but with a terminal and a disk of the caller's. It is not yet set up.
class BareStation {
public:
    BareStation(Terminal& terminal, Disk& disk)
        : station_({terminal, clock_, disk, printers_, host_}, {}, OpenWording::Full) {
        keepFreedMemory();
    }

    Station& station() { return station_; }

private:
    SystemClock clock_;
    PosixPrinters printers_{std::filesystem::current_path()};
    PosixHost host_{programDirectory()};
    Station station_;
};

}  // namespace kova::sample
