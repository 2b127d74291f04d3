#pragma once

// How a program of the system begins and ends.

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "toolkit/station/hand_over.h"
#include "toolkit/station/station.h"

namespace kova {

inline constexpr std::string_view screenLibraryFile = "kova.hlp";

/// What a program says about itself.
struct Program {
    ProgramName id;
    std::string_view title;
    std::string_view version;
    std::string_view ownSwitches;  ///< lines of --help, after those of the switches that all programs have
    OpenWording wording = OpenWording::Full;

    /// The title in the menu bar's frame.
    std::string progTitle() const { return join(title, " ", version); }
};

/// Sets the station up, checks the user's right to the program and runs `work` with the user signed on.
/// However that ends the user is signed off, except by a hand-over: the next program takes the user on.
void runSignedOn(Station& station, const Program& program, const std::function<void()>& work);

/// Prints a line on the first printer for every file that the station opens from now on. Files are opened
/// while other stations wait for their turn, so a printer's failure asks nothing and just ends the trace.
void traceOpens(Station& station);

/// All of a program's main(): answers --help and --version, or runs `body` at the real terminal. Once that is
/// restored it carries out a hand-over, or says why the program ended. Returns the exit status.
int launch(const Program& program, const std::function<void(Station&)>& body, std::span<char*> commandLine);

}  // namespace kova
