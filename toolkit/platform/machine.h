#pragma once

#include "toolkit/platform/clock.h"
#include "toolkit/platform/disk.h"
#include "toolkit/platform/host.h"
#include "toolkit/platform/printer_ports.h"
#include "toolkit/platform/terminal.h"

namespace kova {

/// What a program runs on. A test puts its own devices here.
struct Machine {
    Terminal& terminal;
    Clock& clock;
    Disk& disk;
    PrinterPorts& printers;
    Host& host;
};

}  // namespace kova
