#include "toolkit/station/program.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <system_error>

#include "toolkit/platform/process.h"

namespace kova {
namespace {

/// A program that a signal has ended reports this plus the signal's number, as shells do.
constexpr int signalStatus = 128;
/// How long the trace of the opens waits for a printer to take each line.
constexpr std::chrono::seconds traceWait{10};

constexpr std::string_view commonSwitches =
    "  MONO       monochrome colours\n"
    "  EURO       dates with the day first\n"
    "  NETPRINT   network printing, if the company file has printing settings\n"
    "  /DEV=:     a colon after the names of printer devices\n"
    "  MEMTEST    memory figures beneath the menu bar\n";

constexpr std::string_view optionsAndEnvironment =
    "  --help     print this text\n"
    "  --version  print the version\n"
    "\n"
    "Environment:\n"
    "  KOVA_LPT1 to KOVA_LPT4  a printer: a file, a device or |command\n"
    "  KOVA_SIGNON             the file that names the user, when security is on\n";

std::string versionLine(const Program& program) {
    return join(program.id.name, " (KOVA) ", program.version, "\n");
}

std::string helpText(const Program& program) {
    return join("Usage: ", program.id.name, " [SWITCH]...\n", "KOVA ", program.progTitle(), "\n",
                "The current directory is the data directory; an empty one will do.\n\n", commonSwitches,
                program.ownSwitches, optionsAndEnvironment);
}

int print(const std::string& text) {
    return std::fputs(text.c_str(), stdout) >= 0 && std::fflush(stdout) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

/// Prints the reason for an ending. It may quote data, of which no control code must reach the terminal.
int end(const Program& program, int status, std::string reason) {
    for (char& character : reason) {
        if (character != '\n' && (character < ' ' || character > '~')) character = '?';
    }
    if (!reason.empty()) std::fputs(join(program.id.name, ": ", reason, "\n").c_str(), stderr);
    return status;
}

/// Runs the program at the terminal, and returns the program that it hands over to, if any.
std::optional<HandOver> runAtTerminal(const Program& program, const Switches& switches,
                                      const std::function<void(Station&)>& body) {
    LinuxMachine devices;
    Station station(devices.machine(), switches, program.wording);
    try {
        body(station);
        return std::nullopt;
    } catch (const HandOver& handOver) {
        // The loading message stays in sight while the next program starts.
        devices.machine().terminal.handOver(handOver.toOwnProgram);
        return handOver;
    } catch (const DiskError& error) {
        station.files.fatal(error);
    }
}

void runAndHandOver(const Program& program, const Switches& switches,
                    const std::function<void(Station&)>& body) {
    std::optional<HandOver> next = runAtTerminal(program, switches, body);
    while (next) {
        try {
            replaceProgram(next->path, switches.words);
        } catch (const std::system_error&) {
            // The file is there but does not run. The user, still signed on, comes back to this program.
            next = runAtTerminal(program, switches, [&](Station& station) {
                setColor(station);
                progMissing(station.console);
                body(station);
            });
        }
    }
}

}  // namespace

void runSignedOn(Station& station, const Program& program, const std::function<void()>& work) {
    setColor(station);
    requireRight(station.console, program.id.right);
    station.peers.userLogon();
    try {
        station.screens.helpOpen(screenLibraryFile);
        work();
    } catch (const HandOver&) {
        throw;
    } catch (...) {
        station.peers.userLogoff();
        throw;
    }
    station.console.clear();
    station.peers.userLogoff();
}

void traceOpens(Station& station) {
    std::shared_ptr<PrinterPort> port = station.machine.printers.open(1);
    station.files.traceOpens([port](std::string_view line) mutable {
        if (!port) return;
        const bool sent = !port->send(join(line, "\r\n")).failed();
        if (const std::optional<PrinterStatus> end = port->finish(traceWait);
            !sent || !end || end->failed()) {
            port.reset();
        }
    });
}

int launch(const Program& program, const std::function<void(Station&)>& body, std::span<char*> commandLine) {
    const auto words = commandLine.subspan(commandLine.empty() ? 0 : 1);
    const Switches switches{{words.begin(), words.end()}};
    if (switches.has("--HELP")) return print(helpText(program));
    if (switches.has("--VERSION")) return print(versionLine(program));
    if (!hasTerminal()) {
        return end(program, EXIT_FAILURE, "this is a full-screen program and needs a terminal");
    }

    try {
        runAndHandOver(program, switches, body);
        return EXIT_SUCCESS;
    } catch (const ProgramEnd& ending) {
        return end(program, ending.status, ending.message);
    } catch (const HangUp& hangUp) {
        return signalStatus + hangUp.signal;
    } catch (const std::exception& error) {
        return end(program, EXIT_FAILURE, error.what());
    }
}

}  // namespace kova
