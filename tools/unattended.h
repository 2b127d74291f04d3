#pragma once

#include "toolkit/files/files.h"
#include "toolkit/platform/system_clock.h"
#include "toolkit/platform/unattended_terminal.h"

namespace kova {

/// A station's way to the data files, with nobody at the keyboard. Use them only within a transaction, where
/// a failure is thrown and not put to the user.
class Unattended {
public:
    explicit Unattended(Disk& disk) : files_(disk, console_) {}

    Files& files() { return files_; }

private:
    UnattendedTerminal terminal_;
    SystemClock clock_;
    Settings settings_;
    Console console_{terminal_, clock_, settings_};
    Files files_;
};

}  // namespace kova
