// The smallest program that uses the real devices. It lists the code of every key from row 10 on, and in
// the file named after its title when there is one, and acts on a few of them.

#include <cstdio>
#include <fstream>
#include <string>

#include "toolkit/platform/process.h"

namespace kova {
namespace {

constexpr int logRow = 10;

void put(Frame& frame, int row, std::string_view text, Attr attr = Attr{0x07}) {
    std::size_t place = (row - 1) * screenColumns;
    for (const char character : text) frame.cells.at(place++) = {character, attr};
}

/// A title, every byte in rows of 64, some colours, and a mark in the last cell.
Frame testCard(const std::string& title, bool colour) {
    Frame frame{.cursor = {.row = 8, .col = 5}};
    put(frame, 1, title + (colour ? " in colour" : " in monochrome"));
    for (int byte = 0; byte < 256; ++byte) {
        frame.cells.at((1 + byte / 64) * screenColumns + byte % 64).character = static_cast<char>(byte);
    }
    put(frame, 6, "alarm", Attr{0x9E});
    put(frame, 7, "chosen", Attr{0x70});
    frame.cells.back().character = '$';
    return frame;
}

void runShell(Machine machine, std::optional<std::string_view> command) {
    Frame greeting{.cursor = {.row = 4, .col = 1}};
    put(greeting, 1, "Welcome", Attr{0x1F});
    machine.terminal.lend(greeting);
    machine.host.runCommand(command);
    machine.terminal.reclaim("Strike a key");
}

/// True when the program is to hand over.
bool listKeys(Machine machine, const std::string& title, const char* logFile) {
    Frame frame = testCard(title, machine.terminal.hasColour());
    for (std::string log = "keys:";;) {
        put(frame, logRow, log + ";");
        machine.terminal.show(frame);
        if (logFile) std::ofstream(logFile) << log << ";";
        const Key key = machine.terminal.waitKey(std::nullopt).value();
        if (key == keyOf('Q')) return false;
        if (key == keyOf('H')) {
            machine.terminal.handOver(true);
            return true;
        }
        if (key == keyOf('S')) runShell(machine, std::nullopt);
        if (key == keyOf('C')) runShell(machine, "echo sleeping; sleep 100");
        log += " " + std::to_string(static_cast<int>(key));
    }
}

}  // namespace
}  // namespace kova

int main(int argc, char** argv) {
    using namespace kova;
    try {
        const bool handOver =
            listKeys(LinuxMachine().machine(), argc > 1 ? argv[1] : "Probe", argc > 2 ? argv[2] : nullptr);
        if (handOver) replaceProgram(argv[0], {"Successor"});
        return 0;
    } catch (const HangUp& hangUp) {
        return hangUp.signal;
    } catch (const std::runtime_error& error) {
        std::puts(error.what());
        return 99;
    }
}
