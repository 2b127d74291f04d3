#include "toolkit/station/dos_command.h"

#include <string>

#include "toolkit/forms/line_editor.h"
#include "toolkit/screen/box.h"

namespace kova {
namespace {

/// Empty when the user has cancelled.
std::string askCommand(Console& console) {
    const Window window =
        openBox(console, {.area = {12, 15, 14, 72}, .ink = Clr::Help, .fill = Fill::Explode});
    console.printAt(13, 20, Clr::Help, "Enter DOS Command: ");
    std::string command;
    const LineEditEnd end =
        fldEdit(console, {.row = 13, .col = 40, .length = 20, .anyCharacter = true}, command);
    return end.key == Key::F10 ? "" : trim(command);
}

void showWayBack(Console& console) {
    console.printAt(1, 1, Clr::Status, "Type '    ' at the DOS command line to return to KOVA");
    console.printAt(1, 7, Clr::Frame, "exit");
    console.locate(4, 1);
}

}  // namespace

void dosCmd(Station& station) {
    Console& console = station.console;
    const std::string command = askCommand(console);
    if (command.empty()) return;

    const Window covered(console, wholeScreen);
    console.clear();
    console.locate(2, 1);
    const bool interactive = upper(command) == "COMMAND";
    if (interactive) showWayBack(console);

    station.machine.terminal.lend(console.frame());
    station.machine.host.runCommand(interactive ? std::nullopt : std::optional<std::string_view>(command));
    station.machine.terminal.reclaim("Press any key to continue...");
}

}  // namespace kova
