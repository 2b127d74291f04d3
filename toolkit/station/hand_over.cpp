#include "toolkit/station/hand_over.h"

#include <optional>

#include "toolkit/screen/box.h"
#include "toolkit/values/numbers.h"

namespace kova {
namespace {

struct HandOverRecord : Record<80> {
    static constexpr int parameterRecord = 1;
    static constexpr int callerRecord = 2;

    static constexpr TextField menuCode{1, 4};
};

constexpr Attr loadingAttr{0x8F};

std::string handOverFile(const ProgramName& program) {
    return join(program.name, ".PRM");
}

/// Tells the user that a right is lacking, and waits for a key.
void accessDenied(Console& console, Caller caller) {
    const Window covered(console, rows(messageRow, messageRow));
    console.printLine(messageRow, Clr::Error, accessDeniedText);
    if (caller == Caller::TripKeep) console.beep();
    console.anyKeyWait();
    console.printLine(statusRow, Clr::Status, "");
}

/// False when the file could not be written, which the user has been told.
bool writeHandOver(Files& files, Caller caller, const ProgramName& target, std::string_view parameter) {
    RecordFile file = files.opener(handOverFile(target), HandOverRecord::length, Sharing::Always);
    return files.change([&] {
        file.put(HandOverRecord::parameterRecord, recordOf<HandOverRecord>(parameter));
        if (caller == Caller::OpsTally) {
            file.put(HandOverRecord::callerRecord, recordOf<HandOverRecord>(opsTallyProgram.name));
        }
    });
}

/// Only this system's programs give the turn to hand over up once they have read their file; any other would
/// keep it for as long as it runs. Only they are known to take the screen over as it stands, too.
bool passesTheTurn(const ProgramName& target) {
    return target.name == tripKeepProgram.name || target.name == opsTallyProgram.name;
}

bool isStartable(const ProgramFile& program, Caller caller) {
    return program.size > (caller == Caller::TripKeep ? HandOverRecord::length : 0);
}

}  // namespace

void runProgram(Station& station, Caller caller, const ProgramName& target, std::string_view message,
                std::string_view parameter) {
    Console& console = station.console;
    if (!hasRight(station.settings, target.right)) return accessDenied(console, caller);
    if (!isPlainName(target.name)) return progMissing(console);
    Host& host = station.machine.host;
    if (passesTheTurn(target)) host.takeHandOverTurn();
    if (!writeHandOver(station.files, caller, target, parameter)) return host.handOverDone();

    if (caller == Caller::OpsTally) console.plsWait();
    const std::optional<ProgramFile> program = host.findProgram(target.name);
    if (!program || !isStartable(*program, caller)) {
        host.handOverDone();
        return progMissing(console);
    }

    console.printAt(messageRow, screenColumns - lengthOf(message), loadingAttr, message);
    console.plsWait();
    console.showFor({});
    throw HandOver{.path = program->path, .toOwnProgram = passesTheTurn(target)};
}

void runProgram(Station& station, Caller caller, const ProgramName& target, std::string_view message,
                MenuCode code) {
    runProgram(station, caller, target, message,
               code < MenuCode::Quit ? "" : decimalText(static_cast<int>(code)));
}

void progMissing(Console& console) {
    console.beep();
    const Window window = openBox(console, {.area = {10, 23, 13, 57}, .ink = Clr::Error});
    console.printAt(11, 27, Clr::Error, "Program Not Available!!");
    console.printAt(12, 27, Clr::Error, "Press any key when ready.");
    console.getKey();
}

MenuCode takeHandedOver(Station& station, const ProgramName& program) {
    Files& files = station.files;
    const std::string name = handOverFile(program);
    std::optional<RecordFile> file = files.openExisting(name, HandOverRecord::length, Sharing::Always);
    if (!file && !files.exists(name)) {
        station.machine.host.handOverDone();
        return MenuCode::Quit;
    }

    const auto record = file ? file->get<HandOverRecord>(HandOverRecord::parameterRecord) : HandOverRecord{};
    file.reset();
    files.remove(name);
    station.machine.host.handOverDone();
    return static_cast<MenuCode>(roundToInt(valueOf(record[HandOverRecord::menuCode])));
}

}  // namespace kova
